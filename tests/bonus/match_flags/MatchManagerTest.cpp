// Match flags to currency on its real scene: the deal, drawing and taking back lines by press
// and hover, the line end under the finger, the win test, the skip and the end flow.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bonus/match_flags/MatchManager.h"
#include "bonus/match_flags/MatchStrategy.h"
#include "core/MyExtensions.h"
#include "engine/core/Random.h"
#include "engine/scene3d/LineRenderer.h"
#include "scenes/SceneBuilders.h"
#include "tests/bonus/BonusSceneFixture.h"

using namespace tt;

namespace {

struct Match : tt::testing::BonusGameFixture<MatchManager> {
  Match() : BonusGameFixture(18, "MatchFlagCurrency", 55, BuildMatchFlagCurrencyScene) {}
  // The note picture (3-5) of flag f's country.
  int NoteOf(int f) const {
    const CurrencyCatalogue& cat = game->Catalogue();
    for (int p = 3; p < 6; ++p)
      if (static_cast<int>(cat.items[static_cast<size_t>(game->NoteAt(p))].country) == game->countryList[f]) return p;
    return -1;
  }
  // The picture's map as "picture:line" pairs, and the complete lines as "TFF".
  std::string Dict() const {
    std::string s;
    for (int p = 0; p < 6; ++p)
      if (game->connectionDict[p] != MatchManager::kNone)
        s += (s.empty() ? "" : " ") + std::to_string(p) + ":" + std::to_string(game->connectionDict[p]);
    return s;
  }
  std::string Complete() const {
    std::string s;
    for (bool b : game->lineDict) s += b ? 'T' : 'F';
    return s;
  }
  bool LineShown(int i) const { return Shown(game->lines[i]->gameObject()); }
  eng::Vec2 Picture(int p) const {
    return OnScreen(w.Find(MatchStrategy::PictureName(p))->transform.position());
  }
};

}  // namespace

TEST_F(Match, DealsThreeDistinctCountriesWithAtMostOneOfTheOthersAndTheirNotes) {
  Open();
  std::set<int> othersSeen;
  for (int seed = 0; seed < 200; ++seed) {
    eng::Random::Seed(seed);
    MyExtensions::rng().Seed(seed);
    game->CreateMatches();
    SCOPED_TRACE(seed);
    ASSERT_EQ(game->countryList.size(), 3u);
    ASSERT_EQ(game->moneyList.size(), 3u);
    const std::set<int> countries(game->countryList.begin(), game->countryList.end());
    EXPECT_EQ(countries.size(), 3u);
    int others = 0;
    for (int c : game->countryList) {
      EXPECT_TRUE(c >= 0 && c < kCountryCount);
      if (c >= 4) ++others, othersSeen.insert(c);
    }
    EXPECT_LE(others, 1);
    // Every flag has exactly one note of its country on the right.
    for (int f = 0; f < 3; ++f) {
      int notes = 0;
      for (int p = 3; p < 6; ++p)
        notes += static_cast<int>(game->Catalogue().items[static_cast<size_t>(game->NoteAt(p))].country) ==
                 game->countryList[f];
      EXPECT_EQ(notes, 1);
    }
  }
  EXPECT_EQ(othersSeen.size(), 4u);  // each of Russia, India, Brazil and Japan comes up
}

TEST_F(Match, ADealNeverWaitsForANoteTheCatalogueLacks) {
  // No notes of Japan, Russia or Canada: the deal still ends, without them.
  static const CurrencyCatalogue thin = [] {
    std::string e;
    return CurrencyCatalogue::Parse(R"({"notes": [
      {"country": "USA", "valueOrder": 1}, {"country": "Europe", "valueOrder": 2}, {"country": "UK", "valueOrder": 3},
      {"country": "India", "valueOrder": 4}, {"country": "Brazil", "valueOrder": 5}]})",
                                    e);
  }();
  Open();
  game->items = &thin;
  for (int seed = 0; seed < 100; ++seed) {
    eng::Random::Seed(seed);
    game->CreateMatches();
    ASSERT_EQ(game->countryList.size(), 3u);
    for (int c : game->countryList) {
      EXPECT_NE(c, static_cast<int>(Country::Japan));
      EXPECT_NE(c, static_cast<int>(Country::Russia));
      EXPECT_NE(c, static_cast<int>(Country::Canada));
    }
    for (int a : game->moneyList) EXPECT_TRUE(a >= 0 && a < 5);
  }
}

