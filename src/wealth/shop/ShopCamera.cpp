/*
 * Moves and turns the shop camera with tweens. Each flight first kills those still running on the
 * camera's object, so fast browsing redirects the camera instead of leaving two tweens writing to
 * one transform.
 */
#include "wealth/shop/ShopCamera.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tt {

void ShopCamera::GoToPlane(const eng::Vec3& position) {
  KillTweens();
  eng::Tweens::Move(transform(), position, kMoveTime).SetEase(eng::Ease::OutBack);
}

void ShopCamera::GoToCar(const eng::Transform& point) {
  KillTweens();
  eng::Tweens::Move(transform(), point.position(), kMoveTime).SetEase(eng::Ease::OutBack);
  eng::Tweens::Rotate(transform(), point.eulerAngles(), kMoveTime);
}

// Move and turn share duration and ease, so they run in step and end together.
void ShopCamera::GoToBuilding(const eng::Transform& point, float seconds) {
  KillTweens();
  eng::Tweens::Move(transform(), point.position(), seconds).SetEase(eng::Ease::InOutSine);
  eng::Tweens::Rotate(transform(), point.eulerAngles(), seconds).SetEase(eng::Ease::InOutSine);
}

void ShopCamera::KillTweens() { eng::Tweens::ManagerFor(gameObject()).Kill(gameObject()); }

}  // namespace tt
