// Rotate graph: the line's colour and the result at the middle price, the taps that flip the
// screen and those that must not, the redraw of every frame out of the pools, and the end
// flows on the real scene and the real bonus shell.
#include <gtest/gtest.h>

#include <string>

#include "bonus/rotate_graph/RotateGraphManager.h"
#include "bonus/rotate_graph/RotateGraphUI.h"
#include "core/Scenes.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "scenes/SceneBuilders.h"
#include "tests/engine/input/FeedTap.h"
#include "tests/bonus/BonusFixture.h"

using namespace tt;
using tt::testing::BonusFixture;

TEST(RotateGraphRules, ColourAndResultAroundTheMiddle) {
  const eng::Color red(1, 0, 0, 1), green(0, 1, 0, 1);
  struct Case {
    int32_t value;
    bool rotated;
    eng::Color color;
    bool wins;
  };
  const Case cases[] = {
      {149, false, red, false}, {150, false, red, true},  // upright, 150 wins though drawn red
      {151, false, green, true}, {149, true, green, true},
      {150, true, red, false},  {151, true, red, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RotateGraphManager::LineColor(c.value, c.rotated), c.color) << c.value << " " << c.rotated;
    EXPECT_EQ(RotateGraphManager::Wins(c.value, c.rotated), c.wins) << c.value << " " << c.rotated;
  }
}

namespace {

struct RotateGraph : BonusFixture {
  eng::Input* input = nullptr;
  RotateGraphUI* ui = nullptr;
  RotateGraphManager* game = nullptr;

  void SetUp() override {
    BonusFixture::SetUp();
    input = UseScene(Scenes::RotateGraph, BuildRotateGraphScene);
  }
  // Day 35 with this much money, from the desk: the start panel.
  void Open(int64_t money = 1000000) {
    Play(35, money);
    Seconds(0.6);  // the fade back in
    ASSERT_EQ(w.activeScene(), static_cast<int>(Scenes::RotateGraph));
    ui = Running<RotateGraphUI>();
    ASSERT_NE(ui, nullptr);
    game = ui->tangleManager;
    ASSERT_NE(game, nullptr);
  }
  // A tap in the floor's corner, off the screen and off the start panel.
  void Tap() {
    tt::testkit::FeedTap(*input, {520, 925});
    Frames(1);
  }
};

}  // namespace

TEST_F(RotateGraph, TapsFlipOnlyWhilePlayedAndOneFlipAtATime) {
  Open();
  Tap();
  EXPECT_FALSE(game->isRotating) << "on the start panel";
  // The start button's own press starts the game and flips nothing.
  tt::testkit::FeedTap(*input, {270, 822});  // the middle of the start panel's button
  Frames(2);
  ASSERT_TRUE(game->gameStarted);
  EXPECT_FALSE(game->isRotating);
  EXPECT_TRUE(Shown(ui->finger));
  EXPECT_EQ(ui->tutorialText->text, "Flip to stay over redline");

  Tap();
  EXPECT_TRUE(game->isRotating);
  EXPECT_FALSE(Shown(ui->finger)) << "the first flip hides the finger";
  Seconds(0.1);
  Tap();  // still turning: ignored
  Seconds(0.2);
  EXPECT_FALSE(game->isRotating);
  EXPECT_TRUE(game->rotated);
  Tap();
  Seconds(0.3);
  EXPECT_FALSE(game->rotated) << "a second flip turns it back";

  Tap();  // the end comes during a flip: the flip does not count yet
  game->currentValue = 100;
  game->TradeComplete();
  ASSERT_TRUE(ui->IsDecided());
  EXPECT_FALSE(ui->Won()) << "100 upright loses";
  Seconds(0.5);
  const bool after = game->rotated;
  Tap();
  Seconds(0.5);
  EXPECT_EQ(game->rotated, after) << "no flips after the end";
}

TEST_F(RotateGraph, TheLineIsRedrawnEveryFrameFromItsPoolsInTheCurrentColour) {
  eng::Random::Seed(4);
  Open();
  ui->StartSorting();
  Seconds(1.1);
  ASSERT_TRUE(game->window_Graph->isFlowing);
  EXPECT_GE(game->window_Graph->valueList[0], 10);
  EXPECT_LT(game->window_Graph->valueList[0], 150);
  Seconds(6);  // a few segments in: every kind of object has been made
  size_t objects = w.objectCount();
  for (int f = 0; f < 64 * 4 && game->window_Graph->isFlowing; ++f) {
    const size_t points = game->window_Graph->valueList.size();
    Frames(1);
    if (game->window_Graph->valueList.size() == points) {
      EXPECT_EQ(w.objectCount(), objects) << "frame " << f;
    }
    objects = w.objectCount();
    // The whole line in one colour, the one of the frame.
    for (eng::Transform* t : game->window_Graph->graphContainer->transform().children()) {
      if (t->gameObject()->name != "dotConnection" || !t->gameObject()->activeSelf()) continue;
      ASSERT_EQ(t->gameObject()->GetComponent<eng::Image>()->color, game->window_Graph->lineColor) << "frame " << f;
    }
  }
}

TEST_F(RotateGraph, AWinPaysAFifthAndALossNothingBothLeavingTwoSecondsAfterContinue) {
  struct Case {
    int32_t value;
    bool flip;
    bool won;
    int64_t paid;
  };
  const Case cases[] = {{200, false, true, 200000}, {120, true, true, 200000}, {120, false, false, 0}};
  for (const Case& c : cases) {
    Open();
    ui->StartSorting();
    Seconds(1.1);
    if (c.flip) {
      game->Rotate();
      Seconds(0.3);
    }
    game->window_Graph->StopFlow();
    game->currentValue = c.value;
    game->TradeComplete();
    ASSERT_TRUE(ui->IsDecided());
    EXPECT_EQ(ui->Won(), c.won) << c.value;
    EXPECT_TRUE(Shown(ui->endLevelMenu)) << "at once";
    EXPECT_EQ(ui->levelResultText->text, c.won ? "Success!" : "FAILED!");
    EXPECT_EQ(ui->rewardAmount->text, c.won ? "$200K" : "$0");
    EXPECT_EQ(Shown(ui->button3x), c.won);
    const int64_t before = um->longMoney;
    ui->Continue();
    Seconds(1.9);
    EXPECT_EQ(um->level, 35);
    Seconds(0.2);
    EXPECT_EQ(um->level, 36);
    EXPECT_EQ(um->longMoney, before + c.paid);
    Seconds(1);
  }
}
