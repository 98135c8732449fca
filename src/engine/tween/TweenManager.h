#pragma once
// Owns and advances every tween of a world. Add it once: world.AddSystem<TweenManager>().
// Tweens advance after Update, delayed calls and routines, by the game clock's delta (or the
// unscaled one for tweens marked so); at time scale 0 every scaled tween stands still.
// Callbacks may kill tweens, start new ones or destroy objects: removals wait for the end of
// the pass, and tweens started during a pass first move on the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {

class GameObject;
struct TweenData;
enum class TweenKind : uint8_t;

class TweenManager : public System {
 public:
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void AfterUpdate(World& world) override;
  // One pass: scaled tweens move by dt, unscaled ones by unscaledDt.
  void Advance(float dt, float unscaledDt);

  // Kills every tween; with complete, each one first jumps to its end and calls OnComplete.
  void KillAll(bool complete = false);
  // Kills the tweens (and sequences) whose target is this object; returns how many.
  int Kill(GameObject* target, bool complete = false);
  // Kills the tweens with this id; returns how many.
  int Kill(const std::string& id, bool complete = false);
  void PauseAll();
  void PlayAll();
  // Live tweens and sequences (tweens inside a sequence count with it).
  size_t activeCount() const;

  // Engine-internal, for the factories: a new playing tween of this kind, or a sequence, and
  // the data behind a handle (null once it is gone).
  Tween Create(TweenKind kind, GameObject* target, float duration);
  Sequence CreateSequence(GameObject* target);
  TweenData* Data(const Tween& handle) const;

 private:
  friend class Tween;
  friend class Sequence;
  struct Block;
  struct Pass;

  static bool IsLive(const TweenManager* m, uint64_t serial);
  TweenData& At(uint32_t slot) const;
  TweenData* Resolve(uint32_t slot, uint32_t gen) const;
  uint32_t Allocate();
  void Free(uint32_t slot);
  void Compact();

  void Seek(TweenData& t, double elapsed);
  void SeekSequence(TweenData& s, double runTime, bool done);
  void MoveEntries(TweenData& s, double from, double to, bool calls);
  void ResetEntries(TweenData& s);
  void RestoreStart(TweenData& t);
  void MarkKilled(TweenData& t);
  void CompleteData(TweenData& t);
  void KillData(TweenData& t, bool complete);
  int KillWhere(const std::function<bool(const TweenData&)>& match, bool complete);

  // Handle operations.
  void KillTween(TweenData& t, bool complete);
  void RewindTween(TweenData& t);
  bool AddEntry(TweenData& seq, double at, const Tween* tween, std::function<void()> fn);

  std::vector<std::unique_ptr<Block>> blocks_;  // fixed-size blocks: a tween never moves
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // standalone tweens in start order; nested ones drop out
  std::vector<uint32_t> dead_;    // scratch of Compact
  uint32_t used_ = 0;             // slots handed out so far
  int depth_ = 0;                 // > 0 while user code may run: removals wait
  bool dirty_ = false;
  uint64_t serial_ = 0;
};

}  // namespace eng
