#pragma once
// Catalogue records: one Item per thing the player can own, and the money bundles of the
// sort-money game.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace tt {

struct Item {
  std::string assetName;      // the record's own name; reported by the purchase event
  std::string itemName;       // display name (the machine shop shows it as it stands)
  int32_t price = 0;          // dollars; for trading machines the level that unlocks it
  int32_t rent = 0;           // dollars a week while owned (rentable categories)
  eng::Prefab itemObject;     // the item's model
  int32_t index = 0;          // position in the ownership string (equals the list position)
  std::string translationId;  // phrase name of the display name
};

struct MoneyType {
  std::string itemName;
  int32_t color = 0;  // 0xRRGGBB
  eng::Prefab itemObject;
};

// One category's catalogue, in ownership-string order.
struct Catalogue {
  std::string key;  // the ownership key, e.g. "car"
  bool rentable = false;
  std::vector<Item> items;
};

}  // namespace tt
