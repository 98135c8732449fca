#pragma once
// The furniture and decoration of the office, each built from shared primitive meshes in metres,
// with its origin on the floor (or on the wall for wall pieces) and its front towards -z.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Primitives.h"

namespace tt {

class OfficeProps {
 public:
  static constexpr float kDeskTop = 0.78f;  // height of the desk's top surface

  // "Desk": 1.7 x 0.78 m, two drawer pedestals, a mug, papers and a pen cup on the left half.
  static eng::GameObject* Desk(eng::World& world, eng::GameObject* parent);
  // "Chair": a swivel office chair.
  static eng::GameObject* Chair(eng::World& world, eng::GameObject* parent);
  // "Plant": a leafy plant in a pot, about 1.3 m tall.
  static eng::GameObject* Plant(eng::World& world, eng::GameObject* parent);
  // "Shelf": a wall shelf with books and a piggy bank; origin at the wall behind its centre.
  static eng::GameObject* Shelf(eng::World& world, eng::GameObject* parent);
  // "Rug": two-tone rug lying on the floor.
  static eng::GameObject* Rug(eng::World& world, eng::GameObject* parent, eng::Vec2 size);
  // "WallClock": round clock with "HourHand" and "MinuteHand" at 10:10; origin at the wall.
  static eng::GameObject* WallClock(eng::World& world, eng::GameObject* parent);
  // "Poster": a framed rising chart; origin at the wall behind its centre.
  static eng::GameObject* Poster(eng::World& world, eng::GameObject* parent);
  // "Window": the frame and sill around a wall opening of this size, centred on the origin.
  static eng::GameObject* Window(eng::World& world, eng::GameObject* parent, eng::Vec2 size, float wallDepth);
  // "City": hazy towers and clouds far outside, spread along +z from the origin.
  static eng::GameObject* City(eng::World& world, eng::GameObject* parent);

  // A child object drawing a shared mesh in a flat colour.
  static eng::GameObject* Part(eng::World& world, const std::string& name, eng::GameObject* parent,
                               eng::MeshPtr mesh, eng::Color color, eng::Vec3 position,
                               eng::Vec3 scale = eng::Vec3(1), eng::Vec3 euler = eng::Vec3(0));
  // An empty child object (a group or a pivot).
  static eng::GameObject* Group(eng::World& world, const std::string& name, eng::GameObject* parent,
                                eng::Vec3 position, eng::Vec3 euler = eng::Vec3(0));
};

}  // namespace tt
