#pragma once
// A component that does nothing but say what its object is (the lamp, the goal, a pickup), in
// place of tag strings: a game derives an empty marker type and asks for it by type.
//
//   struct Lamp : eng::Marker {};
//   void OnTriggerEnter(eng::Collider* other) override {
//     if (eng::Marker::On<Lamp>(other)) ...
//   }
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {

class Marker : public Component {
 public:
  // The marker of type M on the object of this component (or this object), or null.
  template <class M>
  static M* On(const Component* c) {
    return c ? On<M>(c->gameObject()) : nullptr;
  }
  template <class M>
  static M* On(const GameObject* g) {
    M* m = g ? g->GetComponent<M>() : nullptr;
    return m && m->enabled() ? m : nullptr;
  }
};

}  // namespace eng
