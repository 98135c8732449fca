/*
 * Checks what a tween's value is after a known amount of time, across delays, loops, time scales
 * and value types. The tests start tweens on getter and setter lambdas, step the world by binary
 * fractions of a second and compare the value that was written back. Many drop the handle, as the
 * manager keeps a tween running without it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using TweenTiming = eng::test::TweenFixture;

TEST_F(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenItBegins) {
  int updates = 0;
  Value(10, 1).SetDelay(0.5f).OnUpdate([&] { ++updates; });
  Run(0.25);
  value = 6;  // changed during the delay: the tween starts from here
  Run(0.125);
  EXPECT_EQ(updates, 0);
  EXPECT_FLOAT_EQ(value, 6);
  // 1 s has now passed, 0.5 s of it after the delay, so the value is halfway from 6 to 10.
  Run(0.625);
  EXPECT_FLOAT_EQ(value, 8);
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTiming, UpdateRunsEveryStepAndCompleteOnceThenTheTweenIsGone) {
  int updates = 0, completes = 0;
  Tween t = Value(1, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
  Run(1, 0.25);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
  Run(1, 0.25);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, LoopTypesShapeEachLoop) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> samples;  // every 0.25 s
  } cases[] = {
      {"restart", 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
      {"yoyo", 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
      {"incremental", 2, LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2}},
      {"yoyo three",
       3,
       LoopType::Yoyo,
       {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    int completes = 0;
    // A sample on a loop boundary shows the next loop's start, so restart reads 0 at 1 s, but
    // after the last loop the value rests on that loop's end. For yoyo that is 0 with two loops
    // and 1 with three.
    Tween t = Value(1, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
    for (size_t i = 0; i < c.samples.size(); ++i) {
      world.Step(0.25);
      EXPECT_NEAR(value, c.samples[i], 1e-5f) << "at " << (i + 1) * 0.25 << " s";
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTiming, EndlessLoopsKeepGoingAndCarryLeftoverTime) {
  int completes = 0;
  Tween t = Value(1, 0.5f).SetLoops(-1).OnComplete([&] { ++completes; });
  Run(100, 0.25);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completes, 0);
  world.Step(0.625);  // 100.625 s: one whole loop and 0.125 s into the next
  // 0.125 s of a 0.5 s loop is a quarter of the way. Dropping the leftover time at the loop's end
  // would give 0.
  EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweenTiming, TimeScaleZeroFreezesScaledTweensOnly) {
  float free = 0;
  Value(1, 1);
  Tweens::To(
      obj, [&] { return free; }, [&](float v) { free = v; }, 1.f, 1.f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  Run(0.25);
  world.time.timeScale = 0;
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FLOAT_EQ(free, 0.75f);
  world.time.timeScale = 2;
  world.Step(0.25);
  // 0.25 + 2 * 0.25 for the scaled tween. The other ignores the scale through SetUpdate(true) and
  // adds a plain 0.25.
  EXPECT_FLOAT_EQ(value, 0.75f);
  EXPECT_FLOAT_EQ(free, 1.f);
}

TEST_F(TweenTiming, WholeNumberTweensRoundAndLandExactly) {
  int64_t n = 0;
  std::vector<int64_t> seen;
  Tweens::To(
      obj, [&] { return n; },
      [&](int64_t v) {
        n = v;
        seen.push_back(v);
      },
      int64_t{3}, 1.f)
      .SetEase(Ease::Linear);
  Run(1, 0.25);
  // The setter runs on each step, even when rounding leaves the number as it was, hence the second
  // 2.
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 2, 3}));  // 0.75, 1.5, 2.25 rounded to nearest

  n = -5;
  const int64_t big = 1234567890123457;  // beyond float precision
  Tweens::To(
      obj, [&] { return n; }, [&](int64_t v) { n = v; }, big, 0.75f)
      .SetEase(Ease::OutBack);
  Run(0.75, 0.25);
  // Floats near this size lie 134217728 apart, so an end worked out in float would miss it.
  EXPECT_EQ(n, big);
}

TEST_F(TweenTiming, VectorAndColourValuesReachTheirEnds) {
  Color c = Color::White();
  Vec2 v2(0.f);
  Vec3 v3(1.f);
  Tweens::To(
      obj, [&] { return c; }, [&](Color x) { c = x; }, Color(0, 0.5f, 1, 0), 0.5f)
      .SetEase(Ease::Linear);
  Tweens::To(
      obj, [&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2(4, -4), 0.5f)
      .SetEase(Ease::Linear);
  Tweens::To(
      obj, [&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3(3, 5, 7), 0.5f)
      .SetEase(Ease::Linear);
  Run(0.25);
  // Halfway from white, which is 1 in each channel. These halves and quarters are exact in binary,
  // so EXPECT_EQ needs no tolerance.
  EXPECT_EQ(c, Color(0.5f, 0.75f, 1, 0.5f));
  EXPECT_EQ(v2, Vec2(2, -2));
  EXPECT_EQ(v3, Vec3(2, 3, 4));
  Run(0.25);
  EXPECT_EQ(c, Color(0, 0.5f, 1, 0));
  EXPECT_EQ(v2, Vec2(4, -4));
  EXPECT_EQ(v3, Vec3(3, 5, 7));
}
