// Fake money: building the scene, and the game logic of one frame while the lamp sweeps over the
// notes (the world step with the lamp's tween, the trigger pass revealing and hiding fakes, the
// tutorial and the UI's layout), with its heap allocations.
#include <benchmark/benchmark.h>

#include "BenchAllocs.h"
#include "BenchSceneBuild.h"
#include "BenchBonusStage.h"
#include "bonus/fake_money/FakeMoneyChanger.h"
#include "bonus/fake_money/FakeMoneyManager.h"
#include "bonus/fake_money/UIFakeMoney.h"
#include "engine/core/World.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;
constexpr double kFrame = 1.0 / 60;
constexpr int kScene = 21;

struct Stage : bench::BonusStage {
  Stage() : BonusStage(kScene, "FakeMoney", BuildFakeMoneyScene) {}
};

// The scene from its build to the end of its first frame.
void BM_BuildFakeMoney(benchmark::State& state) {
  Stage s;
  size_t objects = 0;
  bench::TimeSceneBuild(s.w, kScene, state, [&] { objects = s.w.objectCount(); });
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_BuildFakeMoney)->Unit(benchmark::kMillisecond);

// The lamp sweeping back and forth over the row, fakes lighting up and going out, nothing
// tapped: the steady state of the game.
void BM_FakeMoneyScanningFrame(benchmark::State& state) {
  Stage s;
  s.w.LoadScene(kScene);
  for (int i = 0; i < 240; ++i) s.w.Step(kFrame);  // the camera down, the sweep under way
  auto* game = FakeMoneyManager::instance;
  if (!game || !game->ui->IsPlaying()) state.SkipWithError("the game is not being played");
  size_t frames = 0, allocs = 0, marked = 0;
  for (auto _ : state) {
    const size_t before = bench::NewCount();
    s.w.Step(kFrame);
    allocs += bench::NewCount() - before;
    ++frames;
    for (const FakeMoneyChanger* n : game->moneyList) marked += n->look() == 1;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["marked_note_frames"] = static_cast<double>(marked) / static_cast<double>(frames);
}
BENCHMARK(BM_FakeMoneyScanningFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
