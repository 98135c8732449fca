#pragma once
// Times a scene from its build to the end of its first frame, going back to the empty scene 0
// between runs untimed; `check`, when given, runs untimed after each build (to say the scene
// did not load, or to count what it made).
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/World.h"

namespace tt::bench {

inline void TimeSceneBuild(eng::World& w, int scene, benchmark::State& state,
                           const std::function<void()>& check = {}) {
  constexpr double kFrame = 1.0 / 60;
  for (auto _ : state) {
    w.LoadScene(scene);
    w.Step(kFrame);
    state.PauseTiming();
    if (check) check();
    w.LoadScene(0);
    w.Step(kFrame);
    state.ResumeTiming();
  }
}

}  // namespace tt::bench
