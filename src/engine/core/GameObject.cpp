/*
 * Tracks an object's active state, place in the hierarchy and components, and tells the World when
 * these change. Parents are reached through the transform, so the transform tree is the only
 * record of the hierarchy.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string n, uint64_t id) : name(std::move(n)), world_(&world), id_(id) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent())
    if (!g->active_) return false;
  return !destroyed_;
}

bool GameObject::persistent() const {
  const GameObject* g = this;
  while (g->parent()) g = g->parent();
  // Only the root's flag counts; one set on a child has no effect.
  return g->persistent_;
}

GameObject* GameObject::parent() const {
  return transform.parent() ? transform.parent()->gameObject() : nullptr;
}

void GameObject::SetActive(bool on) {
  if (on == active_ || destroyed_) return;
  // Under an inactive parent the effective state stays false either way, so there is nothing to
  // report.
  bool parentActive = !parent() || parent()->activeInHierarchy();
  active_ = on;
  if (parentActive) world_->OnActiveChanged(this, on);
}

void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
  // Taken before the move, because the new parents may change the effective state.
  bool was = activeInHierarchy();
  world_->OnReparent(this, p);
  transform.SetParent(p ? &p->transform : nullptr, worldPositionStays);
  bool now = activeInHierarchy();
  if (was != now) world_->OnActiveChanged(this, now);
}

GameObject* GameObject::FindChild(const std::string& path) const {
  auto slash = path.find('/');
  if (slash != std::string::npos) {
    // For "a/b" the first "a" found is final: if it has no "b", another "a" is not tried.
    GameObject* first = FindChild(path.substr(0, slash));
    return first ? first->FindChild(path.substr(slash + 1)) : nullptr;
  }
  // Direct children are all compared before any deeper search.
  for (Transform* ch : transform.children())
    if (ch->gameObject()->name == path && !ch->gameObject()->destroyed_) return ch->gameObject();
  for (Transform* ch : transform.children())
    if (GameObject* g = ch->gameObject()->FindChild(path)) return g;
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // Set before the World is told, as the component reaches its World through owner_.
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_->OnComponentAttached(raw);
}

void GameObject::RemoveComponent(Component* c) {
  if (!c || c->owner_ != this || c->removed_) return;
  // Hides the component from GetComponent at once and keeps a second call from queueing it again.
  c->removed_ = true;
  world_->QueueRemoval(c);
}

}  // namespace eng
