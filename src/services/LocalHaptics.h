#pragma once
// Haptics through the device's rumble motor (eng::Device::Rumble). A rumble motor has one
// strength and no sharpness, so sharpness is not played; impacts are short pulses of rising
// strength; the success pattern is two pulses, the second one 0.1 s later on the unscaled
// clock of the current world. Without a device nothing vibrates and only the counts move.
#include <functional>
#include <memory>

#include "services/IHaptics.h"

namespace tt {

class LocalHaptics : public IHaptics {
 public:
  using RumbleFn = std::function<bool(float intensity, float seconds)>;

  // The rumble to drive; the device's first haptic motor by default.
  explicit LocalHaptics(RumbleFn rumble = {});

  void PlayImpact(Impact impact) override;
  void PlaySuccess() override;
  void PlayContinuous(float intensity, float sharpness, float seconds) override;

  // Pulses asked of the device, and how many of them it played.
  int pulsesAsked() const { return asked_; }
  int pulsesPlayed() const { return played_; }

 private:
  void Pulse(float intensity, float seconds);
  RumbleFn rumble_;
  int asked_ = 0, played_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the delayed second pulse
};

}  // namespace tt
