// The flowing chart: start, tip pause, resume, price range, segment timing and the time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/trading/chart/ChartTestUtil.h"

namespace tt::charttest {
namespace {

// Frames the flow spends on a segment from height currentY to `target`.
int SegmentFrames(float H, int32_t maxY, float currentY, int32_t target, int32_t level) {
  const float dy = H * static_cast<float>(target) / static_cast<float>(maxY) - currentY;
  const float e = std::sqrt(dy * dy + 30.f * 30.f);
  const float t = e / (Window_Graph::SpeedUp(level) + 60 + e / H);
  return static_cast<int>(std::ceil(t / kDt));
}

TEST(ChartSpeedUp, GrowsEveryFifthLevelAndIsFastOnTheFirst) {
  const struct {
    int32_t level;
    float speedUp;
  } cases[] = {{1, 25}, {2, 0}, {4, 0}, {5, 0.9f}, {9, 0.9f}, {10, 1.8f}, {24, 3.6f}, {1000, 180}};
  for (const auto& c : cases)
    EXPECT_NEAR(Window_Graph::SpeedUp(c.level), c.speedUp, 1e-4f) << "level " << c.level;
}

class ChartFlow : public ChartFixture {};

TEST_F(ChartFlow, LevelOneStartsAtTwentyAndPausesAtOnceForTheTip) {
  host.level = 1;
  Build();
  graph->StartFlow();
  // The first frame still completes: the point sits at 20, the tip shows, the flow is paused.
  ASSERT_EQ(graph->valueList.size(), 2u);
  EXPECT_EQ(graph->valueList[0], 20);
  EXPECT_EQ(graph->valueList[1], 20);  // the newest point starts at the price before it
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_FALSE(graph->isFlowing);
  EXPECT_EQ(host.prices, std::vector<int32_t>{20});
  const int32_t target = graph->savedTarget;
  EXPECT_GE(target, 0);
  EXPECT_LE(target, 90);

  Frames(160);  // the tip's 2.5 seconds: nothing moves
  EXPECT_EQ(host.prices.size(), 1u);
  EXPECT_EQ(graph->valueList.size(), 2u);

  // The tip continues the flow: the first segment runs at level 1's speed to the same target.
  graph->ContinueFlow();
  EXPECT_TRUE(graph->isFlowing);
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return graph->valueList.size() == 3; }, 600, &frames));
  EXPECT_NEAR(frames, SegmentFrames(H(), 100, H() * 20 / 100, target, 1), 1);
  EXPECT_NEAR(graph->valueList[1], target, 3);
}

TEST_F(ChartFlow, StopAndContinueOnANeverStartedChartDoNothing) {
  Build();
  graph->StopFlow();
  graph->ContinueFlow();
  Frames(30);
  EXPECT_FALSE(graph->flowStored());
  EXPECT_FALSE(graph->isFlowing);
  EXPECT_TRUE(graph->valueList.empty());
  EXPECT_TRUE(host.prices.empty());
  EXPECT_EQ(host.taps, 0);
}

TEST_F(ChartFlow, ContinueAfterStopResumesTheSameSegmentFromItsStart) {
  eng::Random::Seed(11);
  Build();
  graph->StartFlow();
  Frames(10);  // part way along the first segment
  graph->StopFlow();
  const int32_t target = graph->savedTarget;
  const std::vector<int32_t> points = graph->valueList;
  const size_t pricesAtStop = host.prices.size();
  Frames(60);
  EXPECT_EQ(host.prices.size(), pricesAtStop);
  EXPECT_EQ(graph->valueList, points);

  graph->ContinueFlow();
  EXPECT_EQ(graph->savedTarget, target);
  ASSERT_EQ(graph->valueList.size(), points.size());                        // no new point
  EXPECT_EQ(graph->valueList.back(), graph->valueList[points.size() - 2]);  // back to the segment start
  // The segment clock restarts: the whole segment runs again and ends at the kept target.
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return graph->valueList.size() == points.size() + 1; }, 600, &frames));
  EXPECT_NEAR(frames, SegmentFrames(H(), 100, H() * points[0] / 100, target, 2), 1);
  EXPECT_NEAR(graph->valueList[points.size() - 1], target, 3);
}

// Each case runs whole levels with several seeds.
struct RangeCase {
  int32_t level, maxY;
};

class ChartRange : public ChartFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ChartRange, PricesStayWithinTheCeilingAndOutOfRangeDrawsRepeat) {
  const RangeCase c = GetParam();
  host.level = c.level;
  host.maxY = c.maxY;
  Build({600, 400});
  eng::Random::Seed(1234 + static_cast<uint64_t>(c.level));
  graph->StartFlow();
  if (c.level == 1) graph->ContinueFlow();
  ASSERT_TRUE(RunUntil([&] { return !graph->isFlowing; }, 5000));
  const auto [lo, hi] = std::minmax_element(host.prices.begin(), host.prices.end());
  EXPECT_GE(*lo, 0);
  EXPECT_LE(*hi, c.maxY - 10);
  for (int32_t v : graph->valueList) EXPECT_TRUE(v >= 0 && v <= c.maxY - 10) << v;
  // Every draw taps; more taps than targets means some draws fell outside and were redrawn.
  const int targets = static_cast<int>(graph->valueList.size()) - 1;
  EXPECT_GT(host.taps, targets);
  // Heights are drawn against max(120, maxY).
  EXPECT_FLOAT_EQ(graph->redLineHeight,
                  H() * static_cast<float>(host.prices.back()) / static_cast<float>(std::max(120, c.maxY)));
}

INSTANTIATE_TEST_SUITE_P(Levels, ChartRange,
                         ::testing::Values(RangeCase{1, 100}, RangeCase{2, 100}, RangeCase{12, 400},
                                           RangeCase{30, 5000}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "MaxY" +
                                  std::to_string(info.param.maxY);
                         });

// The time-out: what is held and whether the sale reaches the target.
struct TimeoutCase {
  const char* name;
  bool held, saleReachesTarget, controllerStopsFlow;
  int sells, fromSale, fromChart;
};

class ChartTimeout : public ChartFixture, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(ChartTimeout, SellsAHeldUnitAndSettlesExactlyOnce) {
  const TimeoutCase c = GetParam();
  host.bought = c.held;
  host.saleReachesTarget = c.saleReachesTarget;
  Build({150, 300});  // times out past x = 120, in the fifth segment
  if (c.controllerStopsFlow) host.stopOnComplete = graph;
  eng::Random::Seed(5);
  graph->StartFlow();
  ASSERT_TRUE(RunUntil([&] { return host.settlements() > 0; }, 2000));
  Frames(120);
  EXPECT_FALSE(graph->isFlowing);
  EXPECT_EQ(host.sells, c.sells);
  EXPECT_EQ(host.completesFromSale, c.fromSale);
  EXPECT_EQ(host.completesFromChart, c.fromChart);
  // The point that timed out is the last one placed; every earlier one was inside the area.
  ASSERT_GE(host.particle.size(), 2u);
  EXPECT_GT(host.particle.back().x, W() - 30);
  EXPECT_LE(host.particle[host.particle.size() - 2].x, W() - 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartTimeout,
    ::testing::Values(TimeoutCase{"NothingHeld", false, false, false, 0, 0, 1},
                      TimeoutCase{"HeldSaleShort", true, false, false, 1, 0, 1},
                      TimeoutCase{"HeldSaleWins", true, true, false, 1, 1, 0},
                      TimeoutCase{"HeldSaleWinsControllerStops", true, true, true, 1, 1, 0},
                      TimeoutCase{"NothingHeldControllerStops", false, false, true, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tt::charttest
