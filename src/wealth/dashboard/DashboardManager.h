#pragma once
// The wealth dashboard: turns the ownership strings into net worth, weekly rent income, the
// value, count and earnings of each rentable kind and the affordability marks; creates and
// extends the ownership strings at every start; hands out the gift wheel's free car and boat.
// Lives with the core for the whole run; its widgets are those of the active layout.
//
// List positions have fixed roles (Standard() builds them from the catalogues):
//   0 real estate, 1 boats, 2 planes   the rentable kinds, also the invest menu's marks
//   3 trading machines                 counted at price 0: their "price" is a level, not dollars
//   4 cars                             the car gift; the home store's car mark
//   5 houses                           the home store's house mark
//   6, 7 watches, necklaces            the home store's jewellery mark
//   8 characters                       the home store's character mark; not part of net worth
//   9, 10 rings, glasses               more jewellery: in net worth, the shop mark and the
//                                      jewellery mark like 6 and 7
#include <cstdint>
#include <string>
#include <vector>

#include "core/WealthHooks.h"
#include "engine/core/Component.h"
#include "wealth/catalog/Item.h"
#include "wealth/shop/Ownership.h"

namespace tt {

class DashboardManager : public eng::Component, public Dashboard {
 public:
  using RentableItemType = Consts::RentableItemType;
  static constexpr double bitcoinPrice = 12000.0;
  static DashboardManager* instance;

  struct ItemList {
    std::string itemName;  // label of the list
    RentableItemType itemType = RentableItemType::None;
    std::string searchString;  // the ownership key
    std::vector<Item> items;   // the catalogue, in string order
    bool rentable = false;
  };
  std::vector<ItemList> itemList;
  int64_t netValue = 0;
  int64_t weeklyProfitAmount = 0;

  // The game's eleven lists, from the catalogues.
  static std::vector<ItemList> Standard();
  // Lists beyond 8 that count with the jewellery mark (6 and 7).
  static bool IsExtraJewellery(size_t index) { return index == 9 || index == 10; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetDefaultStrings();
  int64_t GetTotalValueOfItems() const;
  int64_t GetTotalValueOfType(RentableItemType t) const;
  int64_t GetRentValueOfType(RentableItemType t) const;
  int64_t GetAmountOfType(RentableItemType t) const;
  void UpdateUI();
  // The stats panel's close animation; the panel hides when it ends.
  void FadeOut();
  void FadeIn();
  void ClosePanel();

  // Dashboard
  void UpdateValues() override { UpdateUI(); }
  void Activate() override;
  void CheckAvailableUpgrades() override;
  bool CheckAvailableUpgradeByType(int index) override;
  eng::Prefab GetCarGift() override { return Gift(4); }
  eng::Prefab GetBoatGift() override { return Gift(1); }
  int64_t GetWeeklyProfitAmount() const override { return weeklyProfitAmount; }

  // The machine mark: some machine the level has unlocked (position k at level 25k) is not
  // owned yet.
  static bool MachineUpgradeAvailable(int32_t level, const std::string& pc);
  // "{0:n}": group separators and two decimals, 1250000 -> "1,250,000.00".
  static std::string GroupedNumber(int64_t value);

 private:
  eng::Prefab Gift(size_t list);
  // The sum of `field` over the owned items of rentable kind t.
  int64_t SumOwned(RentableItemType t, int32_t Item::*field) const;
  const ItemList* List(size_t i) const { return i < itemList.size() ? &itemList[i] : nullptr; }
  eng::Vec2 restingPosition_{0.f};
  bool haveRest_ = false;
};

}  // namespace tt
