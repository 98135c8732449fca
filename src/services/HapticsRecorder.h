#pragma once
// A haptics service for tests: records every call, plays nothing.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "services/IHaptics.h"

namespace tt {

class HapticsRecorder : public IHaptics {
 public:
  // "Impact(Light)", "Impact(Medium)", "Impact(Heavy)", "Success",
  // "Continuous(0.8, 0.1, 0.2)" (intensity, sharpness, seconds).
  std::vector<std::string> calls;

  void PlayImpact(Impact impact) override {
    static constexpr const char* kNames[] = {"Light", "Medium", "Heavy"};
    calls.push_back(fmt::format("Impact({})", kNames[static_cast<int>(impact)]));
  }
  void PlaySuccess() override { calls.push_back("Success"); }
  void PlayContinuous(float intensity, float sharpness, float seconds) override {
    calls.push_back(fmt::format("Continuous({}, {}, {})", intensity, sharpness, seconds));
  }
};

}  // namespace tt
