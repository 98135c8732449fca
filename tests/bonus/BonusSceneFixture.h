#pragma once
// A bonus game's real scene over the core, with input, raycasts and haptics, on a 540 x 960
// screen: Open(level, money) plays that day from the desk and runs the scene's first frame.
// Finger events go in as touch platform events, taken on the next frame.
#include <algorithm>
#include <functional>
#include <string>

#include "core/HapticsManager.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Physics.h"
#include "engine/ui/UISystem.h"
#include "services/HapticsRecorder.h"
#include "tests/wealth/WealthFixture.h"

namespace tt::testing {

struct BonusSceneFixture : WealthFixture {
  static constexpr int kW = 540, kH = 960;
  eng::Input* input = nullptr;

  // Call from SetUp with the scene's build index, name and builder.
  void RegisterGame(int index, const char* name, std::function<void(eng::World&)> build) {
    input = w.AddSystem<eng::Input>();
    input->SetViewport(kW, kH);
    w.GetSystem<eng::UISystem>()->SetViewport(kW, kH);
    w.AddSystem<eng::Physics>();
    um->ToggleClickBlockerOff();  // as once the publisher is ready
    w.RegisterScene(index, name, [build = std::move(build)](eng::World& wr) {
      if (!HapticsManager::instance) wr.Create("Haptics")->AddComponent<HapticsManager>();
      build(wr);
    });
  }
  void TearDown() override {
    if (HapticsManager::instance) w.Destroy(HapticsManager::instance->gameObject());
    WealthFixture::TearDown();
  }
  void OpenLevel(int level, int64_t money) {
    Prefs().SetInt("level", level);
    Prefs().SetString("longmoney", std::to_string(money));
    um->level = level;
    um->longMoney = money;
    um->PlayGame();
    Seconds(1.2);  // the fade out, the load and the fade in
  }
  void Send(eng::PlatformEvent::Type t, eng::Vec2 px) {
    eng::PlatformEvent e;
    e.type = t;
    e.x = px.x;
    e.y = px.y;
    e.pointerId = 1;
    e.touch = true;
    input->Feed(e);
  }
  void Down(eng::Vec2 px) { Send(eng::PlatformEvent::PointerDown, px), Frames(1); }
  void MoveTo(eng::Vec2 px) { Send(eng::PlatformEvent::PointerMove, px), Frames(1); }
  void Up(eng::Vec2 px) { Send(eng::PlatformEvent::PointerUp, px), Frames(1); }
  // Where a world point is on the screen, in pixels.
  static eng::Vec2 OnScreen(eng::Vec3 world) {
    const eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(world, kW, kH);
    return {s.x, s.y};
  }
  int Haptics(const std::string& call) const {
    return static_cast<int>(std::count(rec.haptics->calls.begin(), rec.haptics->calls.end(), call));
  }
};

// The same for one game: its scene registered in SetUp, Open(money) plays its day and finds its
// controller (Game::instance).
template <class Game>
struct BonusGameFixture : BonusSceneFixture {
  Game* game = nullptr;

  BonusGameFixture(int scene, const char* name, int level, void (*build)(eng::World&))
      : scene_(scene), name_(name), level_(level), build_(build) {}
  void SetUp() override {
    BonusSceneFixture::SetUp();
    RegisterGame(scene_, name_, build_);
  }
  void Open(int64_t money = 1000000) {
    OpenLevel(level_, money);
    game = Game::instance;
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(w.activeScene(), scene_);
  }

 private:
  int scene_;
  const char* name_;
  int level_;
  void (*build_)(eng::World&);
};

}  // namespace tt::testing
