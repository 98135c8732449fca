#include "trading/cues/Click3DButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Click3DButton::OnPointerDown(const eng::PointerEvent&) { Press(); }

bool Click3DButton::Press() {
  if (!inExchangeStep || !inExchangeStep()) return false;
  eng::ObjectRef self(gameObject());
  // A listener may end the phase or the scene; copy them first.
  auto listeners = onPress;
  for (auto& fn : listeners)
    if (fn) fn();
  if (!self.alive()) return true;
  press_.Complete();  // a second press dips from rest, not from half way down
  press_ = eng::Tweens::LocalDipY(transform(), kDepth, kStepTime);
  return true;
}

}  // namespace tt
