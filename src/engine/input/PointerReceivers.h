#pragma once
// Calls f on every active component of an object that takes pointer callbacks. Safe against
// callbacks that add or remove components, or destroy the object: the list is copied first and
// delivery stops once the object is gone.
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

template <class F>
void ForEachPointerReceiver(GameObject* g, F&& f) {
  if (!g) return;
  std::vector<Component*> receivers;
  for (auto& c : g->components())
    if (c->WantsPointer() && c->isActiveAndEnabled()) receivers.push_back(c.get());
  ObjectRef ref(g);
  for (Component* c : receivers) {
    if (!ref.alive()) return;
    f(c);
  }
}

}  // namespace eng
