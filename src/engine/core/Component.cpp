/*
 * Passes a component's requests on to its owner and World. Timers are filed under the component's
 * address, so equal names on two components do not clash. Apart from the enabled checks, these
 * methods dereference owner_, so they need the component attached first and cannot be used in its
 * constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform; }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Under an inactive object only the flag changes, since the component was not running anyway.
  if (!owner_ || !owner_->activeInHierarchy()) return;
  if (on)
    world().ActivateComponent(this);
  else
    world().DeactivateComponent(this);
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn, bool unscaled) {
  world().invoker().Invoke(this, owner_, name, seconds, std::move(fn), unscaled);
}

// The next call is due `interval` after the pass that ran the last one, so late frames shift the
// rhythm. Zero repeats on every pass; a negative interval runs once.
void Component::InvokeRepeating(const std::string& name, float first, float interval, std::function<void()> fn) {
  world().invoker().Invoke(this, owner_, name, first, std::move(fn), false, interval);
}

void Component::CancelInvoke(const std::string& name) { world().invoker().Cancel(this, name); }
void Component::CancelInvoke() { world().invoker().CancelAll(this); }
bool Component::IsInvoking(const std::string& name) const { return world().invoker().IsInvoking(this, name); }

RoutineId Component::StartRoutine(Routine routine) {
  // A routine cannot start on an inactive object: it would be stopped at once.
  if (!owner_->activeInHierarchy()) return 0;
  World& w = world();
  return w.routines().Start(this, owner_, std::move(routine), w.time.time, w.time.unscaledTime);
}

void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }
void Component::StopAllRoutines() { world().routines().StopAll(this); }

}  // namespace eng
