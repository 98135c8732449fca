#pragma once
// Frame routines as C++20 coroutines:
//   Routine Blink() { while (true) { co_await Seconds(0.5f); Toggle(); } }
// A routine resumes at most once per frame; awaiting another Routine runs it as a child and
// continues when the child ends.
// Inside a co_await expression, keep every temporary trivially destructible (pointers, numbers,
// plain structs): g++ 12 may destroy those temporaries twice. Build strings, smart pointers or
// other owning values in a named local first.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>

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
// Kept trivially destructible on purpose: g++ 12 can destroy a temporary awaiter of a
// co_await expression twice, so the predicate travels as an owning raw pointer that the
// promise takes over in await_suspend.
struct WaitAwaiter {
  Routine::Wait::Kind kind;
  double seconds;
  std::function<bool()>* until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    Routine::Wait& w = h.promise().wait;
    w = Routine::Wait{};
    w.kind = kind;
    w.seconds = seconds;
    if (until) {
      w.until = std::move(*until);
      delete until;
      until = nullptr;
    }
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume next frame.
inline detail::WaitAwaiter NextFrame() { return {Routine::Wait::Frame, 0, nullptr}; }
// Resume after this many seconds of game time (stands still at time scale 0).
inline detail::WaitAwaiter Seconds(double s) { return {Routine::Wait::Seconds, s, nullptr}; }
// Resume after this many seconds of unscaled time.
inline detail::WaitAwaiter SecondsRealtime(double s) { return {Routine::Wait::Realtime, s, nullptr}; }
// Resume on the first frame the predicate holds. The predicate may capture only pointers,
// references and plain values: the same compiler issue would release a captured smart pointer
// twice. Keep shared state in a local of the routine and capture its address.
template <class Pred>
detail::WaitAwaiter WaitUntil(Pred pred) {
  static_assert(std::is_trivially_destructible_v<Pred>,
                "WaitUntil: capture pointers or references only (see the comment above)");
  return {Routine::Wait::Until, 0, new std::function<bool()>(std::move(pred))};
}

}  // namespace eng
