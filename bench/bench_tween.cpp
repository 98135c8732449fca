// Tween manager: one frame of 1,000 live tweens (moves, floats, colours, looping forever).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_Tweens1000(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::World world;
  auto* tweens = world.AddSystem<eng::TweenManager>();
  constexpr int kCount = 1000;
  // The tween callbacks capture these vectors by reference and index them by i, so both must keep
  // their full size and outlive the last Advance.
  std::vector<float> floats(kCount);
  std::vector<eng::Color> colors(kCount);
  for (int i = 0; i < kCount; ++i) {
    eng::GameObject* g = world.Create("g");
    // Durations run from 0.5 s (i = 0) to 1.499 s (i = 999), so loop ends are spread over many
    // frames instead of falling together.
    const float d = 0.5f + 0.001f * static_cast<float>(i);
    // The remainder splits the 1,000 into 334 moves, 333 floats and 333 colours.
    switch (i % 3) {
      case 0:
        eng::Tweens::Move(*tweens, g->transform, {1, 2, 3}, d).SetLoops(-1, eng::LoopType::Yoyo);
        break;
      case 1:
        eng::Tweens::To(
            *tweens, g, [&floats, i] { return floats[i]; }, [&floats, i](float v) { floats[i] = v; }, 1.f, d)
            .SetLoops(-1);
        break;
      default:
        eng::Tweens::To(
            *tweens, g, [&colors, i] { return colors[i]; }, [&colors, i](eng::Color c) { colors[i] = c; },
            eng::Color(0, 0, 0, 0), d)
            .SetEase(eng::Ease::OutBack)
            .SetLoops(-1, eng::LoopType::Yoyo);
        break;
    }
  }
  tweens->Advance(1 / 60.f, 1 / 60.f);  // every tween reads its start value
  for (auto _ : state) {
    tweens->Advance(1 / 60.f, 1 / 60.f);
    benchmark::ClobberMemory();
  }
  // A tween that ended early would leave less work per frame and flatter the timing, so any count
  // but 1,000 marks the run as an error.
  if (tweens->activeCount() != kCount) state.SkipWithError("tweens died");
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Tweens1000);

}  // namespace
