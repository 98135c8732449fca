// The end of a level: the result window, the payouts and their guards, the rewarded videos of
// the ad layer and what they grant, the free-money offer, the welcome back and the level events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/AbbrevationUtility.h"
#include "core/AdButtonActivator.h"
#include "core/AdManager.h"
#include "core/Epoch.h"
#include "core/GamePrefs.h"
#include "core/SaveCodec.h"
#include "core/Theme.h"
#include "core/TradeLevel.h"
#include "core/UIManager.h"
#include "core/WealthHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "scenes/PersistentUI.h"
#include "services/AdsRecorder.h"
#include "services/AnalyticsRecorder.h"
#include "services/PublisherRecorder.h"
#include "services/Services.h"
#include "wealth/gifts/SpinTheWheel.h"

using namespace tt;
using Phase = TradeLevel::Phase;

namespace {
constexpr double kFrame = 1.0 / 64;  // binary-exact, so timings land on a frame

struct FakeTrade : TradeLevel {
  Phase phase = Phase::Trade;
  int64_t bid = 0, tax = 0, exchange = 0;
  std::string currency = "\u20AC";
  int allIns = 0;
  void StartGame() override {}
  Phase CurrentPhase() const override { return phase; }
  int64_t BiddingAmount() const override { return bid; }
  int64_t TaxPayedAmount() const override { return tax; }
  int64_t ExchangeBalance() const override { return exchange; }
  std::string ExchangeCurrencySymbol() const override { return currency; }
  void AllInAdResult(bool watched) override { allIns += watched; }
};

struct FakeMine : MiningClock {
  double mined = 0;
  int restarts = 0;
  double GetBitcoinEarned() override { return mined; }
  void SetTimeToNow() override { ++restarts; }
};

// SetUp does not reset this value, so tests should rely on differences and not on the absolute
// time. It lies below INT_MAX (2147483647), with room for the few hundred seconds that tests add
// before Epoch would clamp.
int64_t g_now = 2'000'000'000;
int64_t FakeClock() { return g_now; }

struct Results : ::testing::Test {
  eng::PrefStore store;
  eng::World w;
  Services::Recorders rec{};
  UIManager* um = nullptr;
  AdManager* ads = nullptr;
  FakeTrade trade;
  FakeMine mine;

  void SetUp() override {
    eng::Log::SetQuiet(true);
    eng::Random::Seed(3);
    Epoch::SetClock(&FakeClock);
    store.OpenInMemory();
    InstallPrefs(&store);
    rec = Services::InstallRecorders();
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(0, "None", [this](eng::World& wr) {
      ads = wr.Create("AdManager")->AddComponent<AdManager>();
      eng::Canvas* c = eng::ui::MakeCanvas(wr, "UIManager");
      um = c->gameObject()->AddComponent<UIManager>();
      um->ui = BuildPersistentLayout(c->gameObject(), 1, um);
    });
    w.RegisterScene(1, "Gameplay", [this](eng::World& wr) {
      wr.Create("desk");
      TradeLevel::current = &trade;
      MiningClock::current = &mine;
    });
    w.RegisterScene(2, "CarShop", [](eng::World& wr) { wr.Create("shop"); });
    w.LoadScene(0);
    Frames(2);
    Prefs().SetInt("firstrun", 1);
    Go(1);
  }
  void TearDown() override {
    TradeLevel::current = nullptr;
    MiningClock::current = nullptr;
    Epoch::SetClock(nullptr);
    InstallPrefs(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 64 + 0.5)); }
  void Go(int scene) {
    um->SelectScene(scene);
    Frames(80);
  }
  // A trade level decided with these amounts; returns with the result window up.
  void Decide(bool won, int64_t target, int64_t profit, int64_t balance) {
    um->targetProfit = target;
    um->totalProfit = profit;
    um->bidMoney = balance;
    um->EndGame(won);
    Seconds(1);
    ASSERT_TRUE(um->ui.resultWindow->activeSelf());
  }
  bool Shown(eng::GameObject* g) const { return g && g->activeInHierarchy(); }
  // "caption amount" of each shown result row, top to bottom; a loss or gain adds "(red)" or
  // "(green)" by its colour.
  std::vector<std::string> Rows() const {
    std::vector<std::pair<float, std::string>> rows;
    eng::Text* tradeCaption =
        um->ui.tradeProfitText->gameObject()->parent()->parent()->FindChild("tradeProfitTextCaption")
            ->GetComponent<eng::Text>();
    const std::pair<eng::Text*, eng::Text*> all[] = {{tradeCaption, um->ui.tradeProfitText},
                                                     {um->ui.biddingAmountCaption, um->ui.biddingAmountText},
                                                     {um->ui.taxExchangeHeaderText, um->ui.taxAmount}};
    for (auto [caption, t] : all) {
      eng::GameObject* row = t->gameObject()->parent()->parent();
      if (!Shown(row)) continue;
      std::string tone = t->color == theme::kLossOnDark ? " (red)" : t->color == theme::kGainOnDark ? " (green)" : "";
      rows.emplace_back(row->GetComponent<eng::RectTransform>()->anchoredPosition.y,
                        caption->text + " " + t->text + tone);
    }
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  // The gift window that follows a payout, closed without spinning.
  void CloseGift() {
    for (int i = 0; i < 4 * 64 && !Shown(um->ui.giftWindow); ++i) Frames(1);
    ASSERT_TRUE(Shown(um->ui.giftWindow));
    dynamic_cast<SpinTheWheel*>(um->ui.giftScript)->CloseWindow();
  }
  // A rewarded video asked for through the core and watched to its reward and close.
  void Watch(UIManager::RewardedAds type) {
    rec.ads->RaiseAvailability(true);
    um->ShowRewarded(type);
    rec.ads->RaiseFullShow(UIManager::PlacementName(type));
  }
};
}  // namespace

