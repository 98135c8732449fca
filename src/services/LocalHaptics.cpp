#include "services/LocalHaptics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace tt {
namespace {

struct PulseShape {
  float intensity, seconds;
};

// Strong enough to feel on a phone motor, short enough to read as a tap.
PulseShape ShapeOf(IHaptics::Impact impact) {
  switch (impact) {
    case IHaptics::Impact::Light:
      return {0.35f, 0.02f};
    case IHaptics::Impact::Medium:
      return {0.6f, 0.035f};
    case IHaptics::Impact::Heavy:
      return {1.f, 0.05f};
  }
  return {0.6f, 0.035f};
}

constexpr PulseShape kSuccessFirst{0.5f, 0.04f}, kSuccessSecond{0.9f, 0.06f};
constexpr double kSuccessGap = 0.1;

}  // namespace

LocalHaptics::LocalHaptics(RumbleFn rumble) : rumble_(std::move(rumble)) {
  if (!rumble_)
    rumble_ = [](float intensity, float seconds) { return eng::Device::Rumble(intensity, seconds); };
}

void LocalHaptics::Pulse(float intensity, float seconds) {
  ++asked_;
  if (rumble_(std::clamp(intensity, 0.f, 1.f), std::max(seconds, 0.f))) ++played_;
}

void LocalHaptics::PlayImpact(Impact impact) {
  const PulseShape s = ShapeOf(impact);
  Pulse(s.intensity, s.seconds);
}

void LocalHaptics::PlaySuccess() {
  Pulse(kSuccessFirst.intensity, kSuccessFirst.seconds);
  if (!eng::World::HasCurrent()) return;
  // Real time, not game time: a pattern must not stretch or freeze with the time scale.
  std::weak_ptr<bool> alive = alive_;
  eng::World::Current().invoker().Invoke(
      this, nullptr, "HapticSuccess", kSuccessGap,
      [this, alive] {
        if (alive.lock()) Pulse(kSuccessSecond.intensity, kSuccessSecond.seconds);
      },
      /*unscaled=*/true);
}

void LocalHaptics::PlayContinuous(float intensity, float sharpness, float seconds) {
  Pulse(intensity, seconds);
}

}  // namespace tt