TEST_F(Match, PressAndHoverTable) {
  // p: press on a picture, o: the pointer over one during the press, r: release away.
  struct Step {
    char what;
    int picture;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* dict;
    const char* complete;
    int lineIndex;
    bool holding;
  };
  const Case cases[] = {
      {"flag to note draws line 0, the next is the last incomplete", {{'p', 0}, {'o', 4}}, "0:0 4:0", "TFF", 2, false},
      {"a drag may start on a note", {{'p', 4}, {'o', 2}}, "2:0 4:0", "TFF", 2, false},
      {"flag over flag does nothing", {{'p', 0}, {'o', 1}}, "0:0", "FFF", 0, true},
      {"note over note does nothing", {{'p', 3}, {'o', 5}}, "3:0", "FFF", 0, true},
      {"the pressed picture itself does nothing", {{'p', 0}, {'o', 0}}, "0:0", "FFF", 0, true},
      {"pressing a flag on a line takes it back whole", {{'p', 0}, {'o', 4}, {'p', 0}}, "0:0", "FFF", 0, true},
      {"pressing its note takes it back too", {{'p', 0}, {'o', 4}, {'p', 4}}, "4:0", "FFF", 0, true},
      {"a note of another line is taken from it",
       {{'p', 0}, {'o', 4}, {'p', 1}, {'o', 4}},
       "1:2 4:2",
       "FFT",
       1,
       false},
      {"a release in empty space clears the pressed picture", {{'p', 0}, {'r', 0}}, "", "FFF", 0, false},
      {"after such a release a press starts afresh and takes back nothing",
       {{'p', 0}, {'r', 0}, {'p', 1}, {'o', 4}, {'p', 0}},
       "0:2 1:0 4:0",
       "TFF",
       2,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    for (const Step& s : c.steps) {
      if (s.what == 'p') {
        game->ClickedObject(s.picture);
      } else if (s.what == 'o') {
        game->AttachToPoint(s.picture);
      } else {
        Down({20, 900});  // a press and lift on the empty counter
        Up({20, 900});
      }
    }
    EXPECT_EQ(Dict(), c.dict);
    EXPECT_EQ(Complete(), c.complete);
    EXPECT_EQ(game->lineIndex, c.lineIndex);
    EXPECT_EQ(game->holdStarted, c.holding);
    EXPECT_FALSE(game->IsDecided());
  }
}

TEST_F(Match, TheLineEndStaysUnderTheFingerAndADragOntoTheNoteAttachesIt) {
  Open();
  const int note = NoteOf(0);
  const eng::Vec2 from = Picture(0), to = Picture(note);
  Down(from);
  ASSERT_TRUE(game->holdStarted);
  EXPECT_TRUE(game->isStarted);
  EXPECT_TRUE(LineShown(0));
  for (float t : {0.35f, 0.45f, 0.6f}) {
    const eng::Vec2 at = from + (to - from) * t;  // over the gap between the columns
    MoveTo(at);
    ASSERT_TRUE(game->holdStarted) << t;
    const eng::Vec2 end = OnScreen(game->lines[0]->positions[1]);
    EXPECT_NEAR(end.x, at.x, 0.5f) << t;
    EXPECT_NEAR(end.y, at.y, 0.5f) << t;
  }
  MoveTo(to);
  EXPECT_FALSE(game->holdStarted);
  Up(to);
  EXPECT_EQ(game->connectionDict[0], 0);
  EXPECT_EQ(game->connectionDict[note], 0);
  EXPECT_TRUE(game->lineDict[0]);
  EXPECT_TRUE(LineShown(0));
  EXPECT_EQ(game->lines[0]->positions[1], game->attachmentPoints[note]);
}

TEST_F(Match, AllPairsRightWinOnceAndOneWrongPairWaitsForARedraw) {
  Open();
  const int right[3] = {NoteOf(0), NoteOf(1), NoteOf(2)};
  // Flags 0 and 1 swap their notes: three lines, two wrong.
  game->ClickedObject(0), game->AttachToPoint(right[1]);
  game->ClickedObject(1), game->AttachToPoint(right[0]);
  game->ClickedObject(2), game->AttachToPoint(right[2]);
  EXPECT_EQ(Complete(), "TTT");
  EXPECT_FALSE(game->IsDecided());
  EXPECT_TRUE(LineShown(0) && LineShown(1) && LineShown(2));
  // Redraw: flag 0 onto its note takes that note from flag 1's line; then flag 1 onto its own.
  game->ClickedObject(0), game->AttachToPoint(right[0]);
  EXPECT_FALSE(game->IsDecided());
  game->ClickedObject(1), game->AttachToPoint(right[1]);
  ASSERT_TRUE(game->IsDecided());
  EXPECT_TRUE(game->Won());
  EXPECT_TRUE(game->isGameOver);
  EXPECT_FALSE(game->EndLevel(true));  // once
  // Presses after the win change nothing.
  const std::string dict = Dict();
  game->ClickedObject(0);
  game->AttachToPoint(right[1]);
  EXPECT_EQ(Dict(), dict);
  EXPECT_FALSE(game->holdStarted);
}

TEST_F(Match, SkipShowsFromFiveSecondsUntilTheWin) {
  Open();
  EXPECT_TRUE(Shown(game->tutorialObject));
  EXPECT_FALSE(Shown(game->finger));
  Seconds(3.7);  // the scene opened less than 1.2 s before Open returned
  EXPECT_FALSE(Shown(game->skipLevelButton));
  Seconds(1.35);
  EXPECT_TRUE(Shown(game->skipLevelButton));
  for (int f = 0; f < 3; ++f) game->ClickedObject(f), game->AttachToPoint(NoteOf(f));
  ASSERT_TRUE(game->Won());
  EXPECT_FALSE(Shown(game->skipLevelButton));
  EXPECT_FALSE(Shown(game->tutorialObject));
}

TEST_F(Match, WonGameShowsTheMenuThenItsBannerAndContinuePaysAFifthAfterTwoSeconds) {
  Open(1000000);
  for (int f = 0; f < 3; ++f) game->ClickedObject(f), game->AttachToPoint(NoteOf(f));
  ASSERT_TRUE(game->Won());
  EXPECT_TRUE(Shown(game->endLevelMenu));
  EXPECT_FALSE(Shown(game->banner->gameObject()));
  EXPECT_EQ(game->levelResultText->text, "Success!");
  EXPECT_EQ(game->rewardAmount->text, "$200K");
  Seconds(2.1);
  EXPECT_TRUE(Shown(game->banner->gameObject()));
  game->Continue();
  Seconds(1.9);
  EXPECT_EQ(um->level, 55);
  Seconds(0.2);
  EXPECT_EQ(um->level, 56);
  EXPECT_EQ(um->longMoney, 1200000);
}
