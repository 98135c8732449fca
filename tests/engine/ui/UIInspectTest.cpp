/*
 * Checks what the UI system reports about widgets: ListWidgets fills a list with those on show,
 * and FindWidget looks one up by name, hidden or not, and says whether it is visible. The tests
 * build or change widgets and ask straight away, with no frame or drawing in between, so the
 * answers must follow the current state of the objects. Rects on the screen canvas come in design
 * units from the top left; those on a world canvas depend on the projector that is set.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UITestUtil.h"

using namespace eng;
using uitest::UIFixture;

namespace {
// Returns the first match. The pointer goes into the list itself, so it is good only until the
// list is filled again.
const WidgetInfo* ByName(const std::vector<WidgetInfo>& list, const std::string& name) {
  for (const WidgetInfo& w : list)
    if (w.name == name) return &w;
  return nullptr;
}
}  // namespace

using UIInspect = UIFixture;

TEST_F(UIInspect, ListsVisibleWidgetsWithScreenRectsTextAndInteractivity) {
  // Half the 1080 x 1920 design size, so a rect reported in pixels would give x = 20 for the pill
  // instead of 40.
  ui->SetViewport(540, 960);
  Image* pill =
      ui::MakePanel(root, "Pill", ui::Place::At(ui::kTopLeft, {40, -60}, {400, 100}), Color::Black(), 50);
  ui::MakeText(pill->gameObject(), "PillText", ui::Place::Fill(), "$1,000");
  Button* play = ui::MakeButton(root, "Play", ui::Place::At(ui::kBottom, {0, 200}, {600, 160}), "PLAY");
  Button* off = ui::MakeButton(root, "Off", ui::Place::Center({200, 100}), "NO");
  off->interactable = false;
  std::vector<WidgetInfo> list;
  ui->ListWidgets(list);
  const WidgetInfo* p = ByName(list, "Pill");
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->x, 40);
  EXPECT_FLOAT_EQ(p->y, 60);
  EXPECT_FLOAT_EQ(p->w, 400);
  EXPECT_FLOAT_EQ(p->h, 100);
  EXPECT_FALSE(p->interactable);  // a raycast target with no receiver
  EXPECT_EQ(p->canvas, "Canvas");
  EXPECT_EQ(p->depth, 1);
  const WidgetInfo* t = ByName(list, "PillText");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "$1,000");
  EXPECT_EQ(t->depth, 2);
  const WidgetInfo* b = ByName(list, "Play");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->isButton);
  EXPECT_TRUE(b->interactable);
  EXPECT_EQ(b->text, "PLAY");
  // The button's foot is 200 above the bottom edge and it is 160 tall, so its top is 1560 down
  // from the top.
  EXPECT_FLOAT_EQ(b->y, 1920 - 200 - 160);
  EXPECT_FALSE(ByName(list, "Off")->interactable);
  // Hierarchy order: parents before children.
  EXPECT_LT(p - list.data(), t - list.data());
  (void)play;
}

TEST_F(UIInspect, HiddenWidgetsAreLeftOutButStillFoundByName) {
  struct Case {
    const char* name;
    std::function<void(Image*)> hide;
  };
  const Case cases[] = {
      {"inactive", [](Image* i) { i->gameObject()->SetActive(false); }},
      {"parent inactive", [](Image* i) { i->gameObject()->parent()->SetActive(false); }},
      {"faded out", [](Image* i) { i->gameObject()->parent()->AddComponent<CanvasGroup>()->alpha = 0; }},
      {"transparent colour", [](Image* i) { i->color.a = 0; }},
      {"zero size",
       [](Image* i) {
         i->gameObject()->GetComponent<RectTransform>()->sizeDelta = {0, 50};
       }},
      {"off screen",
       [](Image* i) {
         i->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {2000, 0};
       }},
      {"masked away",
       [](Image* i) {
         i->gameObject()->parent()->AddComponent<RectMask>();
         // The box reaches 150 up from its centre and the target now starts at 350, still on the
         // screen, so only the mask can hide it.
         i->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, 400};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* box = ui::MakeNode(root, "Box", ui::Place::Center({300, 300}));
    Image* img = ui::MakePanel(box->gameObject(), "Target", ui::Place::Center({100, 100}), Color::White());
    WidgetInfo wi;
    // Seen as visible first, so the later result is due to the hide step alone.
    ASSERT_TRUE(ui->FindWidget("Target", wi));
    EXPECT_TRUE(wi.visible);
    c.hide(img);
    std::vector<WidgetInfo> list;
    ui->ListWidgets(list);
    EXPECT_EQ(ByName(list, "Target"), nullptr);
    ASSERT_TRUE(ui->FindWidget("Target", wi));
    EXPECT_FALSE(wi.visible);
    EXPECT_EQ(wi.canvas, "Canvas");
    world.Destroy(box->gameObject());
    // The frame frees the box, so the next row's lookup cannot find this row's Target.
    Frames(1);
  }
  WidgetInfo wi;
  EXPECT_FALSE(ui->FindWidget("Nobody", wi));
  world.Create("NotAWidget", root);  // no rect: not part of any screen
  EXPECT_FALSE(ui->FindWidget("NotAWidget", wi));
}

// A window's root is often a bare rect holding the panel: scripts find it and see whether it
// is up, and the widget list names it.
TEST_F(UIInspect, NamedContainersAreFoundAndListed) {
  RectTransform* window = ui::MakeNode(root, "welcomeBackScreen", ui::Place::Fill());
  ui::MakePanel(window->gameObject(), "Panel", ui::Place::Center({600, 400}), Color::White());
  WidgetInfo wi;
  ASSERT_TRUE(ui->FindWidget("welcomeBackScreen", wi));
  EXPECT_TRUE(wi.visible);
  std::vector<WidgetInfo> list;
  ui->ListWidgets(list);
  EXPECT_NE(ByName(list, "welcomeBackScreen"), nullptr);
  window->gameObject()->SetActive(false);
  ASSERT_TRUE(ui->FindWidget("welcomeBackScreen", wi));
  EXPECT_FALSE(wi.visible);
}

TEST_F(UIInspect, WorldCanvasWidgetsAreProjectedWhenTheAppCan) {
  // The 1000 x 500 units cover a quad of 2 x 1 m, so 500 units are 1 m. The panel is then 1 m by
  // 0.2 m, which the projector below turns into 100 x 20 px.
  Canvas* wc = ui::MakeWorldCanvas(world, "Machine", {1000, 500}, 1, {2, 1});
  ui::MakePanel(wc->gameObject(), "Price", ui::Place::At(ui::kTopLeft, {0, 0}, {500, 100}), Color::White());
  std::vector<WidgetInfo> list;
  ui->ListWidgets(list);
  const WidgetInfo* p = ByName(list, "Price");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->worldCanvas);
  EXPECT_FALSE(p->projected);  // canvas-local rect, top-left origin
  EXPECT_FLOAT_EQ(p->x, 0);
  EXPECT_FLOAT_EQ(p->y, 0);
  EXPECT_FLOAT_EQ(p->w, 500);
  EXPECT_FLOAT_EQ(p->h, 100);
  // A flat projection: world metres to pixels, 100 px per metre around the screen centre.
  ui->SetWorldProjector([](Vec3 w, Vec2& px) {
    // World y goes up and pixel y goes down, hence the minus.
    px = Vec2(540 + w.x * 100, 960 - w.y * 100);
    return true;
  });
  ui->ListWidgets(list);
  // Looked up again, since filling the list anew leaves the old pointer stale.
  p = ByName(list, "Price");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->projected);
  EXPECT_NEAR(p->x, 440, 1e-3f);  // the quad's left edge is at x = -1 m
  EXPECT_NEAR(p->y, 910, 1e-3f);  // its top at y = 0.5 m
  EXPECT_NEAR(p->w, 100, 1e-3f);
  EXPECT_NEAR(p->h, 20, 1e-3f);
  ui->SetWorldProjector([](Vec3, Vec2&) { return false; });  // behind the camera
  // A projector that returns false leaves the widget in the list, only marked as not projected.
  ui->ListWidgets(list);
  EXPECT_FALSE(ByName(list, "Price")->projected);
}
