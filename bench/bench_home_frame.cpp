// One frame of the home scene with every catalogue item owned, drawn offscreen at 540 x 960
// with the real renderer: world step, frame gathering, rendering and the finished picture.
// For instruction counts that include the rasteriser's work, run it on one thread:
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --toggle-collect='*HomeFrame*'
//     tt_bench --benchmark_filter=HomeFrame   (one command line)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/catalog/ItemModels.h"

namespace {
using namespace tt;

constexpr int kW = 540, kH = 960;

struct HomeStage {
  eng::PrefStore store;
  eng::SdlPlatform platform;
  std::unique_ptr<eng::Gles3Renderer> renderer;
  eng::World world;
  eng::FrameData frame;
  std::string error;

  bool Open() {
    eng::WindowOptions opt;
    opt.offscreen = true;
    opt.vsync = false;
    if (!platform.Open(opt, error)) return false;
    renderer = std::make_unique<eng::Gles3Renderer>();
    if (!renderer->Open(error)) return false;
    world.AddSystem<eng::UISystem>()->SetTextProvider(&renderer->text());
    world.AddSystem<eng::TweenManager>();
    world.RegisterScene(2, "Home", BuildHomeScene);
    world.LoadScene(2);
    return true;
  }
  ~HomeStage() {
    renderer.reset();
    platform.Close();
  }
};

// Kept out of line so an instruction counter can be told to count only the frames.
__attribute__((noinline)) void HomeFrame(HomeStage& s) {
  s.world.Step(1.0 / 60);
  eng::FrameBuilder::Build(s.world, s.frame, kW, kH);
  s.renderer->Render(s.frame, kW, kH);
  s.renderer->text().EndFrame();
  s.platform.SwapBuffers();
  s.renderer->Finish();
}

void BM_HomeFrameAllOwned(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  RegisterSceneItemModels();
  HomeStage s;
  s.store.OpenInMemory();
  InstallPrefs(&s.store);
  for (const std::string& key : Catalogues::Keys())
    Prefs().SetString(key, std::string(Catalogues::Get(key).items.size(), '1'));
  Prefs().SetInt("houseselected", 0);
  Prefs().SetInt("carselected", 7);
  Prefs().SetInt("charselected", 2);
  if (!s.Open()) {
    state.SkipWithError(("no offscreen GL window: " + s.error).c_str());
    InstallPrefs(nullptr);
    return;
  }
  for (int i = 0; i < 60; ++i) HomeFrame(s);  // the arrival's fade and first tweens
  for (auto _ : state) HomeFrame(s);
  InstallPrefs(nullptr);
}
BENCHMARK(BM_HomeFrameAllOwned)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
