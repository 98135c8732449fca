#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/scene3d/Physics.h"
#include "engine/ui/UISystem.h"

namespace eng {

void Input::Feed(const PlatformEvent& e) {
  if (e.type == PlatformEvent::PointerDown || e.type == PlatformEvent::PointerMove ||
      e.type == PlatformEvent::PointerUp)
    queue_.push_back(e);
}

template <class F>
void Input::Deliver(GameObject* g, F&& f) {
  if (!g) return;
  // Copy: a callback may add or remove components.
  std::vector<Component*> receivers;
  for (auto& c : g->components())
    if (c->WantsPointer() && c->isActiveAndEnabled()) receivers.push_back(c.get());
  ObjectRef ref(g);
  for (Component* c : receivers) {
    if (!ref.alive()) return;
    f(c);
  }
}

PointerEvent Input::MakeEvent(const PlatformEvent& e) const {
  PointerEvent ev;
  ev.position = Vec2(e.x, e.y);
  ev.pressPosition = pressPos_;
  ev.delta = ev.position - pos_;
  ev.pointerId = e.pointerId;
  ev.touch = e.touch;
  ev.pressed = pressObj_.get();
  return ev;
}

GameObject* Input::WorldTarget(World& w, Vec2 px) const {
  Physics* physics = w.GetSystem<Physics>();
  return physics ? physics->PointerTarget(px, viewW_, viewH_) : nullptr;
}

void Input::SetHover(GameObject* g, const PointerEvent& ev) {
  GameObject* old = hoverObj_.get();
  if (old == g) return;
  hoverObj_ = ObjectRef(g);
  Deliver(old, [&](Component* c) { c->OnPointerExit(ev); });
  Deliver(g, [&](Component* c) { c->OnPointerEnter(ev); });
}

void Input::Down(World& w, const PlatformEvent& e) {
  if (activePointer_ >= 0) return;  // a second finger while the first is down
  activePointer_ = e.pointerId;
  activeTouch_ = e.touch;
  pressed_ = held_ = true;
  pressPos_ = Vec2(e.x, e.y);
  PointerEvent ev = MakeEvent(e);
  pos_ = ev.position;
  UISystem* ui = w.GetSystem<UISystem>();
  uiHasPress_ = ui && ui->PointerDown(ev.position, e.pointerId);
  pressObj_ = ObjectRef();
  if (uiHasPress_) return;
  GameObject* target = WorldTarget(w, ev.position);
  pressObj_ = ObjectRef(target);
  ev.pressed = target;
  SetHover(target, ev);
  Deliver(target, [&](Component* c) { c->OnPointerDown(ev); });
}

void Input::Move(World& w, const PlatformEvent& e) {
  if (activePointer_ >= 0 && e.pointerId != activePointer_) return;
  // A touch with no finger down has no position to hover; a mouse does.
  if (activePointer_ < 0 && e.touch) return;
  PointerEvent ev = MakeEvent(e);
  pos_ = ev.position;
  if (UISystem* ui = w.GetSystem<UISystem>()) ui->PointerMove(ev.position, e.pointerId);
  if (uiHasPress_) return;
  SetHover(WorldTarget(w, ev.position), ev);
  if (GameObject* g = pressObj_.get()) Deliver(g, [&](Component* c) { c->OnDrag(ev); });
}

void Input::Up(World& w, const PlatformEvent& e) {
  if (e.pointerId != activePointer_) return;
  PointerEvent ev = MakeEvent(e);
  pos_ = ev.position;
  released_ = true;
  held_ = false;
  activePointer_ = -1;
  if (uiHasPress_) {
    uiHasPress_ = false;
    if (UISystem* ui = w.GetSystem<UISystem>()) ui->PointerUp(ev.position, e.pointerId);
    return;
  }
  GameObject* pressed = pressObj_.get();
  GameObject* under = WorldTarget(w, ev.position);
  Deliver(pressed, [&](Component* c) { c->OnPointerUp(ev); });
  if (pressed && pressed == under && ObjectRef(pressed).alive())
    Deliver(pressed, [&](Component* c) { c->OnPointerClick(ev); });
  pressObj_ = ObjectRef();
  if (e.touch) SetHover(nullptr, ev);  // a lifted finger hovers over nothing
}

void Input::EarlyUpdate(World& w) {
  pressed_ = released_ = false;
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) {
    switch (e.type) {
      case PlatformEvent::PointerDown: Down(w, e); break;
      case PlatformEvent::PointerMove: Move(w, e); break;
      case PlatformEvent::PointerUp: Up(w, e); break;
      default: break;
    }
  }
}

void Input::OnSceneUnloaded(World&) {
  // Presses on the old scene's objects end with it.
  pressObj_ = ObjectRef();
  hoverObj_ = ObjectRef();
}

}  // namespace eng
