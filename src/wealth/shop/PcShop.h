#pragma once
// The trading machine shop, run on the office's showroom plinth: machines are taken for free
// once the player's level reaches the one each asks for. Its texts are fixed, not localized.
// Back reloads the trade level.
#include <functional>

#include "wealth/shop/ShopScript.h"

namespace tt {

class PcShop : public ItemShop {
 public:
  // Puts machine i on the plinth (the scene builds its display copy).
  std::function<void(int)> showItem;

  void UpdateTexts() override;
  void Buy() override;
  void GoBack() override;
  // '1' then '0's: the first machine is owned from the start.
  void SetDefaultString();

 protected:
  bool FirstOwnedByDefault() const override { return true; }
  void ShowCurrent() override;

 private:
  int32_t Level() const;
};

}  // namespace tt
