/*
 * Runs one state's clip, or two during a crossfade, and changes state when a transition's
 * conditions hold. Update advances the clocks, completes a finished fade, tests transitions and
 * then poses the object from the result. A fade is running exactly while next_ >= 0; current_
 * stays on the old state until the fade ends. Parameters set from outside are just stored, and
 * take effect when Update next tests transitions.
 */
#include "engine/scene3d/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

Animator::State& Animator::AddState(const std::string& name, Clip clip, bool loop, float length) {
  states_.push_back(State{name, std::move(clip), loop, length, 1.f});
  return states_.back();
}

Animator::Transition& Animator::AddTransition(const std::string& from, const std::string& to) {
  Transition& t = transitions_.emplace_back();
  t.from = from;
  t.to = to;
  return t;
}

Animator::Transition& Animator::AddAnyStateTransition(const std::string& to) { return AddTransition("", to); }

// Bools, floats and ints share one map, so a name holds one value whatever its type: after
// SetFloat 2.5, GetBool gives true and GetInteger gives 3.
void Animator::SetBool(const std::string& n, bool v) { values_[n] = v ? 1.0 : 0.0; }
bool Animator::GetBool(const std::string& n) const {
  auto it = values_.find(n);
  return it != values_.end() && it->second != 0.0;
}
void Animator::SetFloat(const std::string& n, float v) { values_[n] = v; }
float Animator::GetFloat(const std::string& n) const {
  auto it = values_.find(n);
  return it == values_.end() ? 0.f : static_cast<float>(it->second);
}
void Animator::SetInteger(const std::string& n, int v) { values_[n] = v; }
int Animator::GetInteger(const std::string& n) const {
  auto it = values_.find(n);
  return it == values_.end() ? 0 : static_cast<int>(std::lround(it->second));
}
void Animator::SetTrigger(const std::string& n) { triggers_[n] = true; }
void Animator::ResetTrigger(const std::string& n) { triggers_.erase(n); }
bool Animator::IsTriggerSet(const std::string& n) const { return triggers_.count(n) != 0; }

// The first match wins, so a later state with the same name can't be reached by name.
int Animator::Find(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string Animator::GetCurrentStateName() const {
  return current_ >= 0 ? states_[current_].name : std::string();
}
std::string Animator::GetNextStateName() const { return next_ >= 0 ? states_[next_].name : std::string(); }

// Not wrapped for loops: 1.5 s in a looping state of length 0.5 gives 3, so an exit time above 1
// waits for several rounds. A state without a length stays at 0.
float Animator::normalizedTime() const {
  if (current_ < 0) return 0.f;
  float len = states_[current_].length;
  return len > 0.f ? time_ / len : 0.f;
}

float Animator::transitionWeight() const {
  if (next_ < 0) return 0.f;
  return fadeDuration_ > 0.f ? std::min(fadeElapsed_ / fadeDuration_, 1.f) : 1.f;
}

// With no current state there is nothing to fade from, so the change is immediate, as with a zero
// fade. Otherwise both states run on until Update swaps them.
void Animator::Begin(int state, float fade) {
  if (current_ < 0 || fade <= 0.f) {
    current_ = state;
    time_ = 0;
    next_ = -1;
    return;
  }
  next_ = state;
  nextTime_ = 0;
  fadeElapsed_ = 0;
  fadeDuration_ = fade;
}

bool Animator::Play(const std::string& state) {
  int i = Find(state);
  if (i < 0) {
    Log::Warn("animator on '{}': no state '{}'", gameObject()->name, state);
    return false;
  }
  // During a fade this test fails even for the current state, so playing it then cancels the fade
  // and restarts it from 0.
  if (i == current_ && next_ < 0) return true;
  Begin(i, 0.f);
  return true;
}

bool Animator::Holds(const Condition& c) const {
  switch (c.test) {
    case Test::BoolIs:
      return GetBool(c.param) == (c.value != 0.f);
    case Test::TriggerSet:
      return IsTriggerSet(c.param);
    case Test::FloatGreater:
      return GetFloat(c.param) > c.value;
    case Test::FloatLess:
      return GetFloat(c.param) < c.value;
    case Test::IntEquals:
      return GetInteger(c.param) == static_cast<int>(std::lround(c.value));
    case Test::IntGreater:
      return GetInteger(c.param) > c.value;
    case Test::IntLess:
      return GetInteger(c.param) < c.value;
  }
  return false;
}

// Needs a valid current_. At most one transition fires per call: the first in order of adding
// whose tests pass, within each pass.
void Animator::TryTransitions() {
  const std::string& cur = states_[current_].name;
  // Any-state transitions take precedence over the current state's own.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Transition& t : transitions_) {
      const bool any = t.from.empty();
      if (any != (pass == 0) || (!any && t.from != cur)) continue;
      const int target = Find(t.to);
      if (target < 0 || (any && target == current_ && !t.canTransitionToSelf)) continue;
      if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
      bool ok = true;
      for (const Condition& c : t.conditions) ok = ok && Holds(c);
      if (!ok) continue;
      // Triggers are used up only once every condition holds, so a transition that fails leaves
      // them set for a later frame.
      for (const Condition& c : t.conditions)
        if (c.test == Test::TriggerSet) triggers_.erase(c.param);
      Begin(target, t.duration);
      if (next_ < 0 && target == current_) time_ = 0;  // a self-transition restarts
      return;
    }
  }
}

// With length 0.6 and t = 1.5, a loop gives 0.3 and a one-shot holds 0.6. Without a length the
// time passes through unchanged.
float Animator::ClipTime(const State& s, float t) const {
  if (s.length <= 0.f) return t;
  return s.loop ? std::fmod(t, s.length) : std::min(t, s.length);
}

void Animator::Pose() {
  GameObject& g = *gameObject();
  if (beginPose) beginPose(g);
  const float w = transitionWeight();
  const State& cur = states_[current_];
  // The weights sum to 1: 0.1 s into a 0.25 s fade, w is 0.4 and the old clip gets 0.6.
  if (cur.clip && (next_ < 0 || w < 1.f)) cur.clip(g, ClipTime(cur, time_), next_ < 0 ? 1.f : 1.f - w);
  if (next_ >= 0 && states_[next_].clip) states_[next_].clip(g, ClipTime(states_[next_], nextTime_), w);
}

void Animator::Update() {
  if (states_.empty()) return;
  if (current_ < 0) Begin(0, 0.f);
  const float dt = world().time.deltaTime * speed;
  if (dt > 0.f) {
    time_ += dt * states_[current_].speed;
    if (next_ >= 0) {
      nextTime_ += dt * states_[next_].speed;
      fadeElapsed_ += dt;
      if (fadeElapsed_ >= fadeDuration_) {
        current_ = next_;
        // The new state keeps the time it gathered during the fade, so its clip doesn't jump at
        // the swap.
        time_ = nextTime_;
        next_ = -1;
      }
    }
    // Not tested during a fade, so fades are never interrupted by transitions; a trigger set
    // meanwhile waits for the end.
    if (next_ < 0) TryTransitions();
  }
  // Runs even when time stands still, so the pose is rebuilt every frame.
  Pose();
}

}  // namespace eng
