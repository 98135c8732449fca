#pragma once
// Wall-clock time in whole Unix seconds, for time away from the app and for timers.
// The results are ints, as the save data stores them; the sums are done in 64 bits and
// clamped to the int range, so the clock past 2038 reads INT_MAX instead of wrapping negative.
#include <cstdint>

namespace tt {

class Epoch {
 public:
  // Whole seconds since 1970-01-01 00:00:00 UTC, the fraction cut off toward zero.
  static int Current();
  // |Current() - t1|: never negative, also when the device clock was set back.
  static int SecondsElapsed(int t1);
  // |t1 - t2|.
  static int SecondsElapsed(int t1, int t2);
  // Current() - t1, or 0 when t1 lies ahead of the clock (a clock set back, a save from the
  // future): time away that can be trusted to have passed.
  static int SecondsSince(int t1);

  // A replacement clock in 64-bit Unix seconds (tests); null restores the system clock.
  using Clock = int64_t (*)();
  static void SetClock(Clock clock);
};

}  // namespace tt
