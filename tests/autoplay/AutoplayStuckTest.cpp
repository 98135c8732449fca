// The bot gives up, once and loudly, when no level has been completed for two minutes of game
// time; any completed level starts the two minutes afresh.
#include <gtest/gtest.h>

#include "tests/wealth/WealthFixture.h"
#include "autoplay/AutoplayBot.h"

using namespace tt;

namespace {
struct Stuck : tt::testing::WealthFixture {
  AutoplayBot* bot = nullptr;
  int failures = 0;
  void SetUp() override {
    WealthFixture::SetUp();
    eng::GameObject* g = w.Create("AutoplayBot");
    w.DontDestroyOnLoad(g);
    bot = g->AddComponent<AutoplayBot>();
    bot->levels = 5;
    bot->fail = [this] { ++failures; };
  }
};
}  // namespace

// The desk of this fixture has no trade level: PLAY does nothing, so nothing ever progresses.
TEST_F(Stuck, FailsOnceAfterTwoMinutesWithoutALevelCompleted) {
  Seconds(100);
  um->IncreaseLevel();  // progress: the two minutes start again
  Seconds(110);
  EXPECT_EQ(failures, 0);
  Seconds(15);
  EXPECT_EQ(failures, 1);
  Seconds(60);
  EXPECT_EQ(failures, 1);  // said once
}
