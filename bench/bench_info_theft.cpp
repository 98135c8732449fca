// Info theft: building the office scene, and the game logic of one frame while the player
// searches the room with a finger dragging (the view turning, the countdown running) or types
// the code, without drawing; with the heap allocations of those frames.
#include <benchmark/benchmark.h>

#include "BenchAllocs.h"
#include "BenchSceneBuild.h"
#include "bonus/info_theft/OfficeManager.h"
#include "core/GamePrefs.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/FrameData.h"
#include "engine/render/null/NullTextProvider.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"
#include "services/Services.h"

namespace {
using namespace eng;
constexpr double kFrame = 1.0 / 60;
constexpr int kW = 540, kH = 960;

struct Stage {
  PrefStore store;
  NullTextProvider text{"", false};
  World w;
  Input* input = nullptr;

  Stage() {
    Log::SetQuiet(true);
    store.OpenInMemory();
    tt::InstallPrefs(&store);
    store.SetInt("firstrun", 1);
    store.SetInt("level", 15);
    store.SetInt("weekday", 4);
    store.SetString("longmoney", "1000000");
    tt::Services::InstallLocal({.assetDir = "", .language = "en"});
    input = w.AddSystem<Input>();
    input->SetViewport(kW, kH);
    auto* ui = w.AddSystem<UISystem>();
    ui->SetTextProvider(&text);
    ui->SetViewport(kW, kH);
    w.AddSystem<Physics>();
    w.AddSystem<TweenManager>();
  }
  ~Stage() { tt::InstallPrefs(nullptr); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  void Pointer(PlatformEvent::Type t, float x) {
    PlatformEvent e;
    e.type = t;
    e.x = x;
    e.y = 0.62f * kH;
    e.pointerId = 1;
    e.touch = true;
    input->Feed(e);
  }
};

void BM_BuildInfoTheft(benchmark::State& state) {
  Stage s;
  s.w.RegisterScene(0, "Empty", [](World&) {});
  s.w.RegisterScene(6, "InfoTheft", tt::BuildInfoTheftScene);
  tt::bench::TimeSceneBuild(s.w, 6, state, [&state] {
    if (!tt::OfficeManager::officeManager) state.SkipWithError("the scene did not load");
  });
}
BENCHMARK(BM_BuildInfoTheft)->Unit(benchmark::kMillisecond);

// Arg 0: searching, the finger sliding back and forth; 1: the paper found, the keypad in,
// the countdown running. Arg 2 and 3: the same with the frame's draw lists collected.
void BM_InfoTheftFrameLogic(benchmark::State& state) {
  Stage s;
  s.w.RegisterScene(0, "None", tt::BuildStartupScene);
  s.w.RegisterScene(1, "Gameplay", tt::BuildGameplayScene);
  s.w.RegisterScene(6, "InfoTheft", tt::BuildInfoTheftScene);
  s.w.LoadScene(0);
  for (int i = 0; i < 600 && !(tt::UIManager::instance && tt::UIManager::instance->currentScene == tt::Scenes::Gameplay);
       ++i)
    s.Frames(1);
  s.Frames(60);
  tt::UIManager::instance->PlayGame();
  s.Frames(90);
  tt::OfficeManager* game = tt::OfficeManager::officeManager;
  if (!game) {
    state.SkipWithError("no info theft game");
    return;
  }
  game->StartSearch();
  s.Frames(30);
  const bool typing = state.range(0) % 2 == 1, draw = state.range(0) >= 2;
  if (typing) {
    game->StopRotation();
    s.Frames(70);
  } else {
    s.Pointer(PlatformEvent::PointerDown, 0.5f * kW);
    s.Frames(1);
  }
  FrameData frame;
  size_t frames = 0, allocs = 0;
  int step = 0;
  for (auto _ : state) {
    if (!typing) s.Pointer(PlatformEvent::PointerMove, kW * (0.5f + 0.2f * float((step++ / 30) % 2)));
    const size_t before = tt::bench::NewCount();
    s.w.Step(kFrame);
    if (draw) FrameBuilder::Build(s.w, frame, kW, kH);
    allocs += tt::bench::NewCount() - before;
    ++frames;
  }
  if (game != tt::OfficeManager::officeManager || !game->searchStarted) state.SkipWithError("the search ended");
  state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
}
// Ten seconds of the twenty.
BENCHMARK(BM_InfoTheftFrameLogic)->DenseRange(0, 3)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
