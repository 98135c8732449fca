#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

void UIGeometry::Quad(const Rect& cell, const Rect& area, const UIShape* shape, const UIShape& colors,
                      Color bottom, Color top) {
  const uint32_t lo = PackColor(ColorAt(cell.y, colors, bottom, top));
  const uint32_t hi = bottom == top ? lo : PackColor(ColorAt(cell.yMax(), colors, bottom, top));
  // uv runs over the whole area, (0,0) at its top-left, whichever part this is.
  const float u0 = (cell.x - area.x) / area.w, u1 = (cell.xMax() - area.x) / area.w;
  const float v0 = 1.f - (cell.y - area.y) / area.h, v1 = 1.f - (cell.yMax() - area.y) / area.h;
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  Push({cell.x, cell.y}, {u0, v0}, lo, shape);
  Push({cell.xMax(), cell.y}, {u1, v0}, lo, shape);
  Push({cell.xMax(), cell.yMax()}, {u1, v1}, hi, shape);
  Push({cell.x, cell.yMax()}, {u0, v1}, hi, shape);
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIGeometry::ShapeQuad(const Rect& area, const UIShape& shape, Color bottom, Color top) {
  if (area.empty()) return;
  if (shape.radius < 0 || shape.box.empty() || lenX_ <= 0 || lenY_ <= 0) {
    Quad(area, area, &shape, shape, bottom, top);
    return;
  }
  // Where the shape test is sure to keep the whole pixel (a cross: the box without its corner
  // squares, inset by half the edge softness), the area is drawn as plain quads; the shape
  // test runs only on the corners and along the edges. Same picture, far fewer shaded pixels.
  // Pixel-space half sizes, radius and half softness, as the renderer's shape test sees them.
  const float hw = shape.box.w * 0.5f * lenX_, hh = shape.box.h * 0.5f * lenY_;
  const float r = std::min(shape.radius * std::min(lenX_, lenY_), std::min(hw, hh));
  const float s = std::max(shape.softness, 0.f) * 0.5f;
  const float rr = std::max(r, s);
  const Vec2 c = shape.box.center();
  // Breaks along each axis, in local units; cells between them are wholly in or out.
  const float bx[] = {(hw - s) / lenX_, (hw - rr) / lenX_}, by[] = {(hh - s) / lenY_, (hh - rr) / lenY_};
  float xs[6], ys[6];
  int nx = 0, ny = 0;
  auto cuts = [](float lo, float hi, float centre, const float* b, float* out, int& n) {
    float raw[] = {lo, centre - b[0], centre - b[1], centre + b[1], centre + b[0], hi};
    for (float& v : raw) v = std::clamp(v, lo, hi);
    std::sort(std::begin(raw), std::end(raw));  // a shape smaller than its softness crosses them
    n = 0;
    for (float v : raw)
      if (n == 0 || v > out[n - 1]) out[n++] = v;
  };
  cuts(area.x, area.xMax(), c.x, bx, xs, nx);
  cuts(area.y, area.yMax(), c.y, by, ys, ny);
  auto plain = [&](float x0, float x1, float y0, float y1) {
    const float px = std::abs((x0 + x1) * 0.5f - c.x) * lenX_, py = std::abs((y0 + y1) * 0.5f - c.y) * lenY_;
    return (px <= hw - rr && py <= hh - s) || (py <= hh - rr && px <= hw - s);
  };
  // Plain parts first, then the shaped ones: the parts do not overlap, so order within the
  // area is free, and two runs make two draws.
  for (int pass = 0; pass < 2; ++pass) {
    for (int j = 0; j + 1 < ny; ++j) {
      for (int i = 0; i + 1 < nx;) {
        const bool isPlain = plain(xs[i], xs[i + 1], ys[j], ys[j + 1]);
        int k = i + 1;  // widen the run over neighbours of the same kind
        while (k + 1 < nx && plain(xs[k], xs[k + 1], ys[j], ys[j + 1]) == isPlain) ++k;
        if (isPlain == (pass == 0)) {
          const Rect cell{xs[i], ys[j], xs[k] - xs[i], ys[j + 1] - ys[j]};
          Quad(cell, area, isPlain ? nullptr : &shape, shape, bottom, top);
        }
        i = k;
      }
    }
  }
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
