#pragma once
// Advances the routines of a world once per frame.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace eng {

class RoutineRunner {
 public:
  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Starts the routine and runs it to its first suspension. owner may be null (world-owned).
  RoutineId Start(const void* key, GameObject* owner, Routine routine, double scaledNow, double unscaledNow);
  void Stop(RoutineId id);
  void StopAll(const void* key);
  bool Running(RoutineId id) const;
  void Clear();
  // Resumes every routine whose wait is over.
  void Advance(double scaledNow, double unscaledNow);
  // The frame now running: a routine that waits for the next frame resumes only in a later
  // one, whether it started before the pass (in an Update or a delayed call) or during it.
  // Without it, every Advance counts as a new frame.
  void SetFrame(int64_t frame) {
    frame_ = frame;
    frameSet_ = true;
  }
  size_t count() const;

 private:
  struct Entry {
    RoutineId id;
    const void* key;
    ObjectRef owner;
    bool hasOwner;
    Routine::Handle h;
    double due = 0;
    bool dead = false;
    int64_t frame = 0;  // the frame it last ran in
  };
  // Resumes the innermost running routine of the chain; true when the whole chain is finished.
  bool Step(Entry& e, double scaledNow, double unscaledNow, bool first);
  static void DestroyChain(Routine::Handle h);
  static Routine::Handle Innermost(Routine::Handle h);
  std::vector<Entry> entries_;
  RoutineId next_ = 1;
  int depth_ = 0;  // > 0 while resuming: erasing waits until the pass ends
  int64_t frame_ = 0;
  bool frameSet_ = false;
  double scaledNow_ = 0, unscaledNow_ = 0;
};

}  // namespace eng
