// The chart's rules for the bonus charts: the first-price range, the segment speeds, the preview
// budget of a race line, the right-edge report in place of the trade's settlement, and the
// redraw of every frame in the current colour, with the labels in a holder of their own.
#include <gtest/gtest.h>

#include <vector>

#include "bonus/graph_race/RaceGraphManager.h"
#include "tests/trading/chart/ChartTestUtil.h"

using namespace tt;
using namespace tt::charttest;

namespace {
ChartRules RaceLine() { return RaceGraphManager::LineRules(); }
}  // namespace

TEST(ChartRulesFirstPrice, DrawsFromTenUpToTheCeilingOverTheDivisorOnEveryLevel) {
  struct Case {
    int32_t level, maxY, divisor;
    int32_t lo, hi;  // the range seen over many draws, hi excluded
  };
  const Case cases[] = {
      {1, 100, 0, 20, 21},         // the trade level's first day: always 20
      {5, 800, 0, 10, 100},        // before level 20: maxY / 8
      {25, 800, 0, 10, 200},       // from level 20: maxY / 4
      {1, 300, 2, 10, 150},        // a bonus chart on any level: maxY / 2, no first-day 20
      {30, 20, 2, 10, 11},         // an empty range gives its lower end
      {30, 29, 2, 10, 14},
  };
  eng::Random::Seed(5);
  for (const Case& c : cases) {
    Window_Graph g;
    g.rules.firstPriceDivisor = c.divisor;
    int32_t lo = 1 << 30, hi = -1;
    for (int i = 0; i < 4000; ++i) {
      const int32_t p = g.DrawFirstPrice(c.level, c.maxY);
      lo = std::min(lo, p);
      hi = std::max(hi, p);
    }
    EXPECT_EQ(lo, c.lo) << c.level << " " << c.maxY << " /" << c.divisor;
    EXPECT_EQ(hi, c.hi - 1) << c.level << " " << c.maxY << " /" << c.divisor;
  }
}

TEST(ChartRulesSegmentTime, BaseSpeedAndTheLevelTermPerChart) {
  // e = 90 drawing units on a 300-unit-high area; the level's extra speed at level 35 is 6.3.
  const float e = 90, h = 300;
  struct Case {
    const char* chart;
    float first, later;
    bool laterSpeedUp;
    int32_t level;
    float firstT, laterT;
  };
  const Case cases[] = {
      {"trade", 60, 60, true, 35, e / (6.3f + 60 + 0.3f), e / (6.3f + 60 + 0.3f)},
      {"trade day 1", 60, 60, true, 1, e / (25 + 60 + 0.3f), e / (25 + 60 + 0.3f)},
      {"race", 90, 90, true, 30, e / (5.4f + 90 + 0.3f), e / (5.4f + 90 + 0.3f)},
      {"rotate", 45, 50, false, 35, e / (45 + 6.3f + 0.3f), e / (50 + 0.3f)},
  };
  for (const Case& c : cases) {
    Window_Graph g;
    g.rules.firstSegmentSpeed = c.first;
    g.rules.laterSegmentSpeed = c.later;
    g.rules.laterSegmentsSpeedUp = c.laterSpeedUp;
    EXPECT_NEAR(g.SegmentTime(e, true, c.level, h), c.firstT, 1e-5f) << c.chart;
    EXPECT_NEAR(g.SegmentTime(e, false, c.level, h), c.laterT, 1e-5f) << c.chart;
  }
}

using ChartRulesFlow = ChartFixture;

