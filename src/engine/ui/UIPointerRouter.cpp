/*
 * Turns raw down, move and up calls into component callbacks by keeping one state per pointer id:
 * last position, pressed object, receiver and hover. Down stores the receiver that later drags go
 * to, whatever object is then under the pointer, and Up compares it with the release target to
 * decide on a click. State is updated before callbacks run, because they may call back into the
 * router.
 */
#include "engine/ui/UIPointerRouter.h"

#include "engine/input/PointerReceivers.h"

namespace eng {
namespace {
GameObject* FindReceiver(GameObject* hit) {
  for (GameObject* g = hit; g; g = g->parent())
    for (auto& c : g->components())
      if (c->WantsPointer() && c->isActiveAndEnabled()) return g;
  return nullptr;
}
}  // namespace

GameObject* UIPointerRouter::Receiver(GameObject* hit) {
  GameObject* r = FindReceiver(hit);
  return r ? r : hit;
}

bool UIPointerRouter::HasReceiver(GameObject* hit) { return FindReceiver(hit) != nullptr; }

UIPointerRouter::State& UIPointerRouter::StateOf(int pointerId) {
  // The returned reference lasts until states_ grows or shrinks, so look it up again after running
  // callbacks.
  for (State& s : states_)
    if (s.id == pointerId) return s;
  states_.push_back(State{});
  states_.back().id = pointerId;
  return states_.back();
}

// Scans without StateOf, so asking about an unknown pointer adds no entry.
GameObject* UIPointerRouter::pressed(int pointerId) const {
  for (const State& s : states_)
    if (s.id == pointerId && s.down) return s.press.get();
  return nullptr;
}

PointerEvent UIPointerRouter::MakeEvent(const State& s, Vec2 pos) const {
  PointerEvent ev;
  ev.position = pos;
  ev.pressPosition = s.pressPos;
  ev.delta = pos - s.last;
  ev.pointerId = s.id;
  ev.touch = s.id != 0;  // 0 is the mouse
  ev.pressed = s.press.get();
  return ev;
}

void UIPointerRouter::SetHover(State& s, GameObject* g, const PointerEvent& ev) {
  GameObject* old = s.hover.get();
  if (old == g) return;
  // Stored before the callbacks, so a nested call sees the new hover and does not repeat the exit.
  s.hover = ObjectRef(g);
  ForEachPointerReceiver(old, [&](Component* c) { c->OnPointerExit(ev); });
  ForEachPointerReceiver(g, [&](Component* c) { c->OnPointerEnter(ev); });
}

void UIPointerRouter::Down(GameObject* hit, Vec2 pos, int pointerId) {
  State& s = StateOf(pointerId);
  s.down = true;
  s.pressPos = s.last = pos;
  s.press = ObjectRef(hit);
  GameObject* receiver = Receiver(hit);
  s.receiver = ObjectRef(receiver);
  PointerEvent ev = MakeEvent(s, pos);
  SetHover(s, receiver, ev);
  ForEachPointerReceiver(receiver, [&](Component* c) { c->OnPointerDown(ev); });
}

void UIPointerRouter::Move(GameObject* hit, Vec2 pos, int pointerId) {
  State& s = StateOf(pointerId);
  // Built before last is overwritten, or delta would be zero: from (10, 10) to (14, 10) it is (4,
  // 0).
  PointerEvent ev = MakeEvent(s, pos);
  s.last = pos;
  // Callbacks may reach back into the router; work on copies of the refs.
  ObjectRef receiver = s.receiver;
  const bool down = s.down;
  SetHover(StateOf(pointerId), Receiver(hit), ev);
  if (down) ForEachPointerReceiver(receiver.get(), [&](Component* c) { c->OnDrag(ev); });
}

void UIPointerRouter::Up(GameObject* hit, Vec2 pos, int pointerId) {
  State& s = StateOf(pointerId);
  if (!s.down) return;
  PointerEvent ev = MakeEvent(s, pos);
  s.last = pos;
  s.down = false;
  ObjectRef receiver = s.receiver;
  // The event was built earlier, so it still carries the pressed object while pressed() already
  // reports null to the callbacks.
  s.press = ObjectRef();
  s.receiver = ObjectRef();
  GameObject* r = receiver.get();
  ForEachPointerReceiver(r, [&](Component* c) { c->OnPointerUp(ev); });
  // OnPointerUp may have destroyed the receiver, so it is checked again before the click.
  if (r && receiver.alive() && Receiver(hit) == r) ForEachPointerReceiver(r, [&](Component* c) { c->OnPointerClick(ev); });
  if (!ev.touch) return;
  SetHover(StateOf(pointerId), nullptr, ev);  // a lifted finger hovers over nothing
  // Finger ids come and go; keep only the mouse's state between presses.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].id == pointerId && !states_[i].down) {
      states_.erase(states_.begin() + static_cast<long>(i));
      break;
    }
}

}  // namespace eng
