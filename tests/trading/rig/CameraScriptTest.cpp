// The camera rig: per-shape set-up, the gameplay moves with their timings and callbacks into
// the game core, the other scenes' moves, and tween clean-up.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "trading/rig/CameraScript.h"

namespace tt {
namespace {

using eng::Vec3;
// Steps a world in frames of 1/64 s and compares where CameraScript has put its camera with tables
// of expected positions, angles and fields of view. MakeRig fills the rig's per-shape tables
// before the step that runs Start; a test then calls a move, lets time run and reads the transform
// and the lens. The end of a move shows in the game core through tradeScreenReady and menuSelect,
// so those two values stand for the callbacks.
constexpr double kStep = 1.0 / 64;  // binary exact, so timings land on known frames

// Degrees between two rotations.
float Gap(const eng::Quat& a, const eng::Quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
  // matters because rounding can push the dot product of equal rotations just above it, where acos
  // gives NaN. A dot product of 0.5 means acos 60 degrees, so a gap of 120.
  const float d = std::min(1.f, std::fabs(glm::dot(a, b)));
  return glm::degrees(2.f * std::acos(d));
}

struct CameraScriptTest : ::testing::Test {
  eng::World w;
  UIManager* um = nullptr;
  eng::Camera* cam = nullptr;
  CameraScript* rig = nullptr;
  const Vec3 offset{0, 0.7f, 0};

