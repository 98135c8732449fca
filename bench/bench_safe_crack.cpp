// Safe crack: building the vault, and the game logic of one frame while the finger holds the
// dial turning, without drawing; with the heap allocations of those frames.
#include <benchmark/benchmark.h>

#include "BenchAllocs.h"
#include "BenchDeskStage.h"
#include "bonus/safe_crack/SafeCrack.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/FrameData.h"

namespace {
using namespace eng;
using tt::bench::DeskStage;
constexpr int kLevel = 40;

void BM_BuildSafeCrack(benchmark::State& state) {
  tt::bench::MeasureBuild(state, kLevel, tt::Scenes::SafeCrack, tt::BuildSafeCrackScene, [] { return tt::SafeCrack::instance != nullptr; });
}
BENCHMARK(BM_BuildSafeCrack)->Unit(benchmark::kMillisecond);

// Arg 0: the dial turning under a held finger; 1: the same with the frame's draw lists collected.
void BM_SafeCrackFrameLogic(benchmark::State& state) {
  DeskStage s(kLevel);
  if (!s.PlayFromDesk(tt::Scenes::SafeCrack, tt::BuildSafeCrackScene) || !tt::SafeCrack::instance) {
    state.SkipWithError("no safe crack game");
    return;
  }
  tt::SafeCrack* game = tt::SafeCrack::instance;
  s.Frames(120);  // the camera's fly-in
  const bool draw = state.range(0) == 1;
  s.Pointer(PlatformEvent::PointerDown, 0.5f * DeskStage::kW);
  s.Frames(1);
  s.Pointer(PlatformEvent::PointerMove, 0.52f * DeskStage::kW);
  FrameData frame;
  size_t frames = 0, allocs = 0;
  for (auto _ : state) {
    // Slow enough that ten seconds never reach a number: it stays a turning frame.
    game->combination = static_cast<int32_t>(game->angle) + 90;
    const size_t before = tt::bench::NewCount();
    s.w.Step(DeskStage::kFrame);
    if (draw) FrameBuilder::Build(s.w, frame, DeskStage::kW, DeskStage::kH);
    allocs += tt::bench::NewCount() - before;
    ++frames;
  }
  if (game != tt::SafeCrack::instance || !game->clicked) state.SkipWithError("the dial stopped turning");
  state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
}
BENCHMARK(BM_SafeCrackFrameLogic)->DenseRange(0, 1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
