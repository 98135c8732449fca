// Fake money on the real scene and the real bonus shell: the notes dealt, the lamp revealing
// fakes only, shredding and the score, the end that runs once, and the end flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bonus/fake_money/FakeMoneyChanger.h"
#include "bonus/fake_money/FakeMoneyManager.h"
#include "bonus/fake_money/UIFakeMoney.h"
#include "core/HapticsManager.h"
#include "engine/core/Random.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Collider.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Physics.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilders.h"
#include "tests/bonus/BonusFixture.h"

using namespace tt;
using tt::testing::BonusFixture;

namespace {

constexpr float kEps = 1e-3f;

struct FakeMoney : BonusFixture {
  FakeMoneyManager* game = nullptr;
  UIFakeMoney* ui = nullptr;

  void SetUp() override {
    BonusFixture::SetUp();
    w.AddSystem<eng::Physics>();
    um->ToggleClickBlockerOff();
    RegisterBonus(Scenes::FakeMoney, [](eng::World& wr) {
      if (!HapticsManager::instance) wr.Create("Haptics")->AddComponent<HapticsManager>();
      BuildFakeMoneyScene(wr);
    });
  }
  void TearDown() override {
    if (HapticsManager::instance) w.Destroy(HapticsManager::instance->gameObject());
    BonusFixture::TearDown();
  }
  // Day 45: the scene's first frame has run, the camera not yet moved.
  void Open(int64_t money = 1000000) {
    Play(45, money);
    game = FakeMoneyManager::instance;
    ASSERT_NE(game, nullptr);
    ui = game->ui;
    ASSERT_EQ(w.activeScene(), static_cast<int>(Scenes::FakeMoney));
  }
  // Open, then wait for the camera: the game is being played.
  void OpenPlaying(int64_t money = 1000000) {
    Open(money);
    Seconds(1.6);
    ASSERT_TRUE(ui->IsPlaying());
  }
  // These notes fake (by their place in the row), the others real.
  void Deal(std::vector<int> fakes) {
    game->fakeCount = static_cast<int>(fakes.size());
    for (FakeMoneyChanger* n : game->moneyList) n->IsFake = false;
    for (int i : fakes) Row(i)->IsFake = true;
  }
  // The note at this place in the row (0: the first, at slots[0]).
  FakeMoneyChanger* Row(int i) const {
    return w.Find("Note" + std::to_string(i))->GetComponent<FakeMoneyChanger>();
  }
  std::vector<FakeMoneyChanger*> Reals() const {
    std::vector<FakeMoneyChanger*> out;
    for (FakeMoneyChanger* n : game->moneyList)
      if (!n->IsFake) out.push_back(n);
    return out;
  }
  std::vector<FakeMoneyChanger*> Fakes() const {
    std::vector<FakeMoneyChanger*> out;
    for (FakeMoneyChanger* n : game->moneyList)
      if (n->IsFake) out.push_back(n);
    return out;
  }
  // The lamp held still with its beam over this x (the sweep stopped).
  void LampOver(float x) {
    game->blackLightTween.Kill();
    eng::Vec3 p = game->blackLight->transform().position();
    p.x = x;
    game->blackLight->transform().SetPosition(p);
    Frames(3);
  }
  std::string Score() const { return ui->scoreText ? ui->scoreText->text : "?"; }
};

TEST_F(FakeMoney, StartsByItselfOnceTheCameraHasArrived) {
  Open();
  EXPECT_NEAR(game->directLight->intensity, FakeMoneyManager::kRoomLight, kEps);
  EXPECT_FALSE(ui->IsPlaying());
  EXPECT_FALSE(Shown(ui->tutorialObject));
  // A tap before the start is refused.
  EXPECT_FALSE(Row(0)->Press());
  Seconds(1.6);  // 0.5 s wait and 1 s move
  EXPECT_LT(glm::distance(game->cam->transform.position(), FakeMoneyManager::kCamTarget), kEps);
  EXPECT_TRUE(ui->IsPlaying());
  EXPECT_TRUE(Shown(ui->tutorialObject));
  EXPECT_EQ(ui->tutorialText->text, "Tap Fake Bills");
  const eng::Vec3 lamp0 = game->blackLight->transform().position();
  Seconds(1.1);
  EXPECT_NEAR(game->directLight->intensity, FakeMoneyManager::kRoomLightDim, kEps);
  // The lamp sweeps to its far end and back, 5 s each way, for as long as the game lasts.
  float lo = lamp0.x, hi = lamp0.x;
  for (int i = 0; i < 64 * 12; ++i) {
    Frames(1);
    lo = std::min(lo, game->blackLight->transform().position().x);
    hi = std::max(hi, game->blackLight->transform().position().x);
  }
  EXPECT_NEAR(lo, FakeMoneyManager::kLampTarget.x, 0.01f);
  EXPECT_NEAR(hi, lamp0.x, 0.01f);
  EXPECT_NEAR(game->blackLight->transform().position().y, FakeMoneyManager::kLampTarget.y, kEps);
}

TEST_F(FakeMoney, DealsFiveNotesInARowTwoOrThreeFake) {
  int seen[4] = {};
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    eng::Random::Seed(seed);
    Open();
    ASSERT_EQ(game->moneyList.size(), 5u);
    ASSERT_GE(game->fakeCount, 2);
    ASSERT_LE(game->fakeCount, 3);
    ++seen[game->fakeCount];
    EXPECT_EQ(static_cast<int>(Fakes().size()), game->fakeCount);
    for (int i = 0; i < 5; ++i) {
      const eng::Vec3 want = game->slots[0] + eng::Vec3(-0.37f * i, 0, 0);
      EXPECT_LT(glm::distance(Row(i)->transform().position(), want), kEps) << "note " << i;
      EXPECT_EQ(Row(i)->look(), 0);
    }
    um->SelectScene(static_cast<int>(Scenes::Gameplay));
    Seconds(1.2);
  }
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

TEST_F(FakeMoney, TheLampRevealsFakesOnlyWhileOverThem) {
  OpenPlaying();
  Deal({1, 3});
  struct Case {
    int under;     // the note the lamp is over (-1: none)
    int looks[5];  // each note's look then
  };
  const Case cases[] = {
      {1, {0, 1, 0, 0, 0}},  // a fake: marked
      {2, {0, 0, 0, 0, 0}},  // a real note never changes; the fake just left is plain again
      {3, {0, 0, 0, 1, 0}}, {-1, {0, 0, 0, 0, 0}},  // beyond the row
      {0, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.under);
    LampOver(c.under < 0 ? 3.f : Row(c.under)->transform().position().x);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Row(i)->look(), c.looks[i]) << "note " << i;
  }
}

