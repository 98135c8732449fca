#pragma once
// A named scene object: active flag, transform, components. Created and destroyed through World.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name, uint64_t id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  int layer = 0;
  Transform transform{this};

  uint64_t id() const { return id_; }
  World& world() const { return *world_; }
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  // Destroyed objects stay in memory until the end of the frame but take no callbacks.
  bool destroyed() const { return destroyed_; }
  bool persistent() const;
  GameObject* parent() const;
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  // Child by name, searched depth-first; path segments separated by '/' walk down.
  GameObject* FindChild(const std::string& nameOrPath) const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform.children()) {
      GameObject* g = ch->gameObject();
      if (!includeInactive && !g->activeSelf()) continue;
      if (T* t = g->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform.children()) {
      GameObject* g = ch->gameObject();
      if (includeInactive || g->activeSelf()) g->GetComponentsInChildren(out, includeInactive);
    }
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Removes one component at the end of the frame (OnDisable/OnDestroy run then).
  void RemoveComponent(Component* c);

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> c);
  World* world_;
  uint64_t id_;
  bool active_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

// A weak reference that turns null once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* g) : p_(g ? g->weak_from_this() : std::weak_ptr<GameObject>()) {}
  GameObject* get() const {
    auto s = p_.lock();
    return (s && !s->destroyed()) ? s.get() : nullptr;
  }
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  bool empty() const { return !p_.owner_before(std::weak_ptr<GameObject>{}) && !std::weak_ptr<GameObject>{}.owner_before(p_); }

 private:
  std::weak_ptr<GameObject> p_;
};

}  // namespace eng
