#pragma once
// Vibration of the device: one-shot patterns and continuous vibration. The game's presets and
// its on/off switch sit above this (HapticsManager); this layer always plays.
namespace tt {

class IHaptics {
 public:
  enum class Impact { Light, Medium, Heavy };

  virtual ~IHaptics() = default;
  // One short impact.
  virtual void PlayImpact(Impact impact) = 0;
  // The "done, well done" pattern: a short double pulse.
  virtual void PlaySuccess() = 0;
  // Continuous vibration: intensity and sharpness 0..1, for `seconds`.
  virtual void PlayContinuous(float intensity, float sharpness, float seconds) = 0;
};

}  // namespace tt
