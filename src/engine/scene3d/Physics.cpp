#include "engine/scene3d/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Collider.h"
#include "engine/scene3d/Rigidbody.h"

namespace eng {
namespace {
bool InMask(const GameObject* g, uint32_t mask) {
  // The range check comes first because shifting by a negative amount or by 32 and more is
  // undefined. A layer outside 0 to 31 matches no mask, not even kAllLayers.
  return g->layer >= 0 && g->layer < 32 && (mask & (1u << g->layer)) != 0;
}

template <class T>
void Erase(std::vector<T*>& v, T* p) {
  v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

bool Takes(const Collider* c) { return !c->gameObject()->destroyed() && c->isActiveAndEnabled(); }

// One event to the enabled components of the collider's object. A handler may add components,
// so the list is walked by index.
void Tell(Collider* self, Collider* other, bool enter) {
  GameObject* g = self->gameObject();
  if (g->destroyed()) return;
  const auto& comps = g->components();
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->enabled()) continue;
    if (enter)
      c->OnTriggerEnter(other);
    else
      c->OnTriggerExit(other);
  }
}

void TellBoth(Collider* trigger, Collider* other, bool enter) {
  Tell(trigger, other, enter);
  Tell(other, trigger, enter);
}
}  // namespace

Physics& Physics::Get(World& world) {
  if (Physics* p = world.GetSystem<Physics>()) return *p;
  return *world.AddSystem<Physics>();
}

void Physics::Add(Collider* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
void Physics::Remove(Collider* c) {
  Erase(colliders_, c);
  // A collider that leaves while inside a trigger exits now, once: later it may be gone.
  ++delivering_;
  for (size_t i = 0; i < contacts_.size(); ++i)
    if (!contacts_[i].dead && (contacts_[i].trigger == c || contacts_[i].other == c)) EndContact(i);
  --delivering_;
  Sweep();
}
void Physics::Add(Rigidbody* b) {
  if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}
void Physics::Remove(Rigidbody* b) { Erase(bodies_, b); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  std::vector<RaycastHit> hits;
  if (ray.direction == Vec3(0.f) || !(maxDistance >= 0.f)) return hits;
  for (Collider* c : colliders_) {
    GameObject* g = c->gameObject();
    if (c->isTrigger || g->destroyed() || !c->isActiveAndEnabled() || !InMask(g, layerMask)) continue;
    RaycastHit h;
    if (!c->IntersectRay(ray, maxDistance, h)) continue;
    h.collider = c;
    h.gameObject = g;
    hits.push_back(h);
  }
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

// The nearest hit without a list of them all: rays cast every physics step allocate nothing. On
// equal distances the collider registered first wins, as in RaycastAll's stable order.
bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, uint32_t layerMask) const {
  if (ray.direction == Vec3(0.f) || !(maxDistance >= 0.f)) return false;
  bool found = false;
  for (Collider* c : colliders_) {
    GameObject* g = c->gameObject();
    if (c->isTrigger || g->destroyed() || !c->isActiveAndEnabled() || !InMask(g, layerMask)) continue;
    RaycastHit h;
    if (!c->IntersectRay(ray, maxDistance, h) || (found && h.distance >= hit.distance)) continue;
    h.collider = c;
    h.gameObject = g;
    hit = h;
    found = true;
  }
  return found;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask) const {
  return Raycast(Ray(origin, direction), maxDistance, hit, layerMask);
}

GameObject* Physics::PointerReceiver(GameObject* hitObject) {
  for (GameObject* g = hitObject; g; g = g->parent())
    for (auto& c : g->components())
      if (c->WantsPointer() && c->isActiveAndEnabled()) return g;
  return hitObject;
}

GameObject* Physics::PointerTarget(const Vec2& screenPx, int w, int h, RaycastHit* hitOut,
                                   uint32_t layerMask) const {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  RaycastHit hit;
  if (!Raycast(cam->ScreenPointToRay(screenPx, w, h), cam->farClip, hit, layerMask)) return nullptr;
  // This describes the collider that was struck, whose object may be a descendant of the one
  // returned; on a miss hitOut is left untouched.
  if (hitOut) *hitOut = hit;
  return PointerReceiver(hit.gameObject);
}

void Physics::FixedStep(World&, float dt) {
  // Bodies only move transforms, so the list cannot change under the loop.
  for (Rigidbody* b : bodies_)
    if (b->isActiveAndEnabled() && !b->gameObject()->destroyed()) b->Step(dt, gravity);
  UpdateTriggers();
}

void Physics::EndContact(size_t i) {
  Contact& k = contacts_[i];
  if (k.dead) return;
  k.dead = true;
  if (k.entered) TellBoth(k.trigger, k.other, false);
}

void Physics::Sweep() {
  if (delivering_ > 0) return;
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [](const Contact& k) { return k.dead; }),
                  contacts_.end());
}

void Physics::UpdateTriggers() {
  ++pass_;
  live_.clear();
  triggers_.clear();
  shapes_.resize(colliders_.size());
  for (uint32_t i = 0; i < colliders_.size(); ++i) {
    Collider* c = colliders_[i];
    if (!Takes(c)) continue;
    (c->isTrigger ? triggers_ : live_).push_back(i);
  }
  if (triggers_.empty() && contacts_.empty()) return;
  for (uint32_t i : triggers_) shapes_[i] = colliders_[i]->Shape();
  if (!triggers_.empty())
    for (uint32_t i : live_) shapes_[i] = colliders_[i]->Shape();

  // Find the overlapping pairs; nothing is told yet, so the lists stand still here.
  const size_t known = contacts_.size();
  for (uint32_t ti : triggers_) {
    Collider* t = colliders_[ti];
    for (uint32_t oi : live_) {
      Collider* o = colliders_[oi];
      if (o->gameObject() == t->gameObject() || !Overlap(shapes_[ti], shapes_[oi])) continue;
      bool found = false;
      for (size_t k = 0; k < known && !found; ++k)
        if (!contacts_[k].dead && contacts_[k].trigger == t && contacts_[k].other == o) {
          contacts_[k].seen = pass_;
          found = true;
        }
      if (!found) contacts_.push_back({t, o, pass_, false, false});
    }
  }

  // Tell exits, then enters, in the order the pairs were found. A handler may disable or
  // destroy colliders (their contacts end at once through Remove) or add new ones (they take
  // part from the next pass); the contact list does not grow while it is walked.
  ++delivering_;
  for (size_t i = 0; i < contacts_.size(); ++i)
    if (!contacts_[i].dead && contacts_[i].seen != pass_) EndContact(i);
  for (size_t i = 0; i < contacts_.size(); ++i) {
    Contact& k = contacts_[i];
    if (k.dead || k.entered) continue;
    // A pair no longer valid (a trigger flag cleared by an earlier handler) stays quiet.
    if (!Takes(k.trigger) || !Takes(k.other) || !k.trigger->isTrigger || k.other->isTrigger) {
      k.dead = true;
      continue;
    }
    k.entered = true;
    TellBoth(k.trigger, k.other, true);
  }
  --delivering_;
  Sweep();
}

size_t Physics::triggerContactCount() const {
  return static_cast<size_t>(std::count_if(contacts_.begin(), contacts_.end(),
                                           [](const Contact& k) { return !k.dead && k.entered; }));
}

bool Physics::InContact(const Collider* trigger, const Collider* other) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& k) {
    return !k.dead && k.entered && k.trigger == trigger && k.other == other;
  });
}

}  // namespace eng
