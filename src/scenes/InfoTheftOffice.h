#pragma once
// The office of the info theft game at night, built from primitives around the player's view
// point: the computer on its desk, the door with the guard behind it, the window onto the night
// city, desks, shelves, cabinets and plants, the places where the code paper may lie, the
// keypad that rises into view in front of the camera, and the room light with its alarm lamp.
//
// Metres, world space. The camera stands at kEye and only turns; its fixed angles decide where
// things are: the computer lies at the code-screen yaw and the door at the door yaw, both seen
// at the rest pitch.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Light.h"
#include "engine/ui/Text.h"

namespace tt {

struct InfoTheftOffice {
  static constexpr eng::Vec3 kEye{0, 1.9f, 0};
  static constexpr float kStartYaw = 18;  // the view at the start menu: the window wall

  eng::GameObject* root = nullptr;
  eng::Light* light = nullptr;     // the room light
  eng::GameObject* lamp = nullptr;  // the alarm lamp
  eng::GameObject* door = nullptr;  // the hinge: world angles (0, 0, 0) closed
  eng::GameObject* guard = nullptr;
  eng::Vec3 guardInside{0.f};
  eng::Vec3 monitorCentre{0.f};
  eng::Vec3 confettiAt{0.f};  // in front of the camera on the code-screen line
  std::vector<eng::Transform*> paperPoints;
  std::array<eng::Text*, 4> pcCodeTexts{};
  std::vector<eng::GameObject*> screens;  // locked, unlocked, caught

  static InfoTheftOffice Build(eng::World& w);
  // The code paper ("CodePaper", its text "CodeText"), centred on its parent and facing the
  // parent's -z; the collider is a little larger than the sheet, for a thumb.
  static eng::GameObject* BuildPaper(eng::World& w, eng::GameObject* parent);

  struct KeyPad {
    eng::GameObject* pad = nullptr;  // slides along its local z: 0 in view, -5 below it
    eng::Text* note = nullptr;       // the code noted on the pad
    std::array<eng::GameObject*, 12> keys{};  // 1-9, delete, 0, "#"
    std::array<int, 12> index{};              // the KeyPress index of each key
  };
  // The keypad under the camera object, hidden below the view.
  static KeyPad BuildKeyPad(eng::World& w, eng::GameObject* camera);
};

}  // namespace tt
