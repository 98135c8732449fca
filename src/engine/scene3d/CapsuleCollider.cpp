/*
 * Turns a capsule given in local space into a world-space segment and radius, and answers ray and
 * shape queries from them. Both queries call WorldSegment afresh, so they follow the object's
 * current transform and keep no cached state. A ray is tested against two end balls and the side
 * cylinder, and the nearest entry wins.
 */
#include "engine/scene3d/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene3d/SphereCollider.h"

namespace eng {
namespace {
Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  Vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return a + ab * t;
}
}  // namespace

void CapsuleCollider::WorldSegment(Vec3& a, Vec3& b, float& r) const {
  const int ax = static_cast<int>(axis);
  const Vec3 s = glm::abs(transform().lossyScale());
  r = std::abs(radius) * std::max(s[(ax + 1) % 3], s[(ax + 2) % 3]);
  // The caps come off the height: height 2, radius 0.5 and unit scale give half 0.5. A height
  // under twice the radius gives 0, which leaves a ball.
  const float half = std::max(0.f, std::abs(height) * s[ax] * 0.5f - r);
  Vec3 localAxis(0.f);
  localAxis[ax] = 1.f;
  const Vec3 dir = transform().rotation() * localAxis;
  const Vec3 c = transform().TransformPoint(center);
  a = c - dir * half;
  b = c + dir * half;
}

bool CapsuleCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Vec3 pa, pb;
  float r;
  WorldSegment(pa, pb, r);
  if (r <= 0.f) return false;
  if (glm::distance(ray.origin, ClosestOnSegment(ray.origin, pa, pb)) <= r) return false;  // inside

  // The capsule is the union of the side cylinder and the two end balls: the first entry into
  // any of them is the entry into the capsule.
  float best = INFINITY, t;
  if (SphereCollider::RayBall(ray, pa, r, maxDistance, t)) best = std::min(best, t);
  if (SphereCollider::RayBall(ray, pb, r, maxDistance, t)) best = std::min(best, t);
  const Vec3 ba = pb - pa, oa = ray.origin - pa;
  const float baba = glm::dot(ba, ba), bard = glm::dot(ba, ray.direction), baoa = glm::dot(ba, oa);
  const float a = baba - bard * bard;
  // With a unit direction, a nears zero when the ray runs along the axis; the division is then
  // skipped and the end balls alone give the entry.
  if (baba > 0.f && a > 1e-9f * baba) {
    const float b = baba * glm::dot(ray.direction, oa) - baoa * bard;
    const float c = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
    const float h = b * b - a * c;
    if (h >= 0.f) {
      t = (-b - std::sqrt(h)) / a;
      const float y = baoa + t * bard;
      // y runs from 0 at pa to baba at pb, so hits on the endless cylinder beyond the segment are
      // dropped.
      if (t >= 0.f && t <= maxDistance && y >= 0.f && y <= baba) best = std::min(best, t);
    }
  }
  if (!std::isfinite(best)) return false;
  hit.distance = best;
  hit.point = ray.GetPoint(best);
  hit.normal = glm::normalize(hit.point - ClosestOnSegment(hit.point, pa, pb));
  return true;
}

WorldShape CapsuleCollider::Shape() const {
  Vec3 a, b;
  float r;
  WorldSegment(a, b, r);
  return WorldShape::Capsule(a, b, r);
}

}  // namespace eng
