#pragma once
// A timeline of tweens, intervals and callbacks that plays (and loops) as one tween.
// Build it before it starts to play, i.e. in the frame it was made. Tweens added to it are
// owned and advanced by it, not by the manager; configure them before adding them.
//   auto s = Tweens::NewSequence();
//   s.Append(Tweens::LocalMoveY(t, 3, 0.3f)).Join(Tweens::Scale(t, 1.2f, 0.3f)).AppendInterval(0.5f)
//    .AppendCallback([] { ... }).SetLoops(2);
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public Tween {
 public:
  Sequence() = default;

  // Adds the tween after everything already in the sequence.
  Sequence& Append(const Tween& tween);
  // Adds a pause after everything already in the sequence.
  Sequence& AppendInterval(float seconds);
  // Adds a call after everything already in the sequence.
  Sequence& AppendCallback(std::function<void()> fn);
  // Adds the tween at the start time of the last appended, joined or inserted one.
  Sequence& Join(const Tween& tween);
  // Adds the tween at this time from the start of the sequence.
  Sequence& Insert(float atTime, const Tween& tween);
  // Adds a call at this time from the start of the sequence.
  Sequence& InsertCallback(float atTime, std::function<void()> fn);
  // Length of one loop in seconds (the sequence's own delay not included).
  float duration() const;

  // The Tween settings, returning the sequence. A sequence keeps linear time: no ease.
  Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Self(Tween::SetLoops(count, type));
  }
  Sequence& SetUpdate(bool unscaled) { return Self(Tween::SetUpdate(unscaled)); }
  Sequence& SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
  Sequence& OnUpdate(std::function<void()> fn) { return Self(Tween::OnUpdate(std::move(fn))); }
  Sequence& OnComplete(std::function<void()> fn) { return Self(Tween::OnComplete(std::move(fn))); }

 private:
  friend class TweenManager;
  explicit Sequence(const Tween& t) : Tween(t) {}
  Sequence& Self(Tween&) { return *this; }
  // Adds a tween (or, with a null slot, a call) at a time; false when it cannot be added.
  bool Add(double at, const Tween* tween, std::function<void()> fn);
};

}  // namespace eng
