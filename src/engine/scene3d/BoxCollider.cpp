/*
 * Tests a ray against the box by moving the ray into local space, where the box is axis-aligned,
 * and clipping it against the three pairs of faces. The hit is then turned back into world terms.
 */
#include "engine/scene3d/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Mat4 m = transform().WorldMatrix();
  if (std::abs(glm::determinant(glm::mat3(m))) < 1e-12f) return false;  // flattened to nothing
  const Mat4 inv = glm::inverse(m);
  // The local ray keeps the world parameter t: local point = o + t * d with d not normalised.
  const Vec3 o = Vec3(inv * Vec4(ray.origin, 1.f));
  const Vec3 d = glm::mat3(inv) * ray.direction;
  // The absolute size keeps lo <= hi when an edge length is negative.
  const Vec3 lo = center - glm::abs(size) * 0.5f, hi = center + glm::abs(size) * 0.5f;
  float tNear = -INFINITY, tFar = INFINITY;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: dividing would blow up, and the ray misses unless it starts
    // between them.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
    float s = -1;  // entering through the low face
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    if (t0 > tNear) {
      tNear = t0;
      axis = i;
      sign = s;
    }
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return false;
  }
  // A negative tNear means the ray starts inside the box or past it; neither counts as a hit.
  if (axis < 0 || tNear < 0 || tNear > maxDistance) return false;
  Vec3 n(0.f);
  n[axis] = sign;
  hit.distance = tNear;
  hit.point = ray.GetPoint(tNear);
  // The inverse transpose keeps the normal perpendicular to the face under non-uniform scale.
  hit.normal = glm::normalize(glm::transpose(glm::mat3(inv)) * n);
  return true;
}

WorldShape BoxCollider::Shape() const { return WorldShape::Box(transform().WorldMatrix(), center, size); }

}  // namespace eng
