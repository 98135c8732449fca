#pragma once
// A handle to a tween. Cheap to copy and safe to keep: once the tween has finished, been
// killed or died with its target, the handle reports inactive and every call does nothing.
// Setters return the handle for chaining:
//   Tweens::Move(obj->transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"

namespace eng {

class TweenManager;
struct TweenData;

// What happens when one loop ends and another begins.
enum class LoopType : uint8_t {
  Restart,      // jump back to the captured start value
  Yoyo,         // play the next loop backwards
  Incremental,  // carry on from the end by the same change (moves, scales, values, spins)
};

class Tween {
 public:
  Tween() = default;

  // Alive: not finished, not killed, target not destroyed.
  bool IsActive() const;
  // Alive and not paused; a tween waiting out its delay is playing.
  bool IsPlaying() const;
  // Seconds run since the tween was made to play, its delay included.
  float elapsed() const;

  // The curve of every loop; OutQuad unless set.
  Tween& SetEase(Ease ease);
  // A custom curve over 0..1 (it should map 0 to 0 and 1 to 1).
  Tween& SetEase(std::function<float(float)> curve);
  // Seconds to wait before the start value is read and the tween begins.
  Tween& SetDelay(float seconds);
  // How many times to play, -1 forever. Zero counts as one.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // True: advance on the unscaled clock, deaf to the time scale (standalone tweens only).
  Tween& SetUpdate(bool unscaled);
  // A name shared by tweens that are killed together (TweenManager::Kill(id)).
  Tween& SetId(std::string id);
  // Called after every step that moved the value, the last one included.
  Tween& OnUpdate(std::function<void()> fn);
  // Called once when the last loop ends, or on Complete() / Kill(true).
  Tween& OnComplete(std::function<void()> fn);

  // Stops and forgets the tween; with complete, it first jumps to its end and calls OnComplete.
  // A tween inside a sequence is controlled by its sequence: these do nothing on it.
  void Kill(bool complete = false);
  // Kill(true).
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  // Back to the start values (if it had started) and paused.
  void Rewind();
  // Rewind, then play from the top, delay included.
  void Restart();

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenManager;
  Tween(TweenManager* m, uint64_t serial, uint32_t slot, uint32_t gen)
      : mgr_(m), serial_(serial), slot_(slot), gen_(gen) {}
  // The live data behind the handle, or null.
  TweenData* data() const;
  // The live data of a standalone (not nested) tween, or null.
  TweenData* controllable() const;

  TweenManager* mgr_ = nullptr;
  uint64_t serial_ = 0;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace eng
