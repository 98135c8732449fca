// The trading rules of a trade level: target, bid money, buy, sell, success, fill bar, the
// buy-button check and the machine upgrade at levels 25, 50, 75, 100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GamePrefs.h"
#include "core/TradeLevel.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

using namespace tt;

namespace {
// The machine side of the rules, recorded.
struct MachineLog : TradeLevel {
  int32_t limit = 50000;
  bool gameplay = true;
  std::vector<std::string> calls;
  std::string fillText;
  // Both fill and bidText start at -1, a value the checked rules don't produce, so a check for an
  // empty bar (0) fails if the bar was not set at all.
  float fill = -1;
  int64_t bidText = -1, sellProfit = 0;
  int completes = 0, upgrades = 0;
  void StartGame() override {}
  int32_t MaxTradeAmount() const override { return limit; }
  void SetBidText(int64_t a) override { bidText = a; }
  void SetRedline() override { calls.push_back("redline"); }
  void RemoveRedline() override { calls.push_back("noredline"); }
  void ToggleButtons() override { calls.push_back("buttons"); }
  void ToggleBuyButton(bool on) override { calls.push_back(on ? "buy-on" : "buy-off"); }
  void SetSellProfit(int64_t a) override { sellProfit = a; }
  void SetFillAmount(float f) override { fill = f; }
  void SetFillText(const std::string& t) override { fillText = t; }
  void TradeComplete() override { ++completes; }
  bool IsGameplay() const override { return gameplay; }
  void UpgradeMachine() override { ++upgrades; }
};

// Members are destroyed in reverse order, so the machine goes before the world and the world
// before the store. TearDown first clears the two global pointers to them, so nothing can reach a
// dead machine or store through those.
struct Rules : ::testing::Test {
  eng::PrefStore store;
  eng::World w;
  UIManager* um = nullptr;
  MachineLog machine;
  eng::Text* target = nullptr;
  eng::Text* upgradeText = nullptr;

  // The store is installed before any component exists. The single step comes last, once the
  // texts, the pop-up and the current level are wired, so each test starts from a core that has
  // already been through a frame.
  void SetUp() override {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::TweenManager>();
    eng::Canvas* c = eng::ui::MakeCanvas(w, "UI");
    um = c->gameObject()->AddComponent<UIManager>();
    target = eng::ui::MakeText(c->gameObject(), "targetText", eng::ui::Place::Fill(), "");
    upgradeText = eng::ui::MakeText(c->gameObject(), "tradeUpgradeText", eng::ui::Place::Fill(), "");
    um->ui.targetText = target;
    um->ui.tradeUpgradeText = upgradeText;
    um->ui.tradeUpgradePopup =
        eng::ui::MakeNode(c->gameObject(), "tradeUpgradePopup", eng::ui::Place::Fill())->gameObject();
    TradeLevel::current = &machine;
    w.Step(1.0 / 60);
  }
  void TearDown() override {
    TradeLevel::current = nullptr;
    InstallPrefs(nullptr);
  }
  // A trade in progress: balance in the machine, camera arrived, level running.
  void Trading(int64_t balance) {
    // Writes the fields directly instead of calling SetBidMoney, so longMoney is not debited and
    // the money already there stays as the test left it. The fixed target of 35 is what the fill
    // texts below end in.
    um->bidMoney = balance;
    um->tradeScreenReady = true;
    um->gameOver = false;
    um->isBought = false;
    um->targetProfit = 35;
  }
};
}  // namespace

TEST_F(Rules, TargetProfitFollowsLevelMoneyAndMachineLimit) {
  struct Case {
    int level;
    int64_t money;
    int32_t limit;
    int64_t wantMax, lo, hi;
  };
  // Apart from level 1, hi equals wantMax and lo is half of it in whole dollars: 25 gives 12, 550
  // gives 275. With $1000 the share grows with the level: 0.5 at level 4, 0.55 at 20, 0.6 at 60
  // and 0.65 at 100.
  const Case cases[] = {
      {1, 100, 50000, 25, 35, 35},  // always 35, the range is still drawn
      {2, 100, 50000, 25, 12, 25},  // 0.25 of $100
      {3, 100, 50000, 25, 12, 25},
      {3, 10'000'000, 50000, 50, 25, 50},         // levels 1-3 are capped at 50
      {4, 1000, 50000, 500, 250, 500},            // half the money below the cap
      {12, 500'000, 50000, 50000, 25000, 50000},  // capped by machine 0's limit
      {20, 1000, 50000, 550, 275, 550},
      {60, 1000, 50000, 600, 300, 600},
      {100, 1000, 5'000'000, 650, 325, 650},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    um->level = c.level;
    um->longMoney = c.money;
    machine.limit = c.limit;
    // The target is drawn at random, so each row is tried with twenty fixed seeds. A failure
    // therefore repeats exactly, and only the bounds are checked, not a particular draw.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      eng::Random::Seed(seed);
      um->SetTargetProfit();
      EXPECT_EQ(um->maxTarget, c.wantMax);
      EXPECT_GE(um->targetProfit, c.lo);
      EXPECT_LE(um->targetProfit, c.hi);
    }
  }
  // Level 1 has a fixed target of 35, so the exact texts can be checked without depending on the
  // last seed. No trade has been made, hence the +$0.
  um->level = 1;
  um->SetTargetProfit();
  EXPECT_EQ(target->text, "Make $35 profit!");
  EXPECT_EQ(machine.fillText, "+$0/35");
}

