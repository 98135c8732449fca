// The autoplay bot plays every kind of trade level through the player's own input, up to the
// level's decision, and the app then quits cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/prefs/PrefStore.h"
#include "tests/app/ProcessUtil.h"

namespace tt::test {

TEST(Autoplay, PlaysEveryPhaseKindToItsDecision) {
  // 1-2 plain trade, 3 and 7 tax, 4, 6 and 8 bid then trade, 5 and 9 exchange.
  for (int level = 1; level <= 9; ++level) {
    SCOPED_TRACE(level);
    const std::string dir = FreshDir("autoplay" + std::to_string(level));
    const RunResult r = RunGame("--headless --data-dir " + dir +
                                " --pref-int firstrun=1 --pref-int level=" + std::to_string(level) +
                                " --pref-str longmoney=1000 --autoplay 1 --seconds 120");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::regex line("AUTOPLAY level=" + std::to_string(level) + " result=(won|lost)");
    EXPECT_TRUE(std::regex_search(r.output, line)) << r.output;
  }
}

// From a fresh start the sixth day is pay day: the week closes, the bot spends the weekend at
// home and comes back to play day 1 of the next week.
TEST(Autoplay, PlaysThroughTheWeekendAtHome) {
  const std::string dir = FreshDir("autoplay-week");
  const RunResult r = RunGame("--headless --data-dir " + dir + " --autoplay 6 --seconds 400");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const size_t weekend = r.output.find("AUTOPLAY weekend=1"), sixth = r.output.find("AUTOPLAY level=6 ");
  ASSERT_NE(weekend, std::string::npos) << r.output;
  ASSERT_NE(sixth, std::string::npos) << r.output;
  EXPECT_LT(r.output.find("AUTOPLAY level=5 "), weekend);
  EXPECT_LT(weekend, sixth);
}

// From a fresh start through Day 20: one line per level, the built bonus games played to a
// decision (untangle cannot be lost), and the run ends by itself.
TEST(Autoplay, PlaysFromAFreshStartPastTheFirstBonusGames) {
  const std::string dir = FreshDir("autoplay-20");
  const RunResult r = RunGame("--headless --data-dir " + dir + " --seed 5 --autoplay 20 --seconds 1200");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  for (int level = 1; level <= 20; ++level)
    EXPECT_NE(r.output.find("AUTOPLAY level=" + std::to_string(level) + " "), std::string::npos) << level << "\n"
                                                                                                   << r.output;
  EXPECT_TRUE(std::regex_search(r.output, std::regex("AUTOPLAY level=10 result=(won|lost) bonus=UploadVirus reward=\\$")))
      << r.output;
  EXPECT_TRUE(std::regex_search(r.output, std::regex("AUTOPLAY level=15 result=(won|lost) bonus=InfoTheft reward=\\$")))
      << r.output;
  EXPECT_TRUE(std::regex_search(r.output, std::regex("AUTOPLAY level=20 result=won bonus=UntangleGraph reward=\\$")))
      << r.output;
}

// Sixty days from a fresh start: every one of the ten bonus games comes up and is played to a
// decision by the bot, and the run ends by itself. (Release builds only: under the sanitizers
// the run takes many minutes, and the shorter runs above cover the same code.)
TEST(Autoplay, SixtyDaysPlayEveryBonusGame) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "too slow under the sanitizers";
#endif
  const std::string dir = FreshDir("autoplay-60");
  const RunResult r = RunGame("--headless --data-dir " + dir + " --seed 1 --autoplay 60 --seconds 1800");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const char* games[] = {"UploadVirus", "InfoTheft", "UntangleGraph", "SortMoney", "GraphRace",
                         "RotateGraph", "SafeCrack", "FakeMoney", "HighestValueCurrency", "MatchFlagCurrency"};
  for (int k = 0; k < 10; ++k) {
    const int level = 10 + 5 * k;
    EXPECT_TRUE(std::regex_search(r.output, std::regex("AUTOPLAY level=" + std::to_string(level) +
                                                       " result=(won|lost) bonus=" + games[k] + " reward=\\$")))
        << level << "\n"
        << r.output;
  }
  EXPECT_EQ(r.output.find("result=skipped"), std::string::npos) << r.output;
}

// One seed drives every random draw: two runs with it play the same levels to the same money
// and report the same events (their wall-clock times aside).
TEST(Autoplay, OneSeedPlaysTheSameGameTwice) {
  auto run = [](const std::string& name) {
    const std::string dir = FreshDir(name);
    const RunResult r = RunGame("--headless --data-dir " + dir + " --seed 7 --autoplay 16 --seconds 900");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::string lines;
    std::istringstream out(r.output);
    for (std::string l; std::getline(out, l);)
      if (l.rfind("AUTOPLAY", 0) == 0) lines += l + "\n";
    std::ifstream events(dir + "/analytics.jsonl");
    for (std::string l; std::getline(events, l);)
      lines += std::regex_replace(l, std::regex("\"time\":[0-9.]+,"), "") + "\n";
    return lines;
  };
  const std::string first = run("seed-a"), second = run("seed-b");
  EXPECT_NE(first.find("AUTOPLAY level=16"), std::string::npos) << first;  // the bonus games included
  EXPECT_EQ(first, second);
}

// With money to spare at the weekend the bot buys the cheapest thing it does not own, through
// the store menu and the shop's own buttons, and the purchase is in the save.
TEST(Autoplay, BuysTheCheapestAffordableItemAtTheWeekend) {
  const std::string dir = FreshDir("autoplay-shop");
  const RunResult r = RunGame("--headless --data-dir " + dir +
                              " --pref-int firstrun=1 --pref-int level=5 --pref-int weekday=5"
                              " --pref-str longmoney=50000 --pref-str car=0000000000 --autoplay 2 --seconds 200");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const size_t buy = r.output.find("AUTOPLAY buy car Car_Hatchback $3000");
  ASSERT_NE(buy, std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("AUTOPLAY buy", buy + 1), std::string::npos) << r.output;  // once a weekend
  EXPECT_LT(r.output.find("AUTOPLAY weekend=1"), buy);
  EXPECT_EQ(r.output.find("AUTOPLAY weekend=2"), std::string::npos) << r.output;  // the way back is no new weekend
  EXPECT_LT(buy, r.output.find("AUTOPLAY level=6 "));
  eng::PrefStore save;
  ASSERT_TRUE(save.Open(dir));
  EXPECT_EQ(save.GetString("car", ""), "1000000000");
  EXPECT_EQ(save.GetInt("carselected", -1), 0);
}

TEST(Autoplay, RefusesABadLevelCount) {
  for (const char* count : {"many", "5abc", "3.9", "' 2'", "+2", "0", "-1", "''"}) {
    SCOPED_TRACE(count);
    const RunResult r = RunGame(std::string("--headless --autoplay ") + count);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("--autoplay"), std::string::npos) << r.output;
  }
}

}  // namespace tt::test
