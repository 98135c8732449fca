#pragma once
// The rotate graph's bonus controller: the start button begins play and shows the hint to flip;
// the first flip hides the finger; the end menu shows at once, a win pays the shell's share.
#include "bonus/shell/BonusController.h"

namespace tt {

class RotateGraphManager;

class RotateGraphUI : public BonusController {
 public:
  RotateGraphManager* tangleManager = nullptr;

  RotateGraphUI();

  // The start button.
  void StartSorting();
  void NextTutorial();
  void StartedClicking() override { NextTutorial(); }
};

}  // namespace tt
