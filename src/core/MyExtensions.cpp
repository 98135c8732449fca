#include "core/MyExtensions.h"

#include "engine/core/Random.h"

namespace tt {

int MyExtensions::Rng::Below(int n) {
  ++draws_;
  // Rejection keeps every value equally likely: drop the top sliver that a plain modulo
  // would fold onto the low values.
  const uint64_t span = static_cast<uint64_t>(n);
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = engine_();
  while (r >= limit);
  return static_cast<int>(r % span);
}

MyExtensions::Rng& MyExtensions::rng() {
  // Seeded from the engine's one generator, so --seed makes the shuffles repeat too.
  static Rng generator(eng::Random::NextU64());
  return generator;
}

}  // namespace tt
