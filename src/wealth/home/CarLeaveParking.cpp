/*
 * Starts one eased tween from wherever the object stands when Start runs; nothing updates per
 * frame.
 */
#include "wealth/home/CarLeaveParking.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tt {

void CarLeaveParking::Start() {
  eng::Vec3 to = transform().position();
  to.z -= kDistance;
  eng::Tweens::Move(transform(), to, kSeconds).SetEase(eng::Ease::InSine);
}

}  // namespace tt
