/*
 * Converts between a canvas's design units, its pixels and world space. The point conversions
 * share QuadMatrix: its inverse takes world input into quad space, where the canvas spans -0.5 to
 * 0.5 on x and y, and adding 0.5 and multiplying by worldCanvasSize gives design units. Nothing is
 * cached, so each call follows the current transform and sizes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

float Canvas::ExpandScale(int w, int h) {
  if (w <= 0 || h <= 0) return 1;
  // 1080 x 2400 pixels give min(1, 1.25) = 1, so the width decides.
  return std::min(w / kReferenceWidth, h / kReferenceHeight);
}

int Canvas::textureWidth() const {
  return std::max(1, static_cast<int>(std::lround(worldCanvasSize.x * pixelsPerUnit)));
}

int Canvas::textureHeight() const {
  return std::max(1, static_cast<int>(std::lround(worldCanvasSize.y * pixelsPerUnit)));
}

Mat4 Canvas::QuadMatrix() const {
  return glm::scale(transform().WorldMatrix(), Vec3(worldSize.x, worldSize.y, 1.f));
}

bool Canvas::WorldToCanvasPoint(const Vec3& world, Vec2& design) const {
  Vec3 q = Vec3(glm::inverse(QuadMatrix()) * Vec4(world, 1.f));
  design = Vec2((q.x + 0.5f) * worldCanvasSize.x, (q.y + 0.5f) * worldCanvasSize.y);
  return q.x >= -0.5f && q.x <= 0.5f && q.y >= -0.5f && q.y <= 0.5f;
}

Vec3 Canvas::CanvasToWorldPoint(Vec2 design) const {
  Vec2 q = design / worldCanvasSize - Vec2(0.5f);
  return Vec3(QuadMatrix() * Vec4(q.x, q.y, 0.f, 1.f));
}

bool Canvas::RayToCanvasPoint(const Vec3& origin, const Vec3& direction, Vec2& design) const {
  // Intersect in quad space, where the quad is the z = 0 plane.
  Mat4 inv = glm::inverse(QuadMatrix());
  Vec3 o = Vec3(inv * Vec4(origin, 1.f));
  // With w = 0 the quad's position does not shift the direction.
  Vec3 d = Vec3(inv * Vec4(direction, 0.f));
  if (std::abs(d.z) < 1e-9f) return false;
  float t = -o.z / d.z;
  if (t < 0) return false;
  Vec3 p = o + d * t;
  design = Vec2((p.x + 0.5f) * worldCanvasSize.x, (p.y + 0.5f) * worldCanvasSize.y);
  return p.x >= -0.5f && p.x <= 0.5f && p.y >= -0.5f && p.y <= 0.5f;
}

}  // namespace eng
