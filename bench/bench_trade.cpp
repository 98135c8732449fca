// The game logic of one frame in the middle of a trade: the world step (chart flow, tweens,
// routines, delayed calls, input and UI state) of the real gameplay scene, without drawing.
#include <benchmark/benchmark.h>

#include "BenchAllocs.h"
#include "core/GamePrefs.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/FrameData.h"
#include "engine/render/null/NullTextProvider.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"
#include "services/Services.h"
#include "trading/chart/Window_Graph.h"
#include "trading/level/BidScript.h"
#include "trading/level/GameManager.h"

namespace {
using namespace eng;
constexpr double kFrame = 1.0 / 60;

void BM_TradeFrameLogic(benchmark::State& state) {
  Log::SetQuiet(true);
  PrefStore store;
  store.OpenInMemory();
  tt::InstallPrefs(&store);
  store.SetInt("firstrun", 1);
  store.SetInt("level", 4);
  store.SetString("longmoney", "100000");
  tt::Services::InstallLocal({.assetDir = "", .language = "en"});
  NullTextProvider text("", false);
  World w;
  w.AddSystem<Input>();
  auto* ui = w.AddSystem<UISystem>();
  ui->SetTextProvider(&text);
  ui->SetViewport(540, 960);
  w.AddSystem<Physics>();
  w.AddSystem<TweenManager>();
  w.RegisterScene(0, "None", tt::BuildStartupScene);
  w.RegisterScene(1, "Gameplay", tt::BuildGameplayScene);
  w.RegisterScene(17, "ChooseCharacter", tt::BuildChooseCharacterScene);
  w.LoadScene(0);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  };
  // To the desk, press play, bid half, and let the chart flow for a few seconds.
  for (int i = 0; i < 600 && !(tt::GameManager::instance && tt::UIManager::instance->popUpOn == false &&
                               tt::UIManager::instance->currentScene == tt::Scenes::Gameplay);
       ++i)
    frames(1);
  frames(60);
  tt::UIManager::instance->PlayGame();
  frames(90);
  tt::GameManager* gm = tt::GameManager::instance;
  if (gm->gameState == tt::GameState::Bid)
    gm->tradeMachines[static_cast<size_t>(gm->activeMachine)]
        .screens[0]
        ->GetComponent<tt::BidScript>()
        ->ChooseBid(1);
  frames(240);
  if (!gm->window_Graph || !gm->window_Graph->isFlowing) state.SkipWithError("the chart is not flowing");
  // The step, and the collection of what to draw (as a renderer would take it), with the heap
  // allocations of the frames that started no new segment.
  FrameData frame;
  size_t plainFrames = 0, plainAllocs = 0;
  for (auto _ : state) {
    const size_t points = gm->window_Graph->valueList.size(), before = tt::bench::NewCount();
    w.Step(kFrame);
    if (state.range(0)) FrameBuilder::Build(w, frame, 540, 960);
    if (gm->window_Graph->valueList.size() == points) {
      ++plainFrames;
      plainAllocs += tt::bench::NewCount() - before;
    }
  }
  state.counters["points"] = static_cast<double>(gm->window_Graph->valueList.size());
  state.counters["allocs_per_frame_between_redraws"] =
      plainFrames ? static_cast<double>(plainAllocs) / static_cast<double>(plainFrames) : 0;
  tt::InstallPrefs(nullptr);
}
// Ten seconds of a trade: a few new segments (each redraws the chart) among plain frames.
// Arg 0: the world step alone; 1: with the frame's draw lists collected as well.
BENCHMARK(BM_TradeFrameLogic)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);
}  // namespace
