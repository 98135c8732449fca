#pragma once
// An in-place random shuffle of any indexable list (size() and operator[]), used by the
// mini-games. Every shuffle of the process draws from one generator, seeded from the clock
// when first used; tests seed it and count its draws.
#include <cstdint>
#include <random>
#include <utility>

namespace tt {

class MyExtensions {
 public:
  // The shared generator.
  class Rng {
   public:
    explicit Rng(uint64_t seed) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // A whole number in [0, n), every value equally likely; n >= 1.
    int Below(int n);
    // Numbers drawn since the process started (or since ResetDraws).
    uint64_t draws() const { return draws_; }
    void ResetDraws() { draws_ = 0; }

   private:
    std::mt19937_64 engine_;
    uint64_t draws_ = 0;
  };

  static Rng& rng();

  // Fisher-Yates: i = count; while i > 1, draw j in [0, i), step i down by one and swap the
  // items at j and i. Lists of 0 or 1 items are left alone and cost no draw.
  template <class List>
  static void Shuffle(List& list) {
    using std::swap;
    auto i = static_cast<int>(list.size());
    while (i > 1) {
      const int j = rng().Below(i);
      --i;
      swap(list[j], list[i]);
    }
  }
};

}  // namespace tt
