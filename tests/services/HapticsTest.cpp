/*
 * Checks how haptic requests turn into motor pulses and how they are recorded. The fixture gives
 * LocalHaptics a lambda as its motor, which stores each pulse and answers whether the device took
 * it, so a test can compare what was asked with what was played. Where timing matters, a World is
 * created first and its Step calls bring the delayed pulse. The recorder test goes through the
 * Services registry instead and compares call strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/HapticsRecorder.h"
#include "services/LocalHaptics.h"
#include "services/Services.h"

using tt::IHaptics;
using tt::LocalHaptics;

namespace {

struct Pulse {
  float intensity, seconds;
};

// A LocalHaptics on a fake motor that keeps every pulse.
class HapticsLocal : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  // The motor lambda captures the fixture, so the returned object must not outlive it; each test
  // keeps it in a local, which dies first.
  std::unique_ptr<LocalHaptics> Make(bool deviceTakesIt = true) {
    return std::make_unique<LocalHaptics>([this, deviceTakesIt](float i, float s) {
      pulses.push_back({i, s});
      return deviceTakesIt;
    });
  }
  std::vector<Pulse> pulses;
};

}  // namespace

TEST_F(HapticsLocal, ImpactsAndContinuousVibrationBecomePulses) {
  auto h = Make();
  h->PlayImpact(IHaptics::Impact::Light);
  h->PlayImpact(IHaptics::Impact::Medium);
  h->PlayImpact(IHaptics::Impact::Heavy);
  h->PlayContinuous(0.8f, 0.1f, 0.2f);
  h->PlayContinuous(1.7f, 0.1f, -1.f);  // out of range: clamped, never passed on as is
  ASSERT_EQ(pulses.size(), 5u);
  // Impacts were requested from light to heavy, so their pulses must get strictly stronger; the
  // exact strengths are left open.
  EXPECT_LT(pulses[0].intensity, pulses[1].intensity);
  EXPECT_LT(pulses[1].intensity, pulses[2].intensity);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(pulses[i].intensity, 0.f);
    EXPECT_GT(pulses[i].seconds, 0.f);
    EXPECT_LE(pulses[i].seconds, 0.1f) << "an impact is a tap, not a buzz";
  }
  EXPECT_FLOAT_EQ(pulses[3].intensity, 0.8f);
  EXPECT_FLOAT_EQ(pulses[3].seconds, 0.2f);
  // The request of 1.7 for -1 seconds arrives as strength 1 for 0 seconds, and still counts as
  // asked and played.
  EXPECT_FLOAT_EQ(pulses[4].intensity, 1.f);
  EXPECT_FLOAT_EQ(pulses[4].seconds, 0.f);
  EXPECT_EQ(h->pulsesAsked(), 5);
  EXPECT_EQ(h->pulsesPlayed(), 5);
}

TEST_F(HapticsLocal, SuccessIsTwoPulsesOnTheUnscaledClock) {
  eng::World world;
  world.time.timeScale = 0;  // a paused game must not hold the second pulse
  auto h = Make();
  h->PlaySuccess();
  EXPECT_EQ(pulses.size(), 1u);
  // After 0.05 seconds there is still one pulse, after 0.10 there are two, so the gap lies between
  // those times.
  world.Step(0.05);
  EXPECT_EQ(pulses.size(), 1u);
  world.Step(0.05);
  ASSERT_EQ(pulses.size(), 2u);
  EXPECT_GT(pulses[1].intensity, pulses[0].intensity);
  world.Step(1);
  EXPECT_EQ(pulses.size(), 2u);

  // Dropped before the second pulse: nothing runs on a dead object.
  h->PlaySuccess();
  h.reset();
  world.Step(1);
  // Two pulses from the first success plus the opening one of the second make three; a fourth
  // would come from the destroyed object.
  EXPECT_EQ(pulses.size(), 3u);
}

TEST_F(HapticsLocal, WithoutADeviceItOnlyCounts) {
  auto h = Make(/*deviceTakesIt=*/false);
  h->PlayImpact(IHaptics::Impact::Heavy);
  h->PlayContinuous(0.4f, 0.1f, 1.f);
  EXPECT_EQ(h->pulsesAsked(), 2);
  EXPECT_EQ(h->pulsesPlayed(), 0);
}

TEST(HapticsRecorder, RecordsEveryCallInOrder) {
  auto rec = tt::Services::InstallRecorders();
  IHaptics& h = tt::Services::haptics();
  h.PlayImpact(IHaptics::Impact::Medium);
  h.PlayImpact(IHaptics::Impact::Heavy);
  h.PlaySuccess();
  h.PlayContinuous(0.8f, 0.1f, 0.1f);
  h.PlayImpact(IHaptics::Impact::Light);
  EXPECT_EQ(rec.haptics->calls, (std::vector<std::string>{"Impact(Medium)", "Impact(Heavy)", "Success",
                                                          "Continuous(0.8, 0.1, 0.1)", "Impact(Light)"}));
}
