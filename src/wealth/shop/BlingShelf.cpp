/*
 * Rebuilds a display of owned pieces from saved strings. Refresh removes the copies it made
 * before, rereads the preferences and walks the categories, keeping each new copy in placed_ so
 * that the next call can remove it.
 */
#include "wealth/shop/BlingShelf.h"

#include "core/GamePrefs.h"
#include "engine/core/World.h"
#include "wealth/shop/Ownership.h"

namespace tt {

void BlingShelf::Refresh() {
  for (eng::ObjectRef& r : placed_)
    if (eng::GameObject* g = r.get()) g->world().Destroy(g);
  placed_.clear();
  watch = Prefs().GetString("watch", "");
  necklace = Prefs().GetString("necklace", "");
  ring = Prefs().GetString("ring", "");
  glass = Prefs().GetString("glass", "");
  struct Row {
    const std::string& owned;
    const std::vector<Item>& items;
    const std::vector<eng::Transform*>& points;
  };
  const Row rows[] = {{watch, watches, watchPoints},
                      {necklace, necklaces, necklacePoints},
                      {ring, rings, ringPoints},
                      {glass, glasses, glassPoints}};
  for (const Row& row : rows) {
    size_t next = 0;
    // A string longer than the catalogue names nothing past its end.
    for (size_t p = 0; p < row.owned.size() && p < row.items.size(); ++p) {
      if (!ownership::IsOwned(row.owned, static_cast<int>(p))) continue;
      if (next >= row.points.size()) break;
      // Points are filled without gaps: owned pieces 0 and 2 take points 0 and 1. A null point
      // still uses up its turn, so its piece isn't shown.
      eng::Transform* point = row.points[next++];
      if (!point) continue;
      if (eng::GameObject* g = row.items[p].itemObject.Instantiate(world(), point->gameObject())) placed_.push_back(g);
    }
  }
}

}  // namespace tt
