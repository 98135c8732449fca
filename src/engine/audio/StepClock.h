#pragma once
// The timing of a step sequencer. The mixer has no streamed sources, so loops are played as
// notes handed over shortly before they are due (Tone::delay places them to the sample): the
// tempo holds at any frame rate and the mixer's queue never floods.
#include <cmath>
#include <cstdint>

namespace eng {

class StepClock {
 public:
  // How far ahead of its time a step is handed over, seconds.
  static constexpr double kLookahead = 0.1;

  // Starts counting steps from 0, the first one due at `audioTime` (restarts when running).
  void Start(double audioTime) {
    playing_ = true;
    step_ = 0;
    next_ = audioTime;
  }
  void Stop() { playing_ = false; }
  bool playing() const { return playing_; }
  // Seconds this clock has been advanced by.
  double time() const { return clock_; }

  // Moves the clock on by `seconds` (non-positive or NaN: not at all) and calls
  // fn(step, audioTime) for every step due within the lookahead, `stepInterval` apart. Steps
  // whose time has already passed (after a stalled frame) are skipped, not played late.
  template <class Fn>
  void Advance(double seconds, double stepInterval, Fn&& fn) {
    if (seconds > 0 && std::isfinite(seconds)) clock_ += seconds;
    if (!playing_ || !(stepInterval > 0) || !std::isfinite(stepInterval)) return;
    if (next_ < clock_) {
      const double missed = std::ceil((clock_ - next_) / stepInterval);
      step_ += static_cast<int64_t>(missed);
      next_ += missed * stepInterval;
    }
    while (next_ <= clock_ + kLookahead) {
      fn(step_, next_);
      ++step_;
      next_ += stepInterval;
    }
  }

 private:
  double clock_ = 0;
  bool playing_ = false;
  int64_t step_ = 0;  // next step to hand over
  double next_ = 0;   // its audio time
};

}  // namespace eng
