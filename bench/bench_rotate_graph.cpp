// Rotate graph: building the scene, and one frame of its logic while the line flows with a redraw
// every frame and the screen flips now and then, with the heap allocations of the frames without
// a new segment or a tap.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchAllocs.h"
#include "BenchBonusStage.h"
#include "bonus/rotate_graph/RotateGraphManager.h"
#include "bonus/rotate_graph/RotateGraphUI.h"
#include "core/Scenes.h"
#include "engine/core/Random.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;
constexpr int kScene = static_cast<int>(Scenes::RotateGraph);

void BM_BuildRotateGraph(benchmark::State& state) {
  bench::BonusStage s(kScene, "RotateGraph", BuildRotateGraphScene);
  s.BuildLoop(state);
}
BENCHMARK(BM_BuildRotateGraph)->Unit(benchmark::kMillisecond);

void BM_RotateGraphFrame(benchmark::State& state) {
  bench::BonusStage s(kScene, "RotateGraph", BuildRotateGraphScene);
  eng::Random::Seed(3);
  s.w.LoadScene(kScene);
  s.w.Step(s.kFrame);
  auto* ui = dynamic_cast<RotateGraphUI*>(BonusController::current);
  RotateGraphManager* game = ui ? ui->tangleManager : nullptr;
  if (!game) {
    state.SkipWithError("no game");
    return;
  }
  ui->StartSorting();
  for (int i = 0; i < 180; ++i) {  // the line on its way and a first flip: every object made
    if (i == 60) s.Tap(270, 900);
    s.w.Step(s.kFrame);
  }
  Window_Graph* g = game->window_Graph;
  size_t frames = 0, plain = 0, plainAllocs = 0;
  bool restarted = false;
  double plainSeconds = 0;
  for (auto _ : state) {
    const bool tap = ++frames % 90 == 0;
    if (tap) s.Tap(270, 900);
    const size_t points = g->valueList.size(), before = bench::NewCount();
    const auto t0 = std::chrono::steady_clock::now();
    s.w.Step(s.kFrame);
    const auto t1 = std::chrono::steady_clock::now();
    // Steady frames: no tap, no new segment, not the frame the line reaches the edge nor the
    // first after it (the end menu comes up).
    if (!tap && g->valueList.size() == points && g->isFlowing && !restarted) {
      ++plain;
      plainAllocs += bench::NewCount() - before;
      plainSeconds += std::chrono::duration<double>(t1 - t0).count();
    }
    restarted = !g->isFlowing;
    if (restarted) {  // at the edge: play on from the line's start
      g->valueList.resize(2);
      game->gameStarted = true;
      game->gameOver = false;
      g->StartFlow();
    }
  }
  state.counters["us_per_frame_without_new_segment"] = plain ? plainSeconds * 1e6 / static_cast<double>(plain) : 0;
  state.counters["allocs_per_frame_without_new_segment"] =
      plain ? static_cast<double>(plainAllocs) / static_cast<double>(plain) : 0;
}
BENCHMARK(BM_RotateGraphFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
