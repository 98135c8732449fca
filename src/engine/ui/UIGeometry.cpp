#include "engine/ui/UIGeometry.h"

#include <algorithm>

namespace eng {

void UIGeometry::Begin(const Affine2& toPixels, Color multiply) {
  m_ = toPixels;
  mul_ = multiply;
  lenX_ = glm::length(toPixels.ax);
  lenY_ = glm::length(toPixels.ay);
  texture_ = 0;
  any_ = false;
}

Rect UIGeometry::bounds() const { return any_ ? Rect{minX_, minY_, maxX_ - minX_, maxY_ - minY_} : Rect{}; }

uint32_t UIGeometry::PackColor(Color c) const {
  return Color(c.r * mul_.r, c.g * mul_.g, c.b * mul_.b, c.a * mul_.a).PackRGBA8();
}

Color UIGeometry::ColorAt(float y, const UIShape& shape, Color bottom, Color top) const {
  if (bottom == top || shape.box.h <= 0) return bottom;
  return Color::Lerp(bottom, top, std::clamp((y - shape.box.y) / shape.box.h, 0.f, 1.f));
}

void UIGeometry::Push(Vec2 local, Vec2 uv, uint32_t color, const UIShape* shape) {
  const Vec2 p = m_.Apply(local);
  UIVertex v{};
  v.x = p.x;
  v.y = p.y;
  v.u = uv.x;
  v.v = uv.y;
  v.color = color;
  if (shape && shape->radius >= 0) {
    const Vec2 c0 = shape->box.center();
    v.lx = (local.x - c0.x) * lenX_;
    v.ly = (c0.y - local.y) * lenY_;  // pixel space is y down
    v.hw = shape->box.w * 0.5f * lenX_;
    v.hh = shape->box.h * 0.5f * lenY_;
    v.radius = shape->radius * std::min(lenX_, lenY_);
    v.softness = shape->softness;
  } else {
    v.radius = -1;
  }
  vertices_.push_back(v);
  if (!any_) {
    minX_ = maxX_ = p.x;
    minY_ = maxY_ = p.y;
    any_ = true;
  } else {
    minX_ = std::min(minX_, p.x);
    maxX_ = std::max(maxX_, p.x);
    minY_ = std::min(minY_, p.y);
    maxY_ = std::max(maxY_, p.y);
  }
}

void UIGeometry::ShapeQuad(const Rect& area, const UIShape& shape, Color bottom, Color top) {
  if (area.empty()) return;
  const uint32_t lo = PackColor(ColorAt(area.y, shape, bottom, top));
  const uint32_t hi = bottom == top ? lo : PackColor(ColorAt(area.yMax(), shape, bottom, top));
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  Push({area.x, area.y}, {0.f, 1.f}, lo, &shape);
  Push({area.xMax(), area.y}, {1.f, 1.f}, lo, &shape);
  Push({area.xMax(), area.yMax()}, {1.f, 0.f}, hi, &shape);
  Push({area.x, area.yMax()}, {0.f, 0.f}, hi, &shape);
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIGeometry::ShapeFan(const Vec2* points, int count, const UIShape& shape, Color bottom, Color top) {
  if (count < 3) return;
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < count; ++i)
    Push(points[i], {0.f, 0.f}, PackColor(ColorAt(points[i].y, shape, bottom, top)), &shape);
  for (int i = 1; i + 1 < count; ++i)
    indices_.insert(indices_.end(),
                    {base, base + static_cast<uint32_t>(i), base + static_cast<uint32_t>(i + 1)});
}

void UIGeometry::ImageQuad(const Rect& area, Color color, Vec2 uv0, Vec2 uv1) {
  if (area.empty()) return;
  const uint32_t c = PackColor(color);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  Push({area.x, area.y}, {uv0.x, uv1.y}, c, nullptr);
  Push({area.xMax(), area.y}, {uv1.x, uv1.y}, c, nullptr);
  Push({area.xMax(), area.yMax()}, {uv1.x, uv0.y}, c, nullptr);
  Push({area.x, area.yMax()}, {uv0.x, uv0.y}, c, nullptr);
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace eng
