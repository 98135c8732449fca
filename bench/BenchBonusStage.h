#pragma once
// A headless world with one bonus scene (an in-memory store, input, raycasts, tweens and UI on a
// 540 x 960 screen, text measured without fonts, an empty scene to leave to) for benchmarks of a
// scene's build and its logic frames.
#include <benchmark/benchmark.h>
#include "BenchSceneBuild.h"

#include <string>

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

  BonusStage(int sceneIndex, const char* name, eng::World::SceneBuilder build) : scene(sceneIndex) {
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
    w.RegisterScene(scene, name, std::move(build));
  }
  ~BonusStage() { InstallPrefs(nullptr); }
  BonusStage(const BonusStage&) = delete;
  BonusStage& operator=(const BonusStage&) = delete;
  // The scene built and its first frame run.
  void Open() {
    w.LoadScene(scene);
    w.Step(kFrame);
  }
  // One touch event, taken on the next step.
  void Send(eng::PlatformEvent::Type type, eng::Vec2 px) {
    eng::PlatformEvent e;
    e.type = type;
    e.x = px.x;
    e.y = px.y;
    e.pointerId = 1;
    e.touch = true;
    input->Feed(e);
  }
  // A finger's tap at a pixel, down and up within the next frame.
  void Tap(float x, float y) {
    Send(eng::PlatformEvent::PointerDown, {x, y});
    Send(eng::PlatformEvent::PointerUp, {x, y});
  }
  // The scene from its build to the end of its first frame, then back to an empty one untimed.
  void BuildLoop(benchmark::State& state) {
    TimeSceneBuild(w, scene, state);
  }
};

}  // namespace tt::bench
