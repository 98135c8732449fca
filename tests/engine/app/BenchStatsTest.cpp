// BenchStats: percentile maths, the figures of a run from given clock readings, and the line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/BenchStats.h"
#include "engine/app/ProfilerWindow.h"

using eng::BenchResult;
using eng::BenchStats;

TEST(BenchStats, PercentileInterpolatesBetweenRanks) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
  const struct {
    std::vector<double> values;
    double p;
    double want;
  } cases[] = {
      {{}, 0.5, 0},
      {{7}, 0.5, 7},
      {{7}, 0.95, 7},
      {{3, 1, 2}, 0.5, 2},
      {{4, 1, 3, 2}, 0.5, 2.5},
      {{10, 20}, 0.95, 19.5},
      {hundred, 0.5, 50.5},
      {hundred, 0.95, 95.05},
      {hundred, 0.0, 1},
      {hundred, 1.0, 100},
      {{1, 1, 1, 1, 50}, 0.5, 1},
      {{1, 1, 1, 1, 50}, 0.95, 40.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n=" << c.values.size() << " p=" << c.p);
    EXPECT_NEAR(BenchStats::Percentile(c.values, c.p), c.want, 1e-9);
  }
}

TEST(BenchStats, RunFiguresFromReadings) {
  BenchStats b(1000.0);
  b.FirstFramePresented(1250.0, 80.0, 0.001);  // startup: 250 ms after main; a fine CPU clock
  // 100 frames, 2 ms wall each; CPU 1 ms per frame except five 11 ms spikes.
  double cpu = 80.0;
  for (int i = 1; i <= 100; ++i) {
    cpu += i % 20 == 7 ? 11.0 : 1.0;
    b.FrameDone(1250.0 + 2.0 * i, cpu);
  }
  const BenchResult r = b.Compute();
  EXPECT_DOUBLE_EQ(r.startupMs, 250.0);
  EXPECT_EQ(r.frames, 100);
  EXPECT_EQ(r.sampleFrames, 1);  // steady frames on a fine clock are not smoothed
  EXPECT_DOUBLE_EQ(r.cpuMeanMs, 1.5);
  EXPECT_DOUBLE_EQ(r.wallMsPerFrame, 2.0);
  EXPECT_DOUBLE_EQ(r.cpuMedianMs, 1.0);
  EXPECT_NEAR(r.cpuP95Ms, 1.5, 1e-9);  // rank 94.05: 5 % of the way from 1 to the first spike

  // A later start point (--bench-after): the frames before it are forgotten, start-up stays.
  b.Restart(2000.0, 500.0);
  for (int i = 1; i <= 10; ++i) b.FrameDone(2000.0 + 4.0 * i, 500.0 + 3.0 * i);
  const BenchResult later = b.Compute();
  EXPECT_DOUBLE_EQ(later.startupMs, 250.0);
  EXPECT_EQ(later.frames, 10);
  EXPECT_DOUBLE_EQ(later.cpuMeanMs, 3.0);
  EXPECT_DOUBLE_EQ(later.wallMsPerFrame, 4.0);
}

TEST(BenchStats, CoarseCpuClockIsSampledOverWindows) {
  // A clock that only moves in 4 ms steps while frames really cost 1 ms: frame by frame the
  // median would read 0; windows of 40 frames read the true cost.
  BenchStats b(0.0);
  b.FirstFramePresented(0.0, 0.0, 4.0);
  double trueCpu = 0;
  for (int i = 1; i <= 800; ++i) {
    trueCpu += 1.0;
    b.FrameDone(i * 1.0, 4.0 * std::floor(trueCpu / 4.0));
  }
  const BenchResult r = b.Compute();
  EXPECT_EQ(r.sampleFrames, 40);
  EXPECT_DOUBLE_EQ(r.cpuMeanMs, 1.0);
  EXPECT_NEAR(r.cpuMedianMs, 1.0, 0.1);
  EXPECT_NEAR(r.cpuP95Ms, 1.0, 0.1);
}

TEST(BenchStats, ShortOrEmptyRuns) {
  BenchStats none(0.0);
  EXPECT_EQ(none.Compute().frames, 0);
  EXPECT_EQ(none.Compute().cpuMeanMs, 0);

  // A coarse clock on a short run still keeps several samples rather than one window.
  BenchStats few(0.0);
  few.FirstFramePresented(0.0, 0.0, 4.0);
  for (int i = 1; i <= 20; ++i) few.FrameDone(i, 4.0 * (i / 4));
  EXPECT_EQ(few.Compute().sampleFrames, 2);

  // FrameDone before FirstFramePresented starts the run instead of counting a frame.
  BenchStats late(0.0);
  late.FrameDone(10.0, 5.0);
  late.FrameDone(12.0, 6.0);
  EXPECT_EQ(late.frames(), 1);
  EXPECT_DOUBLE_EQ(late.Compute().cpuMeanMs, 1.0);
}

