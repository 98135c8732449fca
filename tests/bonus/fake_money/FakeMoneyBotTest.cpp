// The autoplay bot plays fake money like a player: it taps a note only once the lamp shows its
// mark, so it shreds the fakes and no real note, wins, is paid and goes on.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/ProcessUtil.h"

namespace tt::test {

TEST(FakeMoneyBot, ShredsOnlyTheMarkedNotesAndWins) {
  for (int seed : {1, 2}) {
    SCOPED_TRACE(seed);
    const std::string dir = FreshDir("autoplay-fake-" + std::to_string(seed));
    const RunResult r = RunGame("--headless --data-dir " + dir +
                                " --pref-int firstrun=1 --pref-int level=45 --pref-int weekday=4"
                                " --pref-str longmoney=1000000 --seed " +
                                std::to_string(seed) + " --autoplay 1 --seconds 300");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::regex_search(
        r.output, std::regex("AUTOPLAY level=45 result=won bonus=FakeMoney "
                             "(reward=\\$200000 money=\\$1200000|reward=\\$600000 money=\\$1600000)")))
        << r.output;
    // Each shred logs the score: a real note would take it below zero.
    EXPECT_NE(r.output.find("score0"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("score-"), std::string::npos) << r.output;
  }
}

}  // namespace tt::test
