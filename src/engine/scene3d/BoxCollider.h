#pragma once
// An oriented box: any rotation and non-uniform scale of its object are honoured.
#include "engine/scene3d/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const Vec3& c, const Vec3& s) : center(c), size(s) {}

  Vec3 center{0.f};  // local space
  Vec3 size{1.f};    // local space, full edge lengths

  bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  WorldShape Shape() const override;
};

}  // namespace eng
