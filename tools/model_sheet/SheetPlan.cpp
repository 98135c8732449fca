/*
 * Lays the catalogues out as blocks of rows, top to bottom. Make walks the keys from Order, adds a
 * heading tile and then the items, and uses the running row count as the start of the next block.
 */
#include "tools/model_sheet/SheetPlan.h"

#include <algorithm>
#include <map>

#include "wealth/catalog/Catalogues.h"
#include "wealth/catalog/ItemModels.h"

namespace sheet {
namespace {

std::string HeadingOf(const std::string& key) {
  static const std::map<std::string, std::string> names = {
      {"car", "Cars"},        {"house", "Houses"},           {"plane", "Planes"},
      {"boat", "Boats"},      {"realestate", "Real estate"}, {"pc", "Trading machines"},
      {"char", "Characters"}, {"watch", "Watches"},          {"necklace", "Necklaces"},
      {"ring", "Rings"},      {"glass", "Glasses"}};
  // A key without an entry serves as its own heading.
  auto it = names.find(key);
  return it != names.end() ? it->second : key;
}

}  // namespace

const std::vector<std::string>& SheetPlan::Order() {
  static const std::vector<std::string> keys = {"car",  "house", "plane",    "boat", "realestate", "pc",
                                                "char", "watch", "necklace", "ring", "glass"};
  return keys;
}

SheetPlan SheetPlan::Make(int perRow) {
  // Used as a divisor below, so it must not be zero.
  perRow = std::max(perRow, 1);
  SheetPlan plan;
  plan.columns = perRow + 1;
  for (const std::string& key : Order()) {
    const tt::Catalogue& cat = tt::Catalogues::Get(key);
    SheetTile heading{
        .kind = SheetTile::Kind::Heading, .column = 0, .row = plan.rows, .title = HeadingOf(key)};
    // An index, because push_back may move the tiles and leave a reference dangling.
    const size_t headingAt = plan.tiles.size();
    plan.tiles.push_back(heading);
    int n = 0;
    for (const tt::Item& item : cat.items) {
      const std::string& id = item.itemObject.name();
      // With three to a row, item n = 4 goes to column 2 of the block's second row.
      SheetTile t{.kind = SheetTile::Kind::Item,
                  .column = 1 + n % perRow,
                  .row = plan.rows + n / perRow,
                  .title = item.itemName,
                  .modelId = id,
                  .placeholder = id.empty() || !tt::ItemModels::Has(id)};
      plan.tiles[headingAt].items++;
      plan.tiles[headingAt].placeholders += t.placeholder;
      plan.tiles.push_back(std::move(t));
      ++n;
    }
    plan.items += n;
    plan.placeholders += plan.tiles[headingAt].placeholders;
    // Rounds up, so 7 items at 3 to a row take 3 rows; an empty catalogue still keeps one for its
    // heading.
    plan.rows += std::max(1, (n + perRow - 1) / perRow);
  }
  return plan;
}

}  // namespace sheet
