#pragma once
// The view volume of one camera, for skipping draws that cannot reach the screen. Built from
// a view-projection matrix (GL clip conventions: -w <= x, y, z <= w inside).
//
// The test is conservative: a box is reported outside only when all eight of its corners lie
// beyond the same clip plane, so boxes near a frustum corner may still be reported inside.
#include "engine/core/Math.h"

namespace eng {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProj) : viewProj_(viewProj) {}

  // Whether the local box [boundsMin, boundsMax], placed by model, may show in the view.
  bool MayShow(const Vec3& boundsMin, const Vec3& boundsMax, const Mat4& model) const;

 private:
  Mat4 viewProj_;
};

}  // namespace eng
