/*
 * Checks the draw data that the UI system builds from a widget tree: vertices, indices, draw
 * commands and world canvas entries. The tests build widgets under the fixture's root, call
 * Collect, then read the shared frame, so a change to a widget shows only after the next Collect.
 * Panels are placed by their centre in design units with y up, while the collected vertices are in
 * pixels with y down. Expected numbers therefore pass through the canvas scale, which is 0.5 where
 * a test collects at 540 x 960.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UITestUtil.h"

using namespace eng;
using uitest::Bounds;
using uitest::TriangleArea;
using uitest::UIFixture;

namespace {
// Alpha sits in the top byte of the packed colour, and the low 24 bits hold the other three
// channels.
uint8_t AlphaOf(const UIVertex& v) { return static_cast<uint8_t>(v.color >> 24); }
}  // namespace

using UIBatchBuild = UIFixture;

// Group alpha multiplies down the hierarchy through both groups and then into the image's own
// alpha. It must leave the other channels alone, so the low 24 bits are compared with the same
// colour packed at full alpha.
TEST_F(UIBatchBuild, CanvasGroupAlphaMultipliesIntoVertexColours) {
  RectTransform* outer = ui::MakeNode(root, "Outer", ui::Place::Fill());
  outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  RectTransform* inner = ui::MakeNode(outer->gameObject(), "Inner", ui::Place::Fill());
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* img = Panel("Img", {0, 0}, {100, 100}, inner->gameObject());
  img->color = Color(1, 0.5f, 0, 0.8f);
  Collect();
  ASSERT_EQ(frame.screenUI.vertices.size(), 4u);
  for (const UIVertex& v : frame.screenUI.vertices) {
    EXPECT_EQ(AlphaOf(v), 51);  // 0.8 * 0.5 * 0.5 * 255
    EXPECT_EQ(v.color & 0xFFFFFF, Color(1, 0.5f, 0).PackRGBA8() & 0xFFFFFF);
  }
  // A group at zero, an inactive object and a disabled graphic draw nothing at all.
  outer->gameObject()->GetComponent<CanvasGroup>()->alpha = 0;
  // These two panels lie outside the faded group, so each has to be dropped for its own reason
  // before the frame can come out empty.
  Panel("Hidden", {0, 0}, {100, 100})->gameObject()->SetActive(false);
  Panel("Off", {0, 0}, {100, 100})->SetEnabled(false);
  Collect();
  EXPECT_TRUE(frame.screenUI.vertices.empty());
  EXPECT_TRUE(frame.screenUI.cmds.empty());
}

TEST_F(UIBatchBuild, FillsCoverTheRightPartOfTheShape) {
  using FM = Image::FillMethod;
  using FO = Image::FillOrigin;
  // One fill setting with the pixel bounds and covered area it must give. A quarter fill from the
  // right is 0.25 * 200 = 50 wide and starts at 640 - 50 = 590. A half fill from the bottom starts
  // at y 960, since pixel y grows downwards.
  struct Case {
    const char* name;
    FM method;
    FO origin;
    bool clockwise;
    float amount;
    Rect want;  // pixels; the widget spans 440..640 x 860..1060
    float area;
  };
  // Area is checked besides bounds because bounds alone can't tell some radial fills apart. An
  // eighth from the right is the triangle between the centre, (640, 960) and (640, 1060). Its
  // bounds are a full 100 x 100 quadrant, but its area is 100 * 100 / 2 = 5000, an eighth of
  // 40000.
  const float full = 200 * 200;
  const Case cases[] = {
      {"none", FM::None, FO::Bottom, true, 0.3f, {440, 860, 200, 200}, full},
      {"horizontal half from the left", FM::Horizontal, FO::Left, true, 0.5f, {440, 860, 100, 200}, full / 2},
      {"horizontal quarter from the right",
       FM::Horizontal,
       FO::Right,
       true,
       0.25f,
       {590, 860, 50, 200},
       full / 4},
      {"vertical half from the bottom", FM::Vertical, FO::Bottom, true, 0.5f, {440, 960, 200, 100}, full / 2},
      {"vertical half from the top", FM::Vertical, FO::Top, true, 0.5f, {440, 860, 200, 100}, full / 2},
      {"radial quarter from the top, clockwise",
       FM::Radial360,
       FO::Top,
       true,
       0.25f,
       {540, 860, 100, 100},
       full / 4},
      {"radial quarter from the top, anticlockwise",
       FM::Radial360,
       FO::Top,
       false,
       0.25f,
       {440, 860, 100, 100},
       full / 4},
      {"radial half from the bottom", FM::Radial360, FO::Bottom, true, 0.5f, {440, 860, 100, 200}, full / 2},
      {"radial eighth from the right",
       FM::Radial360,
       FO::Right,
       true,
       0.125f,
       {540, 960, 100, 100},
       full / 8},
      {"radial full", FM::Radial360, FO::Left, true, 1.f, {440, 860, 200, 200}, full},
      {"horizontal full", FM::Horizontal, FO::Left, true, 1.f, {440, 860, 200, 200}, full},
      {"amount above one is full", FM::Vertical, FO::Bottom, true, 3.f, {440, 860, 200, 200}, full},
  };
  // One image serves every case, so each case sets all four fill fields and nothing carries over
  // from the one before.
  Image* img = Panel("Fill", {0, 0}, {200, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;
    Collect();
    Rect b = Bounds(frame.screenUI.vertices);
    EXPECT_NEAR(b.x, c.want.x, 0.01f);
    EXPECT_NEAR(b.y, c.want.y, 0.01f);
    EXPECT_NEAR(b.w, c.want.w, 0.01f);
    EXPECT_NEAR(b.h, c.want.h, 0.01f);
    EXPECT_NEAR(TriangleArea(frame.screenUI), c.area, 1.f);
  }
  // FillMethod::None is left out because it ignores the amount: the first case above draws the
  // full shape at 0.3.
  for (FM m : {FM::Horizontal, FM::Vertical, FM::Radial360}) {
    img->fillMethod = m;
    img->fillAmount = 0;
    Collect();
    EXPECT_TRUE(frame.screenUI.indices.empty());
  }
}

TEST_F(UIBatchBuild, ShapesCarryTheirDistanceFieldInPixels) {
  // Half of 1080 x 1920 in both directions, so each design length below is halved in pixels.
  ui->SetViewport(540, 960);
  Image* card = Panel("Card", {0, 0}, {400, 200});
  card->shape = Image::Shape::Rounded;
  card->cornerRadius = 36;
  // A reference, so it shows the vertices of the latest Collect, whereas body further down is a
  // copy that keeps the plain card's bounds for comparison.
  const auto& v = frame.screenUI.vertices;
  // A radius of zero or more marks a vertex that carries the distance field, and plain interior
  // parts have a negative one. The vertices are filtered afresh on each call and keep their draw
  // order, which is what lets front and back stand for the first and last shape drawn.
  auto shaped = [&] {
    std::vector<UIVertex> out;
    std::copy_if(v.begin(), v.end(), std::back_inserter(out),
                 [](const UIVertex& x) { return x.radius >= 0; });
    return out;
  };
  Collect(540, 960);
  const Rect body = Bounds(v);
  // Without this guard the loop would pass on an empty list and prove nothing.
  ASSERT_FALSE(shaped().empty());
  for (const UIVertex& face : shaped()) {
    EXPECT_FLOAT_EQ(face.hw, 100);  // 200 design units at scale 0.5
    EXPECT_FLOAT_EQ(face.hh, 50);
    EXPECT_FLOAT_EQ(face.radius, 18);
    EXPECT_FLOAT_EQ(face.softness, 1);
  }
  // lx is the distance in pixels from the shape's centre, so a vertex on the left or right edge
  // has an absolute value equal to hw.
  EXPECT_TRUE(std::any_of(v.begin(), v.end(), [](const UIVertex& x) { return std::abs(x.lx) == 100; }));

  // Drawn first: the shadow (grown by its blur on both sides), then the edge below the face.
  card->shadow = Image::Shadow{Color(0, 0, 0, 0.25f), {0, -10}, 24, 0};
  card->edge = Image::Edge{Color::Hex(0x1E9E55), 10};
  Collect(540, 960);
  EXPECT_FLOAT_EQ(shaped().front().softness, 12);  // blur 24 design units
  EXPECT_FLOAT_EQ(shaped().back().hh, 50);         // the face comes last
  // A blur of 24 units is 12 px on each side, which makes the bounds about 24 px wider than the
  // bare card and clears the margin of 20.
  EXPECT_GT(Bounds(v).w, body.w + 20);
  // A fully transparent shadow draws nothing, which leaves the edge as the only thing reaching
  // past the face: 10 units * 0.5 = 5 px.
  card->shadow.color = Color::Clear();
  Collect(540, 960);
  EXPECT_FLOAT_EQ(Bounds(v).yMax(), body.yMax() + 5);  // the edge shows 10 units below the face
  // Circles are the largest centred square's round; gradients run top to bottom.
  card->edge.height = 0;
  // The card is 200 x 100 px here, so the largest centred square is 100 px wide and the circle's
  // radius is 50.
  card->shape = Image::Shape::Circle;
  Collect(540, 960);
  EXPECT_FLOAT_EQ(Bounds(v).w, 100);
  EXPECT_FLOAT_EQ(shaped().front().radius, 50);
  card->shape = Image::Shape::VerticalGradient;
  card->cornerRadius = 0;
  card->gradientTop = Color(1, 0, 0);
  card->gradientBottom = Color(0, 0, 1);
  Collect(540, 960);
  // The fixed indices rely on the quad's corner order, with bottom-left first and the opposite
  // corner two places later.
  EXPECT_EQ(v[0].color, Color(0, 0, 1).PackRGBA8());  // bottom-left
  EXPECT_EQ(v[2].color, Color(1, 0, 0).PackRGBA8());  // top-right
}

TEST_F(UIBatchBuild, ConsecutiveSameTextureWidgetsShareDrawCommands) {
  ui->SetTextProvider(&text);
  // Twenty rows of panel + label, all labels the same string (one texture): two draws.
  for (int i = 0; i < 20; ++i) {
    // Rows are 90 units apart but only 80 high, so no label touches another row's panel. That gap
    // is what allows all the panels to be drawn before all the labels without changing the
    // picture.
    Image* row = Panel("Row" + std::to_string(i), {0, 900.f - i * 90}, {800, 80});
    ui::MakeText(row->gameObject(), "Label", ui::Place::Fill(), "OK");
  }
  Collect();
  ASSERT_EQ(frame.screenUI.cmds.size(), 2u);
  EXPECT_EQ(frame.screenUI.cmds[0].texture, 0u);
  EXPECT_EQ(frame.screenUI.cmds[1].texture, text.IdOf("OK"));
  // The two draws together must account for every index, so merging has neither lost nor repeated
  // a quad.
  EXPECT_EQ(frame.screenUI.cmds[0].indexCount + frame.screenUI.cmds[1].indexCount,
            frame.screenUI.indices.size());
  EXPECT_EQ(ui->lastDrawCalls(), 2u);
}

// A widget may join an earlier draw of the same texture only if it overlaps nothing drawn in
// between. Cover lies on the caption and has to start a third draw, while Aside can move forward
// into the first.
TEST_F(UIBatchBuild, OverlappingWidgetsKeepTheirOrder) {
  ui->SetTextProvider(&text);
  Panel("Under", {0, 0}, {400, 200});
  ui::MakeText(root, "Caption", ui::Place::Center({400, 200}), "Hello");
  Panel("Cover", {0, 0}, {100, 100});      // over the caption: must not join Under's draw
  Panel("Aside", {400, 600}, {100, 100});  // overlaps nothing: joins the first white draw
  Collect();
  const auto& cmds = frame.screenUI.cmds;
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].texture, 0u);
  // Two quads of six indices each: Under and Aside.
  EXPECT_EQ(cmds[0].indexCount, 12u);
  EXPECT_EQ(cmds[1].texture, text.IdOf("Hello"));
  EXPECT_EQ(cmds[2].texture, 0u);
  EXPECT_EQ(cmds[2].indexCount, 6u);
}

// A RectMask clips its children, not the panel on its own object, so the same texture still needs
// two commands.
TEST_F(UIBatchBuild, MasksBecomeScissorRects) {
  Image* view = Panel("View", {0, 0}, {400, 200});
  view->gameObject()->AddComponent<RectMask>();
  Panel("Row", {0, 0}, {1000, 100}, view->gameObject());
  Collect(540, 960);
  const auto& cmds = frame.screenUI.cmds;
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_FALSE(cmds[0].scissor);  // the mask's own panel
  EXPECT_TRUE(cmds[1].scissor);
  // The scissor is the mask's rect, not the row's. At scale 0.5 the 400 x 200 view is 200 x 100 px
  // around (270, 480), which puts its corner at 270 - 100 = 170 and 480 - 50 = 430.
  EXPECT_EQ(cmds[1].sx, 170);
  EXPECT_EQ(cmds[1].sy, 430);
  EXPECT_EQ(cmds[1].sw, 200);
  EXPECT_EQ(cmds[1].sh, 100);
  // A child scrolled fully out of the mask is dropped.
  view->gameObject()->transform.GetChild(0)->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y =
      500;
  // The row now spans 450 to 550 above the view's centre while the mask ends at 100, so only the
  // view's own panel is left.
  Collect(540, 960);
  EXPECT_EQ(frame.screenUI.cmds.size(), 1u);
}

TEST_F(UIBatchBuild, WorldCanvasesGetTheirOwnBatchAndQuad) {
  // The canvas is 800 x 400 units at half a pixel per unit on a quad of 1.6 x 0.8 m, which gives a
  // 400 x 200 texture and 500 units per metre.
  Canvas* wc = ui::MakeWorldCanvas(world, "Screen", {800, 400}, 0.5f, {1.6f, 0.8f});
  wc->transform().localPosition = {1, 2, 3};
  wc->background = Color::Black();
  Panel("Pixel", {0, 0}, {100, 100}, wc->gameObject());
  Panel("Hud", {0, 0}, {100, 100});
  Collect();
  ASSERT_EQ(frame.worldCanvases.size(), 1u);
  const WorldCanvasDraw& d = frame.worldCanvases[0];
  EXPECT_EQ(d.texW, 400);
  EXPECT_EQ(d.texH, 200);
  EXPECT_EQ(d.batch.targetW, 400);
  EXPECT_EQ(d.key, wc->gameObject()->id());
  EXPECT_EQ(d.background, Color::Black());
  // The 100 unit panel is 50 px wide around the texture's centre (200, 100), so it starts at (175,
  // 75).
  EXPECT_EQ(Bounds(d.batch.vertices), (Rect{175, 75, 50, 50}));
  // The model matrix carries the quad's size in metres on its diagonal and its position in the
  // last column.
  EXPECT_NEAR(d.model[0][0], 1.6f, 1e-6f);
  EXPECT_NEAR(d.model[1][1], 0.8f, 1e-6f);
  EXPECT_EQ(Vec3(d.model[3]), Vec3(1, 2, 3));
  EXPECT_EQ(frame.screenUI.vertices.size(), 4u);  // only the screen panel
  // The quad maps canvas points to the world and back.
  Vec2 p;
  EXPECT_TRUE(wc->WorldToCanvasPoint(wc->CanvasToWorldPoint({600, 100}), p));
  EXPECT_NEAR(p.x, 600, 1e-3f);
  EXPECT_NEAR(p.y, 100, 1e-3f);
  // The ray meets the quad 0.4 m right of and 0.2 m above its centre. At 500 units per metre that
  // is (400 + 200, 200 + 100), with canvas y running up.
  EXPECT_TRUE(wc->RayToCanvasPoint({1.4f, 2.2f, -5}, {0, 0, 1}, p));  // straight at it from the front
  EXPECT_NEAR(p.x, 600, 1e-3f);
  EXPECT_NEAR(p.y, 300, 1e-3f);
  // This ray passes 4 m from the centre, far beyond the half width of 0.8 m, so it reports a miss.
  EXPECT_FALSE(wc->RayToCanvasPoint({5, 2, -5}, {0, 0, 1}, p));
  EXPECT_EQ(ui->RaycastWorldCanvas(wc, {400, 200}),
            wc->gameObject()->transform.GetChild(0)->gameObject()->GetComponent<Image>());
  // Only the background is at this point, and it is not a graphic that can be hit.
  EXPECT_EQ(ui->RaycastWorldCanvas(wc, {10, 10}), nullptr);
}

// A world canvas that follows its on-screen size: its texture is as many texels as the quad
// covers pixels (in eighths of a texel per unit, never above its own resolution), while the
// batch keeps the canvas's own pixel space.
TEST_F(UIBatchBuild, WorldCanvasTextureFollowsItsSizeOnScreen) {
  Canvas* wc = ui::MakeWorldCanvas(world, "Screen", {800, 400}, 1.f, {1.6f, 0.8f});
  wc->matchScreenResolution = true;
  Panel("Pixel", {0, 0}, {100, 100}, wc->gameObject());
  struct Case {
    float pixelsPerMetre;  // how big the projector shows the quad (500 units a metre)
    int texW, texH;
  };
  // At 100 px per metre the quad is 160 px wide, or 0.2 px per unit, which goes to 2/8 and gives
  // 800 * 0.25 = 200 texels. At 230 it is 0.46, giving 4/8 and 400. At 2000 the result is capped
  // at one texel per unit, and at 1 it stays at the smallest step of 1/8.
  for (const Case& c : {Case{100, 200, 100}, Case{230, 400, 200}, Case{2000, 800, 400}, Case{1, 100, 50}}) {
    // The projector reads the current case by reference and has to be installed before Collect,
    // which uses it to measure the quad. Returning true reports that the point could be projected.
    ui->SetWorldProjector([&](Vec3 p, Vec2& px) {
      px = Vec2(p.x, p.y) * c.pixelsPerMetre;
      return true;
    });
    Collect();
    ASSERT_EQ(frame.worldCanvases.size(), 1u);
    EXPECT_EQ(frame.worldCanvases[0].texW, c.texW) << c.pixelsPerMetre;
    EXPECT_EQ(frame.worldCanvases[0].texH, c.texH) << c.pixelsPerMetre;
    // Vertices stay in the 800 px space whatever the texture size, so layout does not shift as the
    // quad grows or shrinks on screen.
    EXPECT_EQ(frame.worldCanvases[0].batch.targetW, 800);
  }
}
