#pragma once
// What the core asks of the wealth side: the bitcoin mining clock and screen, the flying-bills effect, the
// wealth dashboard and the gift window. The wealth side hands them over while they live, so the
// core never reaches into wealth/.
#include <cstdint>

#include "engine/core/Prefab.h"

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

// The mining screen while it is open.
class MiningScreen {
 public:
  virtual ~MiningScreen() = default;
  // A BtcPriceIncrease video was watched: the selling price goes up one percent.
  virtual void RewardedSuccess() = 0;
  static MiningScreen* current;
};

class MoneyEffect {
 public:
  virtual ~MoneyEffect() = default;
  // Plays the flying bills once.
  virtual void CollectMoney() = 0;
};

// Net worth, weekly income and the affordability marks, computed from the ownership strings.
class Dashboard {
 public:
  virtual ~Dashboard() = default;
  // Recompute and show (after every rentable or jewellery purchase).
  virtual void UpdateValues() = 0;
  // The stats panel's open animation (the panel has just been shown).
  virtual void Activate() = 0;
  // Sets the three marks of the start menu.
  virtual void CheckAvailableUpgrades() = 0;
  // Some unowned item of dashboard list `index` costs no more than the player's money.
  virtual bool CheckAvailableUpgradeByType(int index) = 0;
  // The first unowned car / boat, now marked owned; empty when all are owned.
  virtual eng::Prefab GetCarGift() = 0;
  virtual eng::Prefab GetBoatGift() = 0;
  virtual int64_t GetWeeklyProfitAmount() const = 0;
};

// The window that opens after a win: the gift bar and its wheel.
class GiftWindow {
 public:
  virtual ~GiftWindow() = default;
  // A Booster video was watched: +30 percent.
  virtual void IncreaseAfterAd() = 0;
  // An UnlockGift video was watched: spin.
  virtual void UnlockGiftAfterAd() = 0;
};

}  // namespace tt
