// The 3D buttons of the trading machines and of the cash machine, tapped through the input
// system: a press the game refuses leaves the button still, a taken one dips and comes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "trading/cues/Click3DButton.h"
#include "trading/cues/ClickScript.h"
#include "trading/cues/ClickScriptTM2.h"
#include "trading/cues/ClickScriptTM2a.h"
#include "trading/cues/ClickScriptTM3.h"

namespace tt {
namespace {

using eng::Vec3;
// Builds a small world with input, physics, tweens, a camera and a UIManager ready to trade, then
// presses buttons in it. Tap feeds a touch at the middle of the viewport, and Deepest steps the
// frames that follow and records how far the button travels. The UIManager's flags decide whether
// a trading button takes the press, while the cash machine button asks its own inExchangeStep and
// then runs its onPress list. Each button gets one frame before its first press, so that its Start
// has run.
constexpr int kW = 540, kH = 960;
constexpr double kStep = 1.0 / 120;

struct MachineButtonTest : ::testing::Test {
  eng::World w;
  eng::Input* input = nullptr;
  UIManager* um = nullptr;

  void SetUp() override {
    eng::Log::SetQuiet(true);
    input = w.AddSystem<eng::Input>();
    input->SetViewport(kW, kH);
    eng::Physics::Get(w);
    w.AddSystem<eng::TweenManager>();
    w.Create("Camera")->AddComponent<eng::Camera>()->transform().localPosition = {0, 0, -10};
    um = w.Create("UIManager")->AddComponent<UIManager>();
    // In the trade view, not holding, with money for the price.
    um->gameOver = false;
    um->tradeScreenReady = true;
    um->bidMoney = 1000;
    um->currentPrice = 10;
    um->targetProfit = 1000000;  // no sale here wins the level
  }
  // A button with a collider in the middle of the screen.
  eng::GameObject* Button(const Vec3& localPosition, const Vec3& euler = Vec3(0)) {
    eng::GameObject* g = w.Create("Button");
    g->transform.localPosition = localPosition;
    g->transform.SetLocalEulerAngles(euler);
    g->AddComponent<eng::BoxCollider>()->size = {1, 1, 0.2f};
    return g;
  }
  // A finger press and release on the middle of the screen.
  void Tap() {
    // Down and up are both fed with no frame between them, so the caller has to step the world
    // afterwards, which Deepest does.
    for (auto type : {eng::PlatformEvent::PointerDown, eng::PlatformEvent::PointerUp}) {
      eng::PlatformEvent e;
      e.type = type;
      e.x = kW / 2.f;
      e.y = kH / 2.f;
      e.pointerId = 1;
      e.touch = true;
      input->Feed(e);
    }
  }
  // Runs the frames of a press (and some) and returns the world position farthest from rest.
  Vec3 Deepest(eng::GameObject* g, double seconds = 0.45) {
    // Rest is wherever the button stands at the call, so nothing may be stepped between the tap
    // and this line. A button that never moves gives back its rest position.
    const Vec3 rest = g->transform.position();
    Vec3 deepest = rest;
    for (double t = 0; t < seconds; t += kStep) {
      w.Step(kStep);
      const Vec3 p = g->transform.position();
      // Distance rather than one coordinate, because the machines move their buttons along
      // different axes.
      if (glm::distance(p, rest) > glm::distance(deepest, rest)) deepest = p;
    }
    return deepest;
  }
};

TEST_F(MachineButtonTest, ATakenPressPlaysTheModelsAnimationAndComesBack) {
  const Vec3 tilt{0, 0, 30};
  // The tilted button moves along its own up axis, so its expected position is worked out from the
  // turned direction.
  const Vec3 tiltedUp = eng::EulerDeg(tilt) * eng::kUp;
  struct Case {
    const char* name;
    // The scripts are different types, so a case holds a function that adds one and returns the
    // shared base, whose index is then set.
    std::function<MachineButton*(eng::GameObject*)> add;
    int index;
    // The buttons have no parent, so these local and world positions agree. back is kept apart
    // from rest because the second machine starts at y 0.01 and ends at 0.
    Vec3 rest, euler, pressed, back;
  } cases[] = {
      {"first machine, buy",
       [](eng::GameObject* g) { return g->AddComponent<ClickScript>(); },
       0,
       {0, 0, 0.1f},
       {},
       {0, 0, 0.07f},
       {0, 0, 0.1f}},
      {"first machine, sell",
       [](eng::GameObject* g) { return g->AddComponent<ClickScript>(); },
       1,
       {0, 0, 0.1f},
       {},
       {0, 0, 0.07f},
       {0, 0, 0.1f}},
      {"second machine",
       [](eng::GameObject* g) { return g->AddComponent<ClickScriptTM2>(); },
       0,
       {0, 0.01f, 0},
       {},
       {0, 0.044f, 0},
       {0, 0, 0}},
      {"tilted second machine",
       [](eng::GameObject* g) { return g->AddComponent<ClickScriptTM2a>(); },
       0,
       {0.05f, 0, 0},
       tilt,
       Vec3(0.05f, 0, 0) - 0.033f * tiltedUp,
       {0.05f, 0, 0}},
      {"third machine",
       [](eng::GameObject* g) { return g->AddComponent<ClickScriptTM3>(); },
       0,
       {0, 0, 0.022f},
       {},
       {0, 0, 0},
       {0, 0, 0.022f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Index 1 sells, so that case has to start with something held; index 0 buys and has to start
    // without.
    um->isBought = c.index == 1;
    um->currentPrice = 10;
    eng::GameObject* g = Button(c.rest, c.euler);
    c.add(g)->index = c.index;
    w.Step(kStep);  // Start
    Tap();
    // The turning point may fall between two frames, hence a wider tolerance than for the final
    // position.
    EXPECT_LT(glm::distance(Deepest(g), c.pressed), 1e-3f);
    EXPECT_LT(glm::distance(g->transform.position(), c.back), 1e-5f);
    EXPECT_EQ(um->isBought, c.index == 0) << "the press bought or sold";
    // The next button stands at the same place on the screen, so this one has to go before the
    // next tap.
    w.Destroy(g);
  }
}

TEST_F(MachineButtonTest, ARefusedPressLeavesTheButtonStill) {
  struct Case {
    const char* name;
    std::function<void(UIManager&)> state;
    int index;
  } cases[] = {
      {"level over or tip showing", [](UIManager& u) { u.gameOver = true; }, 0},
      {"camera not arrived", [](UIManager& u) { u.tradeScreenReady = false; }, 0},
      {"buy while holding", [](UIManager& u) { u.isBought = true; }, 0},
      {"sell while not holding", [](UIManager&) {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Begins from a state that would accept a buy, then lets the case spoil it. Selling while not
    // holding needs no change, as isBought is already false.
    um->gameOver = false;
    um->tradeScreenReady = true;
    um->isBought = false;
    c.state(*um);
    // Read after the case has set its state, because buying while holding starts from true and
    // must stay there.
    const bool bought = um->isBought;
    eng::GameObject* g = Button({0, 0, 0.1f});
    g->AddComponent<ClickScript>()->index = c.index;
    w.Step(kStep);
    Tap();
    // A taken press moves this button by 0.03, so 1e-6 leaves no room for even a partial dip.
    EXPECT_LT(glm::distance(Deepest(g), Vec3(0, 0, 0.1f)), 1e-6f);
    EXPECT_EQ(um->isBought, bought);
    w.Destroy(g);
  }
}

TEST_F(MachineButtonTest, QuickPressesNeverLeaveTheButtonOffItsRest) {
  eng::GameObject* g = Button({0, 0, 0.1f});
  auto* b = g->AddComponent<ClickScript>();
  w.Step(kStep);
  EXPECT_TRUE(b->Press());
  for (int i = 0; i < 10; ++i) w.Step(kStep);
  b->index = 1;  // sell at once, while the button is still on its way in
  // The second press begins about 0.083 s into the first, away from rest. If it took the present
  // position as its rest, the button would settle short of 0.1.
  EXPECT_TRUE(b->Press());
  Deepest(g);
  EXPECT_NEAR(g->transform.localPosition.z, 0.1f, 1e-5f);
}

TEST_F(MachineButtonTest, TheCashMachineButtonActsOnlyInTheExchangeStep) {
  eng::GameObject* g = Button({0, 0.5f, 0});
  auto* b = g->AddComponent<Click3DButton>();
  std::vector<std::string> heard;
  b->onPress = {[&] { heard.push_back("exchange"); }, [&] { heard.push_back("sound"); }};
  w.Step(kStep);

  Tap();  // nothing tells it the step: refused
  EXPECT_LT(glm::distance(Deepest(g), Vec3(0, 0.5f, 0)), 1e-6f);
  bool exchangeStep = false;
  // The flag is captured by reference, so changing it later changes the answer without setting the
  // callback again.
  b->inExchangeStep = [&] { return exchangeStep; };
  Tap();  // the card is not in yet
  EXPECT_LT(glm::distance(Deepest(g), Vec3(0, 0.5f, 0)), 1e-6f);
  EXPECT_TRUE(heard.empty());

  exchangeStep = true;
  Tap();
  EXPECT_LT(glm::distance(Deepest(g), Vec3(0, 0.5f - 0.044f, 0)), 1e-3f);
  EXPECT_NEAR(g->transform.localPosition.y, 0.5f, 1e-5f);
  // One entry each, in the order of the list: the two refused taps added nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"exchange", "sound"}));
}

TEST_F(MachineButtonTest, TheCashMachineButtonSurvivesAListenerThatEndsTheScene) {
  eng::GameObject* g = Button({0, 0.5f, 0});
  auto* b = g->AddComponent<Click3DButton>();
  b->inExchangeStep = [] { return true; };
  // The listener destroys the button from inside its own press, so the press and its animation
  // have to cope with the object going away under them.
  b->onPress = {[&] { w.Destroy(g); }};
  w.Step(kStep);
  Tap();
  // Plain steps instead of Deepest, which would read the transform of the destroyed button. Forty
  // frames are a third of a second.
  for (int i = 0; i < 40; ++i) w.Step(kStep);
  EXPECT_EQ(w.Find("Button", true), nullptr);
}

}  // namespace
}  // namespace tt
