#include "engine/scene3d/Overlap.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
using Kind = WorldShape::Kind;

// Separating-axis test of two oriented boxes: the 3 + 3 face axes and the 9 edge pairs.
bool BoxBox(const WorldShape& A, const WorldShape& B) {
  constexpr float kEps = 1e-6f;  // keeps near-parallel edge axes from separating by rounding
  float R[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(A.axis[i], B.axis[j]);
      absR[i][j] = std::abs(R[i][j]) + kEps;
    }
  const Vec3 d = B.center - A.center;
  const float t[3] = {glm::dot(d, A.axis[0]), glm::dot(d, A.axis[1]), glm::dot(d, A.axis[2])};
  const Vec3& a = A.half;
  const Vec3& b = B.half;
  for (int i = 0; i < 3; ++i)
    if (std::abs(t[i]) > a[i] + b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2]) return false;
  for (int j = 0; j < 3; ++j) {
    const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::abs(tj) > b[j] + a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
      const float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
      if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool Within(float dist2, float r) { return dist2 <= r * r; }
}  // namespace

WorldShape WorldShape::Box(const Mat4& world, const Vec3& localCenter, const Vec3& localSize) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = Vec3(world * Vec4(localCenter, 1.f));
  const Vec3 basis[3] = {kRight, kUp, kForward};
  for (int i = 0; i < 3; ++i) {
    const Vec3 col(world[i]);
    const float len = glm::length(col);
    // A flattened axis keeps a unit direction and no thickness.
    s.axis[i] = len > 1e-12f ? col / len : basis[i];
    s.half[i] = std::abs(localSize[i]) * 0.5f * len;
  }
  // A shearing parent makes the columns lean: re-square them so the test stays a box test.
  // (A mirrored box keeps its handedness: only the directions matter to the test.)
  const Vec3 n = glm::cross(s.axis[0], s.axis[1]);
  if (glm::length(n) > 1e-6f) {
    const Vec3 z = glm::normalize(n);
    s.axis[2] = glm::dot(z, s.axis[2]) < 0.f ? -z : z;
    s.axis[1] = glm::cross(z, s.axis[0]);  // unit: z and axis 0 are perpendicular unit vectors
  }
  s.bound = glm::length(s.half);
  s.a = s.b = s.center;
  return s;
}

WorldShape WorldShape::Ball(const Vec3& center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = s.a = s.b = center;
  s.radius = s.bound = std::max(0.f, radius);
  return s;
}

WorldShape WorldShape::Capsule(const Vec3& a, const Vec3& b, float radius) {
  WorldShape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = std::max(0.f, radius);
  s.bound = glm::length(b - a) * 0.5f + s.radius;
  return s;
}

float PointBoxDistance2(const Vec3& p, const WorldShape& box) {
  const Vec3 d = p - box.center;
  float out2 = 0;
  for (int i = 0; i < 3; ++i) {
    const float x = std::abs(glm::dot(d, box.axis[i])) - box.half[i];
    if (x > 0.f) out2 += x * x;
  }
  return out2;
}

float SegmentBoxDistance2(const Vec3& a, const Vec3& b, const WorldShape& box) {
  const Vec3 ab = b - a;
  if (glm::dot(ab, ab) == 0.f) return PointBoxDistance2(a, box);
  // The distance to a convex set along a segment is convex in the segment's parameter, so a
  // ternary search finds its least value; it stops early once the segment touches the box.
  float lo = 0, hi = 1;
  for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
    const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    const float f1 = PointBoxDistance2(a + ab * m1, box), f2 = PointBoxDistance2(a + ab * m2, box);
    if (f1 == 0.f || f2 == 0.f) return 0.f;
    if (f1 < f2)
      hi = m2;
    else
      lo = m1;
  }
  return std::min({PointBoxDistance2(a + ab * ((lo + hi) / 2), box), PointBoxDistance2(a, box),
                   PointBoxDistance2(b, box)});
}

namespace {
// A capsule against a box: the segment clipped to the box grown by the radius on every side
// (a quick, exact rejection), then the true distance.
bool CapsuleBox(const WorldShape& cap, const WorldShape& box) {
  const Vec3 da = cap.a - box.center, ab = cap.b - cap.a;
  float t0 = 0, t1 = 1;
  for (int i = 0; i < 3; ++i) {
    const float o = glm::dot(da, box.axis[i]), d = glm::dot(ab, box.axis[i]);
    const float lim = box.half[i] + cap.radius;
    if (std::abs(d) < 1e-12f) {
      if (std::abs(o) > lim) return false;
      continue;
    }
    float u0 = (-lim - o) / d, u1 = (lim - o) / d;
    if (u0 > u1) std::swap(u0, u1);
    t0 = std::max(t0, u0);
    t1 = std::min(t1, u1);
    if (t0 > t1) return false;
  }
  return SegmentBoxDistance2(cap.a + ab * t0, cap.a + ab * t1, box) <= cap.radius * cap.radius;
}
}  // namespace

float SegmentSegmentDistance2(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  constexpr float kEps = 1e-12f;
  float s = 0, t = 0;
  if (a <= kEps && e <= kEps) return glm::dot(r, r);
  if (a <= kEps) {
    t = std::clamp(f / e, 0.f, 1.f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kEps) {
      s = std::clamp(-c / a, 0.f, 1.f);
    } else {
      const float b = glm::dot(d1, d2), denom = a * e - b * b;
      s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
      t = (b * s + f) / e;
      if (t < 0.f) {
        t = 0;
        s = std::clamp(-c / a, 0.f, 1.f);
      } else if (t > 1.f) {
        t = 1;
        s = std::clamp((b - c) / a, 0.f, 1.f);
      }
    }
  }
  const Vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(gap, gap);
}

bool Overlap(const WorldShape& s, const WorldShape& t) {
  const float reach = s.bound + t.bound;
  const Vec3 between = t.center - s.center;
  if (glm::dot(between, between) > reach * reach) return false;
  // The other shape's bounding ball against a box: a tight, cheap rejection.
  if (s.kind == Kind::Box && PointBoxDistance2(t.center, s) > t.bound * t.bound) return false;
  if (t.kind == Kind::Box && PointBoxDistance2(s.center, t) > s.bound * s.bound) return false;
  if (s.kind == Kind::Box && t.kind == Kind::Box) return BoxBox(s, t);
  if (s.kind == Kind::Box)
    return t.kind == Kind::Capsule ? CapsuleBox(t, s) : Within(PointBoxDistance2(t.center, s), t.radius);
  if (t.kind == Kind::Box)
    return s.kind == Kind::Capsule ? CapsuleBox(s, t) : Within(PointBoxDistance2(s.center, t), s.radius);
  // Balls are capsules of no length.
  return Within(SegmentSegmentDistance2(s.a, s.b, t.a, t.b), s.radius + t.radius);
}

}  // namespace eng
