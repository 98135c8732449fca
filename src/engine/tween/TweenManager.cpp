/*
 * Keeps tweens in pooled slots and moves them through time. Advance steps each standalone tween
 * through Seek, which turns elapsed time into a loop number and an eased fraction and then runs
 * the callbacks. A sequence hands its own time down through SeekSequence and MoveEntries, which
 * call Seek again on the nested tweens. Killing only marks a tween and makes its handles stale;
 * Compact frees the slot when the outermost Pass ends, so references to tween data stay valid
 * while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenData.h"

namespace eng {
namespace {
constexpr uint32_t kBlockBits = 8;
constexpr uint32_t kBlockSize = 1u << kBlockBits;
constexpr uint32_t kNoSlot = UINT32_MAX;
// Float frame deltas summed in double can land a hair short of an end; that counts as the end.
constexpr double kEndSlack = 1e-6;

// Managers alive now, so a handle that outlives its world can tell.
std::vector<const TweenManager*>& LiveManagers() {
  static std::vector<const TweenManager*> v;
  return v;
}
// A new manager may be built at the address of a destroyed one; the serial tells them apart, so
// old handles do not match the new one.
uint64_t g_nextSerial = 1;
}  // namespace

struct TweenManager::Block {
  std::array<TweenData, kBlockSize> slots;
};

// Marks a stretch in which user code may run; the outermost one sweeps killed tweens.
struct TweenManager::Pass {
  // Passes nest: a kill from inside a callback of Advance raises the depth to 2, and its own end
  // lowers it to 1 without sweeping.
  explicit Pass(TweenManager& m) : m(m) { ++m.depth_; }
  ~Pass() {
    if (--m.depth_ == 0 && m.dirty_) m.Compact();
  }
  TweenManager& m;
};

TweenManager::TweenManager() : serial_(g_nextSerial++) { LiveManagers().push_back(this); }

TweenManager::~TweenManager() {
  auto& live = LiveManagers();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// The pointer is only compared until it is found in the list, so a dangling one is not
// dereferenced.
bool TweenManager::IsLive(const TweenManager* m, uint64_t serial) {
  const auto& live = LiveManagers();
  return std::find(live.begin(), live.end(), m) != live.end() && m->serial_ == serial;
}

TweenData& TweenManager::At(uint32_t slot) const {
  // High bits pick the block, low bits the place in it: slot 300 is block 1, place 44.
  return blocks_[slot >> kBlockBits]->slots[slot & (kBlockSize - 1)];
}

// MarkKilled raises the generation and Free keeps it, so a handle to an earlier tween in a reused
// slot fails the comparison here.
TweenData* TweenManager::Resolve(uint32_t slot, uint32_t gen) const {
  if (slot >= used_) return nullptr;
  TweenData& d = At(slot);
  return (d.gen == gen && !d.killed && d.TargetAlive()) ? &d : nullptr;
}

TweenData* TweenManager::Data(const Tween& h) const {
  return (h.mgr_ == this && h.serial_ == serial_) ? Resolve(h.slot_, h.gen_) : nullptr;
}

uint32_t TweenManager::Allocate() {
  if (!free_.empty()) {
    uint32_t slot = free_.back();
    free_.pop_back();
    return slot;
  }
  // A new block is needed when used_ reaches a multiple of 256. The vector holds pointers, so
  // growing it leaves existing TweenData where it is.
  if (used_ % kBlockSize == 0) blocks_.push_back(std::make_unique<Block>());
  return used_++;
}

void TweenManager::Free(uint32_t slot) {
  TweenData& d = At(slot);
  if (d.seq)
    for (auto& e : d.seq->entries)
      if (e.slot != kNoSlot) Free(e.slot);
  const uint32_t gen = d.gen;
  d = TweenData{};  // drops the callbacks and whatever they hold
  d.gen = gen;
  free_.push_back(slot);
}

void TweenManager::Compact() {
  ++depth_;  // freeing runs destructors of captured state; they must not sweep recursively
  // A destructor run by Free may kill another tween and set dirty_ again, so rounds repeat until
  // one leaves it unset.
  while (dirty_) {
    dirty_ = false;
    dead_.clear();
    // Survivors slide down in place and keep their start order: with slots 4, 7, 9 and 7 killed,
    // active_ becomes 4, 9.
    size_t w = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
      const uint32_t slot = active_[i];
      TweenData& t = At(slot);
      if (t.killed)
        dead_.push_back(slot);
      else if (!t.nested)
        active_[w++] = slot;
    }
    active_.resize(w);
    for (uint32_t slot : dead_) Free(slot);
  }
  --depth_;
}

Tween TweenManager::Create(TweenKind kind, GameObject* target, float duration) {
  const uint32_t slot = Allocate();
  TweenData& d = At(slot);
  d.kind = kind;
  d.SetTarget(target);
  if (target) d.transform = &target->transform;
  // A negative duration becomes 0, which makes the tween instant.
  d.duration = std::max(0.f, duration);
  if (kind == TweenKind::Sequence) d.seq = std::make_unique<SequenceData>();
  active_.push_back(slot);
  return Tween(this, serial_, slot, d.gen);
}

Sequence TweenManager::CreateSequence(GameObject* target) {
  return Sequence(Create(TweenKind::Sequence, target, 0.f));
}

void TweenManager::AfterUpdate(World& world) { Advance(world.time.deltaTime, world.time.unscaledDeltaTime); }

void TweenManager::Advance(float dt, float unscaledDt) {
  Pass pass(*this);
  const size_t n = active_.size();  // tweens started by callbacks wait for the next pass
  for (size_t i = 0; i < n; ++i) {
    // Read by index on each round, because a callback that starts a tween may reallocate active_.
    TweenData& t = At(active_[i]);
    if (t.killed || t.nested || t.paused) continue;
    if (!t.TargetAlive()) {
      MarkKilled(t);
      continue;
    }
    const float step = t.unscaled ? unscaledDt : dt;
    // With no time passed nothing is captured, written or called, so a tween at time scale 0 gets
    // no OnUpdate either.
    if (step <= 0.f) continue;
    Seek(t, t.elapsed + step);
    if (t.completed) MarkKilled(t);
  }
}

// --- time ---

void TweenManager::Seek(TweenData& t, double elapsed) {
  // This check repeats after each step that may run user code, since a getter, setter or callback
  // can kill the tween or destroy its target.
  if (t.killed || !t.TargetAlive()) return;
  const double prev = t.elapsed;
  t.elapsed = elapsed;
  const double runTime = elapsed - t.delay;
  if (runTime < 0) {
    // Only a step that crosses the end of the delay restores the value: with delay 0.5, going from
    // 0.7 to 0.3 does, going from 0.3 to 0.1 does not.
    if (t.started && prev >= t.delay) RestoreStart(t);  // a sequence stepped back over its start
    t.completed = t.completeFired = false;
    return;
  }
  if (!t.started) {
    t.started = true;
    t.CaptureStart();
    if (t.killed || !t.TargetAlive()) return;
  }
  const bool done = runTime >= t.TotalTime() - kEndSlack;
  // Further seeks past the end neither write nor call again. Stepping back before the end clears
  // both flags below, so OnComplete can fire once more.
  if (done && t.completed) return;
  t.completed = done;
  if (!done) t.completeFired = false;

  if (t.kind == TweenKind::Sequence) {
    SeekSequence(t, runTime, done);
  } else {
    // With duration 2 and runTime 5, loops is 2.5, giving loop 2 and fraction 0.5. The end is set
    // directly, because floor would give the loop after the last. A yoyo of two loops ends in loop
    // 1 with fraction 1 turned to 0, back at its start.
    int64_t loop = 0;
    double frac = 1;
    if (done)
      loop = std::max(1, t.loops) - 1;
    else {
      const double loops = runTime / t.duration;
      const double whole = std::floor(loops);
      loop = static_cast<int64_t>(whole);
      frac = loops - whole;
    }
    if (t.loopType == LoopType::Yoyo && (loop & 1)) frac = 1 - frac;
    t.Apply(t.Eased(static_cast<float>(frac)), loop);
  }
  if (t.killed || !t.TargetAlive()) return;
  if (t.onUpdate) {
    t.onUpdate();
    if (t.killed || !t.TargetAlive()) return;
  }
  if (done && !t.completeFired) {
    // Set before the call, so an OnComplete that itself completes the tween does not run twice.
    t.completeFired = true;
    if (t.onComplete) t.onComplete();
  }
}

// Maps running time to a loop and a position, then walks the playhead there. With length 2 and
// yoyo, runTime 2.5 is loop 1, local 0.5, position 1.5. When done, the position is the exact end
// of the last loop instead of the start of the next. A length of 0 keeps both at 0.
void TweenManager::SeekSequence(TweenData& s, double runTime, bool done) {
  SequenceData& q = *s.seq;
  const double len = q.length;
  const bool yoyo = s.loopType == LoopType::Yoyo;
  auto loopEnd = [&](int64_t loop) { return (yoyo && (loop & 1)) ? 0.0 : len; };
  int64_t target = 0;
  double pos = 0;
  if (len > 0 && done) {
    target = std::max(1, s.loops) - 1;
    pos = loopEnd(target);
  } else if (len > 0) {
    target = static_cast<int64_t>(std::floor(runTime / len));
    const double local = runTime - static_cast<double>(target) * len;
    pos = (yoyo && (target & 1)) ? len - local : local;
  }
  auto gone = [&] { return s.killed || !s.TargetAlive(); };
  if (target < q.loop) {  // stepped back by more than a loop: replay from the top
    ResetEntries(s);
    if (gone()) return;
    q.loop = 0;
    q.pos = 0;
    q.fresh = true;
  }
  while (q.loop < target) {
    MoveEntries(s, q.pos, loopEnd(q.loop), true);
    if (gone()) return;
    q.pos = loopEnd(q.loop);
    // Whole loops inside one step are skipped, calls and all.
    const int64_t next = target - q.loop > 1 ? target : q.loop + 1;
    // Even yoyo loops start at 0 and odd ones at the full length. Going from loop 0 to 1 the
    // playhead already stands there; a skip from loop 0 to 2 has to move it back to 0, with calls
    // off.
    if (yoyo) {
      const double startPos = (next & 1) ? len : 0.0;
      MoveEntries(s, q.pos, startPos, false);
      q.pos = startPos;
    } else {
      ResetEntries(s);
      q.pos = 0;
    }
    if (gone()) return;
    q.loop = next;
    q.fresh = true;
  }
  MoveEntries(s, q.pos, pos, true);
  q.pos = pos;
  q.fresh = false;
}

void TweenManager::MoveEntries(TweenData& s, double from, double to, bool calls) {
  // Entries are sorted by start; a later one may overwrite what an earlier one wrote.
  // Nothing is added to a playing sequence, so the entries stay put while callbacks run.
  auto& es = s.seq->entries;
  auto gone = [&] { return s.killed || !s.TargetAlive(); };
  if (to >= from) {
    const bool fresh = s.seq->fresh;
    for (auto& e : es) {
      if (e.at > to) break;
      if (e.slot == kNoSlot) {
        // A call fires when the playhead passes from before it to it or beyond: one at 1.0 fires
        // in the step 0.9 to 1.0, not again in 1.0 to 1.1. At the start of a loop fresh lets a
        // call exactly at the playhead fire too.
        if (calls && e.call && (e.at > from || (fresh && e.at >= from))) {
          e.call();
          if (gone()) return;
        }
        continue;
      }
      if (e.at + e.span < from) continue;
      // Capped at the span, so a step beyond the entry lands the nested tween on its end and
      // completes it.
      Seek(At(e.slot), std::min(to - e.at, e.span));
      if (gone()) return;
    }
  } else {
    // Backwards the order flips, so the earlier entry writes last. Calls are passed over in this
    // direction.
    for (size_t i = es.size(); i-- > 0;) {
      auto& e = es[i];
      if (e.slot == kNoSlot || e.at > from || e.at + e.span < to) continue;
      Seek(At(e.slot), std::clamp(to - e.at, 0.0, e.span));
      if (gone()) return;
    }
  }
}

void TweenManager::ResetEntries(TweenData& s) {
  // Latest first, so where two entries touch the same value the earliest start wins.
  auto& es = s.seq->entries;
  for (size_t i = es.size(); i-- > 0;) {
    if (es[i].slot == kNoSlot) continue;
    TweenData& c = At(es[i].slot);
    // The started flag stays set, so a replay uses the start values captured the first time.
    RestoreStart(c);
    // Writing a start value back may run a setter that kills the sequence.
    if (s.killed) return;
    c.elapsed = 0;
    c.completed = c.completeFired = false;
  }
}

void TweenManager::RestoreStart(TweenData& t) {
  if (!t.started || !t.TargetAlive()) return;
  if (t.kind == TweenKind::Sequence) {
    ResetEntries(t);
    t.seq->loop = 0;
    t.seq->pos = 0;
    t.seq->fresh = true;
  } else {
    t.ApplyStart();
  }
}

// --- kill and control ---

void TweenManager::MarkKilled(TweenData& t) {
  if (t.killed) return;
  t.killed = true;
  // Handles go stale at once, while the data stays in place until the sweep.
  ++t.gen;
  dirty_ = true;
  if (t.seq)
    for (auto& e : t.seq->entries)
      if (e.slot != kNoSlot) MarkKilled(At(e.slot));
}

void TweenManager::CompleteData(TweenData& t) {
  if (!t.TargetAlive()) return;
  if (!t.completed) {
    if (t.loops < 0) {  // endless: finish the loop it is in
      const double len = t.kind == TweenKind::Sequence ? t.seq->length : t.duration;
      const double run = std::max(0.0, t.elapsed - t.delay);
      // With duration 2 and 5 seconds run, this gives loop 2, so loops becomes 3 and the tween
      // ends at 6. The cap keeps the number within int.
      const double loop = len > 0 ? std::floor(run / len) : 0.0;
      t.loops = static_cast<int>(std::min(loop + 1, 1e9));
    }
    Seek(t, t.delay + t.TotalTime());
  }
  // Completed inside its own last OnUpdate: the call is still owed.
  if (t.completed && !t.completeFired && !t.killed && t.TargetAlive()) {
    t.completeFired = true;
    if (t.onComplete) t.onComplete();
  }
}

void TweenManager::KillData(TweenData& t, bool complete) {
  if (t.killed) return;
  // Completing comes first, because Seek ignores a killed tween.
  if (complete) CompleteData(t);
  MarkKilled(t);
}

void TweenManager::KillTween(TweenData& t, bool complete) {
  Pass pass(*this);
  KillData(t, complete);
}

void TweenManager::RewindTween(TweenData& t) {
  Pass pass(*this);
  RestoreStart(t);
  t.elapsed = 0;
  t.completed = t.completeFired = false;
  t.paused = true;
}

int TweenManager::KillWhere(const std::function<bool(const TweenData&)>& match, bool complete) {
  Pass pass(*this);
  int count = 0;
  // Fixed up front, so tweens started by an OnComplete in this loop are not killed as well.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenData& t = At(active_[i]);
    if (t.killed || t.nested || !match(t)) continue;
    if (!t.TargetAlive()) {  // already dead with its target: no callbacks
      MarkKilled(t);
      continue;
    }
    KillData(t, complete);
    ++count;
  }
  return count;
}

void TweenManager::KillAll(bool complete) {
  KillWhere([](const TweenData&) { return true; }, complete);
}

int TweenManager::Kill(GameObject* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const TweenData& t) { return t.hasTarget && t.target == target; }, complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
  return KillWhere([&id](const TweenData& t) { return t.id == id; }, complete);
}

void TweenManager::PauseAll() {
  for (uint32_t slot : active_) At(slot).paused = true;
}

void TweenManager::PlayAll() {
  for (uint32_t slot : active_) At(slot).paused = false;
}

// Killed and nested tweens can remain in active_ until the next sweep, so its size alone would
// count too many.
size_t TweenManager::activeCount() const {
  size_t n = 0;
  for (uint32_t slot : active_) {
    const TweenData& t = At(slot);
    n += !t.killed && !t.nested && t.TargetAlive();
  }
  return n;
}

// --- sequences ---

bool TweenManager::AddEntry(TweenData& s, double at, const Tween* tween, std::function<void()> fn) {
  if (s.started || s.nested) {
    Log::Warn("tween: a sequence takes new parts only before it plays");
    return false;
  }
  SequenceData& q = *s.seq;
  SequenceData::Entry e;
  e.at = std::max(0.0, at);
  if (tween) {
    TweenData* c = Data(*tween);
    if (!c || c == &s || c->nested || c->started || c->elapsed > 0) {
      Log::Warn("tween: only a fresh standalone tween can join a sequence");
      return false;
    }
    // An endless tween would have an infinite span and make the sequence infinitely long.
    if (c->loops < 0) {
      Log::Warn("tween: endless loops inside a sequence play once");
      c->loops = 1;
    }
    c->nested = true;
    c->paused = false;
    dirty_ = true;  // leaves the manager's list at the next sweep
    e.slot = tween->slot_;
    e.span = c->Span();
    q.lastAt = e.at;
  } else {
    e.call = std::move(fn);
  }
  q.length = std::max(q.length, e.at + e.span);
  // upper_bound puts an entry after those with the same start, so equal starts keep the order they
  // were added in: a new 1 among 0, 1, 1, 2 goes just before the 2.
  auto pos = std::upper_bound(q.entries.begin(), q.entries.end(), e.at,
                              [](double t, const SequenceData::Entry& x) { return t < x.at; });
  q.entries.insert(pos, std::move(e));
  return true;
}

}  // namespace eng
