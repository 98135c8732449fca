#include "engine/core/Invoker.h"

#include <algorithm>

namespace eng {

Invoker::~Invoker() { Clear(); }

void Invoker::Clear() {
  if (advancing_) {  // called from inside a call: cancel now, free after the pass
    for (Call* c : all_) Drop(c);
    return;
  }
  for (Call* c : all_) delete c;
  all_.clear();
  scaled_ = {};
  unscaled_ = {};
  live_ = 0;
}

void Invoker::Invoke(const void* key, GameObject* owner, const std::string& name, double seconds,
                     std::function<void()> fn, bool unscaled, double repeatEvery) {
  double now = unscaled ? unscaledNow_ : scaledNow_;
  Call* c = new Call{key, ObjectRef(owner), owner != nullptr, name, now + std::max(0.0, seconds),
                     repeatEvery, unscaled, false, seq_++, std::move(fn)};
  all_.push_back(c);
  ++live_;
  (unscaled ? unscaled_ : scaled_).push(c);
}

void Invoker::Cancel(const void* key, const std::string& name) {
  for (Call* c : all_)
    if (!c->cancelled && c->key == key && c->name == name) {
      c->cancelled = true;
      --live_;
    }
}

void Invoker::CancelAll(const void* key) {
  for (Call* c : all_)
    if (!c->cancelled && c->key == key) {
      c->cancelled = true;
      --live_;
    }
}

bool Invoker::IsInvoking(const void* key, const std::string& name) const {
  for (const Call* c : all_)
    if (!c->cancelled && c->key == key && c->name == name && (!c->hasOwner || c->owner.alive())) return true;
  return false;
}

void Invoker::Drop(Call* c) {
  if (!c->cancelled) {
    c->cancelled = true;
    --live_;
  }
}

void Invoker::RunDue(std::priority_queue<Call*, std::vector<Call*>, Later>& q, double now) {
  // Calls made during this pass wait for the next one, so a call that re-arms itself for 0 s
  // runs once per frame instead of looping forever.
  const uint64_t firstNew = seq_;
  std::vector<Call*> later;
  while (!q.empty() && q.top()->due <= now) {
    Call* c = q.top();
    q.pop();
    if (c->cancelled) continue;
    if (c->hasOwner && !c->owner.alive()) {
      Drop(c);
      continue;
    }
    if (c->seq >= firstNew) {
      later.push_back(c);
      continue;
    }
    if (c->every < 0) Drop(c);
    // Keep the function alive while it runs: the call may cancel itself or clear the tables.
    std::function<void()> fn = c->every < 0 ? std::move(c->fn) : c->fn;
    fn();
    if (!c->cancelled && c->every >= 0) {
      c->due = now + std::max(c->every, 1e-6);
      c->seq = seq_++;
      later.push_back(c);
    }
  }
  for (Call* c : later) q.push(c);
}

void Invoker::Advance(double scaledNow, double unscaledNow) {
  scaledNow_ = scaledNow;
  unscaledNow_ = unscaledNow;
  advancing_ = true;
  RunDue(scaled_, scaledNow);
  RunDue(unscaled_, unscaledNow);
  advancing_ = false;
  // Reclaim finished calls once they are no longer queued.
  if (all_.size() > 64 && live_ < all_.size() / 2) {
    std::vector<Call*> keep;
    scaled_ = {};
    unscaled_ = {};
    for (Call* c : all_) {
      if (c->cancelled || (c->hasOwner && !c->owner.alive())) {
        delete c;
        continue;
      }
      keep.push_back(c);
      (c->unscaled ? unscaled_ : scaled_).push(c);
    }
    all_.swap(keep);
    live_ = all_.size();
  }
}

}  // namespace eng

