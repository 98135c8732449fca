#pragma once
// Engine-internal: the state of one tween in the manager's pool, and how each kind reads its
// start value and writes the value at an eased fraction. Game code uses Tween handles.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class TweenKind : uint8_t {
  Move,           // world position
  LocalMove,      // local position
  LocalMoveAxis,  // one axis of the local position
  Rotate,         // world rotation, shortest way
  LocalRotate,    // local rotation, shortest way
  LocalRotateBy,  // local rotation by Euler degrees, any amount
  Scale,          // local scale
  PunchPosition,
  PunchScale,
  PunchRotation,
  ShakePosition,
  ShakeRotation,
  Float,  // getter/setter pairs
  Color,
  Vec2,
  Vec3,
  Int64,
  Sequence,
};

// A property reached through a getter and a setter.
template <class T>
struct TweenProp {
  std::function<T()> get;
  std::function<void(T)> set;
};

// The timeline of a sequence: entries sorted by start time, a playhead within the loop.
struct SequenceData {
  struct Entry {
    double at = 0;
    double span = 0;             // delay plus every loop of the tween
    uint32_t slot = UINT32_MAX;  // the nested tween, or UINT32_MAX for a call
    std::function<void()> call;
  };
  std::vector<Entry> entries;
  double length = 0;  // one loop
  double lastAt = 0;  // start of the last added tween, for Join
  int64_t loop = 0;   // playhead: loop index and position in it
  double pos = 0;
  bool fresh = true;  // calls at the playhead itself are still due (start of a loop)
};

struct TweenData {
  uint32_t gen = 0;
  TweenKind kind = TweenKind::Float;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool paused = false;
  bool killed = false;
  bool started = false;    // start value captured
  bool completed = false;  // at the end of its last loop
  bool completeFired = false;
  bool nested = false;  // owned by a sequence
  bool hasTarget = false;
  int loops = 1;
  float delay = 0;
  float duration = 0;
  double elapsed = 0;  // delay included

  GameObject* target = nullptr;
  std::weak_ptr<GameObject> targetRef;
  Transform* transform = nullptr;

  // Read every step: kept together, ahead of the rarely used fields.
  Vec4 from{0.f}, to{0.f};  // start and end (punch/shake: base value and punch/strength)
  std::variant<std::monostate, TweenProp<float>, TweenProp<eng::Color>, TweenProp<eng::Vec2>,
               TweenProp<eng::Vec3>, TweenProp<int64_t>>
      prop;
  std::function<void()> onUpdate, onComplete;

  Quat qFrom{1, 0, 0, 0}, qTo{1, 0, 0, 0};
  int64_t iFrom = 0, iTo = 0;
  int axis = 0;
  int vibrato = 10;
  float elasticity = 1;   // punch: 0..1, how far it swings back past the start
  float randomness = 90;  // shake: degrees, how far each shake may turn from the last
  int shakeSeg = -1;      // shake: current segment and its two ends
  Vec3 shakeA{0.f}, shakeB{0.f}, shakeDir{0.f};
  std::function<float(float)> curve;
  std::string id;
  std::unique_ptr<SequenceData> seq;

  // True while the target (if any) lives; dead targets take no more writes or callbacks.
  bool TargetAlive() const { return !hasTarget || (!targetRef.expired() && !target->destroyed()); }
  void SetTarget(GameObject* g);
  // Total running time after the delay: infinite for endless loops, 0 for instant tweens.
  double TotalTime() const;
  double Span() const { return delay + TotalTime(); }
  // Eased fraction of the tween's curve.
  float Eased(float t) const;
  // Reads the start value from the target (when the delay is over).
  void CaptureStart();
  // Writes the value at eased fraction e of loop number `loop`.
  void Apply(float e, int64_t loop);
  // Writes the captured start value back.
  void ApplyStart();

 private:
  Vec3 ShakeOffset(float t);
  Vec3 ShakePoint(int k, int count);
};

}  // namespace eng
