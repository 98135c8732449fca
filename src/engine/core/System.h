#pragma once
// A world-wide service that takes part in the frame (input dispatch, tweens, physics, UI
// layout). Owned by the World; found by type.

namespace eng {

class World;

class System {
 public:
  virtual ~System() = default;
  // Before the fixed steps and Update: input is dispatched here.
  virtual void EarlyUpdate(World&) {}
  // Every fixed step, after the components' FixedUpdate.
  virtual void FixedStep(World&, float dt) {}
  // After Update, delayed calls and routines: tweens advance here.
  virtual void AfterUpdate(World&) {}
  // After LateUpdate, before destroyed objects are freed.
  virtual void AfterLateUpdate(World&) {}
  // The old scene's objects are gone and the new one is about to be built.
  virtual void OnSceneUnloaded(World&) {}
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(World&, bool paused) {}
};

}  // namespace eng
