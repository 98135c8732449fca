// The end flow every bonus game shares: the reward, the end menu, Continue and its delays, the
// triple for a video, the skip and the replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/shell/BonusController.h"
#include "bonus/shell/BonusUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/bonus/BonusFixture.h"

using namespace tt;
using tt::testing::BonusFixture;

namespace {

struct TestGame : BonusController {
  std::vector<bool> endings;  // the game's own part of EndLevel, as it ran
  void OnEndLevel(bool success) override { endings.push_back(success); }
};

struct Shell : BonusFixture {
  BonusRules rules;
  TestGame* game = nullptr;
  int builds = 0;

  void SetUp() override {
    BonusFixture::SetUp();
    RegisterBonus(Scenes::UploadVirus, [this](eng::World& wr) {
      ++builds;
      game = wr.Create("TestGame")->AddComponent<TestGame>();
      game->rules = rules;
      BonusUI::Build(wr, game, {.title = "Test", .hint = "Win it", .tutorial = "", .startButton = true, .skipButton = rules.skipButton},
                     [g = game] { g->StartLevel(); });
    });
  }
  // Level 10 (the rotation's UploadVirus) played and decided.
  void Decide(bool success, int64_t money) {
    Play(10, money);
    ASSERT_EQ(um->currentScene, Scenes::UploadVirus);
    game->StartLevel();
    ASSERT_TRUE(game->EndLevel(success));
    Seconds(2.1);  // every end menu is up by now
  }
  bool Visible(const char* name) const {
    eng::GameObject* g = w.Find(name, true);
    return g && g->activeInHierarchy();
  }
  int Completions() const {
    int n = 0;
    for (const auto& e : rec.analytics->Named("Level10"))
      n += e.status == IAnalytics::Progression::Complete;
    return n;
  }
};

}  // namespace

TEST(BonusReward, AFifthOrATenthOfTheMoneyCappedAt250K) {
  struct Case {
    int64_t money;
    int divisor;
    int64_t reward;
  } cases[] = {
      {4, 5, 0},           {4, 10, 0},           {99, 5, 19},          {99, 10, 9},
      {1000000, 5, 200000}, {1000000, 10, 100000}, {1250000, 5, 250000}, {1250000, 10, 125000},
      {10000000, 5, 250000}, {10000000, 10, 250000}, {INT64_MAX, 5, 250000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + " / " + std::to_string(c.divisor));
    EXPECT_EQ(BonusController::Reward(c.money, c.divisor), c.reward);
  }
}

// Continue pays through the bills a second later and leaves after the controller's delay;
// the level advances once, whatever else is pressed meanwhile.
TEST_F(Shell, ContinuePaysOnceAndLeavesAfterTheRowsDelay) {
  struct Row {
    const char* controller;
    float paid, unpaid;
  } rows[] = {{"UIBonus", 2, 0.5f}, {"HackingScript", 2, 0}, {"SortManager", 2, 2}, {"BestCurrencyManager", 1.5f, 0.5f}};
  for (const Row& r : rows) {
    for (bool won : {true, false}) {
      SCOPED_TRACE(std::string(r.controller) + (won ? " won" : " lost"));
      rules.paidDelay = r.paid;
      rules.unpaidDelay = r.unpaid;
      Decide(won, 1000000);
      const int64_t before = StoredMoney();
      game->Continue();
      game->Continue();  // a second press changes nothing
      const float delay = won ? r.paid : r.unpaid;
      if (delay > 0) {
        Seconds(delay - 0.1);
        EXPECT_EQ(StoredLevel(), 10);
        EXPECT_EQ(um->currentScene, Scenes::UploadVirus);
      }
      Seconds(0.2);
      EXPECT_EQ(StoredLevel(), 11);
      EXPECT_EQ(StoredMoney(), before + (won ? 200000 : 0));
      Seconds(1.2);
      EXPECT_EQ(um->currentScene, Scenes::Gameplay);
      EXPECT_EQ(StoredLevel(), 11);
    }
  }
}

