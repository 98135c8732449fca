// Graph race: building the scene; one frame of the race's logic (three lines flowing, the
// board's UI); and the chart logic alone of three charts flowing at once, with the heap
// allocations of the frames between new segments.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "BenchAllocs.h"
#include "BenchBonusStage.h"
#include "bonus/graph_race/RaceGraphManager.h"
#include "bonus/graph_race/RaceGraphUI.h"
#include "core/Scenes.h"
#include "engine/core/Random.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/SceneBuilders.h"
#include "trading/chart/ChartScreenBuilder.h"

namespace {
using namespace tt;
constexpr int kScene = static_cast<int>(Scenes::GraphRace);

void BM_BuildGraphRace(benchmark::State& state) {
  bench::BonusStage s(kScene, "GraphRace", BuildGraphRaceScene);
  s.BuildLoop(state);
}
BENCHMARK(BM_BuildGraphRace)->Unit(benchmark::kMillisecond);

// Counts a frame's time and allocations, apart for frames in which no line started a segment.
struct FrameTally {
  size_t frames = 0, plain = 0, plainAllocs = 0;
  double plainSeconds = 0;
  template <class Step>
  void Run(const std::array<Window_Graph*, 3>& graphs, Step&& step) {
    size_t points = 0;
    for (Window_Graph* g : graphs) points += g->valueList.size();
    const size_t before = bench::NewCount();
    const auto t0 = std::chrono::steady_clock::now();
    step();
    const auto t1 = std::chrono::steady_clock::now();
    ++frames;
    size_t after = 0;
    for (Window_Graph* g : graphs) after += g->valueList.size();
    if (after != points) return;
    ++plain;
    plainAllocs += bench::NewCount() - before;
    plainSeconds += std::chrono::duration<double>(t1 - t0).count();
  }
  void Report(benchmark::State& state) const {
    state.counters["share_without_new_segment"] = static_cast<double>(plain) / static_cast<double>(frames);
    state.counters["us_per_frame_without_new_segment"] = plain ? plainSeconds * 1e6 / static_cast<double>(plain) : 0;
    state.counters["allocs_per_frame_without_new_segment"] =
        plain ? static_cast<double>(plainAllocs) / static_cast<double>(plain) : 0;
  }
};

// The race under way on the real scene: the world step (three lines, particles, the board).
void BM_GraphRaceFrame(benchmark::State& state) {
  bench::BonusStage s(kScene, "GraphRace", BuildGraphRaceScene);
  eng::Random::Seed(3);
  s.w.LoadScene(kScene);
  s.w.Step(s.kFrame);
  auto* ui = dynamic_cast<RaceGraphUI*>(BonusController::current);
  RaceGraphManager* race = ui ? ui->raceGraphManager : nullptr;
  if (!race || !race->PricesReady()) {
    state.SkipWithError("the race's prices are not in");
    return;
  }
  ui->StartSorting(0);
  for (int i = 0; i < 120; ++i) s.w.Step(s.kFrame);  // the race on its way
  FrameTally tally;
  for (auto _ : state) {
    tally.Run(race->graphs, [&] { s.w.Step(s.kFrame); });
    if (!race->graphs[0]->isFlowing) {  // at the end: the lines start over from their first point
      for (Window_Graph* g : race->graphs) {
        g->valueList.resize(2);
        g->StartFlow();
      }
      race->finished = {};
      race->finishedLineCount = 0;
    }
  }
  tally.Report(state);
}
BENCHMARK(BM_GraphRaceFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Three charts of the race's size flowing at once, and nothing else in the world: the charts'
// own logic of a frame.
void BM_ThreeChartsFlowing(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::World world;
  // The race's own line hosts, on a ceiling of 200,000 (a player with a million).
  auto* race = world.Create("RaceGraphManager")->AddComponent<RaceGraphManager>();
  std::array<Window_Graph*, 3> graphs{};
  ChartRules rules = RaceGraphManager::LineRules();
  rules.previewFrames = 0;
  auto* canvas = eng::ui::MakeWorldCanvas(world, "Board", {760, 900}, 1, {0.76f, 0.9f});
  for (int i = 0; i < 3; ++i)
    graphs[static_cast<size_t>(i)] =
        ChartScreenBuilder::Build(canvas->gameObject(), eng::ui::Place::At(eng::ui::kTop, {0, -300.f * i}, {760, 290}),
                                  &race->lineHosts[static_cast<size_t>(i)], nullptr, {}, "Window_Graph", &rules)
            .graph;
  world.Step(1.0 / 60);
  race->biddingAmount = RaceGraphManager::Ceiling(1000000);
  eng::Random::Seed(5);
  for (Window_Graph* g : graphs) g->StartFlow();
  FrameTally tally;
  for (auto _ : state) {
    tally.Run(graphs, [&] { world.Step(1.0 / 60); });
    for (Window_Graph* g : graphs)
      if (!g->isFlowing) {
        g->valueList.resize(2);
        g->StartFlow();
      }
  }
  tally.Report(state);
}
BENCHMARK(BM_ThreeChartsFlowing)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
