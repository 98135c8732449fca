#pragma once
// The bitcoin mining clock: bitcoin per hour (the stored rate) times the seconds since its start,
// counted up to a cap. Any scene with one can ask how much has been mined; the core's
// welcome-back screen does through MiningClock.
#include <cstdint>
#include <string>

#include "core/WealthHooks.h"
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace tt {

class BitcoinManager : public eng::Component, public MiningClock {
 public:
  static BitcoinManager* instance;

  eng::GameObject* exclamation = nullptr;  // shown at the cap and until the tutorial is done
  int32_t startTime = 0;
  int32_t timeElapsed = 0;
  double btcEarned = 0;
  double btcEarnRate = 1;
  int32_t collectTimeInSecs = 8 * 3600;  // scene data
  bool tutorialPassed = false;

  double GetBitcoinEarned() override;
  void SetTimeToNow() override;
  void CollectBtc();
  // "hh:mm" of timeElapsed (7500 s: "02:05").
  std::string GetTimeElapsedText() const;
  int32_t GetTimeElapsed() const { return timeElapsed; }
  double GetEarningRate() const { return btcEarnRate; }
  void CalculateTime();
  void SetTutorialPassed(bool passed) { tutorialPassed = passed; }

  // The stored rate: a double written in general form; a dot or a comma as decimal mark. Text
  // that is no finite, non-negative number gives the default of 1 bitcoin per hour.
  static double ParseRate(const std::string& text);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace tt
