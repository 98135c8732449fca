// The bitcoin farm: its build to the end of the first frame with every rack standing, and one
// headless frame of its logic in steady state with the heap allocations it makes.
#include <benchmark/benchmark.h>

#include "BenchAllocs.h"
#include "BenchSceneBuild.h"
#include "core/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;

struct Farm {
  eng::PrefStore store;
  eng::World w;
  explicit Farm(int level) {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    Prefs().SetInt("mining", level);
    Prefs().SetInt("btctutorial", 1);
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(0, "Empty", [](eng::World&) {});
    w.RegisterScene(11, "BitcoinMining", BuildMiningScene);
  }
  ~Farm() { InstallPrefs(nullptr); }
};

void BM_BuildMiningFarm(benchmark::State& state) {
  Farm f(static_cast<int>(state.range(0)));
  bench::TimeSceneBuild(f.w, 11, state);
}
BENCHMARK(BM_BuildMiningFarm)->Arg(0)->Arg(21)->Unit(benchmark::kMillisecond);

void BM_MiningFrame(benchmark::State& state) {
  Farm f(21);
  f.w.LoadScene(11);
  for (int i = 0; i < 120; ++i) f.w.Step(1.0 / 60);
  const size_t before = bench::NewCount();
  for (auto _ : state) f.w.Step(1.0 / 60);
  state.counters["allocs/frame"] =
      static_cast<double>(bench::NewCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MiningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
