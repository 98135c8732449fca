/*
 * Measures startup time, CPU and wall time per frame, peak memory and GPU work for a benchmark
 * run, and prints them as one line. FirstFramePresented sets the baseline, each FrameDone then
 * stores the CPU time used since the previous one, and AddGpuFrame collects the drawing counters.
 * Compute turns these into means and percentiles, averaging neighbouring frames together when the
 * CPU clock is too coarse to time them singly. The overloads that take times as arguments do the
 * bookkeeping without reading a clock.
 */
#include "engine/app/BenchStats.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

// On a coarse clock, a sample spans about ten clock steps, so rounding moves it by ~10 %.
constexpr double kStepsPerSample = 10.0;
// Caps how many frames are merged into one sample, so that the percentiles still have about this
// many values to work on.
constexpr int64_t kMinSamples = 10;

}  // namespace

double BenchStats::NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// User plus system time of the whole process, so work on other threads counts towards a frame as
// well.
double BenchStats::ProcessCpuMs() {
  rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

// Spins until the CPU clock has changed three times and returns the smallest change. The spinning
// itself uses the CPU time that moves the clock. Returns 0 if the budget runs out before any
// change is seen.
double BenchStats::CpuClockStepMs(double budgetMs) {
  const double t0 = NowMs();
  double last = ProcessCpuMs(), best = 0;
  // A few steps, since one may be stretched by the thread being descheduled.
  for (int steps = 0; steps < 3 && NowMs() - t0 < budgetMs;) {
    const double c = ProcessCpuMs();
    if (c == last) continue;
    best = best == 0 ? c - last : std::min(best, c - last);
    last = c;
    ++steps;
  }
  return best;
}

// A line such as "VmHWM:   1234 kB" gives 1234. Blanks are stripped by hand because from_chars
// doesn't skip them, and a missing entry or number gives -1.
long BenchStats::ParseVmHwmKb(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    if (line.substr(0, 6) != "VmHWM:") continue;
    line.remove_prefix(6);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    long kb = -1;
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
    return ec == std::errc() && end != line.data() ? kb : -1;
  }
  return -1;
}

long BenchStats::PeakRssKb() {
  std::ifstream in("/proc/self/status");
  if (in) {
    std::ostringstream all;
    all << in.rdbuf();
    const long kb = ParseVmHwmKb(all.str());
    if (kb >= 0) return kb;
  }
  rusage ru;
  if (getrusage(RUSAGE_SELF, &ru) == 0 && ru.ru_maxrss > 0) return ru.ru_maxrss;  // kB on Linux
  return -1;
}

// Interpolates between the two nearest ranks: for 1, 2, 3, 4 and p = 0.5 the rank is 1.5, giving
// 2.5. Takes its values by copy, so sorting leaves the caller's order alone.
double BenchStats::Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double rank = std::clamp(p, 0.0, 1.0) * static_cast<double>(values.size() - 1);
  const size_t lo = static_cast<size_t>(std::floor(rank));
  const size_t hi = std::min(lo + 1, values.size() - 1);
  return values[lo] + (values[hi] - values[lo]) * (rank - static_cast<double>(lo));
}

BenchStats::BenchStats(double mainStartMs) : mainStartMs_(mainStartMs) {}

// Startup is taken from the time read before the clock probe. It must be stored last, because the
// overload called here sets startupMs_ from a time that includes the spin.
void BenchStats::FirstFramePresented() {
  const double presented = NowMs();
  const double step = CpuClockStepMs();
  FirstFramePresented(NowMs(), ProcessCpuMs(), step);  // the run starts after the spin
  startupMs_ = presented - mainStartMs_;
}

void BenchStats::FrameDone() { FrameDone(NowMs(), ProcessCpuMs()); }

void BenchStats::FirstFramePresented(double nowMs, double cpuMs, double cpuStepMs) {
  started_ = true;
  cpuStepMs_ = cpuStepMs;
  startupMs_ = nowMs - mainStartMs_;
  startWall_ = lastWall_ = nowMs;
  startCpu_ = lastCpu_ = cpuMs;
  cpuDeltas_.clear();
  draws_.clear(), triangles_.clear(), uploads_.clear();
  cached_ = 0;
}

