#pragma once
// A headless world for a bonus scene's benchmarks: an in-memory store, the UI with a null text
// provider on a 540 x 960 screen, input, physics and tweens, an empty scene to leave to, and the
// bonus scene under its build index.
#include <benchmark/benchmark.h>

#include "core/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/null/NullTextProvider.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

namespace tt::bench {

struct BonusStage {
  static constexpr double kFrame = 1.0 / 60;
  eng::PrefStore store;
  eng::NullTextProvider text{"", false};
  eng::World w;
  eng::Input* input = nullptr;
  int scene;

  BonusStage(int buildIndex, const char* name, void (*build)(eng::World&)) : scene(buildIndex) {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    store.SetInt("charselected", 1);
    input = w.AddSystem<eng::Input>();
    auto* ui = w.AddSystem<eng::UISystem>();
    ui->SetTextProvider(&text);
    ui->SetViewport(540, 960);
    w.AddSystem<eng::Physics>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(0, "Empty", [](eng::World&) {});
    w.RegisterScene(buildIndex, name, build);
  }
  ~BonusStage() { InstallPrefs(nullptr); }
  BonusStage(const BonusStage&) = delete;
  BonusStage& operator=(const BonusStage&) = delete;

  // Times the scene from its build to the end of its first frame, leaving it between runs.
  void BuildLoop(benchmark::State& state) {
    for (auto _ : state) {
      w.LoadScene(scene);
      w.Step(kFrame);
      state.PauseTiming();
      w.LoadScene(0);
      w.Step(kFrame);
      state.ResumeTiming();
    }
  }
  // A finger's tap at a pixel, down and up within the next frame.
  void Tap(float x, float y) {
    eng::PlatformEvent e;
    e.x = x;
    e.y = y;
    e.pointerId = 1;
    e.touch = true;
    e.type = eng::PlatformEvent::PointerDown;
    input->Feed(e);
    e.type = eng::PlatformEvent::PointerUp;
    input->Feed(e);
  }
};

}  // namespace tt::bench
