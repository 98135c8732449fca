#pragma once
// The single source of vibration: named presets, all silenced by one switch that the settings
// window flips and the store keeps. Lives on a persistent object of the start-up scene.
#include "engine/core/Component.h"

namespace tt {

class HapticsManager : public eng::Component {
 public:
  static HapticsManager* instance;
  bool hapticsActive = true;

  // One medium impact: button presses, scene changes, buy and sell.
  void HapticButtonClick();
  // One light impact: taps in the bonus games, each new chart point.
  void LightClick();
  // A heavy impact and then the success pattern: a piece snapping into place, a game won.
  void HapticCardEntered();
  void HapticCardEntering();   // 0.8 / 0.1 for 0.1 s
  void HapticMoneyWithdraw();  // 0.8 / 0.1 for 0.2 s
  void HapticMoneyCollect();   // 0.4 / 0.1 for 1.0 s
  void HapticBuyStuff();       // 0.6 / 0.1 for 0.75 s

  // Flips the switch and writes "haptics" (1 or 0) without an explicit flush.
  void ToggleHapticsActive();
  bool GetHapticsActive() const { return hapticsActive; }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tt
