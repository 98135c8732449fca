#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIGeometry.h"

namespace eng {
namespace {
constexpr float kEdgeSoftness = 1;  // pixels of anti-aliasing on shape edges

Color Mul(Color a, Color b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

float StartAngle(Image::FillOrigin o) {
  switch (o) {
    case Image::FillOrigin::Right:
      return 0;
    case Image::FillOrigin::Top:
      return 90;
    case Image::FillOrigin::Left:
      return 180;
    default:
      return -90;
  }
}
}  // namespace

void Image::Populate(UIGeometry& geo, const GraphicContext& ctx) {
  Rect box = ctx.rect;
  if (box.empty()) return;
  float radius = -1;
  const float shortSide = std::min(box.w, box.h);
  switch (shape) {
    case Shape::Rounded:
      radius = std::clamp(cornerRadius, 0.f, shortSide * 0.5f);
      break;
    case Shape::Circle:
      box = Rect{box.center().x - shortSide * 0.5f, box.center().y - shortSide * 0.5f, shortSide, shortSide};
      radius = shortSide * 0.5f;
      break;
    case Shape::VerticalGradient:
      if (cornerRadius > 0) radius = std::min(cornerRadius, shortSide * 0.5f);
      break;
    case Shape::Solid:
      break;
  }
  Color bottom = color, top = color;
  if (shape == Shape::VerticalGradient) {
    bottom = Mul(gradientBottom, color);
    top = Mul(gradientTop, color);
  }
  const UIShape body{box, radius, kEdgeSoftness};

  if (fillMethod != FillMethod::None) {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0 || (bottom.a <= 0 && top.a <= 0)) return;
    Rect area = box;
    if (fillMethod == FillMethod::Horizontal) {
      area.w = box.w * amount;
      if (fillOrigin == FillOrigin::Right) area.x = box.xMax() - area.w;
    } else if (fillMethod == FillMethod::Vertical) {
      area.h = box.h * amount;
      if (fillOrigin == FillOrigin::Top) area.y = box.yMax() - area.h;
    } else {
      PopulateRadial(geo, box, radius, kEdgeSoftness, bottom, top);
      return;
    }
    // The part keeps the whole shape's outline: a rounded bar cut straight at the fill line.
    geo.ShapeQuad(area, body, bottom, top);
    return;
  }

  const bool hasEdge = edge.height > 0 && edge.color.a > 0;
  Rect whole = box;  // the shape with its edge below
  if (hasEdge) {
    whole.y -= edge.height;
    whole.h += edge.height;
  }
  if (shadow.color.a > 0) {
    Rect s = whole.Expanded(shadow.spread);
    s.x += shadow.offset.x;
    s.y += shadow.offset.y;
    const float blurPx = shadow.blur * std::min(geo.pixelsX(), geo.pixelsY());
    UIShape soft{s, std::max(radius, 0.f) + shadow.spread, std::max(blurPx, kEdgeSoftness)};
    geo.ShapeQuad(s.Expanded(shadow.blur), soft, shadow.color, shadow.color);
  }
  if (outline.width > 0 && outline.color.a > 0) {
    UIShape o{whole.Expanded(outline.width), radius < 0 ? -1.f : radius + outline.width, kEdgeSoftness};
    geo.ShapeQuad(o.box, o, outline.color, outline.color);
  }
  if (hasEdge) {
    UIShape e{Rect{box.x, box.y - edge.height, box.w, box.h}, radius, kEdgeSoftness};
    geo.ShapeQuad(e.box, e, edge.color, edge.color);
  }
  // A clear body (a hit area, a faded-out fader) draws nothing: over moving content it would
  // otherwise blend its whole area every frame for no pixel.
  if (bottom.a > 0 || top.a > 0) geo.ShapeQuad(box, body, bottom, top);
}

void Image::PopulateRadial(UIGeometry& geo, const Rect& box, float radius, float soft, Color bottom,
                           Color top) const {
  // A fan from the centre to the box outline: the start ray, every corner inside the sweep,
  // the end ray. The shape test then cuts it to the rounded box or circle.
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  const Vec2 c = box.center();
  const float hx = box.w * 0.5f, hy = box.h * 0.5f;
  const float start = StartAngle(fillOrigin);
  const float dir = fillClockwise ? -1.f : 1.f;  // y up: clockwise is a falling angle
  const float sweep = 360.f * amount;
  auto onOutline = [&](float deg) {
    const float a = glm::radians(deg);
    const Vec2 d(std::cos(a), std::sin(a));
    const float tx = std::abs(d.x) > 1e-6f ? hx / std::abs(d.x) : INFINITY;
    const float ty = std::abs(d.y) > 1e-6f ? hy / std::abs(d.y) : INFINITY;
    return c + d * std::min(tx, ty);
  };
  struct Corner {
    float along;
    Vec2 p;
  };
  Corner corners[4];
  int n = 0;
  for (Vec2 k : {Vec2(hx, hy), Vec2(-hx, hy), Vec2(-hx, -hy), Vec2(hx, -hy)}) {
    const float deg = glm::degrees(std::atan2(k.y, k.x));
    const float along = std::fmod((deg - start) * dir + 720.f, 360.f);
    if (along > 0 && along < sweep) corners[n++] = {along, c + k};
  }
  for (int i = 1; i < n; ++i)  // at most four: insertion sort by distance along the sweep
    for (int j = i; j > 0 && corners[j].along < corners[j - 1].along; --j)
      std::swap(corners[j], corners[j - 1]);
  Vec2 pts[7];
  int count = 0;
  pts[count++] = c;
  pts[count++] = onOutline(start);
  for (int i = 0; i < n; ++i) pts[count++] = corners[i].p;
  pts[count++] = onOutline(start + dir * sweep);
  geo.ShapeFan(pts, count, UIShape{box, radius, soft}, bottom, top);
}

}  // namespace eng
