/*
 * Aims the shop camera at the pose of the current car and can drive that car forward; an index
 * outside the lists or an empty entry does nothing.
 */
#include "wealth/shop/CarShop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "wealth/shop/ShopCamera.h"

namespace tt {

void CarShop::CamToCar(const eng::Transform& point) {
  if (cameraScript) cameraScript->GoToCar(point);
}

void CarShop::ShowCurrent() {
  if (currentIndex >= 0 && currentIndex < static_cast<int32_t>(itemTransforms.size()) &&
      itemTransforms[static_cast<size_t>(currentIndex)])
    CamToCar(*itemTransforms[static_cast<size_t>(currentIndex)]);
}

void CarShop::CarShowOff() {
  if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(cars.size())) return;
  eng::Transform* car = cars[static_cast<size_t>(currentIndex)];
  if (!car) return;
  // Forward is the car's own axis, so its present turn sets the direction.
  eng::Tweens::Move(*car, car->position() + car->forward() * 3.f, 1.f).SetEase(eng::Ease::InOutSine);
}

}  // namespace tt
