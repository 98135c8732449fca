// Sort money: building the counting room, and the game logic of one frame, idle and with
// bundles in flight (a tap every 0.6 s moving the top bundle between two trays), without
// drawing; with the heap allocations of those frames.
#include <benchmark/benchmark.h>

#include "BenchAllocs.h"
#include "BenchDeskStage.h"
#include "bonus/sort_money/SortManager.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/FrameData.h"

namespace {
using namespace eng;
using tt::bench::DeskStage;
constexpr int kLevel = 25;

void BM_BuildSortMoney(benchmark::State& state) {
  tt::bench::MeasureBuild(state, kLevel, tt::Scenes::SortMoney, tt::BuildSortMoneyScene, [] { return tt::SortManager::instance != nullptr; });
}
BENCHMARK(BM_BuildSortMoney)->Unit(benchmark::kMillisecond);

// Arg 0: sorting, nothing moving but the finger; 1: a bundle moved every 0.6 s. Arg 2 and 3:
// the same with the frame's draw lists collected.
void BM_SortMoneyFrameLogic(benchmark::State& state) {
  DeskStage s(kLevel);
  if (!s.PlayFromDesk(tt::Scenes::SortMoney, tt::BuildSortMoneyScene) || !tt::SortManager::instance) {
    state.SkipWithError("no sort money game");
    return;
  }
  tt::SortManager* game = tt::SortManager::instance;
  game->StartSorting();
  s.Frames(30);
  const bool moving = state.range(0) % 2 == 1, draw = state.range(0) >= 2;
  FrameData frame;
  size_t frames = 0, allocs = 0;
  int step = 0;
  for (auto _ : state) {
    // Top of tray 0 to the empty tray 2 and back: the board is never sorted.
    static constexpr int kTaps[] = {0, 2, 2, 0};
    if (moving && step % 36 == 0) game->ClickSlot(kTaps[(step / 36) % 4]);
    ++step;
    const size_t before = tt::bench::NewCount();
    s.w.Step(DeskStage::kFrame);
    if (draw) FrameBuilder::Build(s.w, frame, DeskStage::kW, DeskStage::kH);
    allocs += tt::bench::NewCount() - before;
    ++frames;
  }
  if (game != tt::SortManager::instance || game->IsDecided()) state.SkipWithError("the game ended");
  state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
}
BENCHMARK(BM_SortMoneyFrameLogic)->DenseRange(0, 3)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
