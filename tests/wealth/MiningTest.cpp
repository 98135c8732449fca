// The bitcoin farm: upgrade prices, rates and labels by level; the selling price after price
// videos; selling whole coins only; the tutorial; collecting; the mining clock that survives
// pauses and reloads, and old saves that had no start key of their own; purchases and sales
// that reach the disk whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Epoch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilders.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/mining/BitcoinManager.h"
#include "wealth/mining/BitcoinUpgradeManager.h"

using namespace tt;
using tt::testing::WealthFixture;
using M = BitcoinUpgradeManager;

namespace {

int64_t g_now = 2'000'000'000;
int64_t FakeClock() { return g_now; }

struct Mining : WealthFixture {
  M* farm = nullptr;

  void SetUp() override {
    g_now = 2'000'000'000;
    Epoch::SetClock(FakeClock);
    WealthFixture::SetUp();
    w.RegisterScene(11, "BitcoinMining", BuildMiningScene);
  }
  void TearDown() override {
    // The clock is persistent: it goes with the world, but its pointer must not outlive it.
    if (BitcoinManager::instance) w.Destroy(BitcoinManager::instance->gameObject());
    w.Step(kFrame);
    Epoch::SetClock(nullptr);
    WealthFixture::TearDown();
  }
  void Open(int scene = 11) {
    um->SelectScene(scene);
    Seconds(0.6);
    ASSERT_EQ(w.activeScene(), scene);
    farm = M::bitcoinUpgradeManager;
    if (scene == 11) {
      ASSERT_NE(farm, nullptr);
    }
  }
  std::string Label(const eng::Text* t) const { return t ? t->text : "<none>"; }
  void Away(int64_t seconds) { g_now += seconds; }
};

TEST_F(Mining, EachLevelHasItsPriceRateAndLabels) {
  struct Case {
    int level;
    const char* price;
    const char* speed;
    bool upgradable;  // with 5000 coins held
  } cases[] = {{0, "0Btc", "0Btc/Hour", true},     {1, "2Btc", "2Btc/Hour", true},
               {9, "72Btc", "18Btc/Hour", true},  {10, "80Btc", "50Btc/Hour", true},
               {20, "3200Btc", "100Btc/Hour", true}, {21, "MAX", "105Btc/Hour", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Prefs().SetInt("mining", c.level);
    Prefs().SetInt("btctutorial", 1);
    Prefs().SetString("btcAmount", "5000");
    Open(1);
    Open();
    EXPECT_EQ(Label(farm->upgradePrice), c.price);
    EXPECT_EQ(Label(farm->miningSpeed), c.speed);
    EXPECT_EQ(farm->upgradeButton->interactable, c.upgradable);
    for (int k = 0; k < M::kMaxLevel; ++k) EXPECT_EQ(farm->machines[k]->activeSelf(), k < c.level) << k;
  }
}

TEST_F(Mining, AnUpgradeChargesRaisesTheRateAndBringsARack) {
  Prefs().SetInt("mining", 9);
  Prefs().SetInt("btctutorial", 1);
  Prefs().SetString("btcAmount", "100");
  Open();
  farm->UpgradeMachine();
  EXPECT_DOUBLE_EQ(um->myBTC, 28);
  EXPECT_EQ(Prefs().GetInt("mining", 0), 10);
  EXPECT_EQ(Prefs().GetString("btcRate"), "50");
  EXPECT_TRUE(farm->machines[9]->activeSelf());
  EXPECT_EQ(Label(farm->upgradePrice), "80Btc");
  EXPECT_FALSE(farm->upgradeButton->interactable);  // 28 left, 80 asked
  // Not enough coins: nothing happens.
  farm->UpgradeMachine();
  EXPECT_EQ(Prefs().GetInt("mining", 0), 10);
  EXPECT_DOUBLE_EQ(um->myBTC, 28);
}

TEST_F(Mining, EachPriceVideoRaisesThePriceOnePercentInSinglePrecision) {
  struct Case {
    int videos;
    int64_t price;
  } cases[] = {{0, 12000}, {1, 12120}, {3, 12360}, {5, 12599}, {7, 12840}};
  for (const Case& c : cases) EXPECT_EQ(M::CoinPrice(c.videos), c.price) << c.videos;

  Prefs().SetInt("btctutorial", 1);
  Open();
  EXPECT_EQ(Label(farm->btcPriceText), "1 BTC = $12K");
  for (int i = 0; i < 3; ++i) {
    Watch(UIManager::RewardedAds::BtcPriceIncrease);
    Seconds(6);
  }
  EXPECT_EQ(Prefs().GetInt("btcPriceUplift", 0), 3);
  EXPECT_EQ(Label(farm->btcPriceText), "1 BTC = $12.4K");
}

TEST_F(Mining, APriceVideoWithoutTheFarmOpenGivesNothing) {
  EXPECT_FALSE(AdManager::GrantReward(UIManager::PlacementName(UIManager::RewardedAds::BtcPriceIncrease)));
  EXPECT_FALSE(Prefs().HasKey("btcPriceUplift"));
}

// Only whole coins are paid for, so only whole coins are taken: the fraction stays.
TEST_F(Mining, SellingTakesAndPaysWholeCoinsOnly) {
  struct Case {
    const char* held;
    bool sellable;
    const char* cashLabel;
    const char* coinsLabel;
    int64_t paid;
    double left;
  } cases[] = {{"0.05", false, "0", "0.0Btc", 0, 0.05},
               {"0.5", false, "0", "0.0Btc", 0, 0.5},
               {"2.7", true, "24K", "2.0Btc", 24000, 0.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    Prefs().SetInt("btctutorial", 1);
    Prefs().SetString("btcAmount", c.held);
    Prefs().SetString("longmoney", "1000");
    Open(1);
    Open();
    EXPECT_EQ(farm->cashButton->interactable, c.sellable);
    EXPECT_EQ(Label(farm->cashPrice), c.cashLabel);
    EXPECT_EQ(Label(farm->btcToCash), c.coinsLabel);
    farm->CashBitcoins();
    EXPECT_EQ(um->longMoney, 1000 + c.paid);
    EXPECT_NEAR(um->myBTC, c.left, 1e-9);
    EXPECT_EQ(Prefs().GetString("longmoney"), std::to_string(1000 + c.paid));
    EXPECT_FALSE(farm->cashButton->interactable);
  }
}

TEST_F(Mining, TheTutorialEndsWithTheFreeFirstUpgrade) {
  Open();
  EXPECT_TRUE(Shown(farm->tutorialObject));
  EXPECT_FALSE(Shown(farm->welcomeObject));
  EXPECT_FALSE(Shown(farm->finger));
  farm->NextTutorial();
  EXPECT_EQ(Label(farm->tutorialText), "Now, upgrade and come back later to collect your earnings.");
  EXPECT_TRUE(Shown(farm->tutorialObject));
  farm->NextTutorial();
  EXPECT_FALSE(Shown(farm->tutorialObject));
  EXPECT_TRUE(Shown(farm->finger));
  EXPECT_FALSE(Prefs().HasKey("btctutorial"));

  Away(100);
  farm->UpgradeMachine();  // costs 0
  EXPECT_FALSE(Shown(farm->finger));
  EXPECT_EQ(Prefs().GetInt("btctutorial", 0), 1);
  EXPECT_TRUE(BitcoinManager::instance->tutorialPassed);
  EXPECT_EQ(Prefs().GetInt(BitcoinManager::kMiningStart, 0), g_now);  // mining counts from now
  EXPECT_EQ(Prefs().GetInt("mining", 0), 1);
  EXPECT_EQ(Prefs().GetString("btcRate"), "2");

  // The next visit skips it.
  Open(1);
  Open();
  EXPECT_FALSE(Shown(farm->tutorialObject));
}

TEST_F(Mining, HalfAnHourAwayAtLevelOneIsOneCoinToCollectOnce) {
  Prefs().SetInt("btctutorial", 1);
  Prefs().SetInt("mining", 1);
  Prefs().SetString("btcRate", "2");
  Open();
  BitcoinManager::instance->SetTimeToNow();
  Open(1);
  Away(30 * 60);
  Open();
  ASSERT_TRUE(Shown(farm->welcomeObject));
  EXPECT_EQ(Label(farm->timeElapsedText), "00:30");
  EXPECT_EQ(Label(farm->earningsText), "1.00 Bitcoins!");
  farm->CollectBitcoins();
  EXPECT_DOUBLE_EQ(um->myBTC, 1.0);
  EXPECT_FALSE(Shown(farm->welcomeObject));
  EXPECT_EQ(Prefs().GetInt(BitcoinManager::kMiningStart, 0), g_now);
  farm->CollectBitcoins();
  EXPECT_DOUBLE_EQ(um->myBTC, 1.0);
  EXPECT_DOUBLE_EQ(BitcoinManager::instance->GetBitcoinEarned(), 0.0);
}

// The core rewrites "savedTime" on every pause; the mining count must not restart with it.
TEST_F(Mining, APauseAndAReloadKeepWhatWasMined) {
  Prefs().SetString("btcRate", "2");
  Open();
  BitcoinManager* clock = BitcoinManager::instance;
  clock->SetTimeToNow();
  Away(2 * 3600);
  Prefs().SetInt(UIManager::_SAVEDTIME, static_cast<int32_t>(g_now));  // as a pause does
  Away(60);
  Open(11);
  Open(1);
  EXPECT_EQ(BitcoinManager::instance, clock);  // one clock for the run
  EXPECT_NEAR(clock->GetBitcoinEarned(), 2 * (2 + 1.0 / 60), 1e-9);
}

// A save from before the mining start had its own key counts from its last-seen time.
TEST_F(Mining, AnOldSaveCountsFromItsLastSeenTime) {
  struct Case {
    bool hasSavedTime;
    double mined;
  } cases[] = {{true, 1.0}, {false, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hasSavedTime);
    if (BitcoinManager::instance) w.Destroy(BitcoinManager::instance->gameObject());
    w.Step(kFrame);
    Prefs().DeleteKey(BitcoinManager::kMiningStart);
    Prefs().DeleteKey(UIManager::_SAVEDTIME);
    if (c.hasSavedTime) Prefs().SetInt(UIManager::_SAVEDTIME, static_cast<int32_t>(g_now - 1800));
    Prefs().SetString("btcRate", "2");
    Open();
    EXPECT_NEAR(BitcoinManager::instance->GetBitcoinEarned(), c.mined, 1e-9);
    // The start now has its key, and a later pause leaves it alone.
    EXPECT_EQ(Prefs().GetInt(BitcoinManager::kMiningStart, 0), g_now - (c.hasSavedTime ? 1800 : 0));
  }
}

// The store of a child process that dies inside a purchase: the trading machine's balance
// label is redrawn on every balance change, and this one kills the process on its n-th redraw.
struct KillOnRedraw : TradeLevel {
  int left;
  explicit KillOnRedraw(int n) : left(n) {}
  void StartGame() override {}
  void SetBidText(int64_t) override {
    if (--left == 0) ::kill(::getpid(), SIGKILL);
  }
};

struct TempDir {
  std::string path;
  TempDir() {
    char t[] = "/tmp/tt_mining_XXXXXX";
    path = ::mkdtemp(t);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

TEST_F(Mining, APurchaseOrSaleKilledHalfwayLeavesTheSaveAsItWas) {
  struct Case {
    const char* what;
    int killAt;  // redraw that kills: 0 never
    bool sale;
  } cases[] = {
      // The tutorial's end is written, then the coins are spent.
      {"upgrade killed between the tutorial and the charge", 1, false},
      {"upgrade to its end", 0, false},
      // The dollars are added, then the coins are taken.
      {"sale killed between paying and charging", 2, true},
      {"sale to its end", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Open();
    farm->NextTutorial();
    farm->NextTutorial();  // the finger is on the upgrade
    {
      eng::PrefStore disk;
      ASSERT_TRUE(disk.Open(dir.path));
      disk.SetString("btcAmount", "3.5");
      disk.SetString("longmoney", "1000");
    }
    um->myBTC = 3.5;
    um->longMoney = 1000;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      eng::PrefStore disk;
      disk.Open(dir.path);
      InstallPrefs(&disk);
      KillOnRedraw redraw(c.killAt);
      TradeLevel::current = &redraw;
      um->gameOver = false;
      if (c.sale)
        farm->CashBitcoins();
      else
        farm->UpgradeMachine();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(WIFSIGNALED(status), c.killAt != 0);
    eng::PrefStore disk;
    ASSERT_TRUE(disk.Open(dir.path));
    const bool done = c.killAt == 0;
    if (c.sale) {
      EXPECT_EQ(disk.GetString("longmoney"), done ? "37000" : "1000");
      EXPECT_EQ(disk.GetString("btcAmount"), done ? "0.5" : "3.5");
    } else {
      EXPECT_EQ(disk.GetInt("btctutorial", 0), done ? 1 : 0);
      EXPECT_EQ(disk.GetInt("mining", 0), done ? 1 : 0);
      EXPECT_EQ(disk.GetString("btcRate", "absent"), done ? "2" : "absent");
      EXPECT_EQ(disk.GetString("btcAmount"), "3.5");  // the first upgrade is free
    }
  }
}

}  // namespace
