#pragma once
// Where a tile's camera stands so that a model fills its part of the picture: seen from a fixed
// direction, as close as it can be while every corner of the model's bounds stays inside the
// region, with the slack shared evenly on both sides.
#include "engine/scene3d/ModelKit.h"

namespace sheet {

// Part of the picture in normalised device coordinates (-1..1, y up).
struct ViewRegion {
  float left = -1, right = 1, bottom = -1, top = 1;
};

struct ViewAngles {
  float yawDeg = 35;    // how far round to the left of straight ahead the camera stands
  float pitchDeg = 25;  // how far above the model, looking down
  float fovDeg = 30;    // vertical field of view
  float aspect = 1;     // picture width / height
};

struct TileView {
  eng::Vec3 position{0.f};
  eng::Quat rotation{1.f, 0.f, 0.f, 0.f};
  float nearClip = 0.1f, farClip = 100.f;
};

// Camera pose and clip planes that fit bounds b into region. Empty bounds frame a 1 m box.
TileView FrameBounds(const eng::Bounds3& b, const ViewAngles& angles, const ViewRegion& region);

}  // namespace sheet
