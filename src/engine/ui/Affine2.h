#pragma once
// A 2D affine map p' = ax * p.x + ay * p.y + t: how a widget's local design units land in its
// canvas (or in target pixels).
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

struct Affine2 {
  Vec2 ax{1.f, 0.f}, ay{0.f, 1.f}, t{0.f};

  Vec2 Apply(Vec2 p) const { return ax * p.x + ay * p.y + t; }
  Vec2 ApplyVector(Vec2 v) const { return ax * v.x + ay * v.y; }
  // this after inner: (A * B)(p) == A(B(p)).
  Affine2 operator*(const Affine2& b) const { return {ApplyVector(b.ax), ApplyVector(b.ay), Apply(b.t)}; }
  float Determinant() const { return ax.x * ay.y - ay.x * ax.y; }
  // False (and out untouched) when the map squashes the plane flat, e.g. at scale 0.
  bool Invert(Affine2& out) const {
    float d = Determinant();
    if (std::abs(d) < 1e-12f) return false;
    Affine2 r{{ay.y / d, -ax.y / d}, {-ay.x / d, ax.x / d}, {0.f, 0.f}};
    r.t = -r.ApplyVector(t);
    out = r;
    return true;
  }
  // Untransformed and axis-aligned (no rotation or shear): pixel snapping is safe.
  bool AxisAligned() const { return ax.y == 0.f && ay.x == 0.f; }
  static Affine2 Translate(Vec2 d) { return {{1.f, 0.f}, {0.f, 1.f}, d}; }
};

}  // namespace eng
