#pragma once
// The car showroom: each item point is the camera's pose for that car (position and turn), and
// the cars themselves stand on turntables the scene sets in `cars`.
#include <vector>

#include "wealth/shop/ShopScript.h"

namespace tt {

class CarShop : public ItemShop {
 public:
  std::vector<eng::Transform*> cars;  // one per catalogue position

  // The camera to that pose (bound in the scene, if at all).
  void CamToCar(const eng::Transform& point);
  // Drives the car on show three metres forward in 1 s.
  void CarShowOff();

 protected:
  void ShowCurrent() override;
};

}  // namespace tt
