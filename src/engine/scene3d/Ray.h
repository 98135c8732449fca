#pragma once
// A half-line in world space, and what a raycast reports about the surface it met.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;

struct Ray {
  Vec3 origin{0.f};
  Vec3 direction = kForward;  // unit length, or zero for a ray built from a zero vector
  Ray() = default;
  Ray(const Vec3& o, const Vec3& d) : origin(o) {
    float len = glm::length(d);
    direction = len > 0.f ? d / len : Vec3(0.f);
  }
  Vec3 GetPoint(float t) const { return origin + direction * t; }
};

// Where the ray meets the plane through `planePoint` with normal `planeNormal`, in front of
// its origin; false when it runs parallel to the plane or the plane is behind it.
inline bool IntersectPlane(const Ray& ray, const Vec3& planePoint, const Vec3& planeNormal, Vec3& out) {
  const float denom = glm::dot(ray.direction, planeNormal);
  if (denom * denom < 1e-12f) return false;
  const float t = glm::dot(planePoint - ray.origin, planeNormal) / denom;
  if (t < 0.f) return false;
  out = ray.GetPoint(t);
  return true;
}

struct RaycastHit {
  Vec3 point{0.f};
  Vec3 normal{0.f};  // unit, pointing out of the surface that was hit
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
};

}  // namespace eng
