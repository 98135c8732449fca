#pragma once
// The shared layout of the four showrooms (cars, houses, planes, boats): every item's model on
// its own spot in a row, each spot set back by the item's size so that one camera offset frames
// them all alike, and the place around them (a car showroom, a street of houses, an airfield,
// a marina).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/scene3d/ModelKit.h"

namespace tt::showroom {

// Waterline of the marina (boats float with their origin on it).
inline constexpr float kWaterY = -0.25f;
// The car hall: metres between turntables, and the height of their tops.
inline constexpr float kCarBay = 9.f, kTurntableTop = 0.22f;

// One item in the row: its point (on the camera's rail), its model and the model's bounds.
struct Spot {
  eng::GameObject* point = nullptr;
  eng::GameObject* model = nullptr;  // the holder the item's model stands in
  eng::Bounds3 bounds;  // world bounds of the placed model
  float distance = 0;   // from the camera's rail to the model's centre
};

struct Row {
  std::vector<Spot> spots;
  float cameraBack = 0;   // the camera stands this far in front of the rail
  float pitch = 0;        // degrees, negative looks up
  float xMin = 0, xMax = 0, zMax = 0;  // the extent of the row's models
};

// The camera's field of view in the shops (vertical, degrees).
inline constexpr float kFov = 50.f;
// How far from its centre a thing of `size` must be seen from to take at most heightFill of the
// view's height and widthFill of its width on the narrowest screen laid out for.
float FitDistance(eng::Vec3 size, float heightFill, float widthFill);
// The camera height from which a look `pitch` degrees down, `distance` ahead, puts a centre at
// `centreY` just above the middle of the view (between the name card and the price).
float ViewHeight(float centreY, float distance, float pitch);

// The shops' camera (with its ShopCamera) and their sun.
eng::GameObject* MakeCamera(eng::World& w, eng::Vec3 at, eng::Vec3 euler, float farClip);
void Sun(eng::World& w, eng::Vec3 euler, eng::Color ambient);

// The places around a row.
void BuildCarHall(eng::World& w, const Row& row);
void BuildStreet(eng::World& w, const Row& row);
void BuildAirfield(eng::World& w, const Row& row);
void BuildMarina(eng::World& w, const Row& row);

}  // namespace tt::showroom