TEST_F(Shell, EndMenuTextsAndTimingOnAWinAndALoss) {
  struct Case {
    bool won;
    BonusRules::Menu menu;
    bool menuAtOnce, bannerAtOnce;
    const char* text;
    bool triple;
  } cases[] = {
      {true, BonusRules::Menu::AtOnceBanner, true, false, "Success!", true},
      {true, BonusRules::Menu::Delayed, false, false, "Success!", true},
      {true, BonusRules::Menu::AtOnce, true, true, "Success!", true},
      {false, BonusRules::Menu::Delayed, false, false, "FAILED!", false},
      {false, BonusRules::Menu::ByGame, false, false, "FAILED!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(static_cast<int>(c.menu)));
    rules.onSuccess = rules.onFailure = c.menu;
    rules.successText = "Success!";
    Play(10, 1000000);
    game->StartLevel();
    EXPECT_FALSE(Visible("repeatBonusLevel"));
    ASSERT_TRUE(game->EndLevel(c.won));
    EXPECT_FALSE(game->EndLevel(!c.won));  // decided once: the game's own part ran once too
    EXPECT_EQ(game->endings, std::vector<bool>{c.won});
    EXPECT_TRUE(Visible("repeatBonusLevel"));
    EXPECT_EQ(Visible("endLevelMenu"), c.menuAtOnce);
    EXPECT_EQ(Visible("banner"), c.bannerAtOnce);
    Seconds(2.1);
    const bool shown = c.menu != BonusRules::Menu::ByGame;
    EXPECT_EQ(Visible("endLevelMenu"), shown);
    EXPECT_EQ(Visible("banner"), shown);
    EXPECT_EQ(game->levelResultText->text, c.text);
    EXPECT_EQ(game->rewardAmount->text, c.won ? "$200K" : "$0");
    EXPECT_EQ(game->button3x->activeSelf(), c.triple);
    EXPECT_EQ(game->banner->color == game->orange, !c.won);
    if (c.menu == BonusRules::Menu::ByGame) {
      game->ActivateEndMenu();
      EXPECT_TRUE(Visible("endLevelMenu"));
    }
  }
}

TEST_F(Shell, NothingIsDecidedBeforeTheStartAndNothingTwice) {
  Play(10, 1000000);
  EXPECT_FALSE(game->IsPlaying());
  EXPECT_FALSE(game->EndLevel(true));  // before the start step
  game->StartLevel();
  EXPECT_TRUE(game->IsPlaying());
  EXPECT_TRUE(game->EndLevel(false));
  EXPECT_FALSE(game->IsPlaying());
  EXPECT_FALSE(game->EndLevel(true));  // a lost game is never won afterwards
  EXPECT_EQ(game->rewardMoney, 0);
  EXPECT_EQ(game->endings, std::vector<bool>{false});
}

TEST_F(Shell, ProgressionAndLevelEventsOfACompletedBonusLevel) {
  for (int level : {30, 25}) {
    SCOPED_TRACE(level);
    // Both levels must play the test game: put it at every place of the rotation.
    um->bonusScenes.assign(10, Scenes::UploadVirus);
    rec.analytics->events.clear();
    Play(level, 1000);
    game->StartLevel();
    game->EndLevel(false);
    game->Continue();
    Seconds(1);
    const std::string name = "Level" + std::to_string(level);
    const AnalyticsEvent* done = rec.analytics->Last(name);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->status, IAnalytics::Progression::Complete);
    EXPECT_EQ(done->score, 0);
    EXPECT_NE(rec.analytics->Last("fb_mobile_level_achieved"), nullptr);
    EXPECT_EQ(rec.analytics->Last("af_level_achieved" + std::to_string(level)) != nullptr, level == 30);
  }
}

// The watched triple counts the reward up to three times in a second; Continue and a second
// triple are refused meanwhile, and its end pays the tripled amount once.
TEST_F(Shell, TripleCountsUpPaysThreeTimesOnceAndRefusesContinueMeanwhile) {
  Decide(true, 10000000);
  ASSERT_EQ(game->rewardMoney, 250000);
  const int64_t before = StoredMoney();
  rec.ads->RaiseAvailability(true);
  game->Get3XReward();
  rec.ads->RaiseFullShow("bonustriple");
  Seconds(0.5);
  EXPECT_TRUE(um->bonusTripleCounting);
  EXPECT_NE(game->rewardAmount->text, "$250K");
  EXPECT_NE(game->rewardAmount->text, "$750K");
  game->Continue();      // refused: the count-up's end pays
  game->Get3XReward();   // refused too
  EXPECT_FALSE(game->moneyAdded);
  Seconds(0.6);
  EXPECT_EQ(game->rewardAmount->text, "$750K");
  EXPECT_TRUE(game->moneyAdded);
  EXPECT_FALSE(Visible("repeatBonusLevel"));
  Seconds(1.1);
  EXPECT_EQ(StoredMoney(), before + 750000);
  game->Get3XReward();  // after Continue: nothing
  Seconds(1.5);
  EXPECT_EQ(StoredMoney(), before + 750000);
  EXPECT_EQ(StoredLevel(), 11);
  EXPECT_EQ(Completions(), 1);
}

