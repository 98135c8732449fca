// The shop scenes: building each one to the end of its first frame, and one frame of a shop in
// steady state (the camera settled, nothing pressed), with the heap allocations per frame.
// Arg: the scene's build index (3 houses, 4 cars, 5 planes, 10 boats, 13 the city).
#include <benchmark/benchmark.h>

#include "BenchAllocs.h"
#include "BenchSceneBuild.h"
#include "core/GamePrefs.h"
#include "core/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/FrameBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;

struct ShopStage {
  eng::PrefStore store;
  eng::World w;
  explicit ShopStage() {
    eng::Log::SetQuiet(true);
    RegisterSceneItemModels();
    store.OpenInMemory();
    InstallPrefs(&store);
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(0, "Empty", [](eng::World&) {});
    w.RegisterScene(static_cast<int>(Scenes::HouseShop), "HouseShop", BuildHouseShopScene);
    w.RegisterScene(static_cast<int>(Scenes::CarShop), "CarShop", BuildCarShopScene);
    w.RegisterScene(static_cast<int>(Scenes::PlaneShop), "PlaneShop", BuildPlaneShopScene);
    w.RegisterScene(static_cast<int>(Scenes::BoatShop), "BoatShop", BuildBoatShopScene);
    w.RegisterScene(static_cast<int>(Scenes::CityView), "CityView", BuildCityViewScene);
  }
  ~ShopStage() { InstallPrefs(nullptr); }
};

void BM_BuildShop(benchmark::State& state) {
  ShopStage s;
  const int scene = static_cast<int>(state.range(0));
  bench::TimeSceneBuild(s.w, scene, state);
  state.SetLabel(std::string(kSceneNames[static_cast<size_t>(scene)]));
}
BENCHMARK(BM_BuildShop)->Arg(3)->Arg(4)->Arg(5)->Arg(10)->Arg(13)->Unit(benchmark::kMillisecond);

// Arg 0 of the second range: the world step alone; 1: with the frame's draw lists collected.
void BM_ShopFrameLogic(benchmark::State& state) {
  ShopStage s;
  const int scene = static_cast<int>(state.range(0));
  s.w.LoadScene(scene);
  for (int i = 0; i < 360; ++i) s.w.Step(1.0 / 60);  // the opening camera move (the city's flight) is over
  eng::FrameData frame;
  size_t allocs = 0, frames = 0;
  for (auto _ : state) {
    const size_t before = tt::bench::NewCount();
    s.w.Step(1.0 / 60);
    if (state.range(1)) eng::FrameBuilder::Build(s.w, frame, 540, 960);
    allocs += tt::bench::NewCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
  state.SetLabel(std::string(kSceneNames[static_cast<size_t>(scene)]));
}
BENCHMARK(BM_ShopFrameLogic)
    ->ArgsProduct({{3, 4, 5, 10, 13}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