TEST_F(FakeMoney, ScoreOutOfFiveTable) {
  struct Case {
    std::vector<int> fakes;
    int realsShredded;
    const char* score;
  };
  const Case cases[] = {
      {{0, 2, 4}, 0, "5/5"}, {{0, 2, 4}, 1, "4/5"}, {{0, 2, 4}, 2, "3/5"},  // every real note of three
      {{1, 3}, 0, "5/5"},    {{1, 3}, 2, "3/5"},    {{1, 3}, 3, "2/5"},     // every real note of two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.score) + " with " + std::to_string(c.realsShredded) + " real shredded");
    OpenPlaying();
    Deal(c.fakes);
    const auto reals = Reals();
    for (int i = 0; i < c.realsShredded; ++i) EXPECT_TRUE(reals[i]->Press());
    for (FakeMoneyChanger* f : Fakes()) EXPECT_TRUE(f->Press());
    EXPECT_EQ(game->score, -c.realsShredded);
    Seconds(1.1 + 0.6);  // the collection, then the whole count-up
    EXPECT_TRUE(ui->Won()) << "shredding real notes still wins";
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(ui->rewardMoney, 200000) << "the reward does not depend on the score";
    um->SelectScene(static_cast<int>(Scenes::Gameplay));
    Seconds(1.2);
  }
}

TEST_F(FakeMoney, CountUpStepsEveryTenthOfASecond) {
  OpenPlaying();
  Deal({1, 3});
  for (FakeMoneyChanger* f : Fakes()) f->Press();
  Seconds(0.95);
  EXPECT_FALSE(ui->IsDecided());
  std::vector<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    w.Step(0.01);
    if (seen.empty() ? !Score().empty() : Score() != seen.back()) seen.push_back(Score());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "5/5"}));
}

TEST_F(FakeMoney, ShreddingHidesTheNoteAndATapAgainIsRefused) {
  OpenPlaying();
  Deal({1, 3});
  EXPECT_TRUE(Shown(ui->tutorialObject));
  FakeMoneyChanger* fake = Row(1);
  EXPECT_TRUE(fake->Press());
  EXPECT_FALSE(Shown(ui->tutorialObject)) << "the first tap ends the hint";
  EXPECT_TRUE(fake->exploded);
  EXPECT_EQ(fake->look(), -1);
  EXPECT_FALSE(fake->coll->enabled());
  EXPECT_TRUE(game->moneyExplosion->isPlaying());
  EXPECT_LT(glm::distance(game->moneyExplosion->transform().position(), fake->transform().position()), kEps);
  EXPECT_FALSE(fake->Press());
  EXPECT_EQ(game->moneyAdded, 1);
}

