/*
 * Presses along the button's current up axis but from the world position stored in Start, so
 * moving the button later requires a new startPoint.
 */
#include "trading/cues/ClickScriptTM2a.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

using eng::Ease;
using namespace eng::Tweens;

void ClickScriptTM2a::Start() { startPoint = transform().position(); }

void ClickScriptTM2a::BuildPress(eng::Sequence& s) {
  eng::Transform& t = transform();
  s.Append(Move(t, startPoint - 0.033f * t.up(), kStepTime).SetEase(Ease::Linear));
  s.Append(Move(t, startPoint, kStepTime).SetEase(Ease::Linear));
}

}  // namespace tt
