#pragma once
// One seedable generator for the whole engine. Range rules: whole numbers include the lower
// and exclude the upper end (an empty range gives the lower end); real numbers include both.
#include <cstdint>

namespace eng::Random {

void Seed(uint64_t seed);
uint64_t NextU64();
// [lo, hi); returns lo when hi <= lo.
int Range(int lo, int hi);
int64_t Range64(int64_t lo, int64_t hi);
// [lo, hi], both ends reachable; the ends may come in either order.
float Range(float lo, float hi);
// [0, 1]
float value();

}  // namespace eng::Random