// A shredded fake under the lamp: the exit its collider's switch-off brings, and the lamp
// passing over again, never show it.
TEST_F(FakeMoney, AShreddedFakeNeverShowsAgain) {
  OpenPlaying();
  Deal({1, 3});
  FakeMoneyChanger* fake = Row(1);
  LampOver(fake->transform().position().x);
  ASSERT_EQ(fake->look(), 1);
  fake->Press();
  EXPECT_EQ(fake->look(), -1);
  LampOver(3.f);
  EXPECT_EQ(fake->look(), -1);
  LampOver(fake->transform().position().x);
  EXPECT_EQ(fake->look(), -1);
}

TEST_F(FakeMoney, CollectsAndEndsOnceThoughRealNotesAreTappedAfterTheLastFake) {
  OpenPlaying();
  Deal({1, 3});
  const auto reals = Reals();
  Row(1)->Press();
  Row(3)->Press();
  EXPECT_FALSE(reals[0]->Press()) << "waiting for the collection";
  Seconds(1.05);
  ASSERT_TRUE(ui->Won());
  const int64_t reward = ui->rewardMoney;
  EXPECT_FALSE(reals[1]->Press()) << "the notes in flight";
  Seconds(3);
  for (FakeMoneyChanger* r : reals) {
    EXPECT_FALSE(r->Press());
    EXPECT_FALSE(r->exploded);
  }
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->moneyAdded, 2);
  EXPECT_EQ(Score(), "5/5");
  EXPECT_EQ(ui->rewardMoney, reward);
  ui->Continue();
  Seconds(2.1);
  EXPECT_EQ(um->level, 46);
  EXPECT_EQ(um->longMoney, 1200000) << "paid once";
}

TEST_F(FakeMoney, RealNotesFlyIntoTheBoxAfterTheWin) {
  OpenPlaying();
  Deal({0, 4});
  Row(0)->Press();
  Row(2)->Press();  // a real note shredded: it stays where it was
  const eng::Vec3 shreddedAt = Row(2)->transform().position();
  Row(4)->Press();
  auto reals = Reals();  // the whole ones, in the order they are collected
  std::erase_if(reals, [](const FakeMoneyChanger* n) { return n->exploded; });
  ASSERT_EQ(reals.size(), 2u);
  const eng::Vec3 lastAt = reals.back()->transform().position();
  for (int i = 0; i < 200 && !ui->IsDecided(); ++i) Frames(1);
  // The win at the start of the collection: the last real note has not left the row yet.
  EXPECT_LT(glm::distance(reals.back()->transform().position(), lastAt), kEps);
  // Every note of the list takes its 0.25 s turn, shredded ones too.
  const auto first = std::find(game->moneyList.begin(), game->moneyList.end(), reals.front());
  Seconds(0.25 * static_cast<double>(first - game->moneyList.begin()) + 0.2);
  EXPECT_GT(reals.front()->transform().position().y, lastAt.y + 0.2f) << "the first real note rises";
  EXPECT_LT(glm::distance(reals.back()->transform().position(), lastAt), kEps)
      << "the last one waits its turn";
  Seconds(2.5);
  const eng::Vec3 box = game->GetSlotPosition();
  for (int i : {1, 3}) {
    SCOPED_TRACE(i);
    EXPECT_LT(glm::distance(Row(i)->transform().position(), box), kEps);
    EXPECT_NEAR(Row(i)->transform().eulerAngles().y, 90, 0.5f);
  }
  EXPECT_LT(glm::distance(Row(2)->transform().position(), shreddedAt), kEps);
}

TEST_F(FakeMoney, WonGameShowsTheMenuAtTwoSecondsAndContinuePaysAFifth) {
  OpenPlaying(1000000);
  for (FakeMoneyChanger* f : Fakes()) f->Press();
  Seconds(1.05);
  ASSERT_TRUE(ui->Won());
  EXPECT_FALSE(Shown(ui->endLevelMenu));
  Seconds(2);
  EXPECT_TRUE(Shown(ui->endLevelMenu));
  EXPECT_TRUE(Shown(ui->banner->gameObject()));
  EXPECT_EQ(ui->levelResultText->text, "SUCCESS!");
  EXPECT_EQ(ui->rewardAmount->text, "$200K");
  EXPECT_TRUE(Shown(ui->button3x));
  ui->Continue();
  Seconds(1.9);
  EXPECT_EQ(um->level, 45);
  Seconds(0.3);
  EXPECT_EQ(um->level, 46);
  EXPECT_EQ(StoredLevel(), 46);
  EXPECT_EQ(StoredMoney(), 1200000);
}

}  // namespace