TEST_F(Results, WindowAndPayoutFollowTheLevelKind) {
  struct Case {
    const char* what;
    Phase phase;
    bool won, video;
    int64_t target, profit, balance, tax, exchange;
    const char* header;
    std::vector<std::string> rows;  // shown, top to bottom: each row once, about this day
    int64_t paid;
  } cases[] = {
      {"won trade", Phase::Trade, true, false, 500, 520, 1500, 0, 0, "Trade Profit",
       {"Trade Profit +$520 \u25B2 (green)", "Stake $0"}, 1500},
      {"won trade, video", Phase::Trade, true, true, 500, 520, 1500, 0, 0, "Trade Profit",
       {"Trade Profit +$520 \u25B2 (green)", "Stake $0"}, 1950},
      {"video cuts toward zero", Phase::Trade, true, true, 500, 520, 1001, 0, 0, "Trade Profit",
       {"Trade Profit +$520 \u25B2 (green)", "Stake $0"}, 1301},
      {"tax", Phase::Tax, true, false, 2000, 2100, 0, -300, 0, "Tax Payed",
       {"Target Profit $2K", "Tax Payed -$300 \u25BC (red)"}, 1700},
      {"exchange loss", Phase::Exchange, true, false, 35, 40, 0, 0, -7, "Exchange Profit",
       {"Target Profit \u20AC35", "Exchange Profit -$7 \u25BC (red)"}, 28},
      {"exchange gain", Phase::Exchange, true, false, 35, 40, 0, 0, 9, "Exchange Profit",
       {"Target Profit \u20AC35", "Exchange Profit +$9 \u25B2 (green)"}, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    um->longMoney = 0;
    trade.phase = c.phase;
    trade.tax = c.tax;
    trade.exchange = c.exchange;
    Decide(c.won, c.target, c.profit, c.balance);
    // Saved with the window up: the next level and weekday, and the payout before any video,
    // so a game closed here has moved on and been paid.
    const int64_t base = c.video ? c.balance : c.paid;
    EXPECT_EQ(Prefs().GetString("longmoney", ""), SaveCodec::FormatMoney(base));
    EXPECT_EQ(Prefs().GetInt("level", 0), um->level);
    EXPECT_EQ(Prefs().GetInt("weekday", 0), um->weekDay);
    EXPECT_EQ(um->longMoney, 0);  // shown and added after Continue
    EXPECT_EQ(um->ui.taxExchangeHeaderText->text, c.header);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(um->ui.totalProfitText->color, theme::kGold);  // what is paid, neither gain nor loss
    EXPECT_EQ(um->ui.completedFailed->text, "COMPLETED!");
    EXPECT_EQ(um->ui.bandImage->color, um->ui.bandColors[0]);
    EXPECT_TRUE(Shown(um->ui.rewardButtonWin));
    EXPECT_FALSE(Shown(um->ui.rewardButtonLose));
    Seconds(2.1);
    if (c.video) {
      Watch(UIManager::RewardedAds::LevelComplete);
      Seconds(1);  // the count-up
      EXPECT_EQ(um->ui.totalProfitText->text, "$" + AbbrevationUtility::AbbreviateNumber(double(c.paid)));
      um->NextLevel();  // continue after the video does nothing
    } else {
      um->NextLevel();
    }
    Seconds(1.1);
    EXPECT_EQ(um->longMoney, c.paid);
    EXPECT_EQ(Prefs().GetString("longmoney", ""), SaveCodec::FormatMoney(c.paid));
    Seconds(0.5);  // still before the next level's load (whose money floor is 100)
    EXPECT_EQ(um->longMoney, c.paid) << "paid once";
    CloseGift();
    Seconds(3);  // on to the next level
    EXPECT_EQ(um->menuSelect, MenuSelect::start);
  }
}

TEST_F(Results, ContinueBeforeTheWindowOrTwicePaysOnce) {
  um->longMoney = 0;
  um->targetProfit = 100;
  um->totalProfit = 120;
  um->bidMoney = 900;
  um->EndGame(true);
  um->NextLevel();  // in the second before the window: nothing
  Seconds(1);
  // The early press is dropped, not remembered: had it been kept, the flag would be set and the
  // later presses would count as repeats.
  EXPECT_FALSE(um->clickedNextLevel);
  Seconds(2.1);
  for (int i = 0; i < 5; ++i) um->NextLevel();
  // The video variant shares the guard with the plain continue, so switching buttons after a
  // payout brings no second one.
  um->NextLevelRV();
  Seconds(4);
  EXPECT_EQ(um->longMoney, 900);
}

TEST_F(Results, LostLevelReturnsTheStakeOnceOrTwiceWithTheVideo) {
  const int level = um->level;
  // Continue: the stake back and the same level again.
  um->longMoney = 0;
  trade.bid = 1050;
  Decide(false, 200, -50, 1000);
  EXPECT_EQ(um->ui.completedFailed->text, "Failed To Reach Target!");
  // The loss reads as one: sign, mark and colour; the total is what comes back, not a gain.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Trade Profit -$50 \u25BC (red)", "Stake $1.05K"}));
  EXPECT_EQ(um->ui.totalProfitText->text, "$1K");
  EXPECT_EQ(um->ui.totalProfitText->color, theme::kGold);
  EXPECT_EQ(um->ui.rewardButtonLoseText->text, "Get $1K");
  EXPECT_EQ(um->ui.continueButtonText->text, "Try Again");
  EXPECT_EQ(um->ui.bandImage->color, um->ui.bandColors[1]);
  Seconds(2.1);
  um->NextLevel();
  EXPECT_EQ(um->longMoney, 1000);
  Frames(80);
  EXPECT_EQ(um->level, level);
  EXPECT_EQ(um->menuSelect, MenuSelect::start);

  // The video: the consolation, the stake 2 s later, then on to the same level; a continue
  // pressed meanwhile changes nothing.
  um->longMoney = 0;
  Decide(false, 200, -50, 1000);
  Watch(UIManager::RewardedAds::LevelFail);
  EXPECT_EQ(um->longMoney, 1000);
  Seconds(2.1);
  um->NextLevel();
  EXPECT_EQ(um->longMoney, 2000);
  CloseGift();
  Seconds(2);
  EXPECT_EQ(um->longMoney, 2000);
  EXPECT_EQ(um->level, level);
  EXPECT_EQ(um->menuSelect, MenuSelect::start);
}

TEST_F(Results, FreeMoneyIsARoundShareOfTheTargetRangeAndNeedsLevel3) {
  // The offer lies between half the top target and the full value, in steps of ten: 1000 to 2000
  // here. Repeated draws test the bounds, and a top target of zero must give zero.
  um->maxTarget = 2000;
  for (int i = 0; i < 200; ++i) {
    const int64_t m = um->CalculateFreeMoney();
    ASSERT_GE(m, 1000);
    ASSERT_LE(m, 2000);
    ASSERT_EQ(m % 10, 0);
  }
  um->maxTarget = 0;
  EXPECT_EQ(um->CalculateFreeMoney(), 0);

  rec.ads->RaiseAvailability(true);
  // A fixed amount replaces the random one, so that the label and the payout below have known
  // values.
  um->freeMoneyRewardAmount = 1500;
  for (int level : {2, 3}) {
    um->level = level;
    um->ToggleMenu(MenuSelect::start);
    um->ShowFreeMoneyRewardButton(true);
    EXPECT_EQ(Shown(um->ui.getFreeMoney), level >= 3) << level;
  }
  EXPECT_EQ(um->ui.freeMoneyText->text, "$1.5K");
  // Losing the video hides the offer straight from the event, with no frame in between. Watch then
  // makes a video available again, and 10 + 1500 gives 1510.
  rec.ads->RaiseAvailability(false);
  EXPECT_FALSE(Shown(um->ui.getFreeMoney)) << "hidden when videos go";
  um->longMoney = 10;
  Watch(UIManager::RewardedAds::StoreCoins);
  EXPECT_EQ(um->longMoney, 1510);
}

// Free money taken at the desk before playing: the level's own payout still comes.
TEST_F(Results, FreeMoneyAtTheDeskLeavesTheLevelsPayoutToCome) {
  um->longMoney = 0;
  um->freeMoneyRewardAmount = 500;
  Watch(UIManager::RewardedAds::StoreCoins);
  ASSERT_EQ(um->longMoney, 500);
  trade.phase = Phase::Trade;
  Decide(true, 100, 120, 900);
  Seconds(2.1);
  um->NextLevel();
  Seconds(1.1);
  EXPECT_EQ(um->longMoney, 1400);
  EXPECT_EQ(Prefs().GetString("longmoney", ""), "1400");
}

TEST_F(Results, WelcomeBackAfterMoreThanFiveMinutesAway) {
  for (int away : {300, 301}) {
    SCOPED_TRACE(away);
    um->OnApplicationPause(true);
    g_now += away;
    mine.mined = 1.5;
    um->OnApplicationPause(false);
    EXPECT_EQ(Shown(um->ui.welcomeBackScreen), away > 300);
    if (away > 300) {
      EXPECT_EQ(um->ui.welcomBitcoinAmount->text, "+1.50 Btc");
      EXPECT_TRUE(um->popUpOn);
      um->myBTC = 1;
      Watch(UIManager::RewardedAds::WelcomeBack);
      um->CloseWelcomeScreen();  // already closed by the video: paid once
      EXPECT_DOUBLE_EQ(um->myBTC, 4);
      EXPECT_EQ(mine.restarts, 1);
      EXPECT_FALSE(um->popUpOn);
    }
  }
  // A clock set back a day while away: no time has passed that can be trusted, no screen.
  um->OnApplicationPause(true);
  g_now -= 86400;
  um->OnApplicationPause(false);
  EXPECT_FALSE(Shown(um->ui.welcomeBackScreen));
  // Paused in another scene: nothing there, the screen on the next gameplay load.
  Go(2);
  um->OnApplicationPause(true);
  g_now += 400;
  um->OnApplicationPause(false);
  EXPECT_FALSE(Shown(um->ui.welcomeBackScreen));
  Go(1);
  EXPECT_TRUE(Shown(um->ui.welcomeBackScreen));
}

TEST_F(Results, RewardsComeOnlyAtACloseAfterTheRewardForTheExactPlacement) {
  um->longMoney = 0;
  um->freeMoneyRewardAmount = 100;
  const std::string coins = UIManager::PlacementName(UIManager::RewardedAds::StoreCoins);
  // A grant needs two events in order: a reward whose placement matches the request letter for
  // letter, then the close. Neither one alone pays, and neither does the reverse order.
  struct Case {
    const char* what;
    std::function<void()> play;
    int64_t paid;
  } cases[] = {
      {"reward then close", [&] { rec.ads->RaiseRewarded(coins), rec.ads->RaiseClosed(); }, 100},
      {"close without reward", [&] { rec.ads->RaiseClosed(); }, 0},
      {"reward after the close", [&] { rec.ads->RaiseClosed(), rec.ads->RaiseRewarded(coins); }, 0},
      {"name in another case", [&] { rec.ads->RaiseRewarded("Store_Coins_RV"), rec.ads->RaiseClosed(); }, 0},
      {"show failed", [&] { rec.ads->RaiseShowFailed("no fill"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int64_t before = um->longMoney;
    rec.ads->RaiseAvailability(true);
    ads->ShowRewarded(coins);
    // Game time stops at the request, before the video reports that it has opened. Each ending, a
    // failed show included, must set it running again.
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    rec.ads->RaiseOpened();
    c.play();
    EXPECT_EQ(eng::Time::timeScale(), 1.f) << "the clock always runs again";
    EXPECT_EQ(um->longMoney - before, c.paid);
  }
  // A stale reward (its close never came) is cleared by the next request.
  rec.ads->RaiseAvailability(true);
  ads->ShowRewarded(coins);
  rec.ads->RaiseRewarded(coins);
  rec.ads->RaiseShowFailed("lost");
  const int64_t before = um->longMoney;
  // The earlier reward was never closed, so it could still be pending. Closing this second video
  // without a reward must pay nothing, neither the old coins nor the consolation for a lost level.
  ads->ShowRewarded("level_fail_RV");
  rec.ads->RaiseClosed();
  EXPECT_EQ(um->longMoney, before);
}

TEST_F(Results, OneVideoAtATimeAndTheClockIsFreedWhenTheManagerGoes) {
  rec.ads->RaiseAvailability(true);
  ads->ShowRewarded("Level_Complete");
  ads->ShowRewarded("store_coins_RV");
  // The second request is dropped while the first video is open: it reaches neither the ad service
  // nor the pending placement.
  EXPECT_EQ(rec.ads->calls, (std::vector<std::string>{"ShowRewarded(Level_Complete)"}));
  EXPECT_EQ(rec.analytics->Named("ShowRV:Level_Complete").size(), 1u);
  const auto* app = rec.analytics->Last("ShowInterstitial");
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->params, (IAnalytics::Params{{"placement", "Level_Complete"}}));
  // The app quits with the video open: the clock runs again, and a late close is harmless.
  w.Destroy(ads->gameObject());
  Frames(1);
  EXPECT_EQ(eng::Time::timeScale(), 1.f);
  rec.ads->RaiseClosed();
  EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(Results, VideoButtonsGreyWithinHalfASecondOfLosingTheirVideo) {
  eng::Button* win = um->ui.rewardButtonWin->GetComponent<eng::Button>();
  rec.ads->RaiseAvailability(true);
  Decide(true, 100, 100, 100);
  // 33 frames are 0.516 s, just past the half-second limit. The first wait gives the button time
  // to become usable, so the later grey state is a real change.
  Frames(33);
  EXPECT_TRUE(win->interactable);
  rec.ads->RaiseAvailability(false);
  Frames(33);  // just over half a second
  EXPECT_FALSE(win->interactable);
}

TEST_F(Results, LevelEventsCarryTheLevelAndTheScore) {
  um->level = 7;
  Decide(true, 200, 300, 500);
  const auto* done = rec.analytics->Last("Level7");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->status, IAnalytics::Progression::Complete);
  // The score is the profit as a percentage of the target: 300 of 200 gives 150, and in the lost
  // level below -50 of 200 gives -25.
  EXPECT_EQ(done->score, 150);
  EXPECT_EQ(rec.publisher->calls.back(), "LevelCompleted(7)");
  const auto* achieved = rec.analytics->Last("fb_mobile_level_achieved");
  ASSERT_NE(achieved, nullptr);
  EXPECT_EQ(achieved->params, (IAnalytics::Params{{"fb_level", "level_achieved_7"}}));
  EXPECT_TRUE(rec.analytics->Named("af_level_achieved7").empty());

  // Reloads the gameplay scene so that the second level is decided from a fresh start and not on
  // top of the first result.
  Go(1);
  um->level = 8;
  Decide(false, 200, -50, 150);
  const auto* failed = rec.analytics->Last("Level8");
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->status, IAnalytics::Progression::Fail);
  EXPECT_EQ(failed->score, -25);
  EXPECT_EQ(rec.publisher->calls.back(), "LevelFailed(8)");

  // Bonus levels: the attribution event only at its listed levels.
  for (int level : {25, 30}) {
    um->level = level;
    // The event is named after the level that was set before the call, not the one it moves on to.
    // Level 30 is listed and sends it, while 25 sends none.
    um->IncreaseLevel();
    EXPECT_EQ(rec.analytics->Named("af_level_achieved" + std::to_string(level)).size(),
              level == 30 ? 1u : 0u);
  }
  const auto* af = rec.analytics->Last("af_level_achieved30");
  ASSERT_NE(af, nullptr);
  EXPECT_EQ(af->params, (IAnalytics::Params{{"af_level", "30"}}));
}

TEST_F(Results, AllInVideoGoesToTheTradeLevel) {
  Watch(UIManager::RewardedAds::AllIn);
  // The count goes up just for a result of true, so this shows both that the call arrived at the
  // current trade level and that it reported a watched video.
  EXPECT_EQ(trade.allIns, 1);
}

TEST_F(Results, TheStakeInTheMachineShowsBesideTheWalletOnlyWhileTrading) {
  um->longMoney = 100;
  um->ToggleMenu(MenuSelect::gameplay);
  um->SetBidMoney(100);
  EXPECT_EQ(um->ui.moneyText->text, "$0");  // the wallet, with the whole stake out of it
  ASSERT_TRUE(Shown(um->ui.stakeChip));
  EXPECT_EQ(um->ui.stakeText->text, "$100 in play");
  um->bidMoney = 130;  // a sale raised the balance
  um->SetMoneyText();
  EXPECT_EQ(um->ui.stakeText->text, "$130 in play");
  Decide(true, 35, 30, 130);
  EXPECT_FALSE(Shown(um->ui.stakeChip)) << "the result window says what comes back";
  um->ToggleMenu(MenuSelect::start);
  EXPECT_FALSE(Shown(um->ui.stakeChip));
}