TEST_F(ChartRulesFlow, ARaceLineDrawsTwoFramesStopsAndRunsOnOnceTheRaceStarts) {
  ChartRules rules = RaceLine();
  std::vector<int32_t> reported;
  rules.onFirstPrice = [&](int32_t p) { reported.push_back(p); };
  host.level = 30;
  host.maxY = 1000;
  eng::Random::Seed(7);
  Build({600, 300}, &rules);
  graph->StartFlow();
  ASSERT_EQ(reported.size(), 1u) << "the starting price comes with the first target";
  EXPECT_EQ(reported[0], graph->valueList[0]);
  EXPECT_GE(reported[0], 10);
  EXPECT_LT(reported[0], 500);
  EXPECT_TRUE(graph->isFlowing);
  Frames(1);
  EXPECT_TRUE(graph->isFlowing) << "a second frame of preview";
  Frames(1);
  EXPECT_FALSE(graph->isFlowing) << "the third frame stops the line";
  const std::vector<int32_t> preview = graph->valueList;
  Frames(30);
  EXPECT_EQ(graph->valueList, preview);
  EXPECT_TRUE(host.prices.empty()) << "a race line sets no trading price";

  graph->SetRaceStarted();
  graph->StartFlow();
  Frames(120);
  EXPECT_TRUE(graph->isFlowing) << "once raced, the budget no longer runs down";
  EXPECT_GT(graph->valueList.size(), preview.size());
  EXPECT_EQ(graph->valueList[0], preview[0]);
  EXPECT_EQ(reported.size(), 1u) << "the starting price is reported once";
}

TEST_F(ChartRulesFlow, TheRightEdgeReportsThePriceInsteadOfSettlingATrade) {
  ChartRules rules = RaceLine();
  rules.previewFrames = 0;
  std::vector<int32_t> edge;
  rules.onRightEdge = [&](int32_t v) { edge.push_back(v); };
  host.maxY = 1000;
  host.bought = true;  // would be sold at the edge by the trade's rule
  eng::Random::Seed(9);
  Build({200, 300}, &rules);
  graph->StartFlow();
  ASSERT_TRUE(RunUntil([&] { return !graph->isFlowing; }, 60 * 60));
  ASSERT_EQ(edge.size(), 1u);
  EXPECT_EQ(edge[0], graph->valueList.back()) << "the price where the point crossed";
  EXPECT_EQ(host.sells, 0);
  EXPECT_EQ(host.settlements(), 0);
  Frames(60);
  EXPECT_EQ(edge.size(), 1u) << "stopped at once";
}

TEST_F(ChartRulesFlow, ARedrawEveryFrameReusesItsObjectsAndTakesTheCurrentColour) {
  ChartRules rules;
  rules.firstPriceDivisor = 2;
  rules.redrawEveryFrame = rules.recolourEveryRedraw = rules.keepLabelColour = true;
  rules.setsTradingPrice = false;
  host.maxY = 300;
  host.line = eng::Color::Hex(0x123456);  // not the screen's label colour
  eng::Random::Seed(3);
  Build({600, 300}, &rules);
  auto* holder = eng::ui::MakeNode(screen.root, "textHolder", eng::ui::Place::Fill());
  graph->textHolder = holder;
  graph->SetLineColor(eng::Color(0, 1, 0, 1));
  graph->StartFlow();
  Frames(2);
  const size_t points = graph->valueList.size();
  const size_t objects = screen.root->world().objectCount();
  graph->SetLineColor(eng::Color(1, 0, 0, 1));
  Frames(1);
  ASSERT_EQ(graph->valueList.size(), points) << "still in the first segment";
  EXPECT_EQ(screen.root->world().objectCount(), objects) << "the redraw takes its objects back from the pools";
  int bars = 0;
  for (eng::Transform* t : graph->graphContainer->transform().children()) {
    eng::GameObject* g = t->gameObject();
    if (g->name != "dotConnection" || !g->activeSelf()) continue;
    ++bars;
    EXPECT_EQ(g->GetComponent<eng::Image>()->color, eng::Color(1, 0, 0, 1)) << "the whole line recoloured at once";
  }
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(Count("labelY"), 0) << "labels go to the holder";
  int labels = 0;
  for (eng::Transform* t : holder->transform().children()) labels += t->gameObject()->name == "labelY";
  EXPECT_EQ(labels, 11);
  EXPECT_NE(graph->labelTemplateY->gameObject()->GetComponent<eng::Text>()->color, host.line)
      << "the label template keeps its own colour";
}
