#pragma once
// A shop of things that pay rent (planes, boats): the standard shop plus the weekly rent line
// of the item on show; a purchase (not a selection) ends with the buy haptic and a dashboard
// refresh, so the new rent counts at once. Back goes to the trade level.
#include <string>

#include "wealth/shop/ShopScript.h"

namespace tt {

class RentShop : public ItemShop {
 public:
  eng::Text* rentIncome = nullptr;

  void UpdateTexts() override;
  void Buy() override;
  void GoBack() override;
  // "Rent Income: $5K/Week" for a rent of 5000.
  static std::string RentLine(int64_t rent);
};

class PlaneShop final : public RentShop {};
class BoatShop final : public RentShop {};

}  // namespace tt
