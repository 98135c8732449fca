#pragma once
// What the core asks of the wealth side while a scene has one: the bitcoin mining clock and the
// flying-bills effect. Each registers itself while it lives, so the core never reaches into
// wealth/.

namespace tt {

class MiningClock {
 public:
  virtual ~MiningClock() = default;
  // Bitcoin mined since the clock's start, capped by its collection time.
  virtual double GetBitcoinEarned() = 0;
  // Restarts the count from now (after every collection).
  virtual void SetTimeToNow() = 0;
  static MiningClock* current;
};

class MoneyEffect {
 public:
  virtual ~MoneyEffect() = default;
  // Plays the flying bills once.
  virtual void CollectMoney() = 0;
};

}  // namespace tt
