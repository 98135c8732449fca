/*
 * Builds a timeline by passing tweens and callbacks, each with a start time, to the manager
 * through Add. A handle without live data ignores the call.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenData.h"
#include "engine/tween/TweenManager.h"

namespace eng {

bool Sequence::Add(double at, const Tween* tween, std::function<void()> fn) {
  TweenData* s = data();
  return s && mgr_->AddEntry(*s, at, tween, std::move(fn));
}

Sequence& Sequence::Append(const Tween& tween) {
  if (TweenData* s = data()) Add(s->seq->length, &tween, nullptr);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenData* s = data();
  // An interval adds no entry, just length, so the started and nested checks are made here.
  // Negative seconds count as zero.
  if (s && !s->started && !s->nested) s->seq->length += std::max(0.f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (TweenData* s = data()) Add(s->seq->length, nullptr, std::move(fn));
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // Using lastAt instead of length makes the tween run alongside the previous one, not after it.
  if (TweenData* s = data()) Add(s->seq->lastAt, &tween, nullptr);
  return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
  Add(atTime, &tween, nullptr);
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
  Add(atTime, nullptr, std::move(fn));
  return *this;
}

float Sequence::duration() const {
  const TweenData* s = data();
  return s ? static_cast<float>(s->seq->length) : 0.f;
}

}  // namespace eng
