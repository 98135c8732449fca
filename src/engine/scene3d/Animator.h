#pragma once
// A small state machine of procedural clips, driven by bool / trigger / float / int parameters
// on the game clock (it stands still at time scale 0).
//
//   auto* anim = obj->AddComponent<Animator>();
//   anim->AddState("Idle", idleClip);
//   anim->AddState("Jump", jumpClip, /*loop=*/false, /*length=*/0.6f);
//   anim->AddTransition("Idle", "Jump").When(Animator::Trigger("jump"));
//   anim->AddTransition("Jump", "Idle").AtExitTime(1.f);
//   anim->SetTrigger("jump");
//
// Every frame the clips that are playing pose the object: the current state with weight 1, or
// during a crossfade the old state with 1 - w and the new one with w. Clips should add their
// offsets scaled by the weight onto a rest pose that `beginPose` puts back each frame.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
 public:
  // Poses the object: time in the state (wrapped into the length for looping states with a
  // length, held at the length for one-shots) and the blend weight 0..1.
  using Clip = std::function<void(GameObject&, float timeInState, float weight)>;

  struct State {
    std::string name;
    Clip clip;
    bool loop = true;
    float length = 1;  // seconds; normalised time is timeInState / length
    float speed = 1;
  };

  enum class Test { BoolIs, TriggerSet, FloatGreater, FloatLess, IntEquals, IntGreater, IntLess };
  struct Condition {
    Test test;
    std::string param;
    float value = 0;  // bools compare with value != 0
  };
  static Condition Bool(std::string p, bool v) { return {Test::BoolIs, std::move(p), v ? 1.f : 0.f}; }
  static Condition Trigger(std::string p) { return {Test::TriggerSet, std::move(p), 1}; }
  static Condition Greater(std::string p, float v) { return {Test::FloatGreater, std::move(p), v}; }
  static Condition Less(std::string p, float v) { return {Test::FloatLess, std::move(p), v}; }
  static Condition IntEquals(std::string p, int v) { return {Test::IntEquals, std::move(p), float(v)}; }

  struct Transition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<Condition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the source state from which it may fire
    float duration = 0.25f;            // crossfade, seconds
    bool canTransitionToSelf = false;  // any-state transitions only
    Transition& When(Condition c) {
      conditions.push_back(std::move(c));
      return *this;
    }
    Transition& AtExitTime(float t) {
      hasExitTime = true;
      exitTime = t;
      return *this;
    }
    Transition& Fade(float seconds) {
      duration = seconds;
      return *this;
    }
  };

  // The first state added is the default state, entered on the first frame. Transitions to a
  // state that does not exist never fire.
  State& AddState(const std::string& name, Clip clip, bool loop = true, float length = 1);
  Transition& AddTransition(const std::string& from, const std::string& to);
  Transition& AddAnyStateTransition(const std::string& to);
  // Called each frame before the clips, to restore the rest pose.
  std::function<void(GameObject&)> beginPose;
  // Multiplies the clock of every state.
  float speed = 1;

  void SetBool(const std::string& name, bool v);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float v);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int v);
  int GetInteger(const std::string& name) const;
  // A trigger stays set until a transition that tests it fires, or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;

  // Jumps to a state at once (no crossfade); the current state keeps playing. False and a
  // warning for an unknown state.
  bool Play(const std::string& state);
  std::string GetCurrentStateName() const;
  bool IsInState(const std::string& state) const { return GetCurrentStateName() == state; }
  // The state being faded into, or empty.
  std::string GetNextStateName() const;
  bool isInTransition() const { return next_ >= 0; }
  float stateTime() const { return time_; }
  float normalizedTime() const;
  float transitionWeight() const;  // weight of the next state while fading, else 0

  void Update() override;

 private:
  int Find(const std::string& name) const;
  bool Holds(const Condition& c) const;
  void TryTransitions();
  void Begin(int state, float fade);
  void Pose();
  float ClipTime(const State& s, float t) const;

  std::deque<State> states_;  // deques: references handed out stay valid
  std::deque<Transition> transitions_;
  std::map<std::string, double> values_;  // bools, floats and ints
  std::map<std::string, bool> triggers_;
  int current_ = -1, next_ = -1;
  float time_ = 0, nextTime_ = 0, fadeElapsed_ = 0, fadeDuration_ = 0;
};

}  // namespace eng
