/*
 * Defines the launch options and turns a constructed app into a running game. SetupGame is the
 * entry point: it publishes the app's mixer and prefs, installs the services, then registers the
 * scenes and loads the start-up one. Scenes are stored as builder functions under the integer
 * value of their enum, so registering and loading must use the same cast. The option globals are
 * read once, inside SetupGame, so values set later have no effect there.
 */
#include "scenes/GameScenes.h"

#include "core/GamePrefs.h"
#include "core/KeyboardControls.h"
#include "core/Scenes.h"
#include "core/UIManager.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "scenes/SceneBuilders.h"
#include "services/LocalHaptics.h"
#include "services/ServiceConfig.h"
#include "services/Services.h"
#include "autoplay/AutoplayBot.h"
#include "trading/machines/TradeMachineBuilder.h"
#include "wealth/catalog/ItemModels.h"

namespace tt {

std::string g_language;                  // --lang, set by main before the app starts
int g_autoplayLevels = 0;                // --autoplay
AdsMode g_adsMode = AdsMode::Available;  // --ads
eng::Audio* g_audio = nullptr;

void RegisterSceneItemModels() {
  for (int i = 0; i < TradeMachineBuilder::kModels; ++i)
    ItemModels::Register("machine." + std::to_string(i), [i](eng::World& w, eng::GameObject* parent) {
      return TradeMachineBuilder::BuildShowpiece(w, i, parent, TradeMachineBuilder::ModelName(i));
    });
}

void RegisterGameScenes(eng::World& w) {
  auto reg = [&w](Scenes s, eng::World::SceneBuilder b) {
    w.RegisterScene(static_cast<int>(s), std::string(SceneName(s)), std::move(b));
  };
  // Scenes::None is a real entry here: it carries the start-up scene that SetupGame loads last.
  reg(Scenes::None, BuildStartupScene);
  reg(Scenes::Gameplay, BuildGameplayScene);
  reg(Scenes::ChooseCharacter, BuildChooseCharacterScene);
  reg(Scenes::Home, BuildHomeScene);
  reg(Scenes::BitcoinMining, BuildMiningScene);
  reg(Scenes::UploadVirus, BuildUploadVirusScene);
  reg(Scenes::InfoTheft, BuildInfoTheftScene);
  reg(Scenes::UntangleGraph, BuildUntangleGraphScene);
  reg(Scenes::MatchFlagCurrency, BuildMatchFlagCurrencyScene);
  reg(Scenes::HighestValueCurrency, BuildHighestValueCurrencyScene);
  reg(Scenes::SortMoney, BuildSortMoneyScene);
  reg(Scenes::SafeCrack, BuildSafeCrackScene);
  reg(Scenes::HouseShop, BuildHouseShopScene);
  reg(Scenes::CarShop, BuildCarShopScene);
  reg(Scenes::PlaneShop, BuildPlaneShopScene);
  reg(Scenes::BoatShop, BuildBoatShopScene);
  reg(Scenes::CityView, BuildCityViewScene);
  reg(Scenes::GraphRace, BuildGraphRaceScene);
  reg(Scenes::RotateGraph, BuildRotateGraphScene);
  reg(Scenes::FakeMoney, BuildFakeMoneyScene);
  reg(Scenes::CharShop, BuildCharShopScene);
  reg(Scenes::BlingShop, BuildBlingShopScene);
}

void SetupGame(eng::App& app) {
  RegisterSceneItemModels();
  // The callbacks below hold app by reference and g_audio points into it, so app must outlive them
  // all.
  KeyboardControls::quitApp = [&app] { app.Quit(); };
  g_audio = &app.audio();
  InstallPrefs(&app.prefs());
  eng::Log::Info("assets from {}", ServiceConfig::DefaultAssetDir());
  Services::InstallLocal(
      {.assetDir = "", .language = g_language, .dataDir = app.dataDir(), .adsMode = g_adsMode});
  UIManager::ApplyStoredSettings(!g_language.empty());
  // Pulses asked of the vibration motor, for scripts that check what a setting lets through.
  app.AddProbe("vibration", [] {
    // The count exists on LocalHaptics only; with another haptics service the probe reports 0, the
    // same as no pulses.
    const auto* local = dynamic_cast<const LocalHaptics*>(&Services::haptics());
    return std::to_string(local ? local->pulsesAsked() : 0);
  });
  // The screen-shape class of the layout in use (0 tall, 1 ordinary, 2 squarer).
  app.AddProbe("screen-shape", [] { return std::to_string(UIManager::instance ? UIManager::instance->aspectIndex : -1); });
  eng::World& w = app.world();
  RegisterGameScenes(w);
  if (g_autoplayLevels > 0) {
    eng::GameObject* bot = w.Create("AutoplayBot");
    // The bot is created before the first scene load and has to survive every later one to play
    // several levels.
    w.DontDestroyOnLoad(bot);
    auto* b = bot->AddComponent<AutoplayBot>();
    b->levels = g_autoplayLevels;
    b->quit = [&app] { app.Quit(); };
    // Exit code 2 lets a calling script tell a failed run from a finished one.
    b->fail = [&app] { app.Quit(2); };
  }
  // Comes last because the scene must already be registered under this index.
  w.LoadScene(static_cast<int>(Scenes::None));
}

}  // namespace tt
