/*
 * Keeps a list of running coroutine chains and resumes each one when its wait is over. An entry
 * holds the outermost handle; a parent that awaits a child points to it through wait.child, so the
 * innermost routine is the one to resume. Start runs a new routine to its first suspension, and
 * Advance steps the entries once per pass. Stopping only sets dead, because a coroutine must not
 * be destroyed while it executes; the frames are freed once depth_ is back to 0.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

namespace eng {

RoutineRunner::~RoutineRunner() {
  // With depth_ at 0, Clear destroys the chains instead of only marking them.
  depth_ = 0;
  Clear();
}

void RoutineRunner::DestroyChain(Routine::Handle h) {
  while (h) {
    // The child handle lives in the parent's promise, so it is read before the parent is
    // destroyed.
    Routine::Handle child = h.promise().wait.kind == Routine::Wait::Child ? h.promise().wait.child : nullptr;
    h.destroy();
    h = child;
  }
}

Routine::Handle RoutineRunner::Innermost(Routine::Handle h) {
  while (h.promise().wait.kind == Routine::Wait::Child && h.promise().wait.child) h = h.promise().wait.child;
  return h;
}

RoutineId RoutineRunner::Start(const void* key, GameObject* owner, Routine routine, double scaledNow,
                               double unscaledNow) {
  if (!routine.valid()) return 0;
  scaledNow_ = scaledNow;
  unscaledNow_ = unscaledNow;
  RoutineId id = next_++;
  entries_.push_back(Entry{id, key, ObjectRef(owner), owner != nullptr, routine.release()});
  entries_.back().frame = frame_;
  // Index, not reference: the routine may start others and grow the vector.
  size_t idx = entries_.size() - 1;
  ++depth_;
  Entry copy = entries_[idx];
  bool finished = Step(copy, scaledNow, unscaledNow, true);
  --depth_;
  // Find it again (the vector may have moved) and store the new state.
  for (auto& e : entries_)
    if (e.id == id) {
      e.h = copy.h;
      e.due = copy.due;
      e.frame = copy.frame;
      if (finished) e.dead = true;
      // The flag is read from the entry, not the copy: the routine may have stopped itself while
      // it ran.
      if (e.dead && depth_ == 0) {
        DestroyChain(e.h);
        e.h = nullptr;
      }
      break;
    }
  if (depth_ == 0)
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead && !e.h; }),
        entries_.end());
  // Ids start at 1, so 0 can mean that nothing is left to stop.
  return finished ? 0 : id;
}

bool RoutineRunner::Step(Entry& e, double scaledNow, double unscaledNow, bool first) {
  // Resume the innermost routine; when it finishes, its parent continues in the same frame.
  for (;;) {
    Routine::Handle inner = Innermost(e.h);
    auto& w = inner.promise().wait;
    if (!first) {
      switch (w.kind) {
        case Routine::Wait::Seconds:
          if (scaledNow < e.due) return false;
          break;
        case Routine::Wait::Realtime:
          if (unscaledNow < e.due) return false;
          break;
        case Routine::Wait::Until:
          if (w.until && !w.until()) return false;
          break;
        case Routine::Wait::Frame:
          // A routine started in frame 7's Update has frame 7 and is passed over by that frame's
          // Advance; it resumes in frame 8.
          if (e.frame >= frame_) return false;
          break;
        default:
          break;
      }
    }
    first = false;
    // Cleared before resuming, so what stands here afterwards is a new request from the routine.
    w = Routine::Wait{};
    e.frame = frame_;
    inner.resume();
    // The owner died during the resume, so the chain ends here; the caller marks the entry dead
    // and its frames are freed later.
    if (e.hasOwner && !e.owner.alive()) return true;
    if (inner.done() || inner.promise().failed) {
      if (inner == e.h) return true;
      // Unlink the finished child from its parent and let the parent continue now.
      Routine::Handle parent = e.h;
      while (parent.promise().wait.child != inner) parent = parent.promise().wait.child;
      bool failed = inner.promise().failed;
      inner.destroy();
      parent.promise().wait = Routine::Wait{};
      // A failed child ends the whole chain; the parent is not resumed.
      if (failed) return true;
      first = true;
      continue;
    }
    Routine::Handle now = Innermost(e.h);
    auto& nw = now.promise().wait;
    // Seconds(0.5) awaited at game time 10 is due at 10.5.
    if (nw.kind == Routine::Wait::Seconds) e.due = scaledNow + nw.seconds;
    if (nw.kind == Routine::Wait::Realtime) e.due = unscaledNow + nw.seconds;
    // A new child starts at once, in this same frame.
    if (now != inner && nw.kind == Routine::Wait::None) {
      first = true;
      continue;
    }
    if (inner.promise().wait.kind == Routine::Wait::Child) {
      first = true;
      continue;
    }
    return false;
  }
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e.id == id) e.dead = true;
}

void RoutineRunner::StopAll(const void* key) {
  for (auto& e : entries_)
    if (e.key == key) e.dead = true;
}

bool RoutineRunner::Running(RoutineId id) const {
  for (auto& e : entries_)
    if (e.id == id) return !e.dead && (!e.hasOwner || e.owner.alive());
  return false;
}

size_t RoutineRunner::count() const {
  size_t n = 0;
  for (auto& e : entries_) n += !e.dead;
  return n;
}

void RoutineRunner::Clear() {
  if (depth_ > 0) {
    for (auto& e : entries_) e.dead = true;
    return;
  }
  for (auto& e : entries_) DestroyChain(e.h);
  entries_.clear();
}

void RoutineRunner::Advance(double scaledNow, double unscaledNow) {
  scaledNow_ = scaledNow;
  unscaledNow_ = unscaledNow;
  // A frame number given by SetFrame serves one Advance; without a new one the runner counts by
  // itself.
  if (!frameSet_) ++frame_;
  frameSet_ = false;
  ++depth_;
  const size_t n = entries_.size();  // routines started during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].dead) continue;
    if (entries_[i].hasOwner && !entries_[i].owner.alive()) {
      entries_[i].dead = true;
      continue;
    }
    // Stepped as a copy, since a routine that starts others can reallocate entries_. The dead flag
    // is not copied back, so a Stop made meanwhile holds.
    Entry e = entries_[i];
    bool finished = Step(e, scaledNow, unscaledNow, false);
    // Write back by index: the vector may have grown (never shrinks during a pass).
    entries_[i].h = e.h;
    entries_[i].due = e.due;
    entries_[i].frame = e.frame;
    if (finished) entries_[i].dead = true;
  }
  --depth_;
  if (depth_ == 0) {
    for (auto& e : entries_)
      if (e.dead && e.h) {
        DestroyChain(e.h);
        e.h = nullptr;
      }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
  }
}

}  // namespace eng
