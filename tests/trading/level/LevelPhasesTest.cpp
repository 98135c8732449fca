// The trade level controller's phase choice and machine look, and the bid, tax and exchange
// screens, on a hand-made machine (no chart, no camera) in a headless world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AdButtonActivator.h"
#include "core/GamePrefs.h"
#include "core/Theme.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "trading/level/BidScript.h"
#include "trading/level/ExchangeScript.h"
#include "trading/level/GameManager.h"
#include "trading/level/TaxPayScript.h"
#include "wealth/characters/CharacterFigure.h"

using namespace tt;
using eng::ui::Place;

namespace {
constexpr double kFrame = 1.0 / 60;

// One machine and one cash machine, wired by hand from bare nodes. The raw pointers refer to
// objects of the world, so they are good only as long as the test keeps those objects alive.
struct Level : ::testing::Test {
  eng::PrefStore store;
  eng::World w;
  UIManager* um = nullptr;
  GameManager* gm = nullptr;
  BidScript* bid = nullptr;
  TaxPayScript* tax = nullptr;
  ExchangeScript* atm = nullptr;
  eng::Text *sellResult = nullptr, *balance = nullptr;
  std::array<eng::Text*, 4> bidTexts{};
  std::vector<eng::GameObject*> notes;

  eng::Text* Label(eng::GameObject* parent, const std::string& name) {
    return eng::ui::MakeText(parent, name, Place::Fill(), "");
  }
  void SetUp() override {
    eng::Log::SetQuiet(true);
    // A fixed seed makes the random draws, such as targets and exchange rates, the same on each
    // run.
    eng::Random::Seed(7);
    store.OpenInMemory();
    // Installed before the components are added, so that preferences they read or write go to the
    // in-memory store and nothing carries over between tests.
    InstallPrefs(&store);
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::TweenManager>();
    eng::Canvas* c = eng::ui::MakeCanvas(w, "UI");
    um = c->gameObject()->AddComponent<UIManager>();
    um->level = 1;
    um->longMoney = 100;
    eng::GameObject* root = c->gameObject();

    // One machine with its three screens.
    TradeMachine m;
    m.machine = eng::ui::MakeNode(root, "Machine", Place::Fill())->gameObject();
    // The order is the index used by Shown and by the wiring below: 0 bid, 1 trade, 2 tax.
    for (const char* name : {"BidScreen", "TradeScreen", "TaxScreen"})
      m.screens.push_back(eng::ui::MakeNode(m.machine, name, Place::Fill())->gameObject());
    m.bidMoneyText = Label(m.screens[1], "bidMoneyText");
    m.fillText = Label(m.screens[1], "fillText");
    sellResult = m.sellResult = Label(m.screens[1], "sellResult");
    m.targetFill = eng::ui::MakePanel(m.screens[1], "targetFill", Place::Fill(), eng::Color::White());
    // The trade screen's money label doubles as the balance that the phase test reads.
    balance = m.bidMoneyText;

    bid = m.screens[0]->AddComponent<BidScript>();
    // The fixture and the script share the same four labels, so a test sees directly what the
    // script writes.
    for (int i = 0; i < 4; ++i)
      bidTexts[size_t(i)] = bid->texts[size_t(i)] = Label(m.screens[0], "bid" + std::to_string(i));
    bid->allInButton = eng::ui::MakeButton(m.screens[0], "BidAllIn", Place::Fill(), "All");
    bid->allInRv = eng::ui::MakeNode(m.screens[0], "allInRv", Place::Fill())->gameObject();
    bid->allInNoRv = eng::ui::MakeNode(m.screens[0], "allInNoRv", Place::Fill())->gameObject();

    tax = m.screens[2]->AddComponent<TaxPayScript>();
    for (size_t i = 0; i < 2; ++i)
      tax->menus[i] =
          eng::ui::MakeNode(m.screens[2], "menu" + std::to_string(i), Place::Fill())->gameObject();
    tax->beforeTaxText = Label(tax->menus[1], "beforeTaxText");
    tax->taxAmountText = Label(tax->menus[1], "taxAmountText");
    tax->balanceText = Label(tax->menus[1], "balanceText");
    tax->buttonText = Label(tax->menus[0], "buttonText");

    eng::GameObject* cash = eng::ui::MakeNode(root, "CashMachine", Place::Fill())->gameObject();
    atm = cash->AddComponent<ExchangeScript>();
    for (size_t i = 0; i < 3; ++i)
      atm->menus[i] = eng::ui::MakeNode(cash, "step" + std::to_string(i), Place::Fill())->gameObject();
    atm->dollarText = Label(cash, "dollarText");
    atm->euroText = Label(cash, "euroText");
    atm->resultMoney = Label(cash, "resultMoney");
    atm->green = eng::ui::MakePanel(cash, "green", Place::Fill(), eng::Color::White());
    atm->red = eng::ui::MakePanel(cash, "red", Place::Fill(), eng::Color::White());
    atm->dispenser = eng::ui::MakeNode(cash, "dispenser", Place::Fill())->gameObject();
    // Stands in for the banknote builder: the exchange screen gets an empty object under the
    // parent it names, and the list lets a test count the payout.
    atm->money = [this](eng::GameObject* parent) {
      notes.push_back(w.Create("note", parent));
      return notes.back();
    };

    eng::GameObject* g = w.Create("GameManager");
    gm = g->AddComponent<GameManager>();
    // The list holds a copy of m, so the machine has to be fully wired by now; later changes to m
    // would not reach the controller. The objects it points to are shared.
    gm->tradeMachines = {m};
    gm->exchangeScript = atm;
    gm->screenThemes = {{"a", {}, {}, {}}, {"b", {}, {}, {}}, {"c", {}, {}, {}}, {"d", {}, {}, {}}};
    gm->ToggleMachine(0);  // outside a scene build the controller woke before its fields were set
    w.Step(kFrame);
  }
  // This runs before the members are destroyed. Both globals outlive the fixture, so they are
  // reset here rather than left pointing at objects of a finished test.
  void TearDown() override {
    TradeLevel::current = nullptr;
    InstallPrefs(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  bool Shown(size_t screen) const { return gm->tradeMachines[0].screens[screen]->activeSelf(); }
};
}  // namespace

TEST_F(Level, PhaseFollowsTheLevelNumber) {
  struct Case {
    int level;
    GameState state;
  };
  // After two plain trades these cases alternate: even levels bid, while odd ones switch between
  // tax (3, 7) and exchange (5, 9). 1002 shows that a level above a thousand still opens with a
  // bid.
  const Case cases[] = {{1, GameState::Trade}, {2, GameState::Trade},    {3, GameState::Tax},
                        {4, GameState::Bid},   {5, GameState::Exchange}, {6, GameState::Bid},
                        {7, GameState::Tax},   {9, GameState::Exchange}, {1002, GameState::Bid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    um->level = c.level;
    um->longMoney = 1000;
    um->targetProfit = 40;
    gm->StartGame();
    EXPECT_EQ(gm->gameState, c.state);
    EXPECT_EQ(Shown(0), c.state == GameState::Bid);
    EXPECT_EQ(Shown(1), c.state == GameState::Trade);
    EXPECT_EQ(Shown(2), c.state == GameState::Tax);
    if (c.level <= 2) {
      // The player holds 1000 here, so the 100 is a fixed stake of the first two levels and does
      // not follow the balance.
      EXPECT_EQ(gm->biddingAmount, 100);
    }
    if (c.state == GameState::Trade) {
      EXPECT_EQ(balance->text, "$100");
    }
  }
}

TEST_F(Level, AboveLevelThousandAWonTradeGoesOnToTaxOrExchange) {
  for (auto [level, next] : {std::pair{1002, GameState::Tax}, {1003, GameState::Exchange}}) {
    um->level = level;
    um->targetProfit = 30;
    // The trade is entered directly and its delayed ending called by hand, so neither the opening
    // bid nor any waiting takes part. Here 1002 goes on to tax and 1003 to exchange.
    gm->ChangeState(GameState::Trade);
    gm->DelayTradeComplete();
    EXPECT_EQ(gm->gameState, next);
  }
}

TEST_F(Level, ThemeChangesEveryQuarterCenturyAndWraps) {
  // The expected theme is level / 25 in whole numbers, wrapped at the four themes of SetUp: 125 /
  // 25 = 5, and 5 modulo 4 is 1.
  for (auto [level, theme] : {std::pair{24, 0}, {25, 1}, {50, 2}, {75, 3}, {100, 0}, {125, 1}}) {
    um->level = level;
    gm->ToggleMachine(0);
    EXPECT_EQ(gm->themeIndex, theme) << level;
  }
}

TEST_F(Level, ChartCeilingByLevelAndTarget) {
  struct Case {
    int level;
    int64_t target;
    int32_t maxY;
  };
  // The ceiling is a multiple of the target that shrinks with the level, for a target of 100 from
  // 200 at level 9 to 180 at 10 and 160 at 20. It does not drop below 100: at level 1 twice 35
  // would be only 70.
  for (const Case& c :
       {Case{1, 35, 100}, Case{9, 100, 200}, Case{10, 100, 180}, Case{20, 100, 160}, Case{30, 10, 100}}) {
    um->level = c.level;
    um->targetProfit = c.target;
    EXPECT_EQ(gm->GetMaxY(), c.maxY) << c.level;
  }
}

TEST_F(Level, SaleProfitPopUpSignColourAndHide) {
  struct Case {
    int64_t amount;
    const char* text;
    eng::Color color;
  };
  // The gain colour belongs to the machine, while the loss colour is one constant of the theme.
  const eng::Color green = gm->tradeMachines[0].greenTextColor;
  for (const Case& c : {Case{5, "+$5 \u25B2", green}, Case{0, "$0", eng::Color::White()},
                        Case{-12, "-$12 \u25BC", theme::kLossOnDark}}) {
    gm->SetSellProfit(c.amount);
    EXPECT_EQ(sellResult->text, c.text);
    EXPECT_EQ(sellResult->color, c.color) << c.amount;
  }
  // Two sales within two seconds: the second replaces the first and hides two seconds after it.
  gm->SetSellProfit(3);
  Frames(60);
  gm->SetSellProfit(4);
  // 140 frames after the first sale, whose hiding was due at 120, but only 80 after the second.
  // The text survives only if the second sale cancelled or outdated the first one's timer.
  Frames(80);
  EXPECT_EQ(sellResult->text, "+$4 \u25B2");
  // Now 125 frames after the second sale, just past its own two seconds.
  Frames(45);
  EXPECT_EQ(sellResult->text, "");
}

TEST_F(Level, BidOffersSharesOfWhatTheMachineAccepts) {
  struct Case {
    int level;
    int64_t money;
    std::array<const char*, 4> texts;
    int64_t allIn;
  };
  // Slot 2 is the all-in choice and slot 3 shows the amount it stands for. The shares are taken
  // from the smaller of the money and the machine's limit: 80,000 is cut to 50,000, so a quarter
  // is 12,500 and the label reads Max instead of All-In.
  const Case cases[] = {
      {4, 100, {"$25", "$50", "All-In", "$100"}, 100},
      {6, 80'000, {"$12.5K", "$25K", "Max", "$50K"}, 50'000},  // above machine 0's limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    um->level = c.level;
    um->longMoney = c.money;
    gm->ChangeState(GameState::Bid);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(bidTexts[i]->text, c.texts[i]);
    EXPECT_TRUE(bid->allInButton->interactable);
    bid->ChooseBid(2);
    EXPECT_EQ(gm->gameState, GameState::Trade);
    EXPECT_EQ(gm->biddingAmount, c.allIn);
  }
  um->level = 4;
  um->longMoney = 101;
  gm->ChangeState(GameState::Bid);
  bid->ChooseBid(0);
  EXPECT_EQ(gm->biddingAmount, 26) << "a quarter of 101, rounded up";

  // From level 8 the all-in choice needs a video: without one it turns unclickable on the
  // next frame and the bid screen stays.
  bid->allInActivator = bid->allInButton->gameObject()->AddComponent<AdButtonActivator>();
  um->level = 8;
  um->longMoney = 1000;
  gm->ChangeState(GameState::Bid);
  Frames(1);
  EXPECT_FALSE(bid->allInButton->interactable);
  EXPECT_TRUE(bid->allInRv->activeSelf());
  // Called directly, past the unclickable button. The choice must not start the trade yet: it only
  // stores the amount in bidToSetAfterAd, and the successful video result below turns that into
  // the bid.
  bid->ChooseBid(2);
  EXPECT_EQ(gm->gameState, GameState::Bid);
  EXPECT_EQ(gm->bidToSetAfterAd, 1000);
  gm->AllInAdResult(true);
  EXPECT_EQ(gm->gameState, GameState::Trade);
  EXPECT_EQ(gm->biddingAmount, 1000);
}

TEST_F(Level, TaxStopsAtTheMarkersRateAndCountsUp) {
  struct Case {
    float time;
    int64_t tax, balance;
  };
  // The rate is the marker's time times 50 percent, and the tax is kept as a negative amount. At
  // 0.5 that is 25 percent of 35, 8.75, rounded to 9, which leaves 26; at 1 it is 17.5, rounded to
  // 18, which leaves 17.
  for (const Case& c : {Case{0.f, 0, 35}, Case{0.5f, -9, 26}, Case{1.f, -18, 17}}) {
    um->level = 3;
    um->targetProfit = 35;
    gm->ChangeState(GameState::Tax);
    EXPECT_EQ(tax->moneyAmount, 35);
    // The marker is placed, released and stopped with no frame in between, so it cannot drift away
    // from the time of the case.
    tax->time = c.time;
    tax->stop = false;
    um->TaxStop();
    EXPECT_EQ(tax->taxAmount, c.tax) << c.time;
    EXPECT_EQ(tax->balanceAmount, c.balance);
    EXPECT_EQ(tax->buttonText->text, "%" + std::to_string(int(c.time * 50)));
  }
  // The count-up of -18 reads -$0, -$1, ... and ends at -$18; then the level is won.
  std::vector<std::string> seen;
  // The label stays empty until the count-up starts. The limit of 40 frames keeps a count-up that
  // never starts from hanging the test.
  for (int i = 0; i < 40 && tax->taxAmountText->text.empty(); ++i) Frames(1);  // after half a second
  for (int i = 0; i < 30; ++i) {
    // Read before the frame is stepped, so the first entry is the very first text of the count-up
    // and the second is the text one frame later.
    seen.push_back(tax->taxAmountText->text);
    Frames(1);
  }
  EXPECT_EQ(seen.front(), "-$0");
  EXPECT_EQ(seen[1], "-$1");
  EXPECT_EQ(seen.back(), "-$18");
  EXPECT_EQ(tax->balanceText->text, "$17");
  Frames(120);
  EXPECT_EQ(gm->taxPayedAmount, -18);
}

TEST_F(Level, ExchangePaysTenNotesAtTheRateWhenPressed) {
  um->level = 5;
  um->targetProfit = 35;
  gm->ChangeState(GameState::Exchange);
  EXPECT_EQ(atm->state, ExchangeScript::GameState::InsertCard);
  atm->Exchange();  // before the card is in: nothing
  EXPECT_FALSE(atm->buttonClicked);
  while (atm->state == ExchangeScript::GameState::InsertCard) atm->InsertCard(), Frames(1);
  EXPECT_EQ(atm->state, ExchangeScript::GameState::Exchange);
  Frames(5);
  atm->rate = 0.8f;  // press at 0.8
  // Rate and amount are set together and the button is pressed in the same frame, before the
  // drifting rate can change either of them. 0.8 of 35 gives 28.
  atm->dollarAmount = int64_t(0.8f * 35);
  atm->Exchange();
  // A lead of 70 frames, 16 for each of the ten notes and 10 to spare: 240 frames, or four
  // seconds.
  Frames(70 + 10 * 16 + 10);
  EXPECT_EQ(notes.size(), 10u);
  EXPECT_EQ(atm->resultMoney->text, "$28");
  // The balance is the gain or loss against the target: 28 - 35 = -7.
  EXPECT_EQ(gm->exchangeBalance, -7);
  // The target came in the day's currency, and the result window says which.
  EXPECT_EQ(atm->euroText->text, std::string(atm->CurrencySymbol()) + "35");
  EXPECT_EQ(gm->ExchangeCurrencySymbol(), atm->CurrencySymbol());

  // A restarted attempt draws a fresh rate and lets it drift again.
  gm->ResetExchangeReward();
  EXPECT_FALSE(atm->buttonClicked);
  EXPECT_EQ(atm->state, ExchangeScript::GameState::InsertCard);
}

// A distance of 0.25 from an even rate of 1 fills a bar completely, green above and red below.
// 0.875 lies 0.125 below, so red is half full.
TEST_F(Level, ExchangeGaugeAndSmallPayouts) {
  atm->rate = 1;
  atm->SetGauge();
  EXPECT_FLOAT_EQ(atm->green->fillAmount, 0);
  EXPECT_FLOAT_EQ(atm->red->fillAmount, 0);
  atm->rate = 1.25f;
  atm->SetGauge();
  EXPECT_FLOAT_EQ(atm->green->fillAmount, 1);
  atm->rate = 0.875f;
  atm->SetGauge();
  EXPECT_FLOAT_EQ(atm->red->fillAmount, 0.5f);

  // $7 pays ten notes showing $0 and the exact amount at the end.
  atm->dollarAmount = 7;
  atm->euroAmount = 7;
  atm->moneyCount = 0;
  std::vector<std::string> perNote;
  atm->WithdrawMoney();
  perNote.push_back(atm->resultMoney->text);
  // The first note is paid inside WithdrawMoney and recorded above, hence last starts at 1. The
  // loop adds a text whenever the count moves on, up to note ten; what is shown after that is the
  // exact final amount. A tenth of 7 in whole dollars is 0.
  for (int i = 0, last = 1; i < 300; ++i) {
    Frames(1);
    if (atm->moneyCount != last && atm->moneyCount <= 10) perNote.push_back(atm->resultMoney->text);
    last = atm->moneyCount;
  }
  EXPECT_EQ(notes.size(), 10u);
  EXPECT_EQ(perNote, std::vector<std::string>(10, "$0"));
  EXPECT_EQ(atm->resultMoney->text, "$7");
}

// What was bought since the last level (a machine, a necklace) is celebrated with its own burst
// a second after the level loads, once: the flags are cleared and keep their five slots.
TEST_F(Level, NewPurchasesAreCelebratedOnceASecondAfterTheLoad) {
  std::vector<eng::ParticleSystem*> bursts;
  for (int i = 0; i < 5; ++i) {
    bursts.push_back(w.Create("burst")->AddComponent<eng::ParticleSystem>());
    // Without this a burst could start by itself and pass for a celebrated purchase.
    bursts.back()->playOnAwake = false;
  }
  gm->purchaseConfetties = bursts;
  um->RegisterNewPurchases(4);
  um->RegisterNewPurchases(1);
  // With the one frame of SetUp this makes 51, short of the 60 of a full second; the 12 frames
  // below bring it to 63.
  Frames(50);  // the controller woke in SetUp; its call comes a second later
  for (auto* b : bursts) EXPECT_FALSE(b->isPlaying());
  Frames(12);
  const bool expected[5] = {false, true, false, false, true};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(bursts[i]->isPlaying(), expected[i]) << i;
  EXPECT_EQ(um->GetNewPurchases(), std::vector<bool>(5, false));
}

// Character 1 at the desk, animated by the level.
eng::GameObject* SeatFigure(GameManager& gm, eng::World& w) {
  eng::GameObject* figure = CharacterFigure::Build(w, 1);
  // Both lists are indexed by charIndex, so slot 0 is filled with null to put the figure at 1.
  gm.characters = {nullptr, figure};
  gm.animator = {nullptr, CharacterFigure::AnimatorOf(figure)};
  gm.charIndex = 1;
  return figure;
}

TEST_F(Level, TheCharacterDancesOnAWinAndSlumpsOnALoss) {
  for (auto [success, state] : {std::pair{true, "Dance"}, {false, "Lose"}}) {
    // Each outcome gets a newly built figure, so the loss does not start out from the dance of the
    // win.
    eng::GameObject* figure = SeatFigure(*gm, w);
    Frames(2);
    gm->FinishGame(success);
    Frames(30);
    EXPECT_EQ(gm->animator[1]->GetCurrentStateName(), state);
    w.Destroy(figure);
    Frames(1);
  }
}

// Windows over the desk leave it alive: the figure goes on dancing behind the result's way to
// the gift window and behind the stats panel.
TEST_F(Level, TheFigureKeepsMovingBehindWindows) {
  eng::GameObject* figure = SeatFigure(*gm, w);
  Frames(2);
  gm->FinishGame(true);
  Frames(30);
  um->NextLevel();
  um->OpenStats();
  const eng::Animator* a = gm->animator[1];
  const float t = a->stateTime();
  Frames(60);
  EXPECT_EQ(a->GetCurrentStateName(), "Dance");
  // 60 frames are one second; asking for only half of it leaves room for the playing speed of the
  // clip while still catching a frozen animator.
  EXPECT_GT(a->stateTime(), t + 0.5f) << "the dance stood still behind the windows";
  w.Destroy(figure);
  Frames(1);
}

// Level 25 without model 1: the new machine comes at once with its limit, and this level keeps
// the target drawn with the old one.
TEST_F(Level, UpgradeAtLevel25SwitchesTheMachineAndKeepsTheTarget) {
  // The copy shares the screens of machine 0 and differs only in its root object, so the checks
  // below tell the two apart by their roots.
  TradeMachine second = gm->tradeMachines[0];
  second.machine = w.Create("Machine1");
  gm->tradeMachines.push_back(second);
  um->level = 25;
  um->longMoney = 1'000'000;
  // One digit for each machine, 1 for an owned one: only machine 0 at first, and 11000 once
  // machine 1 has been added.
  Prefs().SetString("pc", "10000");
  // The order is the point of the test: the target is drawn while machine 0 is still active, so
  // even a million in hand is held to its 50,000 limit. The upgrade then raises the trade limit
  // and must leave that target alone.
  um->SetTargetProfit();
  const int64_t target = um->targetProfit;
  EXPECT_LE(um->maxTarget, 50000) << "drawn with machine 0's limit";
  um->CheckTradeMachineUpgrade();
  EXPECT_EQ(gm->activeMachine, 1);
  EXPECT_EQ(gm->maxTradeAmount, 250000);
  EXPECT_TRUE(second.machine->activeSelf());
  EXPECT_FALSE(gm->tradeMachines[0].machine->activeSelf());
  EXPECT_EQ(Prefs().GetString("pc", ""), "11000");
  EXPECT_EQ(Prefs().GetInt("pcselected", 0), 1);
  EXPECT_EQ(um->targetProfit, target);
}
