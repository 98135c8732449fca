#pragma once
// A chart on a world canvas in a headless world, with a fake trade level around it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UIBuilder.h"
#include "trading/chart/ChartHost.h"
#include "trading/chart/ChartScreenBuilder.h"
#include "trading/chart/Window_Graph.h"

namespace tt::charttest {

// Records what the chart asks of the level. A sale that reaches the target settles the level
// itself, as the trading rules do.
struct FakeHost : ChartHost {
  int32_t level = 2;
  int32_t maxY = 100;
  bool bought = false;
  bool gameOver = false;
  bool saleReachesTarget = false;
  Window_Graph* stopOnComplete = nullptr;  // the controller stops the flow when it settles
  eng::Color line = eng::Color::Hex(0x3DF58A);

  std::vector<int32_t> prices;  // every price handed over, buy or sell
  int sells = 0, completesFromSale = 0, completesFromChart = 0, taps = 0;
  std::vector<eng::Vec2> particle;

  int32_t GetLevel() const override { return level; }
  bool IsBought() const override { return bought; }
  void SetBuyPrice(int32_t v) override { prices.push_back(v); }
  void SetSellPrice(int32_t v) override { prices.push_back(v); }
  void Sell() override {
    ++sells;
    bought = false;
    if (saleReachesTarget) {
      gameOver = true;
      ++completesFromSale;
      if (stopOnComplete) stopOnComplete->StopFlow();
    }
  }
  bool IsGameOver() const override { return gameOver; }
  void TradeComplete() override {
    ++completesFromChart;
    if (stopOnComplete) stopOnComplete->StopFlow();
  }
  void SetParticlePosition(eng::Vec2 p) override { particle.push_back(p); }
  void LightClick() override { ++taps; }
  int32_t GetMaxY() const override { return maxY; }
  eng::Color GetTextColor() const override { return line; }
  int settlements() const { return completesFromSale + completesFromChart; }
};

// Binary-exact frames, so frame times add up exactly.
inline constexpr double kDt = 1.0 / 64;

class ChartFixture : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }

  // A chart whose drawing area is `area` design units; Start runs on the first Step.
  Window_Graph* Build(eng::Vec2 area = {900, 540}, const ChartRules* rules = nullptr) {
    ChartScreenStyle st;
    const eng::Vec2 size{area.x + st.left + st.right, area.y + st.top + st.bottom};
    canvas = eng::ui::MakeWorldCanvas(world, "ScreenCanvas", size, 1, size / 1000.f);
    tip = world.Create("TutorialTip");
    tip->SetActive(false);
    screen = ChartScreenBuilder::Build(canvas->gameObject(), eng::ui::Place::Fill(), &host, tip, st, "Window_Graph",
                                       rules);
    graph = screen.graph;
    world.Step(kDt);
    return graph;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  // Steps until the pred holds (true) or maxFrames pass (false); the frame count goes to *frames.
  template <class P>
  bool RunUntil(P pred, int maxFrames, int* frames = nullptr) {
    for (int i = 1; i <= maxFrames; ++i) {
      world.Step(kDt);
      if (pred()) {
        if (frames) *frames = i;
        return true;
      }
    }
    return false;
  }
  // Active children of the drawing area with this name.
  int Count(const std::string& name) const {
    int n = 0;
    for (eng::Transform* t : graph->graphContainer->transform().children())
      n += t->gameObject()->name == name && t->gameObject()->activeSelf();
    return n;
  }
  float H() const { return graph->graphContainer->size().y; }
  float W() const { return graph->graphContainer->size().x; }

  eng::World world;
  FakeHost host;
  eng::Canvas* canvas = nullptr;
  eng::GameObject* tip = nullptr;
  ChartScreen screen;
  Window_Graph* graph = nullptr;
};

}  // namespace tt::charttest
