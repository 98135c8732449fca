// One frame of the engine's clocks with a thousand delayed calls or routines in flight.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

struct Owner : Component {};

// 1,000 repeating calls, each due every frame, advanced by one frame of the game clock.
void BM_DelayedCalls1000(benchmark::State& state) {
  Log::SetQuiet(true);
  World w;
  Owner* o = w.Create("o")->AddComponent<Owner>();
  int64_t runs = 0;
  for (int i = 0; i < 1000; ++i)
    o->InvokeRepeating("tick" + std::to_string(i), 0.f, 1.f / 120, [&runs] { ++runs; });
  double now = 0;
  for (auto _ : state) {
    now += 1.0 / 60;
    w.invoker().Advance(now, now);
  }
  benchmark::DoNotOptimize(runs);
  state.counters["calls_per_frame"] = benchmark::Counter(static_cast<double>(runs) / state.iterations());
}
BENCHMARK(BM_DelayedCalls1000);

Routine Loop(int64_t* n) {
  for (;;) {
    ++*n;
    co_await NextFrame();
  }
}

// 1,000 routines that resume every frame, advanced by one frame.
void BM_Routines1000(benchmark::State& state) {
  Log::SetQuiet(true);
  World w;
  Owner* o = w.Create("o")->AddComponent<Owner>();
  int64_t n = 0;
  for (int i = 0; i < 1000; ++i) o->StartRoutine(Loop(&n));
  double now = 0;
  for (auto _ : state) {
    now += 1.0 / 60;
    w.routines().Advance(now, now);
  }
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_Routines1000);

}  // namespace