// Drops the frames gathered so far but keeps the startup time and the measured clock step.
void BenchStats::Restart(double nowMs, double cpuMs) {
  startWall_ = lastWall_ = nowMs;
  startCpu_ = lastCpu_ = cpuMs;
  cpuDeltas_.clear();
  draws_.clear(), triangles_.clear(), uploads_.clear();
  cached_ = 0;
}

void BenchStats::AddGpuFrame(double drawCalls, double triangles, double uploadBytes, bool cached) {
  cached_ += cached ? 1 : 0;
  draws_.push_back(drawCalls);
  triangles_.push_back(triangles);
  uploads_.push_back(uploadBytes);
}

// Without an earlier FirstFramePresented, the first call only sets the baseline and records no
// frame.
void BenchStats::FrameDone(double nowMs, double cpuMs) {
  if (!started_) {
    started_ = true;
    startWall_ = lastWall_ = nowMs;
    startCpu_ = lastCpu_ = cpuMs;
    return;
  }
  cpuDeltas_.push_back(cpuMs - lastCpu_);
  lastWall_ = nowMs;
  lastCpu_ = cpuMs;
}

BenchResult BenchStats::Compute() const {
  BenchResult r;
  r.startupMs = startupMs_;
  r.frames = frames();
  r.peakRssKb = PeakRssKb();
  if (r.frames == 0) return r;
  r.cpuMeanMs = (lastCpu_ - startCpu_) / static_cast<double>(r.frames);
  r.wallMsPerFrame = (lastWall_ - startWall_) / static_cast<double>(r.frames);

  int64_t window = 1;
  // With a 10 ms step and a 4 ms mean, the window is 10 * 10 / 4 = 25 frames. A run of 100 frames
  // caps that at 100 / 10 = 10.
  if (r.cpuMeanMs > 0 && cpuStepMs_ > r.cpuMeanMs / kStepsPerSample) {
    window = static_cast<int64_t>(std::ceil(cpuStepMs_ * kStepsPerSample / r.cpuMeanMs));
    window = std::clamp<int64_t>(window, 1, std::max<int64_t>(1, r.frames / kMinSamples));
  }
  std::vector<double> samples;
  samples.reserve(static_cast<size_t>(r.frames / window));
  // Leftover frames that don't fill a window are skipped here, though the mean above includes
  // them. With wide windows the 95th percentile is one of averages, so a single slow frame is
  // smoothed.
  for (int64_t i = 0; i + window <= r.frames; i += window) {
    double sum = 0;
    for (int64_t j = i; j < i + window; ++j) sum += cpuDeltas_[static_cast<size_t>(j)];
    samples.push_back(sum / static_cast<double>(window));
  }
  r.sampleFrames = static_cast<int>(window);
  r.cpuMedianMs = Percentile(samples, 0.5);
  r.cpuP95Ms = Percentile(samples, 0.95);
  if (!draws_.empty()) {
    r.hasGpu = true;
    r.drawCallsMedian = Percentile(draws_, 0.5);
    r.trianglesMedian = Percentile(triangles_, 0.5);
    r.uploadKbMedian = Percentile(uploads_, 0.5) / 1024.0;
    r.cachedFrames = cached_;
  }
  return r;
}

std::string BenchStats::Format(const BenchResult& r) {
  std::string line = fmt::format(
      "BENCH startup_ms={:.1f} frames={} cpu_ms_per_frame_median={:.3f} cpu_ms_per_frame_p95={:.3f} "
      "cpu_ms_per_frame_mean={:.3f} wall_ms_per_frame={:.3f} peak_rss_kB={} cpu_sample_frames={}",
      r.startupMs, r.frames, r.cpuMedianMs, r.cpuP95Ms, r.cpuMeanMs, r.wallMsPerFrame, r.peakRssKb,
      r.sampleFrames);
  if (r.hasGpu)
    line += fmt::format(
        " draws_per_frame_median={:.0f} triangles_per_frame_median={:.0f} upload_kB_per_frame_median={:.1f} "
        "cached_frames={}",
        r.drawCallsMedian, r.trianglesMedian, r.uploadKbMedian, r.cachedFrames);
  return line;
}

}  // namespace eng
