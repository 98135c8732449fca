// Match flags to currency: building the scene, and the logic of one frame while a line is being
// dragged across the board (the pointer's move and hover test, the line end on the drawing
// plane, the world step and the UI), with its heap allocations.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchAllocs.h"
#include "BenchBonusStage.h"
#include "bonus/match_flags/MatchManager.h"
#include "engine/scene3d/Camera.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;

void BM_BuildMatchFlags(benchmark::State& state) {
  bench::BonusStage s(18, "MatchFlagCurrency", BuildMatchFlagCurrencyScene);
  s.BuildLoop(state);
}
BENCHMARK(BM_BuildMatchFlags)->Unit(benchmark::kMillisecond);

// Arg 0: the finger held still; arg 1: moved every frame.
void BM_MatchFlagsDragFrame(benchmark::State& state) {
  bench::BonusStage s(18, "MatchFlagCurrency", BuildMatchFlagCurrencyScene);
  s.Open();
  MatchManager* game = MatchManager::instance;
  auto onScreen = [](eng::Vec3 p) {
    const eng::Vec3 v = eng::Camera::main()->WorldToScreenPoint(p, 540, 960);
    return eng::Vec2(v.x, v.y);
  };
  // Press the top flag, then sway the finger up and down the gap between the columns.
  const eng::Vec2 flag = onScreen(game->attachmentPoints[0] + eng::Vec3(-0.3f, 0, 0));
  const eng::Vec2 top = onScreen({0, 1.6f, game->planeZ}), bottom = onScreen({0, -1.6f, game->planeZ});
  s.Send(eng::PlatformEvent::PointerDown, flag);
  s.w.Step(bench::BonusStage::kFrame);
  size_t frames = 0, allocs = 0;
  for (auto _ : state) {
    const float t = 0.5f + 0.5f * std::sin(static_cast<float>(frames++) * 0.05f);
    if (state.range(0)) s.Send(eng::PlatformEvent::PointerMove, top + (bottom - top) * t);
    const size_t before = bench::NewCount();
    s.w.Step(bench::BonusStage::kFrame);
    allocs += bench::NewCount() - before;
  }
  if (!game->holdStarted) state.SkipWithError("the drag attached to a picture: the frame measured no drag");
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_MatchFlagsDragFrame)->Arg(0)->Arg(1)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
