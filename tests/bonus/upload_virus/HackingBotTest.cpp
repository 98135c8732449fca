// The autoplay bot plays Upload virus with taps like a player's, wins it, is paid and goes on; the game's
// result is reported for its own level only.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/ProcessUtil.h"

namespace tt::test {

TEST(HackingBot, WinsUploadVirusAndTheNextBonusLevelReportsItself) {
  const std::string dir = FreshDir("autoplay-virus");
  const RunResult r = RunGame("--headless --data-dir " + dir +
                              " --pref-int firstrun=1 --pref-int level=10 --pref-int weekday=4"
                              " --pref-str longmoney=1000000 --seed 1 --autoplay 8 --seconds 900");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // A fifth of $1,000,000, or three times that when the bot watches the video for it.
  EXPECT_TRUE(std::regex_search(
      r.output, std::regex("AUTOPLAY level=10 result=won bonus=UploadVirus "
                           "(reward=\\$200000 money=\\$1200000|reward=\\$600000 money=\\$1600000)")))
      << r.output;
  // Paid and waiting to leave, the game is not taken for the next bonus level's result.
  const std::regex virus("bonus=UploadVirus");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(r.output.begin(), r.output.end(), virus), std::sregex_iterator()), 1)
      << r.output;
  // (A lost trade level is played again, so day 15 may lie past the levels played.)
  if (r.output.find("AUTOPLAY level=15 ") != std::string::npos) {
    EXPECT_TRUE(std::regex_search(r.output, std::regex("AUTOPLAY level=15 result=\\w+ bonus=InfoTheft")))
        << r.output;
  }
}

}  // namespace tt::test
