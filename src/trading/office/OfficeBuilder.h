#pragma once
// The player's office in the trade level, built from primitives: the room with its window onto
// the city, wall clock, shelf, plant and rug, the desk with its chair, a soft sun, and the anchor
// objects where the level puts the character and the machines.
//
//   OfficeBuilder::Office office = OfficeBuilder::Build(world);
//   CharacterFigure::Build(world, charIndex, office.characterPoint);
//   machineModel->SetParent(office.machinePoint);  // front (-z) towards the machine camera
//   camera->transform.localPosition = office.deskCameraPose.position;
//
// The office is modelled in metres and stands in the world at kScale times life size, turned and
// placed so that the gameplay camera's fixed views land on it: the end-of-level view on the desk
// and the character, the exchange view on the cash machine's spot (both world poses of the
// camera rig). Anchors are children of the office, so models parented to them take its scale.
// Each anchor is turned like the camera that looks at it: a model whose front faces its own -z,
// parented with an identity local pose, faces that camera.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tt {

class OfficeBuilder {
 public:
  // World units per metre of the office.
  static constexpr float kScale = 3.5f;

  struct CameraPose {
    eng::Vec3 position;     // world
    eng::Vec3 eulerAngles;  // world, degrees
    float fieldOfView;      // vertical, degrees, for a 9:16 portrait screen
  };

  struct Office {
    eng::GameObject* root = nullptr;       // "Office"
    eng::GameObject* desk = nullptr;       // "Desk"
    eng::GameObject* chair = nullptr;      // "Chair"
    eng::GameObject* wallClock = nullptr;  // "WallClock", its face towards the room
    // The hands, children of the clock, point at 12 with a zero local rotation and turn about
    // their local z axis; clockwise as seen from the room is a negative angle. Built at 10:10.
    eng::GameObject* hourHand = nullptr;    // "HourHand"
    eng::GameObject* minuteHand = nullptr;  // "MinuteHand"
    // On the floor behind the desk; faces the desk camera.
    eng::GameObject* characterPoint = nullptr;  // "CharacterPoint"
    // On the desk top where a trading machine of 0.6 - 0.9 m stands, at the centre of its
    // footprint; turned so that the machine's front (its -z) faces the machine camera.
    eng::GameObject* machinePoint = nullptr;  // "MachinePoint"
    // On the floor near the room's front wall, where the exchange view looks: the cash machine
    // stands here with its front (-z) towards that view.
    eng::GameObject* cashMachinePoint = nullptr;  // "CashMachinePoint"
    // A round showroom plinth in the room's corner, where the machine-upgrade view looks; built
    // inactive. A model parented to its point stands on the plinth facing that view.
    eng::GameObject* showroom = nullptr;       // "Showroom"
    eng::GameObject* showroomPoint = nullptr;  // "ShowroomPoint", on the plinth's top
    // The whole desk with the character, for the start menu: from the spot of the camera rig's
    // end-of-level view, tilted up a little so the menu's top rows and play button leave the
    // desk and the character free. The field of view is a suggestion.
    CameraPose deskCameraPose;
    // Looks along world +x, 10 degrees down, at a machine screen centred kMachineScreenHeight
    // above the desk top, about 0.6 m of it filling the width.
    CameraPose machineCameraPose;
  };

  // Height of the machine screen's centre above the desk top that machineCameraPose frames, m.
  static constexpr float kMachineScreenHeight = 0.42f;

  // Builds the office under parent (null: at the world root, where the fixed views fit).
  static Office Build(eng::World& world, eng::GameObject* parent = nullptr);
};

}  // namespace tt
