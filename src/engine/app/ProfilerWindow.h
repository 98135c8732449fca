#pragma once

namespace eng {

// Opens and closes a profiler's sampling window around the measured frames: with
// ENGINE_PERF_CONTROL naming perf record's control fifo (--control fifo:PATH -D -1), "enable"
// is written when the measured frames begin and "disable" when they end, so the profile holds
// the frames alone. Does nothing without the variable.
class ProfilerWindow {
 public:
  void Open();
  void Close();

 private:
  void Send(const char* command);
  bool open_ = false;
};

}  // namespace eng
