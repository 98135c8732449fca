#include "trading/cues/MachineButton.h"

#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

void MachineButton::OnPointerDown(const eng::PointerEvent&) { Press(); }

bool MachineButton::Press() {
  if (!UIManager::instance || !UIManager::instance->ClickButton(index)) return false;
  // A quick second press starts from rest, so the button never creeps away from it.
  press_.Complete();
  press_ = eng::Tweens::NewSequence(gameObject());
  BuildPress(press_);
  return true;
}

}  // namespace tt
