#pragma once
// An axis-aligned rectangle: x, y is the minimum corner, w, h the size (empty when w or h <= 0).
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + w, y + h}; }
  Vec2 size() const { return {w, h}; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  float xMax() const { return x + w; }
  float yMax() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  // Edges included, so a point on the border of two touching rects hits both.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  bool Overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  Rect Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  Rect Expanded(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
  static Rect FromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace eng
