#pragma once
// A sphere; its radius grows with the largest axis of its object's scale.
#include "engine/scene3d/Collider.h"

namespace eng {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const Vec3& c, float r) : center(c), radius(r) {}

  Vec3 center{0.f};  // local space
  float radius = 0.5f;

  bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  WorldShape Shape() const override;
  // Ray entry into a world-space ball; false when the ray starts inside or misses.
  static bool RayBall(const Ray& ray, const Vec3& c, float r, float maxDistance, float& t);
};

}  // namespace eng
