#include "engine/core/Random.h"

namespace eng::Random {
namespace {
// xoshiro256** seeded through splitmix64: fast, good quality, same sequence on every platform.
uint64_t s[4];
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
struct Init {
  Init() { Seed(0x5EEDull); }
} init;
}  // namespace

void Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& w : s) w = SplitMix(x);
}

uint64_t NextU64() {
  const uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int64_t Range64(int64_t lo, int64_t hi) {
  if (hi <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = NextU64();
  while (r >= limit);
  return static_cast<int64_t>(static_cast<uint64_t>(lo) + r % span);
}

int Range(int lo, int hi) { return static_cast<int>(Range64(lo, hi)); }

float value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come up.
  return static_cast<float>(NextU64() >> 40) / 16777215.0f;
}

float Range(float lo, float hi) { return lo + (hi - lo) * value(); }

}  // namespace eng::Random