// One balance runs through the whole test: 100, less 40 is 60, plus 30 is 90, less 90 is 0, plus
// 150 is 150. The profits are -10 and then +60, so the total ends at 50.
TEST_F(Rules, BuyAndSellMoveTheBalanceAndAddUpProfit) {
  um->longMoney = 100;
  um->SetBidMoney(100);
  EXPECT_EQ(um->longMoney, 0);
  EXPECT_EQ(machine.bidText, 100);
  Trading(100);

  um->SetBuyPrice(40);
  EXPECT_TRUE(um->ClickButton(0));
  EXPECT_TRUE(um->isBought);
  EXPECT_EQ(um->bidMoney, 60);
  EXPECT_FALSE(um->ClickButton(0)) << "a second buy while holding";
  um->SetSellPrice(30);
  EXPECT_TRUE(um->ClickButton(1));
  EXPECT_EQ(um->profit, -10);
  EXPECT_EQ(um->totalProfit, -10);
  EXPECT_EQ(machine.fillText, "-$10/35");
  EXPECT_EQ(machine.sellProfit, -10);
  EXPECT_FLOAT_EQ(machine.fill, 0.f) << "a loss keeps the bar empty";
  // A sale clears the price, so the next buy needs a fresh SetBuyPrice first.
  EXPECT_EQ(um->currentPrice, 0);

  // Buying at exactly the balance is allowed; a sale reaching the target ends the level once.
  um->SetBuyPrice(90);
  EXPECT_TRUE(um->ClickButton(0));
  EXPECT_EQ(um->bidMoney, 0);
  // This sale earns 150 - 90 = 60 and lifts the total from -10 to 50. That passes the target of
  // 35, so the bar stops at 1 rather than showing 50/35.
  um->SetSellPrice(150);
  EXPECT_TRUE(um->ClickButton(1));
  EXPECT_EQ(um->totalProfit, 50);
  EXPECT_EQ(machine.fillText, "+$50/35");
  EXPECT_FLOAT_EQ(machine.fill, 1.f);
  EXPECT_TRUE(um->gameOver);
  EXPECT_EQ(machine.completes, 1);
  EXPECT_FALSE(um->ClickButton(0)) << "presses are ignored once the level is over";

  // The balance goes back to the player's money.
  um->ResetBidMoney();
  EXPECT_EQ(um->longMoney, um->bidMoney);
}

TEST_F(Rules, PressesAreRefusedUntilTheyMayTrade) {
  struct Case {
    const char* name;
    bool ready, over, bought;
    int index;
    bool taken;
  };
  const Case cases[] = {
      {"camera still moving", false, false, false, 0, false},
      {"level over", true, true, false, 0, false},
      {"sell with nothing held", true, false, false, 1, false},
      {"buy while holding", true, false, true, 0, false},
      {"unknown button", true, false, false, 2, false},
      {"buy", true, false, false, 0, true},
      {"sell", true, false, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows that are taken change isBought and the balance, so every row starts again from a fresh
    // trade before its own three flags are laid over it.
    Trading(100);
    um->tradeScreenReady = c.ready;
    um->gameOver = c.over;
    um->isBought = c.bought;
    um->moneyAtStart = 100;
    um->currentPrice = 10;
    EXPECT_EQ(um->ClickButton(c.index), c.taken);
  }
  // A buy the balance does not cover is taken but does nothing.
  Trading(5);
  um->currentPrice = 10;
  EXPECT_TRUE(um->ClickButton(0));
  EXPECT_FALSE(um->isBought);
  EXPECT_EQ(um->bidMoney, 5);
}

TEST_F(Rules, BuyButtonFollowsWhetherTheBalanceCoversThePrice) {
  Trading(50);
  // The frame run in SetUp may already have logged calls. Clearing them lets the final comparison
  // demand exactly one call for each of the two gameplay frames: on at 50 of 50, off at 51 of 50,
  // and nothing once gameplay is false.
  machine.calls.clear();
  um->currentPrice = 50;
  w.Step(1.0 / 60);
  um->currentPrice = 51;
  w.Step(1.0 / 60);
  machine.gameplay = false;
  w.Step(1.0 / 60);
  EXPECT_EQ(machine.calls, (std::vector<std::string>{"buy-on", "buy-off"}));
}

// The owned string holds one digit per machine, and the level picks the digit at level / 25. Level
// 75 looks at index 3 of 11100, finds 0 and upgrades; level 50 looks at index 2, finds 1 and does
// nothing.
TEST_F(Rules, MachineUpgradeAtQuarterCenturiesWhenNotOwned) {
  struct Case {
    int level;
    const char* owned;
    bool upgrade;
    const char* text;
  };
  const Case cases[] = {
      {25, "10000", true, "Trade Limit Raised to $250K"},
      {50, "11100", false, ""},  // model 2 owned already: no pop-up
      {75, "11100", true, "Trade Limit Raised to $1M"},
      {100, "11110", true, "Trade Limit Raised to $5M"},
      {26, "10000", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Results of the previous row are wiped, since a row without an upgrade expects zero calls, no
    // pop-up and an empty text.
    machine.upgrades = 0;
    um->popUpOn = false;
    upgradeText->text = "";
    um->level = c.level;
    Prefs().SetString("pc", c.owned);
    um->CheckTradeMachineUpgrade();
    EXPECT_EQ(machine.upgrades, c.upgrade ? 1 : 0);
    EXPECT_EQ(um->popUpOn, c.upgrade);
    EXPECT_EQ(upgradeText->text, c.text);
  }
  um->CloseUpgradePopUp();
  EXPECT_FALSE(um->popUpOn);
}
