#pragma once
// The city: lots that carry a "for sale" billboard until bought, when a building takes its place
// with a burst of dust. The shop opens with a flight over the city to the lot on show; its
// buttons appear once the camera has arrived. Lots from kFarLots on lie far off, and the camera
// takes longer to get there.
#include <vector>

#include "wealth/shop/RentShop.h"

namespace tt {

class RealEstateShop : public RentShop {
 public:
  static constexpr int kFarLots = 9;
  static constexpr float kStartDelay = 1.f, kFlight = 3.5f, kShowUIAfter = 3.f;
  static constexpr float kNearMove = 0.5f, kFarMove = 2.f;

  std::vector<eng::GameObject*> billboards;    // one per lot, shown while it is for sale
  std::vector<eng::GameObject*> buildings;     // one per lot, shown once it is owned
  std::vector<eng::GameObject*> uiToBeHidden;  // the buttons and labels, hidden during the flight
  eng::ParticleSystem* buildingDust = nullptr;
  bool showSmoke = false;  // a lot was just bought: its building arrives with dust

  void Buy() override;
  void GoBack() override;
  // The stored ownership string, all '0' while none is stored.
  void SetDefaultString();
  // The opening flight to the lot on show, then the UI.
  void StartCamera();
  void ShowUI();
  // Billboards and buildings as the ownership string says; dust for a lot just bought.
  void ActivateLots();
  // How long the camera takes to reach `index` when browsing.
  static float MoveTime(int index) { return index < kFarLots ? kNearMove : kFarMove; }

 protected:
  void Opening() override;
  void ShowCurrent() override;
};

}  // namespace tt
