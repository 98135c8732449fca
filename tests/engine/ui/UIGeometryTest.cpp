#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/UIGeometry.h"

using namespace eng;

namespace {
// The renderer's shape test for one pixel at (lx, ly) from the shape's centre, in pixels.
float Coverage(const UIVertex& s, float lx, float ly) {
  const float r = std::min(s.radius, std::min(s.hw, s.hh));
  const float qx = std::abs(lx) - s.hw + r, qy = std::abs(ly) - s.hh + r;
  const float d = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
  const float t = std::clamp(0.5f - d / std::max(s.softness, 0.0001f), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

double Area(const std::vector<UIVertex>& v, const std::vector<uint32_t>& idx, bool shaped) {
  double a = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const UIVertex &p0 = v[idx[i]], &p1 = v[idx[i + 1]], &p2 = v[idx[i + 2]];
    if ((p0.radius >= 0) != shaped) continue;
    a += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5;
  }
  return a;
}
}  // namespace

// A rounded shape is cut into plain parts (no shape test) and shaped parts (corners, edges):
// together they tile the area exactly, and every plain pixel is one the shape test would keep
// whole, so the picture is the same as one shaped quad.
TEST(UIGeometryShape, PlainPartsTileTheAreaInsideTheShape) {
  struct Case {
    const char* name;
    Rect box;      // the shape, design units
    float radius;  // design units
    float soft;    // pixels
    Rect area;     // the part drawn
  };
  const Case cases[] = {
      {"card", {0, 0, 400, 200}, 36, 1, {0, 0, 400, 200}},
      {"pill", {0, 0, 300, 80}, 40, 1, {0, 0, 300, 80}},
      {"square corners", {0, 0, 100, 60}, 0, 1, {0, 0, 100, 60}},
      {"soft shadow past its box", {10, 10, 200, 120}, 20, 24, {-2, -2, 224, 144}},
      {"shape smaller than its softness", {0, 0, 6, 4}, 2, 12, {-6, -6, 18, 16}},
      {"left part of a fill bar", {0, 0, 400, 40}, 20, 1, {0, 0, 130, 40}},
  };
  const float scale = 0.5f;  // design units to pixels, y down as on a canvas
  const Affine2 toPixels{{scale, 0.f}, {0.f, -scale}, {50.f, 900.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<UIVertex> v;
    std::vector<uint32_t> idx;
    UIGeometry geo(v, idx);
    geo.Begin(toPixels, Color::White());
    geo.ShapeQuad(c.area, UIShape{c.box, c.radius, c.soft}, Color::White(), Color::White());
    ASSERT_FALSE(v.empty());

    const double whole = double(c.area.w) * c.area.h * scale * scale;
    const double plain = Area(v, idx, false), shaped = Area(v, idx, true);
    EXPECT_NEAR(plain + shaped, whole, whole * 1e-4);
    const Rect b = geo.bounds();
    EXPECT_NEAR(b.w, c.area.w * scale, 1e-3);
    EXPECT_NEAR(b.h, c.area.h * scale, 1e-3);

    const auto shapedVertex =
        std::find_if(v.begin(), v.end(), [](const UIVertex& x) { return x.radius >= 0; });
    ASSERT_NE(shapedVertex, v.end());
    const float cx = shapedVertex->x - shapedVertex->lx, cy = shapedVertex->y - shapedVertex->ly;
    for (const UIVertex& x : v) {
      if (x.radius >= 0) {
        EXPECT_FLOAT_EQ(x.hw, c.box.w * 0.5f * scale);
        EXPECT_FLOAT_EQ(x.softness, c.soft);
        EXPECT_NEAR(x.x - x.lx, cx, 1e-3);
        EXPECT_NEAR(x.y - x.ly, cy, 1e-3);
      } else {
        EXPECT_GE(Coverage(*shapedVertex, x.x - cx, x.y - cy), 0.999f)
            << "plain corner at " << x.x << "," << x.y;
      }
    }
    if (std::string(c.name) == "card") {
      EXPECT_LT(shaped, whole * 0.3) << "the shape test runs on the rim only";
    }
  }
}

TEST(UIGeometryShape, GradientAndUvFollowTheWholeAreaAcrossParts) {
  std::vector<UIVertex> v;
  std::vector<uint32_t> idx;
  UIGeometry geo(v, idx);
  geo.Begin(Affine2{{1.f, 0.f}, {0.f, -1.f}, {0.f, 400.f}}, Color::White());
  const Rect box{0, 0, 200, 100};
  const Color bottom(0, 0, 1), top(1, 0, 0);
  geo.ShapeQuad(box, UIShape{box, 30, 1}, bottom, top);
  for (const UIVertex& x : v) {
    const float up = (400.f - x.y) / 100.f;  // 0 at the bottom edge, 1 at the top
    const uint32_t want = Color::Lerp(bottom, top, up).PackRGBA8();
    const auto* got = reinterpret_cast<const uint8_t*>(&x.color);
    const auto* exp = reinterpret_cast<const uint8_t*>(&want);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], exp[k], 1);
    EXPECT_NEAR(x.u, x.x / 200.f, 1e-4);
    EXPECT_NEAR(x.v, 1.f - up, 1e-4);  // uv (0,0) is the area's top-left
  }
}
