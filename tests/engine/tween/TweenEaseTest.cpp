/*
 * Checks the ease curves in two ways: as plain functions through EaseValue, and as the shape a
 * running tween gives its value. The function tests need no world and use TEST, while the last one
 * steps the fixture's world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using eng::test::TweenFixture;

TEST(TweenEase, EveryNamedCurveStartsAtZeroEndsAtOneAndClamps) {
  // Custom bounds the loop, so a named curve has to stand before it in the enum to be covered.
  for (int i = 0; i < static_cast<int>(Ease::Custom); ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(EaseValue(e, 0.f), 0.f);
    EXPECT_EQ(EaseValue(e, 1.f), 1.f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.f);
    EXPECT_EQ(EaseValue(e, 1.5f), 1.f);
  }
}

TEST(TweenEase, MidValuesFollowTheirCurves) {
  const float pi = 3.14159265f;
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 1.f - std::cos(pi / 4)},
      {Ease::OutSine, 0.5f, std::sin(pi / 4)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots past the end
      {Ease::InBack, 0.3f, -0.0801981f},  // pulls back below the start
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
  }
}

using TweenEaseInTween = TweenFixture;

TEST_F(TweenEaseInTween, DefaultIsOutQuadAndCustomCurvesDriveTheValue) {
  Tweens::To(
      obj, [this] { return value; }, [this](float v) { value = v; }, 8.f, 1.f);
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 6.f);  // OutQuad(0.5) = 0.75

  float other = 0;
  Tweens::To(
      obj, [&] { return other; }, [&](float v) { other = v; }, 10.f, 1.f)
      .SetEase([](float t) { return t < 0.5f ? 0.f : 1.f; });  // a step curve
  // A quarter of the way in, the step curve returns 0. After the next 0.5 s it is at 0.75 and
  // returns 1, so the value is 10 before the tween ends.
  Run(0.25);
  EXPECT_FLOAT_EQ(other, 0.f);
  Run(0.5);
  EXPECT_FLOAT_EQ(other, 10.f);
}
