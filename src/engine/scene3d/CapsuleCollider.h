#pragma once
// A capsule: a segment along one local axis swept by a ball. Height is the full length, caps
// included; it scales with that axis of the object's scale, the radius with the larger of the
// other two.
#include "engine/scene3d/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };
  CapsuleCollider() = default;
  CapsuleCollider(const Vec3& c, float r, float h, Axis a = Axis::Y)
      : center(c), radius(r), height(h), axis(a) {}

  Vec3 center{0.f};  // local space
  float radius = 0.5f;
  float height = 2.f;
  Axis axis = Axis::Y;

  bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  WorldShape Shape() const override;
  // The capsule's segment ends and radius in world space.
  void WorldSegment(Vec3& a, Vec3& b, float& r) const;
};

}  // namespace eng
