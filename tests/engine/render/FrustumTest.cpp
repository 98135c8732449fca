#include "engine/render/Frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {

// A camera at the origin looking down +z, 90 degrees wide and high, depth 1..100.
Frustum Camera() {
  return Frustum(glm::perspectiveLH_NO(glm::radians(90.f), 1.f, 1.f, 100.f) *
                 glm::lookAtLH(Vec3(0.f), Vec3(0, 0, 1), Vec3(0, 1, 0)));
}

Mat4 At(const Vec3& p, const Vec3& scale = Vec3(1.f)) {
  return glm::scale(glm::translate(Mat4(1.f), p), scale);
}

TEST(Frustum, KeepsBoxesThatReachTheViewAndDropsTheRest) {
  const Vec3 lo(-0.5f), hi(0.5f);
  struct Case {
    const char* what;
    Mat4 model;
    bool shows;
  };
  const Case cases[] = {
      {"straight ahead", At({0, 0, 10}), true},
      {"behind the camera", At({0, 0, -10}), false},
      {"far off to the right", At({30, 0, 10}), false},
      {"far off to the left", At({-30, 0, 10}), false},
      {"high above", At({0, 30, 10}), false},
      {"beyond the far plane", At({0, 0, 150}), false},
      {"nearer than the near plane", At({0, 0, 0.3f}, Vec3(0.2f)), false},
      {"straddling the right edge", At({10.4f, 0, 10}), true},
      {"around the camera", At({0, 0, 0}, Vec3(50.f)), true},
      // Scaled by its model matrix, a box off to the side grows into the view.
      {"wide enough to reach in", At({30, 0, 10}, Vec3(45.f, 1, 1)), true},
  };
  const Frustum f = Camera();
  for (const Case& c : cases) EXPECT_EQ(f.MayShow(lo, hi, c.model), c.shows) << c.what;
}

TEST(Frustum, UsesTheMeshBoundsNotTheUnitBox) {
  const Frustum f = Camera();
  // The same placement shows or not depending on where the mesh's own bounds sit.
  EXPECT_FALSE(f.MayShow(Vec3(-0.5f), Vec3(0.5f), At({0, 0, -5})));
  EXPECT_TRUE(f.MayShow(Vec3(-1, -1, 4), Vec3(1, 1, 10), At({0, 0, -5})));
}

}  // namespace
}  // namespace eng
