#pragma once
// The untangle game's bonus controller: no start button, the game starts before the first frame
// with the tutorial hint and the finger, which goes at the first press on a rope end. It cannot
// be lost.
#include "bonus/shell/BonusController.h"

namespace tt {

class TangleManager;

class UntangleUI : public BonusController {
 public:
  TangleManager* tangleManager = nullptr;

  UntangleUI();

  void StartSorting();
  void StartedClicking() override { NextTutorial(); }
  void NextTutorial();

  void Start() override;

 protected:
  void OnEndLevel(bool success) override;
};

}  // namespace tt
