/*
 * Sends fixed vibration presets to the haptics service, each checking the shared switch first.
 * Awake keeps one instance across scenes and loads the switch from the preferences. Toggling
 * changes both the field and the stored value, so the two stay in step.
 */
#include "core/HapticsManager.h"

#include "core/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/Services.h"

namespace tt {

HapticsManager* HapticsManager::instance = nullptr;

void HapticsManager::Awake() {
  world().DontDestroyOnLoad(gameObject());
  if (instance && instance != this) {
    eng::Log::Error("Destoying duplicate Haptics Manager");
    world().Destroy(gameObject());
    // A duplicate leaves here, before it can replace the instance or read the setting.
    return;
  }
  instance = this;
  // A missing key counts as on; a stored value other than 1 counts as off.
  hapticsActive = Prefs().GetInt("haptics", 1) == 1;
}

void HapticsManager::OnDestroy() {
  // A destroyed duplicate must not clear the pointer to the surviving manager.
  if (instance == this) instance = nullptr;
}

void HapticsManager::HapticButtonClick() {
  if (hapticsActive) Services::haptics().PlayImpact(IHaptics::Impact::Medium);
}

void HapticsManager::LightClick() {
  if (hapticsActive) Services::haptics().PlayImpact(IHaptics::Impact::Light);
}

void HapticsManager::HapticCardEntered() {
  if (!hapticsActive) return;
  Services::haptics().PlayImpact(IHaptics::Impact::Heavy);
  Services::haptics().PlaySuccess();
}

void HapticsManager::HapticCardEntering() {
  if (hapticsActive) Services::haptics().PlayContinuous(0.8f, 0.1f, 0.1f);
}

void HapticsManager::HapticMoneyWithdraw() {
  if (hapticsActive) Services::haptics().PlayContinuous(0.8f, 0.1f, 0.2f);
}

void HapticsManager::HapticMoneyCollect() {
  if (hapticsActive) Services::haptics().PlayContinuous(0.4f, 0.1f, 1.0f);
}

void HapticsManager::HapticBuyStuff() {
  if (hapticsActive) Services::haptics().PlayContinuous(0.6f, 0.1f, 0.75f);
}

void HapticsManager::ToggleHapticsActive() {
  hapticsActive = !hapticsActive;
  Prefs().SetInt("haptics", hapticsActive ? 1 : 0);
}

}  // namespace tt
