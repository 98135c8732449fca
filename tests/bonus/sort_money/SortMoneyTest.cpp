// Sort money on its real scene and the real bonus shell: the deal, the counts it needs, picking
// up, dropping and bouncing, the win once the drop has landed (never with a bundle in the hand),
// taps after the win, the skip and the end flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bonus/sort_money/SortManager.h"
#include "bonus/sort_money/SortMoneyStrategy.h"
#include "core/HapticsManager.h"
#include "core/StackObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilders.h"
#include "services/HapticsRecorder.h"
#include "tests/bonus/BonusFixture.h"

using namespace tt;
using tt::testing::BonusFixture;

TEST(SortMoneyCounts, BundlesMustFillEverySlotButOne) {
  struct Case {
    int kinds, slots, height;
    bool fits;
  } cases[] = {
      {3, 3, 3, true},   // the game's own: six bundles on two slots of three
      {2, 2, 2, true},   {4, 4, 4, true},  {5, 5, 5, true},
      {3, 3, 4, false},  // nine bundles for two slots of four
      {3, 4, 3, false},  // more slots than the height: outside the grid
      {2, 3, 3, false},  {1, 2, 2, false}, {0, 2, 2, false},
      {3, 1, 3, false},  {3, 3, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SortManager::CountsFit(c.kinds, c.slots, c.height), c.fits) << c.kinds << " " << c.slots << " " << c.height;
}

namespace {

constexpr int kLevel = 25;

struct SortMoney : BonusFixture {
  SortManager* game = nullptr;
  // Scene data to change before the deal (null: the scene as it is).
  std::function<void(SortManager&)> tweak;

  void SetUp() override {
    BonusFixture::SetUp();
    RegisterBonus(Scenes::SortMoney, [this](eng::World& wr) {
      if (!HapticsManager::instance) wr.Create("Haptics")->AddComponent<HapticsManager>();
      BuildSortMoneyScene(wr);
      if (tweak) tweak(*wr.Find("SortManager")->GetComponent<SortManager>());
    });
  }
  void TearDown() override {
    if (HapticsManager::instance) w.Destroy(HapticsManager::instance->gameObject());
    BonusFixture::TearDown();
  }
  void Open(int64_t money = 1000000) {
    Play(kLevel, money);
    game = SortManager::instance;
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(um->currentScene, Scenes::SortMoney);
  }
  void Start() {
    game->StartSorting();
    Frames(1);
  }
  // The board as kinds per slot from the bottom, "AB." style: A = code 0, "." nothing.
  std::string Board() const {
    std::string s;
    for (int i = 0; i < static_cast<int>(game->slots.size()); ++i) {
      if (i) s += '|';
      for (int h = 0; h < game->stackHeight; ++h) {
        const StackObject* c = game->Cell(i, h);
        s += c ? static_cast<char>('A' + c->colorCode) : '.';
      }
    }
    return s;
  }
  // Lays the dealt bundles out as `board` ("AA.|BBC|C..") and puts each where it rests.
  void Arrange(const std::string& board) {
    std::vector<std::vector<StackObject*>> byKind(3);
    for (StackObject* b : game->moneyToDistrubute) byKind[static_cast<size_t>(b->colorCode)].push_back(b);
    std::fill(game->stackObjects.begin(), game->stackObjects.end(), nullptr);
    int slot = 0, h = 0;
    for (char ch : board) {
      if (ch == '|') {
        ++slot;
        h = 0;
        continue;
      }
      if (ch != '.') {
        auto& pool = byKind[static_cast<size_t>(ch - 'A')];
        StackObject* b = pool.back();
        pool.pop_back();
        game->stackObjects[static_cast<size_t>(slot * game->stackHeight + h)] = b;
        b->transform().localPosition = Rest(slot, h);
      }
      ++h;
    }
  }
  eng::Vec3 Rest(int slot, int h) const {
    return game->slots[static_cast<size_t>(slot)]->position() + eng::Vec3(0, h * SortManager::kStep, 0);
  }
  // From a board one move from sorted, the move, landed: the game is won.
  void Win() {
    Arrange("AA.|BBC|C..");
    game->ClickSlot(1);
    game->ClickSlot(2);
    Seconds(0.6);
    ASSERT_TRUE(game->IsDecided());
  }
  int Clicks() const {
    int n = 0;
    for (const auto& c : rec.haptics->calls) n += c == "Impact(Medium)";
    return n;
  }
};

}  // namespace

TEST_F(SortMoney, TheDealFillsTwoSlotsWithTwoOfEachKindAndIsNeverSorted) {
  std::set<std::string> boards;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    eng::Random::Seed(seed);
    Open();
    SCOPED_TRACE(Board());
    ASSERT_EQ(game->moneyToDistrubute.size(), 6u);
    int perKind[3] = {};
    for (StackObject* b : game->moneyToDistrubute) ++perKind[b->colorCode];
    EXPECT_EQ(perKind[0], 2);
    EXPECT_EQ(perKind[1], 2);
    EXPECT_EQ(perKind[2], 2);
    EXPECT_EQ(game->GetTopOfStack(0), 2);
    EXPECT_EQ(game->GetTopOfStack(1), 2);
    EXPECT_EQ(game->GetTopOfStack(2), -1);
    EXPECT_FALSE(game->CheckWinSituation());
    for (int s = 0; s < 2; ++s)
      for (int h = 0; h < 3; ++h) {
        const eng::Vec3 at = game->Cell(s, h)->transform().position();
        EXPECT_NEAR(at.y, Rest(s, h).y, 1e-5f);
        EXPECT_NEAR(at.x, Rest(s, h).x, 1e-5f);
      }
    boards.insert(Board());
  }
  EXPECT_GT(boards.size(), 10u);  // shuffled, not one fixed layout
}

