// PrefStore: the cost of one committed write (WAL, synchronous=NORMAL) on a real file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchTempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

void BM_PrefsWriteCommit(benchmark::State& state) {
  namespace fs = std::filesystem;
  const std::string dir = tt::bench::MakeTempDir("bench-prefs");
  if (dir.empty()) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  eng::Log::SetQuiet(true);
  {
    eng::PrefStore store;
    if (!store.Open(dir)) {
      state.SkipWithError("PrefStore::Open failed");
    } else {
      for (int i = 0; i < 50; ++i) store.SetInt("other" + std::to_string(i), i);  // a realistic table
      int64_t v = 0;
      for (auto _ : state) {
        bool ok = store.SetInt("bench.counter", ++v);  // a new value each time: a real commit
        benchmark::DoNotOptimize(ok);
      }
      state.SetItemsProcessed(state.iterations());
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_PrefsWriteCommit);

}  // namespace
