// Highest-value currency on its real scene: the best of three, three picks deciding the game,
// the marks, the pause between picks, and the end flows with a tenth of the money.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bonus/best_currency/BestCurrencyManager.h"
#include "bonus/best_currency/BestCurrencyStrategy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilders.h"
#include "tests/bonus/BonusSceneFixture.h"

using namespace tt;
using Mark = BestCurrencyManager::Mark;

// Best needs no scene: it takes three ranks and returns a position. A later rank replaces the
// leader only if strictly greater, so {2, 3, 3} gives 1, because note 1 beats 2 and note 2 merely
// equals it.
TEST(BestCurrency, TheBestOfThreeIsTheFirstStrictlyGreater) {
  struct Case {
    std::array<double, 3> values;
    int best;
  };
  const Case cases[] = {
      {{1, 2, 3}, 2}, {{3, 2, 1}, 0}, {{1, 3, 2}, 1},  // each place can hold the best
      {{2, 3, 3}, 1}, {{4, 4, 1}, 0}, {{5, 5, 5}, 0},  // on equal ranks the earlier note
      {{0, 0, 0}, 0}, {{-1, -3, -2}, 0},               // nothing above note 0: note 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(BestCurrencyManager::Best(c.values), c.best) << c.values[0] << " " << c.values[1] << " " << c.values[2];
}

namespace {

// Open() from the base fixture plays level 50, so a finished game is recognised below by the level
// turning 51.
struct Best : tt::testing::BonusGameFixture<BestCurrencyManager> {
  Best() : BonusGameFixture(19, "HighestValueCurrency", 50, BuildHighestValueCurrencyScene) {}
  // ShownNote gives an index into the catalogue, whose valueOrder is the rank compared. The answer
  // holds only for the notes on screen now, so ask again after each change of notes.
  int BestShown() const {
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i) v[i] = game->Catalogue().items[static_cast<size_t>(game->ShownNote(i))].valueOrder;
    return BestCurrencyManager::Best(v);
  }
  // A pick by a tap on the note's card: the best one, or one that is not.
  void Pick(bool right) {
    const int best = BestShown();
    // The step wraps round, so a best of 2 gives 0, and the result can never be the best note
    // itself.
    const int i = right ? best : (best + 1) % 3;
    // The card's world position is projected to pixels and fed in as a touch, one frame for the
    // press and one for the release. This covers the whole input path, which the direct Selection
    // calls in the later tests skip.
    const eng::Vec2 px = OnScreen(w.Find(BestCurrencyStrategy::NoteName(i))->transform.position());
    Down(px);
    Up(px);
  }
};

}  // namespace

TEST_F(Best, ThreePicksDecideTheGameTwoRightWin) {
  struct Case {
    const char* picks;
    bool won;
  };
  const Case cases[] = {{"RRR", true},  {"RRW", true},  {"RWR", true},  {"WRR", true},
                        {"RWW", false}, {"WRW", false}, {"WWR", false}, {"WWW", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picks);
    Open();
    game->StartSorting();
    Frames(1);
    for (int k = 0; k < 3; ++k) {
      // RRR and WWW are settled after two picks, yet the game must still ask for the third.
      ASSERT_FALSE(game->IsDecided()) << "decided before the third pick";
      Pick(c.picks[k] == 'R');
      ASSERT_EQ(game->selectionCount, k + 1);
      // Progress marks are indexed by the order of the picks, not by the position of the note
      // tapped.
      EXPECT_EQ(game->progressFills[k]->color, c.picks[k] == 'R' ? BestCurrencyManager::kRight : BestCurrencyManager::kWrong);
      EXPECT_EQ(game->progressGlyphs[k]->text, c.picks[k] == 'R' ? "\u2714" : "\u2718");
      // Outlasts the one-second pause; a pick made sooner would be dropped and selectionCount
      // would fall behind.
      Seconds(1.1);
    }
    ASSERT_TRUE(game->IsDecided());
    EXPECT_EQ(game->Won(), c.won);
    EXPECT_EQ(game->levelResultText->text, c.won ? "Success!" : "FAILED!");
    EXPECT_TRUE(Shown(game->endLevelMenu));  // at once, either way
    EXPECT_TRUE(Shown(game->banner->gameObject()));
    EXPECT_EQ(Shown(game->button3x), c.won);
  }
}

