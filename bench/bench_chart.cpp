// The trade chart: a redraw at a new segment (30 points, 11 y labels) and a frame of the flow
// between redraws, with the heap allocations such a frame makes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "BenchAllocs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UIBuilder.h"
#include "trading/chart/ChartHost.h"
#include "trading/chart/ChartScreenBuilder.h"
#include "trading/chart/Window_Graph.h"

namespace {

struct QuietHost : tt::ChartHost {
  int32_t level = 2, maxY = 1000;
  bool bought = false;
  int32_t price = 0;
  eng::Vec2 particle{0.f};
  int32_t GetLevel() const override { return level; }
  bool IsBought() const override { return bought; }
  void SetBuyPrice(int32_t v) override { price = v; }
  void SetSellPrice(int32_t v) override { price = v; }
  void Sell() override { bought = false; }
  bool IsGameOver() const override { return false; }
  void TradeComplete() override {}
  void SetParticlePosition(eng::Vec2 p) override { particle = p; }
  void LightClick() override {}
  int32_t GetMaxY() const override { return maxY; }
  eng::Color GetTextColor() const override { return eng::Color::Hex(0x3DF58A); }
};

// A machine screen as the level has it: a 1000 x 654 world canvas, a 840 x 540 drawing area.
tt::Window_Graph* BuildChart(eng::World& world, QuietHost& host, float areaWidth = 840) {
  eng::Log::SetQuiet(true);
  auto* canvas = eng::ui::MakeWorldCanvas(world, "ScreenCanvas", {areaWidth + 160, 654}, 1, {0.6f, 0.39f});
  tt::ChartScreen s = tt::ChartScreenBuilder::Build(canvas->gameObject(), eng::ui::Place::Fill(), &host);
  world.Step(1.0 / 60);
  return s.graph;
}

std::vector<int32_t> Prices(int n) {
  std::vector<int32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(100 + (i * 37) % 700);
  return v;
}

// Redraws at new segments: 29 points, then the 30th joins; every point and label is rebuilt.
void BM_ChartRedrawAtNewSegment(benchmark::State& state) {
  eng::World world;
  QuietHost host;
  tt::Window_Graph* graph = BuildChart(world, host);
  const std::vector<int32_t> p30 = Prices(30), p29(p30.begin(), p30.end() - 1);
  auto visual = graph->MakeLineVisual();
  bool grow = true;
  for (auto _ : state) {
    graph->ShowGraph(grow ? p30 : p29, visual, -1, tt::Window_Graph::NoLabel, tt::Window_Graph::DollarLabel);
    grow = !grow;
    benchmark::DoNotOptimize(graph->graphVisualObjectList.data());
  }
  state.counters["points"] = static_cast<double>(graph->graphVisualObjectList.size());
  state.counters["labels"] = static_cast<double>(graph->gameObjectList.size());
}
BENCHMARK(BM_ChartRedrawAtNewSegment);

// The same redraw when the 30th point's objects do not exist yet (the first time in a level).
void BM_ChartRedrawCreatingTheNewPoint(benchmark::State& state) {
  const std::vector<int32_t> p30 = Prices(30), p29(p30.begin(), p30.end() - 1);
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto world = std::make_unique<eng::World>();
      QuietHost host;
      tt::Window_Graph* graph = BuildChart(*world, host);
      auto visual = graph->MakeLineVisual();
      graph->ShowGraph(p29, visual, -1, tt::Window_Graph::NoLabel, tt::Window_Graph::DollarLabel);
      state.ResumeTiming();
      graph->ShowGraph(p30, visual, -1, tt::Window_Graph::NoLabel, tt::Window_Graph::DollarLabel);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChartRedrawCreatingTheNewPoint);

// The chart's own work in a frame between redraws: the newest point moves (price to the host,
// its marker, its bar, the particle).
void BM_ChartMovePoint(benchmark::State& state) {
  eng::World world;
  QuietHost host;
  tt::Window_Graph* graph = BuildChart(world, host);
  graph->valueList = Prices(30);
  graph->ShowGraph(graph->valueList, graph->MakeLineVisual(), -1, tt::Window_Graph::NoLabel,
                   tt::Window_Graph::DollarLabel);
  float p = 0;
  for (auto _ : state) {
    p = p >= 0.99f ? 0.f : p + 0.01f;
    graph->UpdateValue(28, 100 + static_cast<int32_t>(p * 500), p);
    benchmark::DoNotOptimize(host.particle);
  }
}
BENCHMARK(BM_ChartMovePoint);

// One frame of a flowing chart (the whole world step), counting the frames without a redraw
// and the heap allocations made in those frames.
void BM_ChartFlowFrame(benchmark::State& state) {
  eng::World world;
  QuietHost host;
  // 30 points to a level, as on a machine screen; a timed-out level starts over.
  tt::Window_Graph* graph = BuildChart(world, host, 930);
  eng::Random::Seed(3);
  graph->StartFlow();
  size_t plainFrames = 0, plainAllocs = 0, frames = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    const size_t points = graph->valueList.size(), before = tt::bench::NewCount();
    const auto t0 = std::chrono::steady_clock::now();
    world.Step(1.0 / 60);
    const auto t1 = std::chrono::steady_clock::now();
    ++frames;
    if (graph->valueList.size() == points) {
      ++plainFrames;
      plainAllocs += tt::bench::NewCount() - before;
      plainSeconds += std::chrono::duration<double>(t1 - t0).count();
    }
    if (!graph->isFlowing) {
      graph->valueList.clear();
      graph->StartFlow();
    }
  }
  state.counters["share_without_redraw"] = static_cast<double>(plainFrames) / static_cast<double>(frames);
  state.counters["us_per_frame_between_redraws"] =
      plainFrames ? plainSeconds * 1e6 / static_cast<double>(plainFrames) : 0;
  state.counters["allocs_per_frame_between_redraws"] =
      plainFrames ? static_cast<double>(plainAllocs) / static_cast<double>(plainFrames) : 0;
}
BENCHMARK(BM_ChartFlowFrame);

}  // namespace
