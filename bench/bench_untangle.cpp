// Untangle: building the scene, one frame of the game while an end is dragged to and fro under
// the row of pegs (the ropes bend and straighten every few frames), and one rope's bending step
// with a bend held by the corner test, with their heap allocations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "BenchAllocs.h"
#include "BenchSceneBuild.h"
#include "bonus/untangle/Rope.h"
#include "bonus/untangle/ShineCylinder.h"
#include "bonus/untangle/TangleManager.h"
#include "core/GamePrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/null/NullTextProvider.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;
constexpr double kFrame = 1.0 / 60;
constexpr int kScene = 14;

struct Stage {
  eng::PrefStore store;
  eng::NullTextProvider text{"", false};
  eng::World w;

  Stage() {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    w.AddSystem<eng::Input>();
    auto* ui = w.AddSystem<eng::UISystem>();
    ui->SetTextProvider(&text);
    ui->SetViewport(540, 960);
    w.AddSystem<eng::Physics>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(0, "Empty", [](eng::World&) {});
    w.RegisterScene(kScene, "UntangleGraph", BuildUntangleGraphScene);
  }
  ~Stage() { InstallPrefs(nullptr); }
};

// Where the dragged end is at frame f: swinging below the pegs from one side of the board to the
// other, so its rope wraps round them and lets go again.
eng::Vec3 DragPoint(size_t f) {
  const float t = static_cast<float>(f % 240) / 240.f;
  const float x = 3.f * std::cos(t * 6.2831853f);
  return {x, -3.6f, 0};
}

void BM_BuildUntangle(benchmark::State& state) {
  Stage s;
  bench::TimeSceneBuild(s.w, kScene, state);
}
BENCHMARK(BM_BuildUntangle)->Unit(benchmark::kMillisecond);

void BM_UntangleDragFrame(benchmark::State& state) {
  Stage s;
  s.w.LoadScene(kScene);
  s.w.Step(kFrame);
  TangleManager* game = TangleManager::instance;
  Rope* rope = game->ropes[0];
  for (size_t f = 0; f < 480; ++f) {  // two swings first: the pool's pieces have all been out
    rope->gameObject()->transform.SetPosition(DragPoint(f));
    s.w.Step(kFrame);
  }
  size_t frames = 0, allocs = 0;
  int most = 0;
  for (auto _ : state) {
    rope->gameObject()->transform.SetPosition(DragPoint(frames++));
    const size_t before = bench::NewCount();
    s.w.Step(kFrame);
    allocs += bench::NewCount() - before;
    most = std::max(most, rope->index);
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["most_anchors"] = most;
}
BENCHMARK(BM_UntangleDragFrame)->Iterations(2400)->Unit(benchmark::kMicrosecond);

// The end hooked under a peg beside its own pin: the unwrap ray is clear, so the corner's swept
// rays run in full every step, then the wrap ray and the pieces.
void BM_UntangleRopeBendStep(benchmark::State& state) {
  Stage s;
  s.w.LoadScene(kScene);
  s.w.Step(kFrame);
  TangleManager* game = TangleManager::instance;
  Rope* rope = game->ropes[0];
  const eng::Vec3 peg = game->endPoints[1]->gameObject()->transform.position();
  for (int i = 0; i <= 60; ++i) {  // under the peg from its left to its right, then up its side
    rope->gameObject()->transform.SetPosition(peg + eng::Vec3(-1.5f + 3.f * i / 60, -0.8f, 0));
    rope->RayLogic();
  }
  rope->gameObject()->transform.SetPosition(peg + eng::Vec3(1.5f, 0.6f, 0));
  rope->RayLogic();
  const int anchors = rope->index;
  size_t steps = 0, allocs = 0;
  for (auto _ : state) {
    const size_t before = bench::NewCount();
    rope->RayLogic();
    allocs += bench::NewCount() - before;
    ++steps;
  }
  if (rope->index < 2 || !rope->ObjectInBetween())
    state.SkipWithError(("the bend is not held by the corner: " + std::to_string(rope->index) + " anchors").c_str());
  state.counters["anchors"] = anchors;
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
}
BENCHMARK(BM_UntangleRopeBendStep)->Unit(benchmark::kMicrosecond);

}  // namespace
