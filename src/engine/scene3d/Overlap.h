#pragma once
// Collider shapes in world space and the overlap test between any two of them (oriented
// boxes, balls and capsules), for trigger volumes. Touching counts as overlapping.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

struct WorldShape {
  enum class Kind : uint8_t { Box, Sphere, Capsule };
  Kind kind = Kind::Sphere;
  Vec3 center{0.f};                        // every kind: the middle of the shape
  Vec3 axis[3] = {kRight, kUp, kForward};  // box: unit axes
  Vec3 half{0.f};                          // box: half edge lengths along the axes
  Vec3 a{0.f}, b{0.f};                     // capsule: segment ends (ball: both at center)
  float radius = 0;                        // ball and capsule
  float bound = 0;                         // a ball round the whole shape, for quick rejection

  static WorldShape Box(const Mat4& world, const Vec3& localCenter, const Vec3& localSize);
  static WorldShape Ball(const Vec3& center, float radius);
  static WorldShape Capsule(const Vec3& a, const Vec3& b, float radius);
};

// True when the two shapes share at least one point.
bool Overlap(const WorldShape& s, const WorldShape& t);

// Squared distances used by the test (exposed for tests of the pieces).
float PointBoxDistance2(const Vec3& p, const WorldShape& box);
float SegmentBoxDistance2(const Vec3& a, const Vec3& b, const WorldShape& box);
float SegmentSegmentDistance2(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2);

}  // namespace eng
