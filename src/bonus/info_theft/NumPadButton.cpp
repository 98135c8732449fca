#include "bonus/info_theft/NumPadButton.h"

#include "bonus/info_theft/OfficeManager.h"
#include "core/HapticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

void NumPadButton::OnPointerDown(const eng::PointerEvent&) { Press(); }

bool NumPadButton::Press() {
  const OfficeManager* game = OfficeManager::officeManager;
  if (!game || !game->TakesInput()) return false;
  if (auto* h = HapticsManager::instance) h->HapticButtonClick();
  eng::ObjectRef self(gameObject());
  // A listener may end the game; copy them first.
  const auto listeners = onPress;
  for (const auto& fn : listeners)
    if (fn) fn();
  if (!self.alive()) return true;
  dip_.Complete();  // a quick second press dips from rest, not from half way down
  dip_ = eng::Tweens::LocalDipY(transform(), kDepth, kStepTime);
  return true;
}

}  // namespace tt
