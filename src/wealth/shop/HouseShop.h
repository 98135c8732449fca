#pragma once
// The street of houses: the standard shop, with the first house owned from the start.
#include "wealth/shop/ShopScript.h"

namespace tt {

class HouseShop : public ItemShop {
 protected:
  bool FirstOwnedByDefault() const override { return true; }
};

}  // namespace tt
