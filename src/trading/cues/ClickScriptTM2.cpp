/*
 * Appends two linear moves to fixed local y values, so the button ends at 0 wherever it stood
 * before.
 */
#include "trading/cues/ClickScriptTM2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

using eng::Ease;
using namespace eng::Tweens;

void ClickScriptTM2::BuildPress(eng::Sequence& s) {
  eng::Transform& t = transform();
  s.Append(LocalMoveY(t, 0.044f, kStepTime).SetEase(Ease::Linear));
  s.Append(LocalMoveY(t, 0.f, kStepTime).SetEase(Ease::Linear));
}

}  // namespace tt
