/*
 * Owns the scene objects and runs their life from creation to freeing, one frame at a time. Step
 * moves the clocks, then runs input, fixed steps, Start, Update, delayed calls, routines and
 * LateUpdate in that order. Destroying only marks and queues; FlushDestroyed frees later, so
 * pointers held by a running frame pass stay valid. The live_ list is the master record of
 * components, and the per-hook lists are rebuilt from it after components are freed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
World* g_current = nullptr;

template <class F>
void ForSubtree(GameObject* g, F&& f) {
  f(g);
  // Children may be reparented by callbacks; walk a copy.
  auto kids = g->transform.children();
  for (Transform* t : kids) ForSubtree(t->gameObject(), f);
}
}  // namespace

World::World() {
  // Worlds form a chain: a new one becomes current and remembers the one before, which the
  // destructor puts back.
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  // Tear down without callbacks into half-dead systems: components first, then systems.
  invoker_.Clear();
  routines_.Clear();
  for (GameObject* r : std::vector<GameObject*>(roots_)) Destroy(r);
  FlushDestroyed();
  objects_.clear();
  // Systems go after the objects, so an OnDestroy run by the flush above can still reach them.
  systems_.clear();
  if (g_current == this) g_current = previous_;
}

World& World::Current() {
  if (!g_current) {
    static World fallback;  // only reached by code that runs with no world at all
    return fallback;
  }
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// A parent that is already marked destroyed is ignored and the new object becomes a root.
// Otherwise the local pose is kept, so the object starts at its parent's origin.
GameObject* World::Create(const std::string& name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, name, nextId_++);
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent && !parent->destroyed()) {
    raw->transform.SetParent(&parent->transform, false);
  } else {
    roots_.push_back(raw);
  }
  return raw;
}

// Must be called while obj still has its old parent, since that link decides whether it is in
// roots_ now.
void World::OnReparent(GameObject* obj, GameObject* newParent) {
  bool isRoot = obj->parent() == nullptr;
  if (isRoot && newParent) roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end());
  if (!isRoot && !newParent) roots_.push_back(obj);
}

// Marks the whole subtree at once but queues only its top, because FreeObject walks down to the
// children itself. A second call on a marked object does nothing.
void World::Destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  ForSubtree(obj, [](GameObject* g) { g->destroyed_ = true; });
  pendingDestroy_.push_back(obj);
}

void World::Destroy(GameObject* obj, float seconds) {
  if (!obj) return;
  // The delayed call holds an ObjectRef, not the raw pointer, as the object may be gone before the
  // time is up.
  invoker_.Invoke(nullptr, obj, "Destroy", seconds, [this, ref = ObjectRef(obj)] {
    if (GameObject* g = ref.get()) Destroy(g);
  });
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  while (obj->parent()) obj = obj->parent();
  obj->persistent_ = true;
}

GameObject* World::Find(const std::string& name, bool includeInactive) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name == name && (includeInactive || o->activeInHierarchy())) return o.get();
  return nullptr;
}

// Calls may nest; only the outermost one flushes. The depth is back to 0 by then, so a component
// that an Awake attaches directly is activated at once.
void World::Spawn(const std::function<void()>& fn) {
  ++batchDepth_;
  fn();
  --batchDepth_;
  if (batchDepth_ == 0) FlushAwake();
}

// --- component lifecycle ---

void World::OnComponentAttached(Component* c) {
  live_.push_back(c);
  for (auto* list : {&updaters_, &fixedUpdaters_, &lateUpdaters_, &unstarted_}) list->push_back(c);
  if (batchDepth_ > 0)
    pendingAwake_.push_back(c);
  else
    ActivateComponent(c);
}

// Gives Awake once in a component's life, then OnEnable if it is enabled. Each flag is set before
// its callback, so a callback that leads back here does not run twice.
void World::ActivateComponent(Component* c) {
  GameObject* g = c->owner_;
  if (c->removed_ || !g->activeInHierarchy()) return;
  if (batchDepth_ > 0 && !c->awoken_) return;  // its Awake comes when the batch ends
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Checked afresh because Awake may have disabled or removed the component, or deactivated its
  // object.
  if (c->enabled_ && !c->enabledCalled_ && !c->removed_ && g->activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void World::DeactivateComponent(Component* c) {
  // Pairs OnDisable with an earlier OnEnable; a component that never got the one does not get the
  // other.
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
}

// Runs in the order of attachment. A component on an inactive object is passed over here and gets
// its Awake when the object is activated.
void World::FlushAwake() {
  // Awake may add components of its own; those join the queue.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) ActivateComponent(pendingAwake_[i]);
  pendingAwake_.clear();
}

void World::OnActiveChanged(GameObject* g, bool nowActive) {
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    if (nowActive) {
      ActivateComponent(c);
    } else {
      // Deactivation ends the component's routines for good, while its delayed calls are left in
      // the invoker.
      routines_.StopAll(c);
      DeactivateComponent(c);
    }
  }
  // An inactive child keeps its own state; callbacks may reparent, so walk a copy.
  auto kids = g->transform.children();
  for (Transform* t : kids)
    if (t->gameObject()->activeSelf() && !t->gameObject()->destroyed())
      OnActiveChanged(t->gameObject(), nowActive);
}

void World::QueueRemoval(Component* c) { pendingRemove_.push_back(c); }

// --- frame ---

void World::ForEachLive(std::vector<Component*>& list, void (Component::*fn)(), uint8_t skip) {
  const size_t n = list.size();  // components attached meanwhile wait for the next pass
  bool idle = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->noHooks_ & skip) {
      idle = true;
      continue;
    }
    if (!c->started_ || !c->enabled_ || c->removed_) continue;
    GameObject* g = c->owner_;
    if (g->destroyed_ || !g->activeInHierarchy()) continue;
    (c->*fn)();
    // The bit may have been set by the call just made, so it is tested again.
    idle = idle || (c->noHooks_ & skip);
  }
  if (idle) std::erase_if(list, [skip](Component* c) { return (c->noHooks_ & skip) != 0; });
}

// Components attached by a Start lie beyond n and wait for the next frame. Those that are inactive
// or disabled stay in the list and are tried again each frame.
void World::RunStarts() {
  const size_t n = unstarted_.size();
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = unstarted_[i];
    if (c->started_) {
      any = true;
      continue;
    }
    if (!c->awoken_ || !c->isActiveAndEnabled() || c->owner_->destroyed_) continue;
    c->started_ = true;
    any = true;
    c->Start();
  }
  if (any) std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}

void World::Step(double dt) {
  // A negative or non-finite dt still runs a full frame, with no time passing.
  if (dt < 0 || !std::isfinite(dt)) dt = 0;
  inFrame_ = true;
  time.frameCount++;
  // Set before any callback runs, so routines started anywhere in this frame carry its number.
  routines_.SetFrame(time.frameCount);
  time.unscaledDeltaTime = static_cast<float>(dt);
  time.unscaledTime += dt;
  // The cap applies before the scale: a 1 s stall at timeScale 0.5 moves game time by about 0.167
  // s, while unscaledTime gains the full second.
  double scaled = std::min<double>(dt, time.maximumDeltaTime) * time.timeScale;
  time.deltaTime = static_cast<float>(scaled);
  time.time += scaled;

  for (auto& s : systems_) s->EarlyUpdate(*this);

  // Fixed steps on the game clock; at most a few per frame so a slow frame cannot snowball.
  time.fixedAccumulator += scaled;
  int steps = 0;
  // With steps of 0.02 s, 0.05 s in the accumulator runs two steps and leaves 0.01 s for the next
  // frame.
  while (time.fixedAccumulator >= time.fixedDeltaTime && steps < 8) {
    time.fixedAccumulator -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    ForEachLive(fixedUpdaters_, &Component::FixedUpdate, Component::kNoFixedUpdate);
    for (auto& s : systems_) s->FixedStep(*this, time.fixedDeltaTime);
    ++steps;
  }
  // After eight steps, 0.16 s at the default length, the rest is dropped, so fixedTime falls
  // behind the game clock.
  if (steps == 8) time.fixedAccumulator = 0;

  // Comes after the fixed steps, so a component started here gets its first Update in this frame
  // but its first FixedUpdate in a later one.
  RunStarts();
  ForEachLive(updaters_, &Component::Update, Component::kNoUpdate);
  invoker_.Advance(time.time, time.unscaledTime);
  routines_.Advance(time.time, time.unscaledTime);
  for (auto& s : systems_) s->AfterUpdate(*this);
  ForEachLive(lateUpdaters_, &Component::LateUpdate, Component::kNoLateUpdate);
  for (auto& s : systems_) s->AfterLateUpdate(*this);

  FlushDestroyed();
  inFrame_ = false;
  ApplyPendingScene();
}

// Disabled and inactive components hear this too, provided their Awake has run. The loop goes by
// index because a callback may attach components and grow live_.
void World::SetApplicationPaused(bool paused) {
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c && c->awoken_ && !c->removed_ && !c->owner_->destroyed_) c->OnApplicationPause(paused);
  }
  for (auto& s : systems_) s->OnApplicationPause(*this, paused);
}

// --- destruction ---

void World::FreeObject(GameObject* obj) {
  // Children first, so a parent's OnDestroy still finds its transform intact.
  auto kids = obj->transform.children();
  for (Transform* t : kids) FreeObject(t->gameObject());
  // Two passes: each component of the object is disabled before the first OnDestroy runs.
  for (auto& c : obj->components_) {
    DeactivateComponent(c.get());
  }
  for (auto& c : obj->components_) {
    if (c->awoken_) c->OnDestroy();
    // Cancelled after OnDestroy, so calls and routines which that callback starts under this key
    // are dropped as well.
    invoker_.CancelAll(c.get());
    routines_.StopAll(c.get());
    auto it = std::find(live_.begin(), live_.end(), c.get());
    // Only blanked here; FlushDestroyed closes the gaps once for the whole flush.
    if (it != live_.end()) *it = nullptr;
  }
  liveDirty_ = true;
  obj->transform.DetachFromParent();
  for (Transform* t : std::vector<Transform*>(obj->transform.children())) t->parent_ = nullptr;
  obj->transform.children_.clear();
  roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end());
  // Reads owner_ through each component, so it has to come before the object is released.
  pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(),
                                     [obj](Component* c) { return c->owner_ == obj; }),
                      pendingAwake_.end());
  auto it = std::find_if(objects_.begin(), objects_.end(), [obj](auto& p) { return p.get() == obj; });
  // Stays last, because dropping the world's shared_ptr can free obj.
  if (it != objects_.end()) objects_.erase(it);
}

void World::FlushDestroyed() {
  while (!pendingRemove_.empty()) {
    // The batch is moved out, as OnDisable and OnDestroy may queue further removals while it is
    // walked.
    auto batch = std::move(pendingRemove_);
    pendingRemove_.clear();
    for (Component* c : batch) {
      GameObject* g = c->owner_;
      if (g->destroyed_) continue;  // freed with its object below
      DeactivateComponent(c);
      if (c->awoken_) c->OnDestroy();
      invoker_.CancelAll(c);
      routines_.StopAll(c);
      std::replace(live_.begin(), live_.end(), c, static_cast<Component*>(nullptr));
      auto& v = g->components_;
      // Releases the component, so everything that needs c as a pointer or key comes earlier.
      v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
      liveDirty_ = true;
    }
  }
  // OnDestroy may destroy more objects; keep going until nothing is left.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (GameObject* g : batch) {
      // Skip objects already freed as children of an earlier entry.
      bool present = std::any_of(objects_.begin(), objects_.end(), [g](auto& p) { return p.get() == g; });
      if (present) FreeObject(g);
    }
  }
  // Rebuilding from live_ rids the per-hook lists of freed pointers and keeps attachment order. It
  // must happen before the next pass over them.
  if (liveDirty_) {
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
    liveDirty_ = false;
    auto keep = [this](std::vector<Component*>& list, auto want) {
      list.clear();
      for (Component* c : live_)
        if (want(c)) list.push_back(c);
    };
    keep(updaters_, [](Component* c) { return !(c->noHooks_ & Component::kNoUpdate); });
    keep(fixedUpdaters_, [](Component* c) { return !(c->noHooks_ & Component::kNoFixedUpdate); });
    keep(lateUpdaters_, [](Component* c) { return !(c->noHooks_ & Component::kNoLateUpdate); });
    keep(unstarted_, [](Component* c) { return !c->started_; });
  }
}

// --- scenes ---

void World::RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder) {
  scenes_[buildIndex] = SceneEntry{name, std::move(builder)};
}

// Scenes are searched by rising build index, so the lowest one wins when a name is used twice.
int World::SceneIndex(const std::string& name) const {
  for (auto& [i, e] : scenes_)
    if (e.name == name) return i;
  return -1;
}

std::string World::SceneName(int buildIndex) const {
  auto it = scenes_.find(buildIndex);
  return it == scenes_.end() ? std::string() : it->second.name;
}

bool World::HasSceneNamed(const std::string& name) const {
  for (const auto& [index, entry] : scenes_)
    if (entry.name == name) return true;
  return false;
}

bool World::LoadScene(int buildIndex) {
  if (!scenes_.count(buildIndex)) {
    Log::Error("scene {} is not registered", buildIndex);
    return false;
  }
  // One request is held at a time: asking for 2 and then 3 within a frame loads only 3.
  pendingScene_ = buildIndex;
  if (!inFrame_) ApplyPendingScene();
  return true;
}

void World::AddSceneLoadedListener(const void* key, SceneLoadedFn fn) {
  sceneListeners_.emplace_back(key, std::move(fn));
}

void World::RemoveSceneLoadedListener(const void* key) {
  sceneListeners_.erase(std::remove_if(sceneListeners_.begin(), sceneListeners_.end(),
                                       [key](auto& p) { return p.first == key; }),
                        sceneListeners_.end());
}

void World::UnloadSceneObjects() {
  for (GameObject* r : std::vector<GameObject*>(roots_))
    if (!r->persistent_) Destroy(r);
  FlushDestroyed();
}

void World::ApplyPendingScene() {
  // A listener or builder may ask for yet another scene; apply it after this one.
  for (int guard = 0; pendingScene_ >= 0 && guard < 8; ++guard) {
    int index = pendingScene_;
    pendingScene_ = -1;
    UnloadSceneObjects();
    for (auto& s : systems_) s->OnSceneUnloaded(*this);
    // Systems still see the old index in OnSceneUnloaded; the builder and listeners see the new
    // one.
    activeScene_ = index;
    Log::Info("scene {} ({}) loading", index, scenes_[index].name);
    // Copied, so the running function survives if the builder registers this index again.
    auto builder = scenes_[index].builder;
    Spawn([&] { builder(*this); });
    // A copy lets a listener add or remove listeners while they are being called.
    auto listeners = sceneListeners_;
    for (auto& [key, fn] : listeners) fn(index);
  }
}

}  // namespace eng
