// Highest-value currency: building the scene, and the logic of one frame of a pick (the world
// step and the UI while the notes wait for a tap), with its heap allocations; the frames of the
// taps themselves, which draw and paint the next notes, are counted apart.
#include <benchmark/benchmark.h>

#include "BenchAllocs.h"
#include "BenchBonusStage.h"
#include "bonus/best_currency/BestCurrencyManager.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;

void BM_BuildHighestValue(benchmark::State& state) {
  bench::BonusStage s(19, "HighestValueCurrency", BuildHighestValueCurrencyScene);
  s.BuildLoop(state);
}
BENCHMARK(BM_BuildHighestValue)->Unit(benchmark::kMillisecond);

void BM_HighestValuePickFrame(benchmark::State& state) {
  bench::BonusStage s(19, "HighestValueCurrency", BuildHighestValueCurrencyScene);
  s.Open();
  BestCurrencyManager* game = BestCurrencyManager::instance;
  game->StartSorting();
  for (int i = 0; i < 30; ++i) s.w.Step(bench::BonusStage::kFrame);
  size_t frames = 0, plain = 0, plainAllocs = 0;
  for (auto _ : state) {
    // Every second a pick, and the count held below three so the game never ends.
    const bool pick = ++frames % 60 == 0;
    if (pick) {
      game->selectionCount = 0;
      game->Selection(0);
    }
    const bool shown = !game->waiting;
    const size_t before = bench::NewCount();
    s.w.Step(bench::BonusStage::kFrame);
    // The frame that deals the next three notes (a second after a pick) is not steady state.
    if (!pick && shown == !game->waiting) ++plain, plainAllocs += bench::NewCount() - before;
  }
  state.counters["allocs_per_frame_without_pick"] =
      plain ? static_cast<double>(plainAllocs) / static_cast<double>(plain) : 0;
}
BENCHMARK(BM_HighestValuePickFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
