/*
 * Checks where anchors, pivots, sizes, scale and rotation put a rect on the canvas, and how the
 * canvas itself fits different screens. Most tests create a RectTransform, take the bounds of its
 * four corners in canvas units with y up, and compare them within a small tolerance. The last test
 * goes through Collect and FindWidget instead, whose rects have y down from the top. Layout is
 * read straight after each change, so the results must follow the current transform values.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UITestUtil.h"

using namespace eng;
using uitest::UIFixture;

namespace {
// Takes the minimum and maximum over all four corners because a rotated rect no longer has its
// first corner at the bottom left. A tilted rect gives the box around it.
Rect CanvasBounds(const RectTransform& rt) {
  Vec2 c[4];
  rt.GetWorldCorners(c);
  Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  return Rect::FromMinMax(lo, hi);
}

// Compares with a tolerance of 0.01 units, since rotation and scale leave small rounding errors.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}
}  // namespace

using UILayout = UIFixture;

TEST_F(UILayout, AnchorsPivotScaleAndRotationPlaceTheRect) {
  // The size is added to the span between the anchors, so it is the full size only when both
  // anchors coincide. Stretched with (-100, -200) the rect is 1080 - 100 = 980 wide and 1920 - 200
  // = 1720 high. The position runs from the anchor to the pivot: the top band's upper edge is at
  // 1920 - 100 = 1820, and its lower edge 150 below at 1670.
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Vec3 scale;
    float angleZ;
    Rect want;  // canvas design units, y up, on the 1080 x 1920 canvas
  };
  const Case cases[] = {
      {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, Vec3(1), 0, {440, 910, 200, 100}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {40, -60}, {300, 120}, Vec3(1), 0, {40, 1740, 300, 120}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 20}, {100, 50}, Vec3(1), 0, {970, 20, 100, 50}},
      {"pivot away from anchor",
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {10, 10},
       {100, 100},
       Vec3(1),
       0,
       {550, 970, 100, 100}},
      {"stretch with insets",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-100, -200},
       Vec3(1),
       0,
       {50, 100, 980, 1720}},
      {"top band", {0, 1}, {1, 1}, {.5f, 1}, {0, -100}, {-40, 150}, Vec3(1), 0, {20, 1670, 1040, 150}},
      {"scaled about the pivot",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       Vec3(2, .5f, 1),
       0,
       {340, 935, 400, 50}},
      {"scaled about a corner pivot",
       {0, 0},
       {0, 0},
       {0, 0},
       {100, 100},
       {200, 100},
       Vec3(.5f, .5f, 1),
       0,
       {100, 100, 100, 50}},
      {"rotated a quarter turn",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       Vec3(1),
       90,
       {490, 860, 100, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Objects of earlier cases stay under the root, which does no harm since siblings do not
    // influence each other's rect here.
    GameObject* g = world.Create(c.name, root);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.size;
    // Scale and rotation act about the pivot. Doubling the width of 200 about the centre gives 400
    // from 340, while halving about a bottom-left pivot keeps the corner at (100, 100).
    g->transform.localScale = c.scale;
    g->transform.SetLocalEulerAngles({0, 0, c.angleZ});
    g->transform.localPosition = {500, 500, 0};  // ignored by UI layout
    ExpectRect(CanvasBounds(*rt), c.want);
  }
}

TEST_F(UILayout, ChildrenLayOutInsideTheirParentsTransformedRect) {
  RectTransform* parent = ui::MakeNode(root, "Parent", ui::Place::At(ui::kTopLeft, {100, -100}, {400, 400}));
  RectTransform* child = ui::MakeNode(parent->gameObject(), "Child", ui::Place::Fill(10, 10, 10, 10));
  RectTransform* corner =
      ui::MakeNode(parent->gameObject(), "Corner", ui::Place::At(ui::kTopRight, {0, 0}, {50, 50}));
  // The parent spans 100 to 500 across and 1420 to 1820 upwards, so insets of 10 put the child at
  // (110, 1430) with 380 left each way.
  ExpectRect(CanvasBounds(*child), {110, 1430, 380, 380});
  ExpectRect(CanvasBounds(*corner), {450, 1770, 50, 50});
  // The parent's pivot is its top-left corner, so its local rect hangs below and right of it.
  ExpectRect(parent->rect(), {0, -400, 400, 400});
  // Measured from the parent's pivot rather than its lower corner, so the bottom inset gives -400
  // + 10 = -390.
  ExpectRect(child->RectInParent(), {10, -390, 380, 380});

  // Scaling the parent about its pivot (top-left) scales the children with it.
  parent->transform().localScale = Vec3(0.5f, 0.5f, 1);
  // The parent now reaches from 100 to 300 and its top stays at 1820. The 50 unit corner shrinks
  // to 25 and starts at 300 - 25 = 275 and 1820 - 25 = 1795.
  ExpectRect(CanvasBounds(*corner), {275, 1795, 25, 25});
  // A quarter turn counter-clockwise about that corner swings the rect from below it to above.
  parent->transform().localScale = Vec3(1);
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  // The turn takes (x, y) to (-y, x) about (100, 1820), so the child's local range of -390 to -10
  // in y becomes 10 to 390 in x.
  ExpectRect(CanvasBounds(*child), {110, 1830, 380, 380});
  // Objects without a RectTransform pass their parent's rect straight through.
  parent->transform().localRotation = Quat(1, 0, 0, 0);
  GameObject* plain = world.Create("Plain", parent->gameObject());
  RectTransform* inner = ui::MakeNode(plain, "Inner", ui::Place::Fill());
  // With no insets Inner equals the rect of the grandparent, which shows that the plain object
  // between them added nothing.
  ExpectRect(CanvasBounds(*inner), {100, 1420, 400, 400});
}

TEST_F(UILayout, SetSizeAndInsetsKeepTheirMeaningForAnyAnchorsAndPivot) {
  RectTransform* rt = ui::MakeNode(root, "Band", ui::Place::TopBand(200, 50, 30));
  // SetSize takes the final size, not the difference from the anchor span, so size() must return
  // the same numbers.
  rt->SetSize({500, 80});
  EXPECT_NEAR(rt->size().x, 500, 0.01f);
  EXPECT_NEAR(rt->size().y, 80, 0.01f);
  // An off-centre pivot makes sure that SetInsets works out a position to match it and not just a
  // size.
  rt->pivot = {0.2f, 0.9f};
  // The order is left, right, top, bottom. The width is 1080 - 10 - 20 = 1050, the height 1920 -
  // 30 - 40 = 1850, and the lower-left corner is at (10, 40).
  rt->SetInsets(10, 20, 30, 40);
  ExpectRect(CanvasBounds(*rt), {10, 40, 1050, 1850});
}

TEST_F(UILayout, ScreenCanvasExpandsToKeepTheReferenceAreaVisible) {
  struct Case {
    int w, h;
    float scale;
    Vec2 size;
  };
  // The scale is the smaller of width / 1080 and height / 1920, and the other direction gains
  // room. At 1536 x 2048 the ratios are about 1.42 and 1.07, so the height decides and the width
  // becomes 1536 / 1.0667 = 1440 units.
  const Case cases[] = {
      {540, 960, 0.5f, {1080, 1920}},
      {1080, 2340, 1.f, {1080, 2340}},
      {1536, 2048, 2048.f / 1920.f, {1440, 1920}},
  };
  RectTransform* topLeft = ui::MakeNode(root, "TopLeft", ui::Place::At(ui::kTopLeft, {40, -60}, {300, 120}));
  topLeft->gameObject()->AddComponent<Image>();
  RectTransform* bottom = ui::MakeNode(root, "Bottom", ui::Place::At(ui::kBottom, {0, 20}, {600, 100}));
  bottom->gameObject()->AddComponent<Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    // Hands the new screen size to the UI, so it has to come before the canvas scale and size are
    // read.
    Collect(c.w, c.h);
    EXPECT_NEAR(canvas->scale(), c.scale, 1e-5f);
    EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f);
    EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f);
    EXPECT_GE(canvas->size().x, Canvas::kReferenceWidth - 0.01f);
    EXPECT_GE(canvas->size().y, Canvas::kReferenceHeight - 0.01f);
    WidgetInfo tl, bt;
    ASSERT_TRUE(ui->FindWidget("TopLeft", tl));
    ASSERT_TRUE(ui->FindWidget("Bottom", bt));
    // Edges stay pinned in design units whatever the screen; pixels follow the scale.
    EXPECT_NEAR(tl.x, 40, 0.01f);
    EXPECT_NEAR(tl.y, 60, 0.01f);
    // Anchored to the middle of the bottom edge, so the wider 1440 canvas moves it to (1440 - 600)
    // / 2 = 420.
    EXPECT_NEAR(bt.x, (c.size.x - 600) / 2, 0.01f);
    EXPECT_NEAR(bt.y + bt.h, c.size.y - 20, 0.01f);
    // Converts the reported top-left corner to pixels and back. At the scale of 1.0667 the 40
    // units become about 42.7 px, and the return trip must give the original 60 in y.
    Vec2 px = ui->DesignToPixels({tl.x, tl.y});
    EXPECT_NEAR(px.x, 40 * c.scale, 0.01f);
    EXPECT_NEAR(ui->PixelsToDesign(px).y, 60, 0.01f);
  }
}