// A triple asked for but never rewarded leaves nothing behind its scene: a late reward reaches
// no one, pays nothing and breaks nothing.
TEST_F(Shell, ALateTripleRewardAfterTheSceneWentReachesNoOne) {
  Decide(true, 1000000);
  game->Get3XReward();  // no video available: nothing plays
  EXPECT_TRUE(um->HasRewardCompleteListener());
  um->SelectScene(static_cast<int>(Scenes::Gameplay));
  Seconds(1.2);
  EXPECT_FALSE(um->HasRewardCompleteListener());
  const int64_t before = StoredMoney();
  EXPECT_TRUE(AdManager::GrantReward("bonustriple"));
  Seconds(2);
  EXPECT_EQ(StoredMoney(), before);
  EXPECT_EQ(StoredLevel(), 10);
}

TEST_F(Shell, SkipShowsAfterFiveSecondsAndLeavesWithNothingPaid) {
  rules.skipButton = true;
  Play(10, 1000000);
  game->StartLevel();
  EXPECT_FALSE(Visible("skipLevelButton"));
  Seconds(4.5);
  EXPECT_FALSE(Visible("skipLevelButton"));
  Seconds(0.5);  // 5 s after the scene's first frame
  EXPECT_TRUE(Visible("skipLevelButton"));
  const int64_t before = StoredMoney();
  Watch(UIManager::RewardedAds::SkipBonusLevel);
  EXPECT_EQ(StoredLevel(), 11);
  EXPECT_FALSE(game->IsPlaying());
  EXPECT_FALSE(game->EndLevel(true));  // a skipped game is not decided afterwards
  Seconds(1.2);
  EXPECT_EQ(um->currentScene, Scenes::Gameplay);
  EXPECT_EQ(StoredMoney(), before);
  EXPECT_EQ(Completions(), 1);
}

TEST_F(Shell, SkipButtonGoesWithTheDecision) {
  rules.skipButton = true;
  Play(10, 1000000);
  game->StartLevel();
  Seconds(5);
  ASSERT_TRUE(Visible("skipLevelButton"));
  game->EndLevel(true);
  EXPECT_FALSE(Visible("skipLevelButton"));
  Watch(UIManager::RewardedAds::SkipBonusLevel);  // a stale skip does nothing: still decided here
  EXPECT_EQ(StoredLevel(), 10);
}

TEST_F(Shell, RepeatBeforeContinueReplaysTheSameLevelAndIsGoneAfterIt) {
  Decide(false, 1000000);
  ASSERT_EQ(builds, 1);
  ASSERT_TRUE(Visible("repeatBonusLevel"));
  Watch(UIManager::RewardedAds::RepeatMini);
  Seconds(0.6);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(um->currentScene, Scenes::UploadVirus);
  EXPECT_EQ(StoredLevel(), 10);
  EXPECT_FALSE(Visible("repeatBonusLevel"));  // until the replayed game ends
  EXPECT_FALSE(game->IsDecided());

  game->StartLevel();
  game->EndLevel(true);
  game->Continue();
  EXPECT_FALSE(Visible("repeatBonusLevel"));
  Watch(UIManager::RewardedAds::RepeatMini);  // after Continue a replay would never be paid
  Seconds(2.5);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(StoredLevel(), 11);
  EXPECT_EQ(um->currentScene, Scenes::Gameplay);
}

// Free money taken at the desk sets the payout latch; the bonus game that follows is still
// paid its reward.
TEST_F(Shell, FreeMoneyAtTheDeskDoesNotSwallowTheBonusReward) {
  Prefs().SetInt("level", 10);
  um->SelectScene(static_cast<int>(Scenes::Gameplay));
  Seconds(1.2);
  um->moneyCollected = true;  // what the free-money payout leaves behind
  um->PlayGame();
  Seconds(0.6);
  game->StartLevel();
  game->EndLevel(true);
  const int64_t before = um->longMoney;
  const int64_t reward = game->rewardMoney;
  ASSERT_GT(reward, 0);
  game->Continue();
  Seconds(1.1);
  EXPECT_EQ(StoredMoney(), before + reward);
}
