#pragma once
// A fixed set of objects made once from a template and lent out: a piece taken is activated, a
// piece given back is deactivated (inactive objects are neither drawn nor updated), so nothing is
// created or destroyed while the pool is in use. Pieces come out last-returned first.
#include <cstddef>
#include <vector>

#include "engine/core/Prefab.h"

namespace eng {

class ObjectPool {
 public:
  // Makes `count` inactive copies of the template under `parent`. Refills an empty pool only.
  void Fill(World& world, const Prefab& piece, size_t count, GameObject* parent = nullptr);
  // An active piece, or null when every piece is out.
  GameObject* Take();
  // Deactivates a piece of this pool and makes it available again; others are ignored.
  void Give(GameObject* piece);

  size_t size() const { return all_.size(); }
  size_t available() const { return free_.size(); }
  size_t inUse() const { return all_.size() - free_.size(); }
  GameObject* at(size_t i) const { return all_[i]; }

 private:
  std::vector<GameObject*> all_;
  std::vector<GameObject*> free_;  // a stack: the top is lent next
};

}  // namespace eng
