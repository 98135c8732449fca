// The settings window's choices on the start menu, each with the frame that re-lays every text
// (world step and frame gathering with measured text), and the save to a file and back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchTempDir.h"
#include "core/GamePrefs.h"
#include "core/SaveTransfer.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"
#include "services/Services.h"

namespace {
using namespace tt;

// The start menu of a game in progress, headless, with text measured as on a device.
struct StartMenu {
  // Members are destroyed in reverse order, so the world goes before the renderer whose text
  // provider its UI system holds, and before the store.
  eng::PrefStore store;
  eng::NullRenderer renderer;
  eng::World world;
  eng::FrameData frame;
  std::string dir = bench::MakeTempDir("tt-bench-settings");

  StartMenu() {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    store.SetInt("firstrun", 1);
    store.SetInt("level", 14);
    store.SetString("longmoney", "1234567");
    Services::InstallLocal({.language = "en", .dataDir = dir});
    RegisterSceneItemModels();
    // The text provider is the only part of the renderer in use: frames are gathered but never
    // passed to it.
    world.AddSystem<eng::UISystem>()->SetTextProvider(&renderer.text());
    world.AddSystem<eng::Physics>();
    world.AddSystem<eng::TweenManager>();
    world.RegisterScene(0, "None", BuildStartupScene);
    world.RegisterScene(1, "Gameplay", BuildGameplayScene);
    world.LoadScene(0);
    world.LoadScene(1);
    // Two seconds of game time let the menu settle before the settings open; one more frame then
    // takes in the open window, so no benchmark times its first layout.
    for (int i = 0; i < 120; ++i) Frame();
    UIManager::instance->OpenSettings();
    Frame();
  }
  // The body runs before any member is destroyed, so the installed prefs pointer is cleared while
  // the store still exists.
  ~StartMenu() {
    InstallPrefs(nullptr);
    std::filesystem::remove_all(dir);
  }
  void Frame() {
    world.Step(1.0 / 60);
    eng::FrameBuilder::Build(world, frame, 1080, 1920);
  }
};

void BM_SwitchLanguageOnTheStartMenu(benchmark::State& state) {
  StartMenu s;
  // "en" comes last because the services start in English: the first choice, and each one after it
  // including the wrap from "en" to "de", is a real change of language.
  const char* langs[] = {"de", "fr", "es", "en"};
  size_t i = 0;
  for (auto _ : state) {
    UIManager::instance->ChooseLanguage(langs[i++ % 4]);
    s.Frame();
  }
}
BENCHMARK(BM_SwitchLanguageOnTheStartMenu)->Unit(benchmark::kMillisecond);

// The same switch without its frame: the phrase table read and every text written again.
void BM_SwitchLanguageTextsOnly(benchmark::State& state) {
  StartMenu s;
  const char* langs[] = {"de", "fr", "es", "en"};
  size_t i = 0;
  for (auto _ : state) {
    UIManager::instance->ChooseLanguage(langs[i++ % 4]);
    // The frame still runs, untimed, so each switch starts from a menu that has taken in the
    // previous one.
    state.PauseTiming();
    s.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SwitchLanguageTextsOnly)->Unit(benchmark::kMillisecond);

void BM_SwitchNotationOnTheStartMenu(benchmark::State& state) {
  StartMenu s;
  int i = 0;
  for (auto _ : state) {
    UIManager::instance->ChooseNotation(i++ % 3);
    s.Frame();
  }
  // The loop can stop on any notation (five iterations end on 1), so 0 is chosen again while the
  // menu and its prefs are still alive.
  UIManager::instance->ChooseNotation(0);
}
BENCHMARK(BM_SwitchNotationOnTheStartMenu)->Unit(benchmark::kMillisecond);

// A save deep into a game: every kind of key, full ownership rows.
struct RichSave {
  std::string dir = bench::MakeTempDir("tt-bench-save");
  eng::PrefStore store;
  std::string file = dir + "/save.json";
  RichSave() {
    eng::Log::SetQuiet(true);
    store.Open(dir);
    // Lives until the constructor returns, so it spans all the writes below and has ended before a
    // benchmark uses the store.
    eng::PrefBatch batch(store);
    store.SetInt("level", 240);
    store.SetInt("weekday", 3);
    store.SetString("longmoney", "98765432109");
    store.SetString("btcAmount", "1234.5678");
    store.SetString("btcRate", "1.25");
    for (const char* k : {"savedTime", "miningStart"}) store.SetInt(k, 1798700000);
    for (const char* k : {"firstrun", "charChosen", "review", "btctutorial"}) store.SetInt(k, 1);
    store.SetInt("gift", 40);
    store.SetInt("mining", 12);
    for (const char* k : {"pc", "char", "car", "house", "plane", "boat", "watch", "ring", "necklace", "glass",
                          "realestate"}) {
      // Each key gets a row of 24 ones and a selection beside it, such as "car" and "carselected"
      // = 5.
      store.SetString(k, std::string(24, '1'));
      store.SetInt(std::string(k) + "selected", 5);
    }
  }
  ~RichSave() {
    // Closed by hand because the store's own destructor would run only after the directory was
    // deleted.
    store.Close();
    std::filesystem::remove_all(dir);
  }
};

void BM_ExportRichSave(benchmark::State& state) {
  RichSave s;
  for (auto _ : state) benchmark::DoNotOptimize(SaveTransfer::Export(s.store, s.file).ok);
}
BENCHMARK(BM_ExportRichSave)->Unit(benchmark::kMillisecond);

void BM_ImportRichSave(benchmark::State& state) {
  RichSave s;
  // Made once, outside the timing; each import then reads this file into the store it came from.
  SaveTransfer::Export(s.store, s.file);
  for (auto _ : state) {
    if (!SaveTransfer::Import(s.store, s.file).ok) state.SkipWithError("import refused");
  }
}
BENCHMARK(BM_ImportRichSave)->Unit(benchmark::kMillisecond);

}  // namespace