TEST(BenchStats, ReadsPeakRssFromStatusText) {
  EXPECT_EQ(BenchStats::ParseVmHwmKb("Name:\tx\nVmPeak:\t  9999 kB\nVmHWM:\t   12345 kB\nVmRSS:\t 100 kB\n"),
            12345);
  EXPECT_EQ(BenchStats::ParseVmHwmKb("VmHWM: 7 kB"), 7);
  EXPECT_EQ(BenchStats::ParseVmHwmKb("Name:\tx\nVmRSS:\t100 kB\n"), -1);
  EXPECT_EQ(BenchStats::ParseVmHwmKb("VmHWM:\t junk\n"), -1);
  EXPECT_GT(BenchStats::PeakRssKb(), 0);  // this process on Linux
}

TEST(BenchStats, FormatsOneLine) {
  BenchResult r;
  r.startupMs = 412.345;
  r.frames = 600;
  r.cpuMedianMs = 1.23456;
  r.cpuP95Ms = 2.5;
  r.cpuMeanMs = 1.3;
  r.wallMsPerFrame = 1.75;
  r.peakRssKb = 81234;
  r.sampleFrames = 1;
  EXPECT_EQ(BenchStats::Format(r),
            "BENCH startup_ms=412.3 frames=600 cpu_ms_per_frame_median=1.235 cpu_ms_per_frame_p95=2.500 "
            "cpu_ms_per_frame_mean=1.300 wall_ms_per_frame=1.750 peak_rss_kB=81234 cpu_sample_frames=1");
  r.hasGpu = true;
  r.drawCallsMedian = 12;
  r.trianglesMedian = 3400;
  r.uploadKbMedian = 15.25;
  r.cachedFrames = 590;
  EXPECT_THAT(BenchStats::Format(r),
              testing::EndsWith(" cpu_sample_frames=1 draws_per_frame_median=12 triangles_per_frame_median=3400 "
                                "upload_kB_per_frame_median=15.2 cached_frames=590"));
}

TEST(BenchStats, GpuCountsAreMediansOfTheMeasuredFramesOnly) {
  BenchStats b(0.0);
  b.FirstFramePresented(0.0, 0.0, 0.001);
  for (int i = 1; i <= 4; ++i) {
    b.FrameDone(i, i);
    b.AddGpuFrame(100, 9000, 1 << 20, true);  // the scene's first frames upload everything
  }
  EXPECT_TRUE(b.Compute().hasGpu);
  b.Restart(10, 10);  // --bench-after: the counts so far are forgotten with the frames
  EXPECT_FALSE(b.Compute().hasGpu);
  const double uploads[] = {2048, 0, 4096, 1024, 1024};
  for (int i = 0; i < 5; ++i) {
    b.FrameDone(11 + i, 11 + i);
    b.AddGpuFrame(10 + i, 300, uploads[i], i > 0);
  }
  const BenchResult r = b.Compute();
  EXPECT_EQ(r.cachedFrames, 4);
  EXPECT_DOUBLE_EQ(r.drawCallsMedian, 12);
  EXPECT_DOUBLE_EQ(r.trianglesMedian, 300);
  EXPECT_DOUBLE_EQ(r.uploadKbMedian, 1.0);
}

// The profiler's window opens once when the measured frames begin and closes once at the end;
// without ENGINE_PERF_CONTROL nothing is written anywhere.
TEST(ProfilerWindow, WritesEnableThenDisableOnceEachToTheControlFile) {
  const std::string path = testing::TempDir() + "perf-control";
  std::remove(path.c_str());
  auto contents = [&] {
    std::string s;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
      char buf[64];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
      std::fclose(f);
    }
    return s;
  };
  eng::ProfilerWindow quiet;
  unsetenv("ENGINE_PERF_CONTROL");
  quiet.Open();
  quiet.Close();
  EXPECT_EQ(contents(), "");

  setenv("ENGINE_PERF_CONTROL", path.c_str(), 1);
  eng::ProfilerWindow w;
  w.Close();
  EXPECT_EQ(contents(), "") << "closing what never opened";
  w.Open();
  EXPECT_EQ(contents(), "enable\n");
  std::remove(path.c_str());
  w.Open();
  EXPECT_EQ(contents(), "") << "opened once";
  w.Close();
  EXPECT_EQ(contents(), "disable\n");
  unsetenv("ENGINE_PERF_CONTROL");
  std::remove(path.c_str());
}
