#pragma once
// Frame cost and memory of a benchmark run, reported as one BENCH line.
//
// CPU time is the process's user+sys time from getrusage(RUSAGE_SELF): all threads, so a
// software GL rasteriser's worker threads count too. A frame's CPU is the delta between two
// FrameDone calls, so it covers the whole loop (events, update, render, present).
//
// Some kernels advance that clock in steps of a millisecond or more, which would quantise
// small frames to 0 or one step. So the clock's step is measured once after the first frame
// (a spin of at most 30 ms, outside the measured run; about a microsecond on a fine clock).
// When the step is coarser than a tenth of the mean frame, frames are grouped into equal
// windows long enough to span about ten steps (keeping at least ten windows), and each
// window's mean per frame is one sample for the median and p95; `cpu_sample_frames` in the
// line says how many frames a sample holds. The mean (total CPU / frames) is exact either way.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct BenchResult {
  double startupMs = 0;       // process start to first frame presented
  int64_t frames = 0;         // measured frames (the first frame is not one of them)
  double cpuMedianMs = 0;     // per-frame CPU: median of the samples
  double cpuP95Ms = 0;        // per-frame CPU: 95th percentile of the samples
  double cpuMeanMs = 0;       // total CPU / frames
  double wallMsPerFrame = 0;  // total wall time / frames
  int sampleFrames = 1;       // frames per CPU sample
  long peakRssKb = -1;
  // What the renderer asked of the GPU per measured frame (median), when it counts it.
  bool hasGpu = false;
  double drawCallsMedian = 0;
  double trianglesMedian = 0;
  double uploadKbMedian = 0;
  int64_t cachedFrames = 0;  // frames that started from the renderer's cached still picture
};

class BenchStats {
 public:
  // Monotonic clock, ms. Take it at the top of main and hand it to the constructor.
  static double NowMs();
  // User+sys CPU time of the whole process, ms.
  static double ProcessCpuMs();
  // Peak resident set in kB: VmHWM from /proc/self/status, else ru_maxrss; -1 when neither.
  static long PeakRssKb();
  // The smallest change of ProcessCpuMs seen while spinning up to budgetMs; 0 if none.
  static double CpuClockStepMs(double budgetMs = 30);
  // The VmHWM value (kB) in the text of a /proc/<pid>/status file; -1 when absent.
  static long ParseVmHwmKb(std::string_view statusText);
  // The p-quantile (p in 0..1) with linear interpolation between ranks, so 0.5 is the median
  // and an even count gives the mean of the middle two. 0 for an empty list.
  static double Percentile(std::vector<double> values, double p);

  explicit BenchStats(double mainStartMs);

  // Call when the first frame has been presented (and finished by the GPU): records the
  // startup time, measures the CPU clock's step and starts the measured run.
  void FirstFramePresented();
  // Call after each measured frame is presented. Before FirstFramePresented it starts the
  // run instead of counting a frame.
  void FrameDone();
  // Starts the measured run again from now, keeping the start-up figure (frames before a
  // later start point do not count).
  void Restart() { Restart(NowMs(), ProcessCpuMs()); }
  void Restart(double nowMs, double cpuMs);
  // The same two with given readings (ms), for tests and other clocks.
  void FirstFramePresented(double nowMs, double cpuMs, double cpuStepMs);
  void FrameDone(double nowMs, double cpuMs);

  // The renderer's counts for the frame just done (call after FrameDone; cleared with the run).
  void AddGpuFrame(double drawCalls, double triangles, double uploadBytes, bool cached = false);

  int64_t frames() const { return static_cast<int64_t>(cpuDeltas_.size()); }
  // The figures so far; peak RSS is read now.
  BenchResult Compute() const;
  // "BENCH startup_ms=... frames=... cpu_ms_per_frame_median=... ... peak_rss_kB=...", then
  // "draws_per_frame_median=... triangles_per_frame_median=... upload_kB_per_frame_median=...
  // cached_frames=..."
  // when the GPU counts are there.
  static std::string Format(const BenchResult& r);
  std::string Summary() const { return Format(Compute()); }

 private:
  double mainStartMs_;
  bool started_ = false;
  double startupMs_ = 0;
  double cpuStepMs_ = 0;
  double startWall_ = 0, startCpu_ = 0;
  double lastWall_ = 0, lastCpu_ = 0;
  std::vector<double> cpuDeltas_;  // per frame, ms
  std::vector<double> draws_, triangles_, uploads_;
  int64_t cached_ = 0;
};

}  // namespace eng
