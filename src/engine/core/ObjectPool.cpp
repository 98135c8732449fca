/*
 * Lends out prebuilt objects: all_ keeps the pieces made and free_ stacks those not lent, so Take
 * and Give only move pointers and switch activity.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

namespace eng {

void ObjectPool::Fill(World& world, const Prefab& piece, size_t count, GameObject* parent) {
  if (!all_.empty() || !piece) return;
  all_.reserve(count);
  free_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    GameObject* g = piece.Instantiate(world, parent);
    // A failed build ends the fill early, leaving fewer than count pieces.
    if (!g) break;
    g->SetActive(false);
    all_.push_back(g);
  }
  // Reversed, so the first piece made is the first lent.
  free_.assign(all_.rbegin(), all_.rend());
}

GameObject* ObjectPool::Take() {
  if (free_.empty()) return nullptr;
  GameObject* g = free_.back();
  free_.pop_back();
  g->SetActive(true);
  return g;
}

void ObjectPool::Give(GameObject* piece) {
  if (!piece || std::find(all_.begin(), all_.end(), piece) == all_.end()) return;
  // A second entry would let Take lend one piece to two holders.
  if (std::find(free_.begin(), free_.end(), piece) != free_.end()) return;  // already back
  piece->SetActive(false);
  free_.push_back(piece);
}

}  // namespace eng
