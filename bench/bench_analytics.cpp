// AnalyticsFile: the cost of one progression event, from the call to the flushed line on a
// real file. The game sends a few per level, so this only has to stay far below a frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BenchTempDir.h"
#include "engine/core/Log.h"
#include "services/AnalyticsFile.h"

namespace {

void BM_AnalyticsEventWrite(benchmark::State& state) {
  namespace fs = std::filesystem;
  const std::string dir = tt::bench::MakeTempDir("bench-analytics");
  if (dir.empty()) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::string path = dir + "/analytics.jsonl";
  eng::Log::SetQuiet(true);
  {
    tt::AnalyticsFile file(path);
    if (!file.writing()) {
      state.SkipWithError("AnalyticsFile could not open its file");
    } else {
      int level = 0;
      for (auto _ : state) {
        ++level;
        file.ProgressionEvent(tt::IAnalytics::Progression::Complete, "Level" + std::to_string(level % 1000),
                              level % 250);
        // Keep the file small (it is appended to, so emptying it is safe), outside the timing.
        if (level % 8192 == 0) {
          state.PauseTiming();
          std::error_code ec;
          fs::resize_file(path, 0, ec);
          state.ResumeTiming();
        }
      }
      state.SetItemsProcessed(state.iterations());
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_AnalyticsEventWrite)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
