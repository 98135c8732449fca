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
  return g->layer >= 0 && g->layer < 32 && (mask & (1u << g->layer)) != 0;
}

template <class T>
void Erase(std::vector<T*>& v, T* p) {
  v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
}  // namespace

Physics& Physics::Get(World& world) {
  if (Physics* p = world.GetSystem<Physics>()) return *p;
  return *world.AddSystem<Physics>();
}

void Physics::Add(Collider* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
void Physics::Remove(Collider* c) { Erase(colliders_, c); }
void Physics::Add(Rigidbody* b) {
  if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}
void Physics::Remove(Rigidbody* b) { Erase(bodies_, b); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  std::vector<RaycastHit> hits;
  if (ray.direction == Vec3(0.f) || !(maxDistance >= 0.f)) return hits;
  for (Collider* c : colliders_) {
    GameObject* g = c->gameObject();
    if (g->destroyed() || !c->isActiveAndEnabled() || !InMask(g, layerMask)) continue;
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
    if (g->destroyed() || !c->isActiveAndEnabled() || !InMask(g, layerMask)) continue;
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
  if (hitOut) *hitOut = hit;
  return PointerReceiver(hit.gameObject);
}

void Physics::FixedStep(World&, float dt) {
  // Bodies only move transforms, so the list cannot change under the loop.
  for (Rigidbody* b : bodies_)
    if (b->isActiveAndEnabled() && !b->gameObject()->destroyed()) b->Step(dt, gravity);
}

}  // namespace eng
