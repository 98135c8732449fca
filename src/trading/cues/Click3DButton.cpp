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
  eng::Transform& t = transform();
  const float rest = t.localPosition.y;
  press_ = eng::Tweens::NewSequence(gameObject());
  press_.Append(eng::Tweens::LocalMoveY(t, rest - kDepth, kStepTime).SetEase(eng::Ease::Linear));
  press_.Append(eng::Tweens::LocalMoveY(t, rest, kStepTime).SetEase(eng::Ease::Linear));
  return true;
}

}  // namespace tt
