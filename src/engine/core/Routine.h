#pragma once
// Frame routines as C++20 coroutines:
//   Routine Blink() { while (true) { co_await Seconds(0.5f); Toggle(); } }
// A routine resumes at most once per frame; awaiting another Routine runs it as a child and
// continues when the child ends.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace eng {

using RoutineId = uint64_t;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the routine waits for before it is resumed again.
  struct Wait {
    enum Kind { None, Frame, Seconds, Realtime, Until, Child } kind = None;
    double seconds = 0;           // duration for Seconds/Realtime, converted to a due time on suspend
    std::function<bool()> until;  // resume when true
    Handle child;                 // running child routine
  };

  struct promise_type {
    Wait wait;
    bool failed = false;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();
  Routine(const Routine&) = delete;

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

  // co_await child: the child runs under the parent and the parent continues after it.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(Handle parent) {
    parent.promise().wait = Wait{Wait::Child, 0, {}, release()};
  }
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume next frame.
inline detail::WaitAwaiter NextFrame() { return {{Routine::Wait::Frame, 0, {}, {}}}; }
// Resume after this many seconds of game time (stands still at time scale 0).
inline detail::WaitAwaiter Seconds(double s) { return {{Routine::Wait::Seconds, s, {}, {}}}; }
// Resume after this many seconds of unscaled time.
inline detail::WaitAwaiter SecondsRealtime(double s) { return {{Routine::Wait::Realtime, s, {}, {}}}; }
// Resume on the first frame the predicate holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return {{Routine::Wait::Until, 0, std::move(pred), {}}};
}

}  // namespace eng
