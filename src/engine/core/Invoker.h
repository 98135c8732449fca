#pragma once
// Delayed calls by owner and name. A call dies with its owner object; a call without an owner
// (null key) lives until it runs or is cancelled.
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Invoker {
 public:
  // key identifies the caller (usually a Component*); owner decides the lifetime.
  void Invoke(const void* key, GameObject* owner, const std::string& name, double seconds,
              std::function<void()> fn, bool unscaled = false, double repeatEvery = -1);
  void Cancel(const void* key, const std::string& name);
  void CancelAll(const void* key);
  bool IsInvoking(const void* key, const std::string& name) const;
  void Clear();
  // Runs every call due at these clock readings, in due order (ties in call order).
  void Advance(double scaledNow, double unscaledNow);
  size_t pending() const { return live_; }

 private:
  struct Call {
    const void* key;
    ObjectRef owner;
    bool hasOwner;
    std::string name;
    double due;
    double every;  // < 0: one-shot
    bool unscaled;
    bool cancelled = false;
    uint64_t seq;
    std::function<void()> fn;
  };
  struct Later {
    bool operator()(const Call* a, const Call* b) const {
      return a->due != b->due ? a->due > b->due : a->seq > b->seq;
    }
  };
  void RunDue(std::priority_queue<Call*, std::vector<Call*>, Later>& q, double now);
  void Drop(Call* c);
  std::priority_queue<Call*, std::vector<Call*>, Later> scaled_, unscaled_;
  std::vector<Call*> all_;  // for cancel and lookup; owned here
  double scaledNow_ = 0, unscaledNow_ = 0;
  uint64_t seq_ = 0;
  size_t live_ = 0;
  bool advancing_ = false;

 public:
  Invoker() = default;
  ~Invoker();
  Invoker(const Invoker&) = delete;
  Invoker& operator=(const Invoker&) = delete;
};

}  // namespace eng
