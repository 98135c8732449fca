#pragma once
// A world with a tween manager, one object and a float property, stepped by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace eng::test {

class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    world.time.maximumDeltaTime = 10.f;  // let tests take big single steps on the game clock
    tweens = world.AddSystem<TweenManager>();
    obj = world.Create("obj");
  }
  // Steps of a binary-exact size, so timings land on the expected frame.
  void Run(double seconds, double step = 0.125) {
    for (double t = 0; t < seconds - 1e-9; t += step) world.Step(step);
  }
  // A linear tween of `value` from its current number to `end`.
  Tween Value(float end, float duration) {
    return Tweens::To(
               obj, [this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  World world;
  TweenManager* tweens = nullptr;
  GameObject* obj = nullptr;
  float value = 0;
};

// Distance between two angles in degrees, the short way round.
inline float AngleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.f);
  return d > 180.f ? 360.f - d : d;
}

}  // namespace eng::test
