#pragma once
// The bitcoin mining clock: bitcoin per hour (the stored rate) times the seconds since its start,
// counted up to a cap. One persistent clock serves the whole run (Ensure); the core's
// welcome-back screen asks it through MiningClock.
//
// The start has its own key, written only when mining is collected or started: the core
// rewrites "savedTime" on every pause, and counting from it would drop what was mined before.
#include <cstdint>
#include <string>

#include "core/WealthHooks.h"
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace tt {

class BitcoinManager : public eng::Component, public MiningClock {
 public:
  static BitcoinManager* instance;
  static constexpr const char* kMiningStart = "miningStart";

  // The run's clock, created persistent in `w` on first use.
  static BitcoinManager* Ensure(eng::World& w);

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
