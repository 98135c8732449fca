/*
 * Appends two linear moves around the local z read when the sequence is built: a rest of 0.1 goes
 * to 0.07 and returns.
 */
#include "trading/cues/ClickScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

using eng::Ease;
using namespace eng::Tweens;

void ClickScript::BuildPress(eng::Sequence& s) {
  eng::Transform& t = transform();
  const float rest = t.localPosition.z;
  s.Append(LocalMoveZ(t, rest - 0.03f, kStepTime).SetEase(Ease::Linear));
  s.Append(LocalMoveZ(t, rest, kStepTime).SetEase(Ease::Linear));
}

}  // namespace tt