TEST_F(Best, AWrongPickMarksTheTapAndTheBestAndTheNextNotesComeAfterASecond) {
  Open();
  game->StartSorting();
  Frames(1);
  // The three positions are always distinct: a best of 2 makes wrong 0 and other 1.
  const int best = BestShown(), wrong = (best + 1) % 3, other = (best + 2) % 3;
  const int shownBefore = game->ShownNote(0);
  game->Selection(wrong);
  EXPECT_EQ(game->marks[wrong], Mark::Wrong);
  EXPECT_EQ(game->marks[best], Mark::Right);
  EXPECT_EQ(game->marks[other], Mark::None);
  EXPECT_TRUE(Shown(game->wrongMarks[wrong]) && Shown(game->rightMarks[best]));
  EXPECT_FALSE(Shown(game->rightMarks[wrong]) || Shown(game->wrongMarks[best]) || Shown(game->rightMarks[other]));
  // Taps during the pause count for nothing.
  Seconds(0.9);
  // A right pick on purpose: if the pause let it through, successCount would become 1.
  game->Selection(best);
  EXPECT_EQ(game->selectionCount, 1);
  EXPECT_EQ(game->successCount, 0);
  EXPECT_EQ(game->ShownNote(0), shownBefore);
  // Now 1.1 s after the pick, just past the pause.
  Seconds(0.2);
  EXPECT_FALSE(game->waiting);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game->marks[i], Mark::None);
  std::set<int> shown = {game->ShownNote(0), game->ShownNote(1), game->ShownNote(2)};
  EXPECT_EQ(shown.size(), 3u);  // three different notes
  // The notes have changed, so the old best position no longer applies.
  game->Selection(BestShown());
  EXPECT_EQ(game->successCount, 1);
}

TEST_F(Best, TapsBeforeTheStartAndAfterTheEndAreIgnored) {
  Open();
  EXPECT_TRUE(Shown(game->startMenu));
  game->Selection(BestShown());
  EXPECT_EQ(game->selectionCount, 0);
  game->StartSorting();
  Frames(1);
  EXPECT_TRUE(Shown(game->tutorialObject));
  EXPECT_TRUE(Shown(game->finger));
  for (int k = 0; k < 3; ++k) game->Selection(BestShown()), Seconds(1.1);
  EXPECT_FALSE(Shown(game->finger));  // gone since the first pick
  ASSERT_TRUE(game->Won());
  game->Selection(0);
  EXPECT_EQ(game->selectionCount, 3);
}

TEST_F(Best, RewardIsATenthUpToTheCapAndContinueLeavesAfterTheDelay) {
  struct Case {
    int64_t money;
    bool won;
    const char* shown;
    int64_t after;
    double leaveAfter;
  };
  // The reward is cut to whole dollars: a tenth of 999 is 99.9, paid as 99, which makes 1098. A
  // lost game pays nothing and leaves sooner.
  const Case cases[] = {
      {1000000, true, "$100K", 1100000, 1.5},
      {5000000, true, "$250K", 5250000, 1.5},  // a tenth would be 500K: the cap
      {999, true, "$99", 1098, 1.5},
      {1000000, false, "$0", 1000000, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    // Opening sets level and money again, so a row does not inherit the level 51 and the payout of
    // the row before.
    Open(c.money);
    game->StartSorting();
    Frames(1);
    for (int k = 0; k < 3; ++k) Pick(c.won), Seconds(1.1);
    ASSERT_EQ(game->Won(), c.won);
    EXPECT_EQ(game->rewardAmount->text, c.shown);
    game->Continue();
    // Brackets the delay from both sides: after a win the level is still 50 at 1.4 s and 51 at 1.6
    // s.
    Seconds(c.leaveAfter - 0.1);
    EXPECT_EQ(um->level, 50);
    Seconds(0.2);
    EXPECT_EQ(um->level, 51);
    EXPECT_EQ(um->longMoney, c.after);
  }
}
