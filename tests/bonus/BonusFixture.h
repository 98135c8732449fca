#pragma once
// The core with its persistent layout (WealthFixture) plus a bonus scene registered under a
// bonus build index: Play(level, money) starts that level from the desk as the player's PLAY
// would and waits until the bonus scene runs.
#include <functional>
#include <string>

#include "bonus/shell/BonusController.h"
#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "tests/wealth/WealthFixture.h"

namespace tt::testing {

struct BonusFixture : WealthFixture {
  // Registers a bonus scene's builder (call in SetUp, after WealthFixture::SetUp).
  void RegisterBonus(Scenes scene, std::function<void(eng::World&)> build) {
    w.RegisterScene(static_cast<int>(scene), std::string(SceneName(scene)), std::move(build));
  }
  // From the desk at this level and money, PLAY: the bonus scene of the level loads.
  void Play(int level, int64_t money) {
    Prefs().SetInt("level", level);
    Prefs().SetInt("weekday", 2);
    Prefs().SetString("longmoney", std::to_string(money));
    um->SelectScene(static_cast<int>(Scenes::Gameplay));
    Seconds(1.2);
    if (um->popUpOn) um->CloseUpgradePopUp();  // a machine upgrade offered at the desk first
    um->PlayGame();
    Seconds(0.6);  // the fade out, then the bonus scene's first frame
  }
  // A game's real scene on a 540 x 960 screen with input and the haptics object; returns the
  // input to feed taps to.
  eng::Input* UseScene(Scenes scene, void (*build)(eng::World&)) {
    eng::Input* input = w.AddSystem<eng::Input>();
    input->SetViewport(540, 960);
    w.GetSystem<eng::UISystem>()->SetViewport(540, 960);
    um->ToggleClickBlockerOff();  // as once the publisher is ready
    RegisterBonus(scene, [build](eng::World& wr) {
      if (!HapticsManager::instance) wr.Create("Haptics")->AddComponent<HapticsManager>();
      build(wr);
    });
    return input;
  }
  void TearDown() override {
    if (HapticsManager::instance) w.Destroy(HapticsManager::instance->gameObject());
    WealthFixture::TearDown();
  }
  // The controller of the running bonus scene, as its own type (null if another runs).
  template <class Controller>
  Controller* Running() const {
    return dynamic_cast<Controller*>(BonusController::current);
  }
  int64_t StoredMoney() const { return std::stoll(Prefs().GetString("longmoney", "0")); }
  int StoredLevel() const { return Prefs().GetInt("level", 0); }
};

}  // namespace tt::testing
