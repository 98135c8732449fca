/*
 * Drives buttons and a recording component with simulated pointer input and checks clicks, visual
 * feedback and event routing. The fixture places two buttons side by side whose listeners count
 * clicks, and the tests send down, move and up calls in pixels with a pointer id. A click needs
 * the down and the up on the same interactable button, while press visuals change only as frames
 * are run. Counters and button state last through a whole test, so later checks build on earlier
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITestUtil.h"

using namespace eng;
using uitest::UIFixture;

namespace {
// Records the pointer callbacks it hears.
struct Recorder : Component {
  // Callbacks are appended as words in the order they arrive, so one string comparison checks both
  // which events came and their sequence.
  std::string log;
  // Makes this component a pointer receiver, so hits on its object or on children without a
  // receiver are sent here.
  bool WantsPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { log += "down "; }
  void OnPointerUp(const PointerEvent&) override { log += "up "; }
  void OnPointerClick(const PointerEvent&) override { log += "click "; }
  void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
  void OnPointerExit(const PointerEvent&) override { log += "exit "; }
  void OnDrag(const PointerEvent& e) override {
    log += "drag ";
    lastDelta = e.delta;
  }
  Vec2 lastDelta{0.f};
};

// Two 300 x 150 buttons centred 200 units left and right of the middle. That leaves a gap of 100
// between them, and neither can catch a press meant for the other.
struct UIButton : UIFixture {
  int clicksA = 0, clicksB = 0;
  Button* a = nullptr;
  Button* b = nullptr;
  void SetUp() override {
    // The base set-up has to come first because the buttons are created under its root.
    UIFixture::SetUp();
    a = ui::MakeButton(root, "A", ui::Place::Center({300, 150}, {-200, 0}), "A", {}, [this] { ++clicksA; });
    b = ui::MakeButton(root, "B", ui::Place::Center({300, 150}, {200, 0}), "B", {}, [this] { ++clicksB; });
  }
  // Pixel positions: the centres of A and B (540 - 200 and 540 + 200), and a point well above both
  // that hits nothing.
  static constexpr Vec2 kA{340, 960}, kB{740, 960}, kNone{540, 300};
};
}  // namespace

TEST_F(UIButton, ClicksOnlyWhenReleasedOverTheButtonItWentDownOn) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // down at the first point, moves through the middle, up at the last
    int wantA, wantB;
  };
  const Case cases[] = {
      {"tap", {kA, kA}, 1, 0},
      {"tap on the label", {kA + Vec2(0, 10), kA}, 1, 0},
      {"slide to another button", {kA, kB}, 0, 0},
      {"slide off and release outside", {kA, kNone, kNone}, 0, 0},
      {"slide off and back", {kA, kNone, kA}, 1, 0},
      {"press outside, release on a button", {kNone, kB}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counters are shared by all cases, so they start from zero each time.
    clicksA = clicksB = 0;
    ui->PointerDown(c.path.front(), 1);
    // Sends only the points between the first and the last, so a path of two points has no moves
    // here.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) ui->PointerMove(c.path[i], 1);
    // The pointer arrives at its last point before it is lifted, as with a real slide, so the
    // release is judged at the new position.
    ui->PointerMove(c.path.back(), 1);
    ui->PointerUp(c.path.back(), 1);
    EXPECT_EQ(clicksA, c.wantA);
    EXPECT_EQ(clicksB, c.wantB);
  }
}

TEST_F(UIButton, PressesOnTheUiAreTakenEvenWhenNothingReacts) {
  // PointerDown returns whether the UI took the press, which tells the caller to keep it from the
  // world behind.
  EXPECT_TRUE(ui->PointerDown(kA, 1));
  ui->PointerUp(kA, 1);
  a->interactable = false;
  EXPECT_TRUE(ui->PointerDown(kA, 1));  // a disabled button still keeps the press from the 3D world
  ui->PointerUp(kA, 1);
  // The one click comes from the first press; the press on the disabled button was taken but added
  // none.
  EXPECT_EQ(clicksA, 1);
  EXPECT_FALSE(ui->PointerDown(kNone, 1));
  ui->PointerUp(kNone, 1);
}

// Three taps are made and only the last may count: the first is stopped by the group, the second
// by the disabled component.
TEST_F(UIButton, CanvasGroupsAndDisablingStopClicks) {
  auto tap = [&](Vec2 p) {
    ui->PointerDown(p, 1);
    ui->PointerUp(p, 1);
  };
  CanvasGroup* group = root->AddComponent<CanvasGroup>();
  group->interactable = false;
  tap(kA);
  // The button's own flag is still true here, so the answer has to come from the group on its
  // ancestor.
  EXPECT_FALSE(a->IsInteractable());
  group->interactable = true;
  a->SetEnabled(false);
  tap(kA);
  a->SetEnabled(true);
  tap(kA);
  EXPECT_EQ(clicksA, 1);
  // Click() is a tap in code and obeys the same rule.
  a->interactable = false;
  a->Click();
  EXPECT_EQ(clicksA, 1);
}

TEST_F(UIButton, PressShrinksAndTintsUntilReleaseOrSlideOff) {
  Graphic* face = a->targetGraphic();
  ASSERT_EQ(face, a->gameObject()->GetComponent<Image>());
  auto* rt = a->gameObject()->GetComponent<RectTransform>();
  ui->PointerDown(kA, 1);
  // Feedback moves over time, so enough frames are run for the scale to settle before it is
  // compared.
  Frames(12);
  EXPECT_NEAR(rt->feedbackScale, a->pressedScale, 1e-3f);
  EXPECT_EQ(face->stateTint(), a->pressedTint);
  EXPECT_TRUE(a->isPressed());
  // The shrunken button is still laid out around its pivot.
  Rect r = rt->rect();
  Vec2 c[4];
  // Corners include the feedback scale but rect() does not. Corners 0 and 2 are diagonal
  // opposites, so their x distance is the drawn width, 300 * pressedScale.
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[2].x - c[0].x, r.w * a->pressedScale, 0.5f);
  // Sliding off with the pointer still down must already restore the look, without waiting for the
  // release.
  ui->PointerMove(kNone, 1);
  Frames(12);
  EXPECT_NEAR(rt->feedbackScale, 1, 1e-3f);
  EXPECT_EQ(face->stateTint(), Color::White());
  ui->PointerMove(kA, 1);
  ui->PointerUp(kA, 1);
  Frames(12);
  EXPECT_NEAR(rt->feedbackScale, 1, 1e-3f);
  a->interactable = false;
  Frames(1);
  EXPECT_EQ(face->stateTint(), a->disabledTint);
  // The look runs on the unscaled clock: a paused game still shows it.
  a->interactable = true;
  world.time.timeScale = 0;
  ui->PointerDown(kA, 1);
  Frames(12);
  EXPECT_NEAR(rt->feedbackScale, a->pressedScale, 1e-3f);
}

TEST_F(UIButton, EventsGoToTheNearestReceiverAboveTheHit) {
  Image* card = Panel("Card", {0, -400}, {400, 300});
  auto* rec = card->gameObject()->AddComponent<Recorder>();
  Image* icon = Panel("Icon", {0, 0}, {100, 100}, card->gameObject());  // no receiver of its own
  // Both points lie on the card, but only the first is on the icon, which spans 490 to 590 across.
  const Vec2 onIcon = Px(540, 560), onCard = Px(650, 560);
  ui->PointerMove(onCard, 0);  // the mouse hovers without a press
  // Going from the card to its icon logs no exit or second enter, because the card's recorder is
  // the receiver for both.
  ui->PointerDown(onIcon, 0);
  ui->PointerMove(onIcon + Vec2(5, 0), 0);
  ui->PointerUp(onIcon + Vec2(5, 0), 0);
  // The mouse still hovers after its release, so exit comes only with this move away.
  ui->PointerMove(kNone, 0);
  EXPECT_EQ(rec->log, "enter down drag up click exit ");
  EXPECT_EQ(rec->lastDelta, Vec2(5, 0));
  // A finger enters on touch-down and leaves when lifted.
  rec->log.clear();
  ui->PointerDown(onIcon, 3);
  ui->PointerUp(onIcon, 3);
  EXPECT_EQ(rec->log, "enter down up click exit ");
  // Listeners that add listeners, or destroy the button, are safe.
  rec->log.clear();
  a->AddListener([this] { a->AddListener([this] { clicksB += 100; }); });
  a->AddListener([this] { world.Destroy(a->gameObject()); });
  ui->PointerDown(kA, 1);
  ui->PointerUp(kA, 1);
  EXPECT_EQ(clicksA, 1);
  // The listener added during the click does not run in that same click, otherwise its 100 would
  // show here.
  EXPECT_EQ(clicksB, 0);
  Frames(1);
  EXPECT_EQ(ui->Raycast(kA), nullptr);
  (void)icon;
}
