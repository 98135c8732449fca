#pragma once
#include <cstdint>
// Base of every behaviour attached to a scene object. Lifecycle, in order:
// Awake (once, when first active), OnEnable, Start (before its first Update), Update /
// FixedUpdate / LateUpdate every frame while active and enabled, OnDisable, OnDestroy.
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace eng {

class Collider;
class GameObject;
class Transform;
class World;
struct PointerEvent;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  World& world() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Delayed call on the game clock (or the unscaled clock); dies with this component's object.
  void Invoke(const std::string& name, float seconds, std::function<void()> fn, bool unscaled = false);
  void InvokeRepeating(const std::string& name, float first, float interval, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();  // every call of this component
  bool IsInvoking(const std::string& name) const;

  // Runs a routine owned by this component until its first suspension; stopped when the
  // object is deactivated or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The frame hooks. A component that leaves one as it is stops being called for it after the
  // first call (most UI and 3D components have none), so overrides must not call these
  // base versions.
  virtual void Update() { noHooks_ |= kNoUpdate; }
  virtual void FixedUpdate() { noHooks_ |= kNoFixedUpdate; }
  virtual void LateUpdate() { noHooks_ |= kNoLateUpdate; }
  virtual void OnDestroy() {}
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool paused) {}

  // Pointer callbacks: delivered when a press hits a collider or widget of this object.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // True for components that take pointer callbacks (so the input system looks for them).
  virtual bool WantsPointer() const { return false; }

  // Trigger callbacks, at a physics step: another collider started / stopped overlapping a
  // trigger, told to the enabled components of both objects (`other` is the collider of the
  // other object). A collider disabled or destroyed while inside gives one exit at that moment.
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool removed_ = false;
  static constexpr uint8_t kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4;
  uint8_t noHooks_ = 0;  // frame hooks found to be the empty base ones
};

}  // namespace eng
