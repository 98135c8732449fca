/*
 * Places a scaled sphere in world space, for raycasts solved by RayBall and for overlap tests as a
 * WorldShape.
 */
#include "engine/scene3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

bool SphereCollider::RayBall(const Ray& ray, const Vec3& c, float r, float maxDistance, float& t) {
  const Vec3 oc = ray.origin - c;
  const float cc = glm::dot(oc, oc) - r * r;
  if (cc <= 0.f) return false;  // inside
  const float b = glm::dot(oc, ray.direction);
  // Holds only for a unit direction: from 5 away with r = 1, cc = 24, b = -5, disc = 1 and t = 4.
  // A zero direction gives -cc, a miss.
  const float disc = b * b - cc;
  if (b > 0.f || disc < 0.f) return false;  // pointing away, or passing by
  t = -b - std::sqrt(disc);
  return t >= 0.f && t <= maxDistance;
}

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Vec3 s = glm::abs(transform().lossyScale());
  const float r = std::abs(radius) * std::max({s.x, s.y, s.z});
  const Vec3 c = transform().TransformPoint(center);
  float t;
  // A miss leaves hit untouched.
  if (r <= 0.f || !RayBall(ray, c, r, maxDistance, t)) return false;
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = glm::normalize(hit.point - c);
  return true;
}

// Keep centre and radius as IntersectRay computes them, or rays and overlaps would disagree.
WorldShape SphereCollider::Shape() const {
  const Vec3 s = glm::abs(transform().lossyScale());
  return WorldShape::Ball(transform().TransformPoint(center), std::abs(radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace eng
