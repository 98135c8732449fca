#pragma once
// A headless game for the bonus benchmarks that start at the desk: the core from start-up to the desk, then PLAY on a
// bonus level; pointer events in pixels of a 540 x 960 screen.
#include <benchmark/benchmark.h>
#include "BenchSceneBuild.h"

#include <string>

#include "core/GamePrefs.h"
#include "core/Scenes.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/null/NullTextProvider.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"
#include "services/Services.h"

namespace tt::bench {

struct DeskStage {
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kW = 540, kH = 960;
  eng::PrefStore store;
  eng::NullTextProvider text{"", false};
  eng::World w;
  eng::Input* input = nullptr;

  explicit DeskStage(int level) {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    store.SetInt("firstrun", 1);
    store.SetInt("level", level);
    store.SetInt("weekday", 4);
    store.SetString("pc", "11000");
    store.SetString("longmoney", "1000000");
    Services::InstallLocal({.assetDir = "", .language = "en"});
    input = w.AddSystem<eng::Input>();
    input->SetViewport(kW, kH);
    auto* ui = w.AddSystem<eng::UISystem>();
    ui->SetTextProvider(&text);
    ui->SetViewport(kW, kH);
    w.AddSystem<eng::Physics>();
    w.AddSystem<eng::TweenManager>();
  }
  ~DeskStage() { InstallPrefs(nullptr); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  // From start-up to the desk, then PLAY into the level's bonus scene (registered here): false
  // when the desk never came.
  bool PlayFromDesk(Scenes bonus, void (*build)(eng::World&)) {
    w.RegisterScene(0, "None", BuildStartupScene);
    w.RegisterScene(1, "Gameplay", BuildGameplayScene);
    w.RegisterScene(static_cast<int>(bonus), std::string(SceneName(bonus)), build);
    w.LoadScene(0);
    for (int i = 0; i < 600 && !(UIManager::instance && UIManager::instance->currentScene == Scenes::Gameplay); ++i)
      Frames(1);
    if (!UIManager::instance) return false;
    Frames(60);
    UIManager::instance->PlayGame();
    Frames(90);
    return true;
  }
  void Pointer(eng::PlatformEvent::Type t, float x, float y = 0.62f * kH) {
    eng::PlatformEvent e;
    e.type = t;
    e.x = x;
    e.y = y;
    e.pointerId = 1;
    e.touch = true;
    input->Feed(e);
  }
};

// Loads the bonus scene and back to an empty one, timing only the load and first frame.
template <class Loaded>
void MeasureBuild(benchmark::State& state, int level, Scenes scene, void (*build)(eng::World&), Loaded loaded) {
  DeskStage s(level);
  s.w.RegisterScene(0, "Empty", [](eng::World&) {});
  s.w.RegisterScene(static_cast<int>(scene), std::string(SceneName(scene)), build);
  TimeSceneBuild(s.w, static_cast<int>(scene), state, [&] {
    if (!loaded()) state.SkipWithError("the scene did not load");
  });
}

}  // namespace tt::bench
