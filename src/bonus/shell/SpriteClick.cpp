/*
 * Runs the click callback before starting the punch, and repeats the hover callback while over_
 * holds; unset callbacks are skipped.
 */
#include "bonus/shell/SpriteClick.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

void SpriteClick::OnPointerDown(const eng::PointerEvent&) {
  if (eventClick) eventClick();
  eng::Tweens::PunchScale(gameObject()->transform, eng::Vec3(kPunch), kPunchTime, 0, 0);
}

void SpriteClick::Update() {
  if (over_ && eventOver) eventOver();
}

}  // namespace tt
