/*
 * Drives the input system with hand-made platform events and checks the callbacks, clicks and
 * flags that come out. Events go in through Feed, and a world step then takes them in order, so
 * the tests read results only after stepping. Sending several events before one step tests what
 * happens within a frame; stepping between them tests state that lasts across frames. Most tests
 * share a scene in which boxes write pointer callbacks to a log and buttons count clicks. The last
 * test builds its own worlds, because it compares screen sizes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Physics.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

using namespace eng;

namespace {
// Half of the 1080 units of design width, so a design unit is half a pixel here.
constexpr int kW = 540, kH = 960;

// Writes each pointer callback to a log shared by several objects, so one list shows the order of
// events across them. The tag tells the objects apart.
struct Probe : Component {
  std::vector<std::string>* log;
  std::string tag;
  Probe(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  bool WantsPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { log->push_back(tag + " down"); }
  void OnPointerUp(const PointerEvent&) override { log->push_back(tag + " up"); }
  void OnPointerClick(const PointerEvent&) override { log->push_back(tag + " click"); }
  void OnPointerEnter(const PointerEvent&) override { log->push_back(tag + " enter"); }
  void OnPointerExit(const PointerEvent&) override { log->push_back(tag + " exit"); }
};

// A camera looking down +z at two boxes, left and right of centre, and a screen canvas with
// one button in the top quarter.
struct InputFixture : ::testing::Test {
  // Declared before the world, so it is destroyed after it: the probes in the world hold a pointer
  // to this vector.
  std::vector<std::string> log;
  World w;
  Input* input = nullptr;
  UISystem* ui = nullptr;
  int clicks = 0;
  GameObject* left = nullptr;
  GameObject* right = nullptr;

  void SetUp() override {
    Log::SetQuiet(true);
    input = w.AddSystem<Input>();
    // Input and UI must be given the same size that Px projects with, or a pixel would mean
    // different places to each of them.
    input->SetViewport(kW, kH);
    ui = w.AddSystem<UISystem>();
    ui->SetViewport(kW, kH);
    w.AddSystem<Physics>();
    GameObject* cam = w.Create("cam");
    cam->AddComponent<Camera>();
    cam->transform.localPosition = {0, 0, -10};
    left = Box("left", -2);
    right = Box("right", 2);
    Canvas* c = ui::MakeCanvas(w, "hud");
    ui::MakeButton(c->gameObject(), "btn", ui::Place::At(ui::kTop, {0, -100}, {600, 300}), "B", {}, [this] { ++clicks; });
  }
  GameObject* Box(const char* name, float x) {
    GameObject* g = w.Create(name);
    g->transform.localPosition = {x, 0, 0};
    g->AddComponent<BoxCollider>();
    // The object's name doubles as the log tag, hence entries such as "left down".
    g->AddComponent<Probe>(&log, name);
    return g;
  }
  // Pixel of a world point.
  Vec2 Px(Vec3 p) {
    // Needs the camera made in SetUp. The depth in s.z is dropped, since events carry only a
    // pixel.
    Vec3 s = Camera::main()->WorldToScreenPoint(p, kW, kH);
    return {s.x, s.y};
  }
  // Defaults to finger 1; a mouse is sent as id 0 with touch false.
  void Send(PlatformEvent::Type t, Vec2 px, int id = 1, bool touch = true) {
    PlatformEvent e;
    e.type = t;
    e.x = px.x;
    e.y = px.y;
    e.pointerId = id;
    e.touch = touch;
    input->Feed(e);
  }
  void Frame() { w.Step(1.0 / 60); }
};
}  // namespace

// Down and up get a frame each, because the pressed and released flags are checked in the frame of
// their own event. The final exit is part of the contract: a lifted finger hovers over nothing.
TEST_F(InputFixture, TapOnAColliderGoesDownUpAndClicks) {
  Vec2 p = Px({-2, 0, 0});
  Send(PlatformEvent::PointerDown, p);
  Frame();
  EXPECT_TRUE(input->pressedThisFrame());
  EXPECT_EQ(input->pressedObject(), left);
  Send(PlatformEvent::PointerUp, p);
  Frame();
  EXPECT_TRUE(input->releasedThisFrame());
  EXPECT_FALSE(input->held());
  EXPECT_EQ(log, (std::vector<std::string>{"left enter", "left down", "left up", "left click", "left exit"}));
}

// The object that took the press also gets the up, even though the finger has left it. The object
// under the release gets neither a down nor a click out of it.
TEST_F(InputFixture, ReleaseOverAnotherObjectIsNoClick) {
  Send(PlatformEvent::PointerDown, Px({-2, 0, 0}));
  Send(PlatformEvent::PointerMove, Px({2, 0, 0}));
  Send(PlatformEvent::PointerUp, Px({2, 0, 0}));
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "left click"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "left up"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "right down"), 0);
}

TEST_F(InputFixture, UiTakesThePressBeforeTheWorld) {
  // The button covers the top of the screen; put a box behind it too.
  Vec2 top{kW / 2.f, 100.f * kW / 1080.f * 1.2f};
  // Sits under the tap at pixel (270, 60), where y is 100 * 540 / 1080 * 1.2 = 60. If the press
  // fell through the button, this probe would log it.
  GameObject* behind = w.Create("behind");
  behind->AddComponent<BoxCollider>()->size = {100, 100, 1};
  behind->AddComponent<Probe>(&log, "behind");
  behind->transform.localPosition = {0, 0, 5};
  Send(PlatformEvent::PointerDown, top);
  Send(PlatformEvent::PointerUp, top);
  Frame();
  EXPECT_EQ(clicks, 1);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // log.
  EXPECT_TRUE(log.empty()) << log.front();
}

// Finger 2 goes down and up entirely within finger 1's press. Its release must not end that press
// either, so the left box still gets its click.
TEST_F(InputFixture, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
  Send(PlatformEvent::PointerDown, Px({-2, 0, 0}), 1);
  Send(PlatformEvent::PointerDown, Px({2, 0, 0}), 2);
  Send(PlatformEvent::PointerUp, Px({2, 0, 0}), 2);
  Send(PlatformEvent::PointerUp, Px({-2, 0, 0}), 1);
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "right down"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "left click"), 1);
}

// The frame between the moves lets the first hover be reported by itself. On the change the old
// object's exit comes before the new one's enter, and without a press there is no down or up.
TEST_F(InputFixture, MouseHoverEntersAndExits) {
  Send(PlatformEvent::PointerMove, Px({-2, 0, 0}), 0, false);
  Frame();
  Send(PlatformEvent::PointerMove, Px({2, 0, 0}), 0, false);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"left enter", "left exit", "right enter"}));
}

TEST_F(InputFixture, WorldCanvasButtonTakesATapOnItsQuad) {
  int worldClicks = 0;
  Canvas* screen = ui::MakeWorldCanvas(w, "screen", {400, 200}, 1, {2, 1});
  screen->transform().localPosition = {0, -2, -2};  // in front of the boxes, below centre
  // The lambda refers to a local counter, so no click may be delivered after the test body ends.
  ui::MakeButton(screen->gameObject(), "screenBtn", ui::Place::Fill(), "X", {}, [&] { ++worldClicks; });
  Vec2 p = Px({0, -2, -2});
  Send(PlatformEvent::PointerDown, p);
  Send(PlatformEvent::PointerUp, p);
  Frame();
  EXPECT_EQ(worldClicks, 1);
  // A tap beside the quad misses it.
  Send(PlatformEvent::PointerDown, Px({3, -2, -2}));
  Send(PlatformEvent::PointerUp, Px({3, -2, -2}));
  Frame();
  EXPECT_EQ(worldClicks, 1);
}

// The box dies while its own down is being delivered. The later release must find no target, so
// neither an up nor a stale pressedObject is left; the fixture's left pointer is not used again
// after that.
TEST_F(InputFixture, DestroyingTheTargetInItsOwnDownCallbackIsSafe) {
  struct Killer : Component {
    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { world().Destroy(gameObject()); }
  };
  left->AddComponent<Killer>();
  Vec2 p = Px({-2, 0, 0});
  Send(PlatformEvent::PointerDown, p);
  Frame();
  Send(PlatformEvent::PointerUp, p);
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "left up"), 0);
  EXPECT_EQ(input->pressedObject(), nullptr);
}

// "Tap anywhere" games count only presses that no widget took: a press on a button (screen or
// world canvas) is not a game move, a press on a collider or on nothing is.
TEST_F(InputFixture, TellsAPressAWidgetTookFromAPressOnTheGame) {
  Canvas* screen = ui::MakeWorldCanvas(w, "screen", {400, 200}, 1, {2, 1});
  screen->transform().localPosition = {0, -2, -2};
  ui::MakeButton(screen->gameObject(), "screenBtn", ui::Place::Fill(), "X", {}, [] {});
  struct Case {
    const char* what;
    Vec2 px;
    bool onGame;
  } cases[] = {
      {"screen button", {kW / 2.f, 100}, false},
      {"world canvas button", Px({0, -2, -2}), false},
      {"collider", Px({-2, 0, 0}), true},
      {"nothing", Px({0, 2.5f, 0}), true},
  };
  // Each case steps once for the press and once for the release, so no finger is still down when
  // the next case presses.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Send(PlatformEvent::PointerDown, c.px);
    Frame();
    EXPECT_TRUE(input->pressedThisFrame());
    EXPECT_EQ(input->pressedOnGame(), c.onGame);
    // Even a press that hits nothing counts as on the game, so the two answers are opposites in
    // each case.
    EXPECT_EQ(input->pressOnUI(), !c.onGame);
    Send(PlatformEvent::PointerUp, c.px);
    Frame();
    EXPECT_FALSE(input->pressedOnGame());  // only in the frame of the press
  }
}

// The same drag on a small and a large screen of one shape moves the same number of design
// units, frame by frame, and a new press is no movement.
TEST(InputDesignUnits, ADragMovesTheSameDesignUnitsOnEveryScreenSize) {
  Log::SetQuiet(true);
  // All three are 9:16, so one scale serves both axes: 0.5, 1 and about 0.667 pixels per design
  // unit.
  for (Vec2 size : {Vec2(540, 960), Vec2(1080, 1920), Vec2(720, 1280)}) {
    SCOPED_TRACE(size.x);
    World w;
    Input* input = w.AddSystem<Input>();
    UISystem* ui = w.AddSystem<UISystem>();
    input->SetViewport(int(size.x), int(size.y));
    ui->SetViewport(int(size.x), int(size.y));
    const float s = size.x / 1080.f;  // pixels per design unit at this size
    // Takes design units and feeds pixels: (200, 900) on the 540-wide screen is sent as (100,
    // 450).
    auto send = [&](PlatformEvent::Type t, Vec2 design) {
      PlatformEvent e;
      e.type = t;
      e.x = design.x * s;
      e.y = design.y * s;
      e.pointerId = 1;
      e.touch = true;
      input->Feed(e);
    };
    send(PlatformEvent::PointerDown, {200, 900});
    w.Step(1.0 / 60);
    // The position jumps to the finger, but the jump must not show up as a drag.
    EXPECT_EQ(input->designDelta(), Vec2(0.f));
    EXPECT_NEAR(input->designPosition().x, 200, 1e-3);
    send(PlatformEvent::PointerMove, {260, 900});
    send(PlatformEvent::PointerMove, {300, 880});
    w.Step(1.0 / 60);
    // Both moves fall in one frame and add up: 60 + 40 = 100 across, 0 - 20 = -20 down. The
    // tolerance absorbs rounding from the scale.
    EXPECT_NEAR(input->designDelta().x, 100, 1e-3);
    EXPECT_NEAR(input->designDelta().y, -20, 1e-3);
    EXPECT_NEAR(input->designPosition().x, 300, 1e-3);
    w.Step(1.0 / 60);
    EXPECT_EQ(input->designDelta(), Vec2(0.f));  // a finger at rest
  }
}
