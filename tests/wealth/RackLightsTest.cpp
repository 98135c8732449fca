/*
 * Samples six lights by index and time, keeping each on/off sequence to check its statistics and
 * compare it with light 0's.
 */
#include <gtest/gtest.h>

#include "wealth/mining/RackLights.h"

using tt::RackLights;

// Each light flickers like a busy machine's: mostly lit, several changes a second, and no two
// in step.
TEST(RackLights, EachLightFlickersAtItsOwnPace) {
  constexpr int kHz = 200, kSeconds = 20;
  std::vector<std::vector<bool>> seen(6);
  for (size_t i = 0; i < seen.size(); ++i) {
    int lit = 0, changes = 0;
    for (int k = 0; k < kHz * kSeconds; ++k) {
      const bool on = RackLights::Lit(i, float(k) / kHz);
      lit += on;
      // The k > 0 test keeps back() off an empty vector; the push must follow this comparison.
      if (k > 0 && on != seen[i].back()) ++changes;
      seen[i].push_back(on);
    }
    SCOPED_TRACE(i);
    // Of 4000 samples, 2401 to 3599 must be lit, with 41 to 199 changes over the 20 seconds.
    EXPECT_GT(lit, kHz * kSeconds * 6 / 10);
    EXPECT_LT(lit, kHz * kSeconds * 9 / 10);
    EXPECT_GT(changes, 2 * kSeconds);
    EXPECT_LT(changes, 10 * kSeconds);
  }
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[0]) << "light " << i << " in step with 0";
  EXPECT_TRUE(RackLights::Lit(0, -1.f) == RackLights::Lit(0, 0.f)) << "a time before the start is the start";
}
