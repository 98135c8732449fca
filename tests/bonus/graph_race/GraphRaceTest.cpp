// Graph race: the ceiling from the money, the investment and unit texts, starting prices kept
// by line number whatever order they come in, the result of the race, and the whole race on the
// real scene and the real bonus shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/graph_race/RaceGraphBot.h"
#include "bonus/graph_race/RaceGraphManager.h"
#include "bonus/graph_race/RaceGraphUI.h"
#include "core/Scenes.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "scenes/SceneBuilders.h"
#include "tests/bonus/BonusFixture.h"

using namespace tt;
using tt::testing::BonusFixture;

TEST(GraphRaceCeiling, AFifthOfTheMoneyCappedAndNeverTooLowToDrawAPrice) {
  struct Case {
    int64_t money;
    int32_t ceiling;
  };
  const Case cases[] = {
      {1000000, 200000}, {5000000, 250000}, {1250000, 250000}, {100, 20}, {149, 29},
      {0, 20},   // nothing to race with: still room for the lines' steps
      {-500, 20},
  };
  for (const Case& c : cases) EXPECT_EQ(RaceGraphManager::Ceiling(c.money), c.ceiling) << c.money;
}

namespace {

struct GraphRace : BonusFixture {
  RaceGraphUI* ui = nullptr;
  RaceGraphManager* race = nullptr;

  void SetUp() override {
    BonusFixture::SetUp();
    UseScene(Scenes::GraphRace, BuildGraphRaceScene);
  }
  // Day 30 with this much money, from the desk: the race's preview has run.
  void Open(int64_t money = 1000000) {
    Play(30, money);
    Seconds(0.6);  // the fade back in
    ASSERT_EQ(w.activeScene(), static_cast<int>(Scenes::GraphRace));
    ui = Running<RaceGraphUI>();
    ASSERT_NE(ui, nullptr);
    race = ui->raceGraphManager;
    ASSERT_NE(race, nullptr);
  }
  // The scene's own lines do not report: the test hands in the prices.
  void Quiet() {
    for (Window_Graph* g : race->graphs) g->StopFlow();
    race->priceTaken = 0;
    race->priceIn = {};
  }
};

}  // namespace

TEST_F(GraphRace, PricesAreKeptByLineNumberAndTheChoiceWaitsForTheThird) {
  Open();
  Quiet();
  for (eng::Button* b : ui->selectionButtons) b->interactable = false;
  // Reported in reverse: line 2 first.
  race->AddBuyingPrice(2, 60);
  race->AddBuyingPrice(1, 40);
  ui->StartSorting(0);
  EXPECT_FALSE(race->gameStarted) << "no choice before the third price";
  EXPECT_FALSE(ui->selectionButtons[0]->interactable);
  EXPECT_TRUE(Shown(ui->startMenu));
  race->AddBuyingPrice(2, 99);  // a second report of a line changes nothing
  race->AddBuyingPrice(0, 20);
  EXPECT_EQ(race->buyingPrices, (std::array<int32_t, 3>{20, 40, 60}));
  EXPECT_EQ(ui->investmentText->text, "Investment: 40");
  EXPECT_EQ(ui->priceTexts[0]->text, "2.00t");
  EXPECT_EQ(ui->priceTexts[1]->text, "1.00t");
  EXPECT_EQ(ui->priceTexts[2]->text, "0.67G");
  for (eng::Button* b : ui->selectionButtons) EXPECT_TRUE(b->interactable);
  EXPECT_EQ(RaceGraphBot::Choice(*race), 0) << "the most units";

  ui->selectionButtons[2]->Click();
  EXPECT_TRUE(race->gameStarted);
  EXPECT_EQ(race->myBid, 60) << "line 2's own price";
  EXPECT_FALSE(Shown(ui->startMenu));
  for (eng::Button* b : ui->selectionButtons) EXPECT_FALSE(b->interactable);
  EXPECT_EQ(ui->selectionButtons[2]->disabledTint, eng::Color::White());
  EXPECT_NE(ui->selectionButtons[0]->disabledTint, eng::Color::White());
  EXPECT_TRUE(Shown(ui->pickBadges[2]));
  EXPECT_FALSE(Shown(ui->pickBadges[0]));
  ui->StartSorting(1);
  EXPECT_EQ(race->selection, 2) << "chosen once";
}

