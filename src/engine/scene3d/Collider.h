#pragma once
// Base of the ray-hittable shapes. A shape lives in its object's local space and follows the
// object's world matrix. A ray that starts inside a shape does not hit it.
//
// A trigger (isTrigger) is a volume, not a surface: rays and presses pass through it, and at
// every physics step the world's Physics tells the components of both objects when another
// collider starts or stops overlapping it (Component::OnTriggerEnter / OnTriggerExit).
#include "engine/core/Component.h"
#include "engine/scene3d/Overlap.h"
#include "engine/scene3d/Ray.h"

namespace eng {

class Collider : public Component {
 public:
  bool isTrigger = false;

  // Where a world ray with unit direction first enters the shape within maxDistance; fills
  // point, normal and distance only.
  virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  // The shape in world space as the object stands now.
  virtual WorldShape Shape() const = 0;

  // Enabled colliders are known to the world's Physics.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
