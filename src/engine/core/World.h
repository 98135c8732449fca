#pragma once
// The live set of scene objects, the scene table, the clocks and the frame loop.
// One world per process in the game; tests make their own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace eng {

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;
  using SceneLoadedFn = std::function<void(int buildIndex)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // The world that static shorthands (Time, Random users) read; the newest live world.
  static World& Current();
  static bool HasCurrent();

  // --- objects ---
  GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Marks the object and its children destroyed; they are freed at the end of the frame.
  void Destroy(GameObject* obj);
  void Destroy(GameObject* obj, float seconds);
  // Keeps the root of this object alive across scene loads.
  void DontDestroyOnLoad(GameObject* obj);
  // First active object with this name (or inactive ones too).
  GameObject* Find(const std::string& name, bool includeInactive = false) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }
  // Awake/OnEnable of components added inside fn run after fn returns, once every field is set.
  void Spawn(const std::function<void()>& fn);

  // --- scenes ---
  void RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder);
  bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
  int SceneIndex(const std::string& name) const;  // -1 when unknown
  std::string SceneName(int buildIndex) const;
  bool HasSceneNamed(const std::string& name) const;
  // Loads at the next safe point: the end of the frame, or now when called outside a frame.
  // Returns false (and logs) for an unregistered index.
  bool LoadScene(int buildIndex);
  int activeScene() const { return activeScene_; }
  bool sceneLoadPending() const { return pendingScene_ >= 0; }
  void AddSceneLoadedListener(const void* key, SceneLoadedFn fn);
  void RemoveSceneLoadedListener(const void* key);

  // --- time and frame ---
  TimeState time;
  // Advances one frame by dt seconds of real time.
  void Step(double unscaledDt);
  bool inFrame() const { return inFrame_; }
  Invoker& invoker() { return invoker_; }
  RoutineRunner& routines() { return routines_; }
  // The app went to the background or came back: components and systems hear it.
  void SetApplicationPaused(bool paused);

  // --- systems ---
  template <class T, class... A>
  T* AddSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = s.get();
    systemsByType_[std::type_index(typeid(T))] = raw;
    systems_.push_back(std::move(s));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Engine-internal: component bookkeeping used by GameObject.
  void OnComponentAttached(Component* c);
  void OnActiveChanged(GameObject* root, bool nowActive);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void QueueRemoval(Component* c);
  void OnReparent(GameObject* obj, GameObject* newParent);

 private:
  // Calls fn on every started, enabled component of an active object in list, and drops from
  // the list those whose hook was found to be the empty base one (skip: its Component::kNo...
  // bit), so a frame visits only components that have something to do.
  void ForEachLive(std::vector<Component*>& list, void (Component::*fn)(), uint8_t skip);
  void RunStarts();
  void FlushAwake();
  void FlushDestroyed();
  void FreeObject(GameObject* obj);
  void ApplyPendingScene();
  void UnloadSceneObjects();

  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> live_;  // every attached component, in order; null = freed
  // Of those, the ones that may have an Update, FixedUpdate or LateUpdate, and the ones not
  // started yet; made again from live_ whenever components are freed.
  std::vector<Component*> updaters_, fixedUpdaters_, lateUpdaters_, unstarted_;
  std::vector<Component*> pendingAwake_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingRemove_;
  int batchDepth_ = 0;
  uint64_t nextId_ = 1;
  bool inFrame_ = false;
  bool liveDirty_ = false;

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, SceneEntry> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  std::vector<std::pair<const void*, SceneLoadedFn>> sceneListeners_;

  Invoker invoker_;
  RoutineRunner routines_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemsByType_;
  World* previous_ = nullptr;
};

}  // namespace eng