TEST_F(GraphRace, TheChosenLinesEndAgainstItsStartDecidesAndTheFirstToFinishKeepsItsPrice) {
  struct Case {
    int32_t final;
    bool won;
    const char* label;
    const char* amount;
    eng::Color color;
  };
  const eng::Color green(0, 1, 0, 1), red(1, 0, 0, 1);
  const Case cases[] = {
      {1240, true, "Profit", "$1.2K", green},
      {40, false, "Loss", "$0", red},  // no change is a loss
      {10, false, "Loss", "$-30", red},
  };
  for (const Case& c : cases) {  // one race after the other, each from the desk
    Open();
    Quiet();
    race->AddBuyingPrice(0, 20);
    race->AddBuyingPrice(1, 40);
    race->AddBuyingPrice(2, 60);
    ui->StartSorting(1);
    Seconds(0.5);
    for (Window_Graph* g : race->graphs) g->StopFlow();  // the race is played by hand here
    race->LineFinished(1, c.final);
    race->LineFinished(1, 7);  // a line finishes once
    race->LineFinished(0, 300);
    EXPECT_FALSE(ui->IsDecided()) << "waits for the third line";
    race->LineFinished(2, 5);
    ASSERT_TRUE(ui->IsDecided()) << c.final;
    EXPECT_EQ(race->finalValues, (std::array<int32_t, 3>{300, c.final, 5}));
    EXPECT_EQ(ui->Won(), c.won) << c.final;
    EXPECT_EQ(ui->rewardMoney, c.final - 40);
    EXPECT_EQ(ui->rewardText->text, c.label);
    EXPECT_EQ(ui->rewardAmount->text, c.amount);
    EXPECT_EQ(ui->rewardAmount->color, c.color);
    EXPECT_EQ(ui->levelResultText->text, c.won ? "SUCCESS!" : "Better luck next time!");
    EXPECT_TRUE(Shown(ui->endLevelMenu)) << "at once";
    EXPECT_EQ(Shown(ui->button3x), c.won);

    const int64_t before = um->longMoney;
    ui->Continue();
    Seconds(c.won ? 1.9 : 0.4);
    EXPECT_EQ(um->level, 30);
    Seconds(0.2);
    EXPECT_EQ(um->level, 31) << c.final;
    EXPECT_EQ(um->longMoney, before + (c.won ? c.final - 40 : 0)) << "a loss takes nothing";
    Seconds(1);
  }
}

TEST_F(GraphRace, ThePreviewDrawsEachLineForTwoFramesThenTheRaceRunsToTheEnd) {
  eng::Random::Seed(21);
  Open(1000000);
  EXPECT_EQ(race->biddingAmount, 200000);
  for (Window_Graph* g : race->graphs) {
    EXPECT_FALSE(g->isFlowing) << "stopped after its preview";
    EXPECT_EQ(g->valueList.size(), 2u) << "a starting price and a first target";
    EXPECT_GE(g->valueList[0], 10);
    EXPECT_LT(g->valueList[0], 100000);
  }
  ASSERT_TRUE(race->PricesReady());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(race->buyingPrices[static_cast<size_t>(i)], race->graphs[static_cast<size_t>(i)]->valueList[0]);
  EXPECT_TRUE(Shown(ui->finger)) << "the finger shows the choice";

  const int pick = RaceGraphBot::Choice(*race);
  ui->selectionButtons[static_cast<size_t>(pick)]->Click();
  Seconds(0.9);
  for (Window_Graph* g : race->graphs) EXPECT_FALSE(g->isFlowing) << "the race starts a second after the choice";
  Seconds(0.2);
  for (Window_Graph* g : race->graphs) EXPECT_TRUE(g->isFlowing);
  for (int s = 0; s < 120 && !ui->IsDecided(); ++s) Seconds(1);
  ASSERT_TRUE(ui->IsDecided());
  EXPECT_EQ(race->finishedLineCount, 3);
  for (Window_Graph* g : race->graphs) EXPECT_FALSE(g->isFlowing);
  EXPECT_EQ(ui->rewardMoney, int64_t{race->finalValues[static_cast<size_t>(pick)]} - race->myBid);
}