  void SetUp() override {
    eng::Log::SetQuiet(true);
    w.AddSystem<eng::TweenManager>();
    um = w.Create("UIManager")->AddComponent<UIManager>();
  }
  // A gameplay camera with three shapes' tables, started on this screen shape.
  void MakeRig(int aspect, bool tables = true) {
    // The shape has to be set before the step below, since Start reads it. The pointer is null in
    // the test that runs without a game core.
    if (um) um->aspectIndex = aspect;
    eng::GameObject* g = w.Create("Main Camera");
    cam = g->AddComponent<eng::Camera>();
    // 70 and 1 appear in none of the tables below, so a camera that still has them was left alone
    // by Start.
    cam->fieldOfView = 70;
    cam->nearClip = 1;
    rig = g->AddComponent<CameraScript>();
    if (tables) {
      rig->bidPositions = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
      rig->tradePositions = {{10, 1, 0}, {11, 2, 0}, {12, 3, 0}};
      rig->fovIndexes = {30, 35, 40};
      rig->fovOriginal = {50, 55, 58};
      rig->nearClip = {0.1f, 0.2f, 0.25f};
    }
    rig->machineOffset = offset;
    w.Step(kStep);  // Start
  }
  void Run(double seconds) {
    // Rounds up to whole steps: Run(0.5) is exactly 32 steps, while Run(1.05) takes 68, or 1.0625
    // s, and so ends safely past a one-second move. The small margin stops a rounding error in the
    // argument from adding a step.
    for (double t = 0; t < seconds - 1e-9; t += kStep) w.Step(kStep);
  }
  // Looked up through rig on each call, because MakeRig replaces the rig and a kept reference
  // would point at the old camera.
  eng::Transform& T() { return rig->transform(); }
};

// Shape 1, for example, takes the second entry of each table: near clip 0.2 and field of view 55.
// In the last case the tables are empty, so the index stays 0 although the screen shape is 2.
TEST_F(CameraScriptTest, StartTakesNearClipAndFieldOfViewOfTheScreenShape) {
  struct Case {
    int aspect;
    bool tables;
    float nearClip, fov;
    int aspectindex;
  } cases[] = {
      {0, true, 0.1f, 50, 0},
      {1, true, 0.2f, 55, 1},
      {2, true, 0.25f, 58, 2},
      {2, false, 1, 70, 0},  // a scene without machine views keeps the camera's own
  };
  for (const Case& c : cases) {
    MakeRig(c.aspect, c.tables);
    EXPECT_EQ(rig->cam, cam);
    EXPECT_FLOAT_EQ(cam->nearClip, c.nearClip) << "shape " << c.aspect << " tables " << c.tables;
    EXPECT_FLOAT_EQ(cam->fieldOfView, c.fov) << "shape " << c.aspect << " tables " << c.tables;
    EXPECT_EQ(rig->aspectindex, c.aspectindex);
    w.Destroy(rig->gameObject());
  }
}

// Each move is looked at up to four times: two steps before its turn begins, then at 0.53125 s,
// 0.9375 s and 1.03125 s. This pins down the late start of the turn, the shorter zoom, and
// callbacks that wait for the end of the move.
TEST_F(CameraScriptTest, GameplayMovesReachTheirPoseInOneSecondThenCallBack) {
  struct Case {
    const char* name;
    void (*move)(CameraScript&);
    Vec3 position, euler;
    std::optional<float> fov;  // none: unchanged
    // Seconds into the move before which the camera must not turn; with 0 that check is left out.
    float rotateAt;
    bool ready, menu;  // TradeScreenReady, CameraMoved
  } cases[] = {
      {"screen",
       [](CameraScript& r) { r.MoveToScreenPosition(); },
       Vec3(7, 8.7f, 9),
       {10, 90, 0},
       40,
       0.25f,
       false,
       true},
      {"trade",
       [](CameraScript& r) { r.MoveToTradePosition(); },
       Vec3(12, 3.7f, 0),
       {10, 90, 0},
       40,
       0,
       true,
       true},
      {"exchange",
       [](CameraScript& r) { r.MoveToExchangePosition(); },
       {7.988f, 5.36f, -2.215f},
       {11.3f, -270, 0},
       63.5f,
       0.5f,
       false,
       true},
      {"end game",
       [](CameraScript& r) { r.MoveToEndGamePosition(); },
       {3.575f, 5.536f, 0},
       {18.912f, -122.9f, 0},
       {},
       0,
       false,
       false},
      {"upgrade",
       [](CameraScript& r) { r.MoveToMachineUpgradePosition(); },
       {8.17f, 1.99f, -16.52f},
       {11.3f, -22.89f, 0},
       {},
       0,
       false,
       false},
  };
  // Shape 2 explains the expected numbers: the screen view is {7, 8, 9} plus the 0.7 height
  // offset, the trade view {12, 3, 0} plus the same, and both use the field of view 40.
  MakeRig(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one rig, so pose, lens and both flags go back to a known start. 58 is also
    // what a move without a field of view of its own must leave behind.
    T().localPosition = Vec3(0);
    T().localRotation = eng::Quat(1, 0, 0, 0);
    cam->fieldOfView = 58;
    um->tradeScreenReady = false;
    um->menuSelect = MenuSelect::start;
    c.move(*rig);
    double t = 0;
    if (c.rotateAt > 0) {
      Run(c.rotateAt - 2 * kStep);
      t = c.rotateAt - 2 * kStep;
      EXPECT_LT(Gap(T().rotation(), eng::Quat(1, 0, 0, 0)), 1e-3f) << "turns only from its start time";
    }
    // t is the time already spent on the turn check, so this look comes at 0.53125 s whether or
    // not that check ran.
    Run(0.5 + 2 * kStep - t);
    EXPECT_NEAR(cam->fieldOfView, c.fov.value_or(58), 1e-3f) << "field of view done in half a second";
    Run(0.9375 - 0.5 - 2 * kStep);
    EXPECT_FALSE(um->tradeScreenReady) << "no callback before the move ends";
    EXPECT_EQ(um->menuSelect, MenuSelect::start);
    Run(0.0625 + 2 * kStep);
    EXPECT_LT(glm::distance(T().position(), c.position), 1e-4f);
    EXPECT_LT(Gap(T().rotation(), eng::EulerDeg(c.euler)), 0.05f);
    EXPECT_EQ(um->tradeScreenReady, c.ready);
    EXPECT_EQ(um->menuSelect, c.menu ? MenuSelect::gameplay : MenuSelect::start);
  }
}

// The moves follow one another on the same rig, so each starts where the last one ended and must
// still reach its own pose. Shape 1 has to show {4, 5, 6} and then {11, 2, 0}, both raised by 0.7,
// at field of view 35.
TEST_F(CameraScriptTest, MachineViewsFollowTheScreenShapeAndTheMachineHeight) {
  const Vec3 bid[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  const Vec3 trade[] = {{10, 1, 0}, {11, 2, 0}, {12, 3, 0}};
  const float fov[] = {30, 35, 40};
  for (int shape : {0, 1, 2}) {
    SCOPED_TRACE(shape);
    MakeRig(shape);
    rig->MoveToScreenPosition();
    Run(1.05);
    EXPECT_LT(glm::distance(T().position(), bid[shape] + offset), 1e-4f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, fov[shape]);
    rig->MoveToTradePosition();
    Run(1.05);
    EXPECT_LT(glm::distance(T().position(), trade[shape] + offset), 1e-4f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, fov[shape]);
    rig->MoveToExchangePosition();
    Run(1.05);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 63.5f) << "the cash machine view is the same on every shape";
    w.Destroy(rig->gameObject());
  }
}

// The trade move is cut off halfway. The first check falls 1.25 s after it began, when its
// callback would have been due for a quarter of a second. The end-game move sets neither flag, so
// a change in either could only come from the old move.
TEST_F(CameraScriptTest, ANewMoveTakesOverAndTheOldCallbackNeverRuns) {
  MakeRig(0);
  rig->MoveToTradePosition();
  Run(0.5);
  const Vec3 halfway = T().position();
  EXPECT_GT(glm::distance(halfway, Vec3(0)), 1.f);
  rig->MoveToEndGamePosition();
  Run(0.75);
  EXPECT_FALSE(um->tradeScreenReady) << "buy and sell stay locked: the trade view was never reached";
  Run(0.3);
  EXPECT_LT(glm::distance(T().position(), CameraScript::kEndGamePosition), 1e-4f);
  EXPECT_EQ(um->menuSelect, MenuSelect::start);
}

TEST_F(CameraScriptTest, WorksWithoutAGameCore) {
  w.Destroy(um->gameObject());
  w.Step(kStep);
  ASSERT_EQ(UIManager::instance, nullptr);
  // MakeRig writes to um whenever it is set, and the object behind it has just been destroyed.
  um = nullptr;
  MakeRig(2);
  // With no game core to ask, the rig falls back to shape 0, whatever MakeRig was given: field of
  // view 50 and the trade position {10, 1, 0} plus the offset.
  EXPECT_EQ(rig->aspectindex, 0);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 50);
  rig->MoveToTradePosition();
  Run(1.05);
  EXPECT_LT(glm::distance(T().position(), Vec3(10, 1.7f, 0)), 1e-4f);
}

TEST_F(CameraScriptTest, OtherScenesMoves) {
  struct Case {
    const char* name;
    std::function<void(CameraScript&, eng::Transform&)> move;
    float duration;
    // An empty position or euler is not checked at all, while an empty fov means the lens must
    // still be at 70.
    std::optional<Vec3> position, euler;
    std::optional<float> fov;
  } cases[] = {
      {"plane",
       [](CameraScript& r, eng::Transform&) {
         r.GoToPlane({3, 4, 5});
       },
       0.5f,
       Vec3(3, 4, 5),
       {},
       {}},
      {"car",
       [](CameraScript& r, eng::Transform& t) { r.GoToCar(t); },
       0.5f,
       Vec3(-2, 1, 6),
       Vec3(5, 200, 0),
       {}},
      {"building",
       [](CameraScript& r, eng::Transform& t) { r.GoToBuilding(t, 2); },
       2,
       Vec3(-2, 1, 6),
       Vec3(5, 200, 0),
       {}},
      {"code screen",
       [](CameraScript& r, eng::Transform&) { r.RotateToCodeScreen(); },
       1,
       {},
       CameraScript::kCodeScreenEuler,
       {}},
      {"door",
       [](CameraScript& r, eng::Transform&) { r.RotateToDoor(); },
       0.5f,
       {},
       CameraScript::kDoorEuler,
       {}},
      {"zoom", [](CameraScript& r, eng::Transform&) { r.ZoomToScreen(); }, 1, {}, {}, 45.f},
  };
  // Without tables Start leaves the lens at 70, the value the cases count on.
  MakeRig(0, false);
  eng::GameObject* target = w.Create("Target");
  target->transform.localPosition = {-2, 1, 6};
  target->transform.SetLocalEulerAngles({5, 200, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    T().localPosition = Vec3(0);
    T().SetLocalEulerAngles({0, -100, 0});
    cam->fieldOfView = 70;
    c.move(*rig, target->transform);
    // Looks an eighth of a second before the end, so a move that jumps or runs too fast is caught;
    // the next look comes two steps after the end.
    Run(c.duration - 0.125);
    if (c.position) {
      EXPECT_GT(glm::distance(T().position(), *c.position), 1e-3f) << "not there early";
    }
    Run(0.125 + 2 * kStep);
    if (c.position) {
      EXPECT_LT(glm::distance(T().position(), *c.position), 1e-4f);
    }
    if (c.euler) {
      EXPECT_LT(Gap(T().rotation(), eng::EulerDeg(*c.euler)), 0.05f);
    }
    EXPECT_NEAR(cam->fieldOfView, c.fov.value_or(70), 1e-3f);
  }
}

// The clean-up reaches past the camera: the tween on the other object has most of its 5 s left and
// is ended as well. The last second of running goes beyond the end of the trade move, to show that
// its callback is gone too.
TEST_F(CameraScriptTest, DestroyingTheCameraStopsEveryTween) {
  MakeRig(0);
  eng::GameObject* other = w.Create("Other");
  eng::Tween unrelated = eng::Tweens::Move(other->transform, {0, 9, 0}, 5);
  rig->MoveToTradePosition();
  Run(0.25);
  w.Destroy(rig->gameObject());
  w.Step(kStep);
  EXPECT_FALSE(unrelated.IsActive());
  EXPECT_EQ(w.GetSystem<eng::TweenManager>()->activeCount(), 0u);
  Run(1);
  EXPECT_FALSE(um->tradeScreenReady);
}

}  // namespace
}  // namespace tt
