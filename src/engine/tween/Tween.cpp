/*
 * Turns handle calls into changes on the tween's data. Calls look that data up afresh, so a handle
 * whose tween is gone does nothing or returns a default. Settings go through data() and also reach
 * tweens nested in a sequence, while Kill, Pause, Play and Rewind go through controllable(), which
 * refuses nested ones.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenData.h"
#include "engine/tween/TweenManager.h"

namespace eng {

TweenData* Tween::data() const {
  // IsLive gets the stored pointer and serial before mgr_ is dereferenced, because a handle can
  // outlive its manager.
  if (!mgr_ || !TweenManager::IsLive(mgr_, serial_)) return nullptr;
  return mgr_->Resolve(slot_, gen_);
}

TweenData* Tween::controllable() const {
  TweenData* d = data();
  return (d && !d->nested) ? d : nullptr;
}

bool Tween::IsActive() const { return data() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenData* d = data();
  return d && !d->paused;
}

float Tween::elapsed() const {
  const TweenData* d = data();
  return d ? static_cast<float>(d->elapsed) : 0.f;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenData* d = data()) d->ease = ease;
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (TweenData* d = data()) {
    // The curve is consulted only while ease is Custom; a named ease set later leaves it stored
    // but unused.
    d->ease = Ease::Custom;
    d->curve = std::move(curve);
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenData* d = data()) d->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenData* d = data()) {
    // Any negative count means forever and zero plays once: -3 is stored as -1, 0 as 1.
    d->loops = count < 0 ? -1 : std::max(1, count);
    d->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (TweenData* d = data()) d->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (TweenData* d = data()) d->id = std::move(id);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (TweenData* d = data()) d->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenData* d = data()) d->onComplete = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (TweenData* d = controllable()) mgr_->KillTween(*d, complete);
}

void Tween::Pause() {
  if (TweenData* d = controllable()) d->paused = true;
}

void Tween::Play() {
  if (TweenData* d = controllable()) d->paused = false;
}

void Tween::Rewind() {
  if (TweenData* d = controllable()) mgr_->RewindTween(*d);
}

void Tween::Restart() {
  Rewind();
  Play();  // the rewind may have run a setter that killed it; Play then does nothing
}

}  // namespace eng