TEST_F(SortMoney, CountsThatDoNotFitDealNothingAndTapsAreHarmless) {
  tweak = [](SortManager& g) {
    MoneyType extra = g.moneyTypes[0];
    g.moneyTypes.push_back(extra);  // four kinds for two slots of three
  };
  Open();
  EXPECT_FALSE(game->Dealt());
  EXPECT_EQ(game->Cell(0, 0), nullptr);
  Start();
  for (int i : {0, 1, 2, 0}) game->ClickSlot(i);
  Seconds(1);
  EXPECT_FALSE(game->held);
  EXPECT_FALSE(game->IsDecided());
}

TEST_F(SortMoney, PickDropAndBounce) {
  struct Case {
    const char* name;
    const char* board;
    std::vector<int> taps;
    const char* after;
    bool held;
    int restSlot, restHeight;  // where the last moved bundle ends up (-1: nothing moved)
    const char* text;
  } cases[] = {
      {"nothing to pick up", "AB.|...|BC.", {1}, "AB.|...|BC.", false, -1, 0, "Tap money to pick up"},
      {"pick up the top", "AB.|...|BC.", {0}, "A..|...|BC.", true, -2, 0, "Tap slot to drop"},
      {"drop on an empty slot", "AB.|...|BC.", {0, 1}, "A..|B..|BC.", false, 1, 0, "Tap money to pick up"},
      {"drop on a stack", "AB.|...|BC.", {0, 2}, "A..|...|BCB", false, 2, 2, "Tap money to pick up"},
      {"back on its own slot", "AB.|...|BC.", {0, 0}, "AB.|...|BC.", false, 0, 1, "Tap money to pick up"},
      {"full slot bounces, still held", "ABC|AB.|C..", {2, 0}, "ABC|AB.|...", true, 2, 0, "Tap money to pick up"},
      {"the bounced one dropped after", "ABC|AB.|C..", {2, 0, 1}, "ABC|ABC|...", false, 1, 2, "Tap money to pick up"},
  };
  Open();
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->held = false;
    game->moneyHeld = nullptr;
    Arrange(c.board);
    StackObject* moved = nullptr;
    for (int t : c.taps) {
      if (!game->held) {
        const int top = game->GetTopOfStack(t);
        if (top >= 0) moved = game->Cell(t, top);
      }
      game->ClickSlot(t);
      Seconds(0.6);  // every move has landed
    }
    EXPECT_EQ(Board(), c.after);
    EXPECT_EQ(game->held, c.held);
    EXPECT_EQ(game->tutorialText->text, c.text);
    if (c.restSlot == -2) {  // lifted above its slot
      EXPECT_NEAR(moved->transform().position().y, game->slots[0]->position().y + SortManager::kLift, 1e-4f);
    } else if (c.restSlot >= 0) {
      const eng::Vec3 at = moved->transform().position(), rest = Rest(c.restSlot, c.restHeight);
      EXPECT_NEAR(at.x, rest.x, 1e-4f);
      EXPECT_NEAR(at.y, rest.y, 1e-4f);
    }
  }
}

TEST_F(SortMoney, TheFingerGoesToTheNextSlotAtTheFirstPickAndAwayAfter) {
  Open();
  Start();
  auto* rt = game->finger->GetComponent<eng::RectTransform>();
  const float x0 = rt->anchoredPosition.x;
  EXPECT_TRUE(Shown(game->finger));
  EXPECT_EQ(game->tutorialText->text, "Tap money to pick up");
  game->ClickSlot(1);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.x, x0 + SortManager::kFingerShift);
  EXPECT_TRUE(Shown(game->finger));
  Seconds(0.3);
  game->ClickSlot(2);
  EXPECT_FALSE(Shown(game->finger));
  EXPECT_FLOAT_EQ(rt->anchoredPosition.x, x0 + SortManager::kFingerShift);
}

TEST_F(SortMoney, TapsBeforeStartAreIgnored) {
  Open();
  const std::string before = Board();
  game->ClickSlot(0);
  game->ClickSlot(2);
  Seconds(0.6);
  EXPECT_EQ(Board(), before);
  EXPECT_FALSE(game->held);
}

