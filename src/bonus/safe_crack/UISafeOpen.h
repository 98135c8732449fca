#pragma once
// The bonus controller of the safe: no start button, the level starts by itself once the camera
// has arrived (SafeCrack::StartToPlay), with the dial's hint on the tutorial panel. The end menu
// shows 2 s after the win, with the card-entered haptic.
#include "bonus/shell/BonusController.h"

namespace tt {

class SafeCrack;

class UISafeOpen : public BonusController {
 public:
  SafeCrack* safeCrackManager = nullptr;

  UISafeOpen();

  void StartLevel() override;
  void StartedClicking() override { HideTutorial(); }
  void Start() override;
};

}  // namespace tt
