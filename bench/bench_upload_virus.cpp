// Upload virus: building the scene, and the game logic of one frame while the code is typed at
// full speed (the world step with the gauge, the typing, the monitor's lines and the countdown,
// and the UI's layout), with its heap allocations.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchAllocs.h"
#include "BonusBenchStage.h"
#include "bonus/upload_virus/HackingScript.h"
#include "bonus/upload_virus/VirusCode.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneBuilders.h"

namespace {
using namespace tt;
constexpr double kFrame = 1.0 / 60;
constexpr int kScene = 7;

struct Stage : bench::BonusBenchStage {
  Stage() : BonusBenchStage(kScene, "UploadVirus", BuildUploadVirusScene) { store.SetInt("charselected", 1); }
  // A finger's tap on the room above the gauge, down and up within the next frame.
  void Tap() {
    eng::PlatformEvent e;
    e.x = 270;
    e.y = 380;
    e.pointerId = 1;
    e.touch = true;
    e.type = eng::PlatformEvent::PointerDown;
    input->Feed(e);
    e.type = eng::PlatformEvent::PointerUp;
    input->Feed(e);
  }
};

// The scene from its build to the end of its first frame.
void BM_BuildUploadVirus(benchmark::State& state) {
  Stage s;
  for (auto _ : state) {
    s.w.LoadScene(kScene);
    s.w.Step(kFrame);
    state.PauseTiming();
    s.w.LoadScene(0);
    s.w.Step(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildUploadVirus)->Unit(benchmark::kMillisecond);

// Twenty seconds of typing with a tap every half second (the clock held at 20 and the code made
// long enough never to end). Frames without a tap are the steady state.
void BM_UploadVirusTypingFrame(benchmark::State& state) {
  Stage s;
  s.w.LoadScene(kScene);
  auto* hack = s.w.Find("HackingScript")->GetComponent<HackingScript>();
  std::string code;
  for (int i = 0; i < 40; ++i) code += kVirusCode;
  hack->hackString = code;
  s.w.Step(kFrame);
  hack->StartTyping();
  for (int i = 0; i < 180; ++i) {  // the needle up to the green, a key every frame
    if (i % (i < 40 ? 10 : 28) == 0) s.Tap();
    s.w.Step(kFrame);
  }
  if (!hack->codingStarted || hack->arrow->anchoredPosition.x < -150)
    state.SkipWithError(("the game is not typing near the centre: " + std::to_string(hack->letterTyped) +
                         " typed, needle at " + std::to_string(hack->arrow->anchoredPosition.x))
                            .c_str());
  size_t frames = 0, plainFrames = 0, plainAllocs = 0, tapAllocs = 0;
  const int typedBefore = hack->letterTyped;
  for (auto _ : state) {
    const bool tap = ++frames % 30 == 0;
    if (tap) s.Tap();
    hack->countDown = HackingScript::kCountDown;
    const size_t before = bench::NewCount();
    s.w.Step(kFrame);
    if (tap) {
      tapAllocs += bench::NewCount() - before;
    } else {
      ++plainFrames;
      plainAllocs += bench::NewCount() - before;
    }
  }
  state.counters["keys_per_frame"] =
      static_cast<double>(hack->letterTyped - typedBefore) / static_cast<double>(frames);
  state.counters["allocs_per_frame_without_tap"] =
      plainFrames ? static_cast<double>(plainAllocs) / static_cast<double>(plainFrames) : 0;
  const size_t taps = frames - plainFrames;
  state.counters["allocs_per_tap_frame"] =
      taps ? static_cast<double>(tapAllocs) / static_cast<double>(taps) : 0;
}
BENCHMARK(BM_UploadVirusTypingFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
