#pragma once
// A headless world for a bonus game's benchmarks: an in-memory preference store, input, UI with
// a null text provider, physics and tweens, an empty scene 0 and the game's scene.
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

struct BonusBenchStage {
  eng::PrefStore store;
  eng::NullTextProvider text{"", false};
  eng::World w;
  eng::Input* input = nullptr;

  BonusBenchStage(int scene, const char* name, eng::World::SceneBuilder build) {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    input = w.AddSystem<eng::Input>();
    auto* ui = w.AddSystem<eng::UISystem>();
    ui->SetTextProvider(&text);
    ui->SetViewport(540, 960);
    w.AddSystem<eng::Physics>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(0, "Empty", [](eng::World&) {});
    w.RegisterScene(scene, name, std::move(build));
  }
  ~BonusBenchStage() { InstallPrefs(nullptr); }
};

}  // namespace tt::bench
