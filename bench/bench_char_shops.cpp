// The character and jewellery shops: building each to the end of its first frame, and one frame
// of each in steady state (the camera settled, nothing pressed) with its heap allocations: the
// stage of figures, the style view of one, the boutique, and the boutique with every piece on
// its shelf.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchAllocs.h"
#include "BenchSceneBuild.h"
#include "core/GamePrefs.h"
#include "core/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/FrameBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;
constexpr int kChars = static_cast<int>(Scenes::CharShop), kBling = static_cast<int>(Scenes::BlingShop);

struct Stage {
  eng::PrefStore store;
  eng::World w;
  Stage() {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    store.SetString("char", "11000000000");
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(0, "Empty", [](eng::World&) {});
    w.RegisterScene(kChars, "CharShop", BuildCharShopScene);
    w.RegisterScene(kBling, "BlingShop", BuildBlingShopScene);
  }
  ~Stage() { InstallPrefs(nullptr); }
  void Tap(const char* button) {
    // The button may be hidden for want of a core; its listeners are what a tap runs.
    if (eng::GameObject* g = w.Find(button, true))
      if (auto* b = g->GetComponent<eng::Button>())
        for (auto& fn : b->onClick) fn();
  }
};

void BM_BuildCharShops(benchmark::State& state) {
  Stage s;
  const int scene = static_cast<int>(state.range(0));
  bench::TimeSceneBuild(s.w, scene, state);
  state.SetLabel(std::string(kSceneNames[static_cast<size_t>(scene)]));
}
BENCHMARK(BM_BuildCharShops)->Arg(kChars)->Arg(kBling)->Unit(benchmark::kMillisecond);

// Arg 0: the scene; 1: 0 as opened, 1 the style view (characters) or every piece owned
// (jewellery); 2: 0 the world step alone, 1 with the frame's draw lists collected.
void BM_CharShopFrame(benchmark::State& state) {
  Stage s;
  const int scene = static_cast<int>(state.range(0));
  const bool variant = state.range(1) != 0;
  if (scene == kBling && variant)
    for (const char* key : {"watch", "necklace", "ring", "glass"}) s.store.SetString(key, "11111");
  s.w.LoadScene(scene);
  for (int i = 0; i < 60; ++i) s.w.Step(1.0 / 60);
  if (scene == kChars && variant) {
    s.Tap("StyleButton");
    eng::GameObject* panel = s.w.Find("StylePanel", true);
    if (!panel || !panel->activeInHierarchy()) state.SkipWithError("the style view did not open");
  }
  for (int i = 0; i < 120; ++i) s.w.Step(1.0 / 60);
  eng::FrameData frame;
  size_t allocs = 0, frames = 0;
  for (auto _ : state) {
    const size_t before = tt::bench::NewCount();
    s.w.Step(1.0 / 60);
    if (state.range(2)) eng::FrameBuilder::Build(s.w, frame, 540, 960);
    allocs += tt::bench::NewCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
  state.SetLabel(std::string(kSceneNames[static_cast<size_t>(scene)]) + (variant ? (scene == kChars ? " style" : " all owned") : ""));
}
BENCHMARK(BM_CharShopFrame)
    ->ArgsProduct({{kChars, kBling}, {0, 1}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
