#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>

#include "core/Epoch.h"

using tt::Epoch;

namespace {

int64_t g_fakeNow = 0;
int64_t FakeClock() { return g_fakeNow; }

class EpochTest : public ::testing::Test {
 protected:
  void SetUp() override { Epoch::SetClock(&FakeClock); }
  // A null clock brings back the system time, which the plain test of Current depends on.
  void TearDown() override { Epoch::SetClock(nullptr); }
};

}  // namespace

TEST(Epoch, CurrentIsTheSystemsUnixSeconds) {
  using namespace std::chrono;
  // Bracketing the call with two readings allows for a second ticking over in the middle of the
  // test.
  const int64_t before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  const int now = Epoch::Current();
  const int64_t after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

// SecondsElapsed is the distance either way; SecondsSince counts only time that has passed, so a
// saved time ahead of the clock (set back, or a save from the future) is no time away.
TEST_F(EpochTest, SecondsElapsedIsNeverNegative) {
  struct Case {
    int64_t now;
    int t1;
    int elapsed, since;
  } cases[] = {
      {1000, 400, 600, 600},
      {1000, 1500, 500, 0},  // the device clock was set back past the saved time
      {1000, 1000, 0, 0},
      {0, INT_MAX, INT_MAX, 0},
      {int64_t{INT_MAX} + 100, INT_MAX - 10, 110, 110},  // after 2038: computed in 64 bits, not wrapped
      {int64_t{INT_MAX} * 4, 0, INT_MAX, INT_MAX},        // clamped, not wrapped
  };
  for (const Case& c : cases) {
    g_fakeNow = c.now;
    EXPECT_EQ(Epoch::SecondsElapsed(c.t1), c.elapsed) << "now " << c.now << ", t1 " << c.t1;
    EXPECT_EQ(Epoch::SecondsSince(c.t1), c.since) << "now " << c.now << ", t1 " << c.t1;
  }
}

TEST_F(EpochTest, CurrentClampsPast2038) {
  g_fakeNow = int64_t{INT_MAX} + 5;
  EXPECT_EQ(Epoch::Current(), INT_MAX);
  g_fakeNow = 1700000000;
  EXPECT_EQ(Epoch::Current(), 1700000000);
}

// The order of the two times does not matter. INT_MIN to INT_MAX spans 4294967295 seconds, which
// does not fit an int and is clamped to INT_MAX.
TEST(Epoch, SecondsBetweenTwoTimes) {
  struct Case {
    int t1, t2, expected;
  } cases[] = {
      {5, 9, 4},     {9, 5, 4}, {7, 7, 0}, {INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MIN, INT_MAX},
      {-10, 10, 20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Epoch::SecondsElapsed(c.t1, c.t2), c.expected) << c.t1 << ", " << c.t2;
}
