#pragma once
// The core with its persistent layout (WealthFixture) plus a bonus scene registered under a
// bonus build index: Play(level, money) starts that level from the desk as the player's PLAY
// would and waits until the bonus scene runs.
#include <functional>
#include <string>

#include "core/GamePrefs.h"
#include "core/Scenes.h"
#include "engine/core/World.h"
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
  int64_t StoredMoney() const { return std::stoll(Prefs().GetString("longmoney", "0")); }
  int StoredLevel() const { return Prefs().GetInt("level", 0); }
};

}  // namespace tt::testing
