// The autoplay bot plays every kind of trade level through the player's own input, up to the
// level's decision, and the app then quits cleanly.
#include <gtest/gtest.h>

#include <regex>
#include <string>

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

TEST(Autoplay, RefusesABadLevelCount) {
  const RunResult r = RunGame("--headless --autoplay many");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("--autoplay"), std::string::npos) << r.output;
}

}  // namespace tt::test
