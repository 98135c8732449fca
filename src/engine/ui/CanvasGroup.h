#pragma once
// Fades and locks a whole branch of the UI: everything under this object is drawn with alpha
// multiplied in, and the branch can be made non-interactable or transparent to touches.
#include "engine/ui/UIBehaviour.h"

namespace eng {

class CanvasGroup : public UIBehaviour {
 public:
  float alpha = 1;             // 0..1, multiplies every colour below (nested groups multiply)
  bool interactable = true;    // false: buttons below ignore presses but still block them
  bool blocksRaycasts = true;  // false: touches pass through the branch to what lies behind

  UIKind uiKind() const override { return UIKind::CanvasGroup; }
};

}  // namespace eng
