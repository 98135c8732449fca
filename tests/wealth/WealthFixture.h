#pragma once
// A core with its persistent layout, the dashboard over the game's catalogues, an in-memory
// store and recorders for the services, on a binary-exact frame clock.
#include <gtest/gtest.h>

#include "core/AdManager.h"
#include "core/GamePrefs.h"
#include "core/TradeLevel.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "scenes/PersistentUI.h"
#include "services/AdsRecorder.h"
#include "services/AnalyticsRecorder.h"
#include "services/Services.h"
#include "wealth/dashboard/DashboardManager.h"

namespace tt::testing {

struct WealthFixture : ::testing::Test {
  static constexpr double kFrame = 1.0 / 64;
  eng::PrefStore store;
  eng::World w;
  Services::Recorders rec{};
  UIManager* um = nullptr;
  AdManager* ads = nullptr;
  DashboardManager* dash = nullptr;
  TradeLevel* trade = nullptr;  // the gameplay scene's level, when a test sets one

  // Keys stored before the game starts (a save from earlier runs).
  virtual void Seed() {}

  void SetUp() override {
    eng::Log::SetQuiet(true);
    eng::Random::Seed(5);
    store.OpenInMemory();
    InstallPrefs(&store);
    rec = Services::InstallRecorders();
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::TweenManager>();
    Prefs().SetInt("firstrun", 1);
    Seed();
    w.RegisterScene(0, "None", [this](eng::World& wr) {
      ads = wr.Create("AdManager")->AddComponent<AdManager>();
      eng::Canvas* c = eng::ui::MakeCanvas(wr, "UIManager");
      um = c->gameObject()->AddComponent<UIManager>();
      dash = c->gameObject()->AddComponent<DashboardManager>();
      dash->itemList = DashboardManager::Standard();
      um->ui = BuildPersistentLayout(c->gameObject(), 1, um);
    });
    w.RegisterScene(1, "Gameplay", [this](eng::World& wr) {
      wr.Create("desk");
      TradeLevel::current = trade;
    });
    w.LoadScene(0);
    Frames(2);
  }
  void TearDown() override {
    TradeLevel::current = nullptr;
    InstallPrefs(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 64 + 0.5)); }
  static bool Shown(const eng::GameObject* g) { return g && g->activeInHierarchy(); }
  void SetMoney(int64_t money, double btc = 0) {
    um->longMoney = money;
    um->myBTC = btc;
  }
  // A rewarded video asked for through the core and watched to its reward and close.
  void Watch(UIManager::RewardedAds type) {
    rec.ads->RaiseAvailability(true);
    um->ShowRewarded(type);
    rec.ads->RaiseFullShow(UIManager::PlacementName(type));
  }
};

}  // namespace tt::testing
