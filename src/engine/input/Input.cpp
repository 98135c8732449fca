/*
 * Collects platform events as they arrive and plays them out once per frame in EarlyUpdate, as
 * presses, drags, clicks, hovers, keys and wheel turns. A press is offered to the screen UI, then
 * to a canvas standing in the world, then to the physics object under the pointer. Whichever takes
 * it keeps the moves and the release that follow. One pointer is followed at a time, and the state
 * it leaves is what later code in the frame reads.
 */
#include "engine/input/Input.h"

#include "engine/input/PointerReceivers.h"

#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace eng {

// Nothing is dispatched on arrival; callbacks run from EarlyUpdate, and other event types are
// dropped.
void Input::Feed(const PlatformEvent& e) {
  if (e.type == PlatformEvent::PointerDown || e.type == PlatformEvent::PointerMove ||
      e.type == PlatformEvent::PointerUp || e.type == PlatformEvent::KeyDown || e.type == PlatformEvent::Wheel)
    queue_.push_back(e);
}

// True only in the frame that handled the key-down, because EarlyUpdate empties the list each
// time.
bool Input::keyPressed(int key) const {
  for (int i = 0; i < keyCount_; ++i)
    if (keys_[static_cast<size_t>(i)] == key) return true;
  return false;
}

PointerEvent Input::MakeEvent(const PlatformEvent& e) const {
  PointerEvent ev;
  ev.position = Vec2(e.x, e.y);
  ev.pressPosition = pressPos_;
  // Needs pos_ from before this event, so callers update pos_ afterwards: from (100,50) to
  // (110,50) gives (10,0).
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

bool Input::PointerOnPlane(const Vec3& planePoint, const Vec3& planeNormal, Vec3& out) const {
  const Camera* cam = Camera::main();
  return cam && cam->ScreenPointToPlane(pos_, viewW_, viewH_, planePoint, planeNormal, out);
}

namespace {
void FindWorldCanvases(GameObject* g, std::vector<Canvas*>& out) {
  // An inactive object hides its whole subtree, while a disabled canvas hides only itself.
  if (!g->activeSelf() || g->destroyed()) return;
  if (auto* c = g->GetComponent<Canvas>(); c && c->isWorld() && c->enabled()) out.push_back(c);
  for (Transform* t : g->transform.children()) FindWorldCanvases(t->gameObject(), out);
}
}  // namespace

// Returns the nearest canvas the ray meets, or null without a camera or a match. canvasPoint is
// written only when a canvas is found.
Canvas* Input::CanvasUnder(World& w, Vec2 px, Vec2& canvasPoint) const {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  std::vector<Canvas*>& canvases = canvasScratch_;  // kept: a press allocates nothing
  canvases.clear();
  for (GameObject* r : w.roots()) FindWorldCanvases(r, canvases);
  if (canvases.empty()) return nullptr;
  Ray ray = cam->ScreenPointToRay(px, viewW_, viewH_);
  RaycastHit hit;
  float nearest = INFINITY;
  // The nearest collider sets the limit, so solid things cover canvases behind them: with a hit at
  // 4, a canvas at 3 can win and one at 6 cannot.
  if (Physics* ph = w.GetSystem<Physics>(); ph && ph->Raycast(ray, INFINITY, hit)) nearest = hit.distance;
  Canvas* best = nullptr;
  for (Canvas* c : canvases) {
    Vec2 p;
    if (!c->RayToCanvasPoint(ray.origin, ray.direction, p)) continue;
    float d = glm::dot(c->CanvasToWorldPoint(p) - ray.origin, ray.direction);
    // A distance of zero or less lies behind the ray's start and does not count.
    if (d > 0 && d < nearest) {
      nearest = d;
      best = c;
      canvasPoint = p;
    }
  }
  return best;
}

// Uses the canvas that took the press, whatever the pointer is over now. Fails if that canvas or
// the camera is gone, or if the ray misses its plane.
bool Input::CanvasPoint(Vec2 px, Vec2& canvasPoint) const {
  auto* c = static_cast<Canvas*>(nullptr);
  if (GameObject* g = pressCanvas_.get()) c = g->GetComponent<Canvas>();
  Camera* cam = Camera::main();
  if (!c || !cam) return false;
  Ray ray = cam->ScreenPointToRay(px, viewW_, viewH_);
  return c->RayToCanvasPoint(ray.origin, ray.direction, canvasPoint);
}

void Input::SetHover(GameObject* g, const PointerEvent& ev) {
  GameObject* old = hoverObj_.get();
  if (old == g) return;
  // Stored before the callbacks, so they run with the new target already in place.
  hoverObj_ = ObjectRef(g);
  ForEachPointerReceiver(old, [&](Component* c) { c->OnPointerExit(ev); });
  ForEachPointerReceiver(g, [&](Component* c) { c->OnPointerEnter(ev); });
}

void Input::Down(World& w, const PlatformEvent& e) {
  if (activePointer_ >= 0) return;  // a second finger while the first is down
  activePointer_ = e.pointerId;
  activeTouch_ = e.touch;
  pressed_ = held_ = true;
  // Set before MakeEvent, which copies it into the event.
  pressPos_ = Vec2(e.x, e.y);
  PointerEvent ev = MakeEvent(e);
  pos_ = ev.position;
  UISystem* ui = w.GetSystem<UISystem>();
  uiHasPress_ = ui && ui->PointerDown(ev.position, e.pointerId);
  // Unlike uiHasPress_, this stays set after the release, until the next press decides it again.
  pressOnUI_ = uiHasPress_;
  frameDelta_ = Vec2(0.f);  // a new press is not a movement
  pressObj_ = ObjectRef();
  pressCanvas_ = ObjectRef();
  if (uiHasPress_) return;
  // A screen standing in the world (a world canvas) takes the press before what lies behind it.
  Vec2 cp;
  if (Canvas* c = ui ? CanvasUnder(w, ev.position, cp) : nullptr) {
    if (ui->WorldCanvasPointerDown(c, cp, e.pointerId)) {
      pressCanvas_ = ObjectRef(c->gameObject());
      uiHasPress_ = pressOnUI_ = true;
      return;
    }
  }
  GameObject* target = WorldTarget(w, ev.position);
  pressObj_ = ObjectRef(target);
  // The event was built before the target was known, so it is filled in here.
  ev.pressed = target;
  // A finger has no hover before it lands, so its enter callback comes with the press, ahead of
  // OnPointerDown.
  SetHover(target, ev);
  ForEachPointerReceiver(target, [&](Component* c) { c->OnPointerDown(ev); });
}

void Input::Move(World& w, const PlatformEvent& e) {
  if (activePointer_ >= 0 && e.pointerId != activePointer_) return;
  // A touch with no finger down has no position to hover; a mouse does.
  if (activePointer_ < 0 && e.touch) return;
  PointerEvent ev = MakeEvent(e);
  pos_ = ev.position;
  UISystem* ui = w.GetSystem<UISystem>();
  if (GameObject* cg = pressCanvas_.get()) {
    Vec2 cp;
    if (ui && CanvasPoint(ev.position, cp)) ui->WorldCanvasPointerMove(cg->GetComponent<Canvas>(), cp, e.pointerId);
    // While a world canvas holds the press, neither the screen UI nor the objects behind hear the
    // move.
    return;
  }
  if (ui) ui->PointerMove(ev.position, e.pointerId);
  if (uiHasPress_) return;
  SetHover(WorldTarget(w, ev.position), ev);
  // The drag goes to the object that was pressed, even when the pointer has left it.
  if (GameObject* g = pressObj_.get()) ForEachPointerReceiver(g, [&](Component* c) { c->OnDrag(ev); });
}

void Input::Up(World& w, const PlatformEvent& e) {
  // Lifting a finger that was ignored in Down ends up here and changes nothing.
  if (e.pointerId != activePointer_) return;
  PointerEvent ev = MakeEvent(e);
  pos_ = ev.position;
  released_ = true;
  held_ = false;
  activePointer_ = -1;
  if (uiHasPress_) {
    uiHasPress_ = false;
    UISystem* ui = w.GetSystem<UISystem>();
    if (GameObject* cg = pressCanvas_.get()) {
      Vec2 cp(-1e9f);  // released off the screen's plane: nowhere on the canvas
      CanvasPoint(ev.position, cp);
      if (ui) ui->WorldCanvasPointerUp(cg->GetComponent<Canvas>(), cp, e.pointerId);
    } else if (ui) {
      ui->PointerUp(ev.position, e.pointerId);
    }
    pressCanvas_ = ObjectRef();
    return;
  }
  GameObject* pressed = pressObj_.get();
  GameObject* under = WorldTarget(w, ev.position);
  ForEachPointerReceiver(pressed, [&](Component* c) { c->OnPointerUp(ev); });
  // A click needs the release over the same object as the press. OnPointerUp may have destroyed
  // that object, so it is checked again.
  if (pressed && pressed == under && ObjectRef(pressed).alive())
    ForEachPointerReceiver(pressed, [&](Component* c) { c->OnPointerClick(ev); });
  pressObj_ = ObjectRef();
  if (e.touch) SetHover(nullptr, ev);  // a lifted finger hovers over nothing
}

void Input::EarlyUpdate(World& w) {
  // These describe one frame only. A press and release that arrive together leave both flags true
  // and held_ false.
  pressed_ = released_ = false;
  frameDelta_ = Vec2(0.f);
  keyCount_ = 0;
  wheel_ = 0;
  if (UISystem* ui = w.GetSystem<UISystem>(); ui && ui->screenScale() > 0) designScale_ = ui->screenScale();
  // Swapped with a kept buffer, so a frame with pointer events allocates nothing once warm.
  events_.clear();
  // Events fed by a callback land in the other buffer and wait for the next frame, so the loop
  // below is not disturbed.
  std::swap(events_, queue_);
  for (auto& e : events_) {
    // Has to come before Move overwrites pos_. Moves from x 100 to 104 to 110 add up to 10.
    if (e.type == PlatformEvent::PointerMove && (activePointer_ < 0 || e.pointerId == activePointer_))
      frameDelta_ += Vec2(e.x, e.y) - pos_;
    switch (e.type) {
      case PlatformEvent::PointerDown: Down(w, e); break;
      case PlatformEvent::PointerMove: Move(w, e); break;
      case PlatformEvent::PointerUp: Up(w, e); break;
      case PlatformEvent::KeyDown:
        // Key code 0 is ignored, and presses beyond kMaxKeys in one frame are dropped.
        if (e.key != 0 && keyCount_ < kMaxKeys) keys_[static_cast<size_t>(keyCount_++)] = e.key;
        break;
      case PlatformEvent::Wheel:
        // Turns within a frame add up, while the position kept is that of the last one.
        wheel_ += e.wheel;
        wheelPos_ = Vec2(e.x, e.y);
        break;
      default: break;
    }
  }
}

void Input::OnSceneUnloaded(World&) {
  // Presses on the old scene's objects end with it.
  pressObj_ = ObjectRef();
  // Hover is dropped without an OnPointerExit, since the objects that would hear it are being left
  // behind.
  hoverObj_ = ObjectRef();
  pressCanvas_ = ObjectRef();
  uiHasPress_ = false;
  // A finger still down no longer matches in Up, so its release cannot click anything in the new
  // scene.
  activePointer_ = -1;
  held_ = false;
}

}  // namespace eng