TEST_F(SortMoney, TheWinComesOnceTheDropHasLandedAndOnlyOnce) {
  Open();
  Start();
  Arrange("AA.|BBC|C..");
  game->ClickSlot(1);
  Seconds(0.3);
  game->ClickSlot(2);
  Seconds(0.45);  // the drop has not landed yet
  EXPECT_FALSE(game->IsDecided());
  Seconds(0.1);
  ASSERT_TRUE(game->IsDecided());
  EXPECT_TRUE(game->Won());
  EXPECT_TRUE(Shown(game->endLevelMenu));
  EXPECT_FALSE(Shown(game->banner->gameObject()));
  EXPECT_EQ(game->rewardAmount->text, "$200K");
  // Taps after the win change nothing: no pick-up, no click, no second end.
  const int clicks = Clicks();
  const std::string board = Board();
  for (int i : {0, 2, 1}) game->ClickSlot(i);
  Seconds(0.6);
  EXPECT_EQ(Board(), board);
  EXPECT_FALSE(game->held);
  EXPECT_EQ(Clicks(), clicks);
  Seconds(1.5);
  EXPECT_TRUE(Shown(game->banner->gameObject()));
}

TEST_F(SortMoney, NoWinWhileABundleIsInTheHand) {
  Open();
  Start();
  // Picked up again before its drop lands: that drop's test never runs, and the bundle goes up
  // from where it was instead of fighting the drop.
  Arrange("AA.|BBC|C..");
  game->ClickSlot(1);
  Seconds(0.3);
  game->ClickSlot(2);  // the board is sorted once this lands
  Seconds(0.3);
  StackObject* c = game->Cell(2, 1);
  ASSERT_NE(c, nullptr);
  game->ClickSlot(2);  // the same bundle back in the hand
  const float x = c->transform().position().x;
  Seconds(0.6);
  EXPECT_FALSE(game->IsDecided());
  EXPECT_TRUE(game->held);
  EXPECT_FLOAT_EQ(c->transform().position().x, x);
  EXPECT_NEAR(c->transform().position().y, game->slots[2]->position().y + SortManager::kLift, 1e-4f);

  // Another bundle picked up while the winning drop is in the air: the cells alone look sorted,
  // but the hand is not empty.
  game->held = false;
  game->moneyHeld = nullptr;
  Arrange("AA.|BBC|C..");
  game->ClickSlot(1);
  Seconds(0.3);
  game->ClickSlot(2);
  Seconds(0.2);
  game->ClickSlot(0);  // an A in the hand
  Seconds(0.6);
  EXPECT_FALSE(game->IsDecided());
  ASSERT_TRUE(game->held);
  game->ClickSlot(0);  // put back: now it is won
  Seconds(0.6);
  EXPECT_TRUE(game->IsDecided());
}

TEST_F(SortMoney, SkipShowsAtFiveSecondsUntilTheWin) {
  Open();
  // The scene came in 0.1 s before Play returned (the fade out takes 0.5 s).
  Seconds(3.9);
  EXPECT_FALSE(Shown(game->skipLevelButton));
  Seconds(1.2);
  EXPECT_TRUE(Shown(game->skipLevelButton));
  Start();
  Win();
  EXPECT_FALSE(Shown(game->skipLevelButton));
}

TEST_F(SortMoney, ContinueStopsTheAnimationsPaysAfterTwoSecondsAndGoesOn) {
  Open();
  Start();
  Win();
  // The finger's pulse runs on until Continue stops it with every other animation.
  eng::Transform& pulse = game->finger->transform;
  const eng::Vec3 s0 = pulse.localScale;
  Frames(3);
  ASSERT_NE(pulse.localScale, s0);
  const int64_t before = StoredMoney();
  game->Continue();
  const eng::Vec3 s1 = pulse.localScale;
  Seconds(0.5);
  EXPECT_EQ(pulse.localScale, s1);
  Seconds(1.4);
  EXPECT_EQ(StoredLevel(), kLevel);
  EXPECT_EQ(um->currentScene, Scenes::SortMoney);
  Seconds(0.2);
  EXPECT_EQ(StoredLevel(), kLevel + 1);
  EXPECT_EQ(StoredMoney(), before + 200000);
}

// The bot's plan, played out by the rules, sorts every deal there is; a sorted board needs none.
TEST(SortMoneyBot, ItsPlanSortsEveryDeal) {
  std::vector<int> kinds = {0, 0, 1, 1, 2, 2};
  int deals = 0;
  do {
    SortMoneyStrategy::Board b = {{kinds[0], kinds[1], kinds[2]}, {kinds[3], kinds[4], kinds[5]}, {}};
    const auto plan = SortMoneyStrategy::Solve(b, 3);
    ASSERT_FALSE(plan.empty());
    for (auto [from, to] : plan) {
      ASSERT_FALSE(b[static_cast<size_t>(from)].empty());
      ASSERT_LT(b[static_cast<size_t>(to)].size(), 3u);
      b[static_cast<size_t>(to)].push_back(b[static_cast<size_t>(from)].back());
      b[static_cast<size_t>(from)].pop_back();
    }
    for (const auto& s : b) {
      ASSERT_EQ(s.size(), 2u);
      EXPECT_EQ(s[0], s[1]);
    }
    EXPECT_TRUE(SortMoneyStrategy::Solve(b, 3).empty());
    ++deals;
  } while (std::next_permutation(kinds.begin(), kinds.end()));
  EXPECT_EQ(deals, 90);
}
