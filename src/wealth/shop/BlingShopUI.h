#pragma once
// The jewellery shop: four categories (watches, necklaces, rings, glasses), each with its own
// catalogue, points and ownership key, browsed one category at a time. Owned pieces are shown as
// sold, not selected. MY_KEY ("bling") only names the purchase event:
// "Buy:bling:" + category name + ":" + asset.
#include <string>
#include <vector>

#include "wealth/shop/ShopScript.h"

namespace tt {

class BlingShelf;

class BlingShopUI : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  struct ItemList {
    std::string name;  // in the purchase event
    std::string key;   // the ownership key
    std::vector<Item> items;
    std::vector<eng::Transform*> transfoms;  // one point per piece
  };

  int32_t currentIndex = 0;
  eng::GameObject* soldTag = nullptr;
  int32_t currentBling = 0;
  eng::Vec3 delta{0.f};
  std::string boughtItems;
  std::vector<ItemList> itemList;
  std::string myKey;
  BlingShelf* shelf = nullptr;  // shows a new piece at once

  // Previous (-1) or next (+1) piece of the category, wrapping around.
  void NextItem(int i);
  void Buy() override;
  // Category tab 0 .. 3; anything else is ignored.
  void ChangeBling(int i);
  void UpdateTexts();
  bool IsBought(int index) const;

 protected:
  void Opening() override;

 private:
  void LoadBling();
  void ShowCurrent();
  const ItemList* Category() const;
  const Item* Current() const;
};

}  // namespace tt
