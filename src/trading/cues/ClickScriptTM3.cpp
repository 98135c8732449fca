/*
 * Appends two linear moves to absolute local z values, so a button placed elsewhere than 0.022
 * ends at 0.022 after a press.
 */
#include "trading/cues/ClickScriptTM3.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

using eng::Ease;
using namespace eng::Tweens;

void ClickScriptTM3::BuildPress(eng::Sequence& s) {
  eng::Transform& t = transform();
  s.Append(LocalMoveZ(t, 0.f, kStepTime).SetEase(Ease::Linear));
  s.Append(LocalMoveZ(t, 0.022f, kStepTime).SetEase(Ease::Linear));
}

}  // namespace tt
