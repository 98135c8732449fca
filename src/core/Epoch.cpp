/*
 * Takes the time from one replaceable source and narrows each result to int only after the 64-bit
 * arithmetic.
 */
#include "core/Epoch.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>

namespace tt {
namespace {

Epoch::Clock g_clock = nullptr;

int64_t NowSeconds() {
  if (g_clock) return g_clock();
  using namespace std::chrono;
  // duration_cast truncates toward zero, as the seconds must.
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int Clamp(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

int Epoch::Current() { return Clamp(NowSeconds()); }

int Epoch::SecondsElapsed(int t1) { return Clamp(std::llabs(NowSeconds() - t1)); }

// With the clock at 40 and t1 at 100 this gives 0, where SecondsElapsed gives 60.
int Epoch::SecondsSince(int t1) { return Clamp(std::max<int64_t>(0, NowSeconds() - t1)); }

// Widening t1 first keeps INT_MAX - (-1) from overflowing; the result then clamps to INT_MAX.
int Epoch::SecondsElapsed(int t1, int t2) { return Clamp(std::llabs(int64_t{t1} - t2)); }

void Epoch::SetClock(Clock clock) { g_clock = clock; }

}  // namespace tt
