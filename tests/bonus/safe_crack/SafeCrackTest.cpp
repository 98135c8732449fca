// Safe crack on its real scene and the real bonus shell: how near the dial is, the next number,
// a number never drawn within reach of the dial, the camera's fly-in before input counts, the
// joystick turn in design units, the lift after each number and the opening that wins once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bonus/safe_crack/SafeCrack.h"
#include "bonus/safe_crack/UISafeOpen.h"
#include "core/HapticsManager.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"
#include "tests/bonus/BonusFixture.h"

using namespace tt;
using tt::testing::BonusFixture;

TEST(SafeCrackRules, ClosenessFindsTheNumberWithin3Point6DegreesHoweverManyTurns) {
  struct Case {
    float angle, combination;
    float closeness;
    bool found;
  } cases[] = {
      {40, 40, 1, true},
      {43.5f, 40, 1 - 3.5f / 180, true},
      {36.5f, 40, 1 - 3.5f / 180, true},
      {43.7f, 40, 1 - 3.7f / 180, false},
      {220, 40, 0, false},          // opposite
      {762, 40, 1 - 2.f / 180, true},  // two turns and 2 degrees on
      {-318, 40, 1 - 2.f / 180, true},
      {-178, 179, 1 - 3.f / 180, true},  // across the seam at 180
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + " vs " + std::to_string(c.combination));
    const float got = SafeCrack::Closeness(c.angle, c.combination);
    EXPECT_NEAR(got, c.closeness, 1e-5f);
    EXPECT_EQ(got > SafeCrack::kPass, c.found);
  }
}

TEST(SafeCrackRules, NextNumberKeepsTheRemaindersSignThenFlips) {
  struct Case {
    int combination, r, sign, next;
  } cases[] = {
      {0, 90, 1, 90},      {0, 90, -1, -90},   {100, 100, 1, 20},  {-50, 100, -1, -50},
      {-170, 90, 1, -80},  {-170, 119, -1, 51}, {179, 119, -1, -118}, {-180, 90, 1, -90},
      {61, 119, 1, 0},     {61, 119, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SafeCrack::NextCombination(c.combination, c.r, c.sign), c.next)
        << c.combination << " + " << c.r << " x " << c.sign;
}

TEST(SafeCrackRules, ANumberWithinReachOfTheDialIsDrawnAgain) {
  // The scripted draws: near the dial at 130 first, then away.
  std::vector<int32_t> draws = {128, 133, 40};
  size_t i = 0;
  EXPECT_EQ(SafeCrack::DrawAwayFrom(130, [&] { return draws[i++]; }), 40);
  EXPECT_EQ(i, 3u);
  // A draw that only ever lands on the dial still ends, opposite it.
  EXPECT_EQ(SafeCrack::DrawAwayFrom(130, [] { return 131; }), -50);
  EXPECT_EQ(SafeCrack::DrawAwayFrom(-50 + 720, [] { return -50; }), 130);
  // Just beyond reach is kept.
  EXPECT_EQ(SafeCrack::DrawAwayFrom(0, [] { return 4; }), 4);
}

namespace {

constexpr int kLevel = 40;

struct Safe : BonusFixture {
  eng::Input* input = nullptr;
  SafeCrack* game = nullptr;
  UISafeOpen* ui = nullptr;
  int viewW = 540, viewH = 960;

  void SetUp() override {
    BonusFixture::SetUp();
    input = w.AddSystem<eng::Input>();
    um->ToggleClickBlockerOff();  // as once the publisher is ready
    RegisterBonus(Scenes::SafeCrack, [](eng::World& wr) {
      if (!HapticsManager::instance) wr.Create("Haptics")->AddComponent<HapticsManager>();
      BuildSafeCrackScene(wr);
    });
  }
  void TearDown() override {
    if (HapticsManager::instance) w.Destroy(HapticsManager::instance->gameObject());
    BonusFixture::TearDown();
  }
  void Open() {
    input->SetViewport(viewW, viewH);
    w.GetSystem<eng::UISystem>()->SetViewport(viewW, viewH);
    Play(kLevel, 1000000);
    game = SafeCrack::instance;
    ASSERT_NE(game, nullptr);
    ui = static_cast<UISafeOpen*>(game->ui);
  }
  // Open, and wait for the camera to arrive.
  void Ready() {
    Open();
    Seconds(1.6);
    ASSERT_FALSE(game->gameOver);
  }
  // Pointer events in design units (1080 wide).
  void Send(eng::PlatformEvent::Type t, float designX, float designY = 1300) {
    eng::PlatformEvent e;
    e.type = t;
    e.x = designX * viewW / 1080.f;
    e.y = designY * viewW / 1080.f;
    e.pointerId = 1;
    e.touch = true;
    input->Feed(e);
  }
  void Down(float x) {
    Send(eng::PlatformEvent::PointerDown, x);
    Frames(1);
  }
  void MoveTo(float x) {
    Send(eng::PlatformEvent::PointerMove, x);
    Frames(1);
  }
  void Up() {
    Send(eng::PlatformEvent::PointerUp, 0);
    Frames(1);
  }
  // The number lies `ahead` degrees on from the dial, never within reach of it now.
  void NumberAhead(float ahead) { game->combination = static_cast<int32_t>(std::lround(game->angle + ahead)); }
};

}  // namespace

TEST_F(Safe, PressesBeforeTheCameraArrivesAreIgnored) {
  Open();
  EXPECT_TRUE(game->gameOver);
  EXPECT_NE(game->cam->transform.position(), SafeCrack::kCamIn);
  Down(540);
  for (int i = 0; i < 40; ++i) MoveTo(540 + 10.f * i);  // held and slid while the camera flies
  EXPECT_FLOAT_EQ(game->angle, 0);
  EXPECT_FALSE(game->isGameStarted);
  Up();
  Seconds(1.2);
  ASSERT_FALSE(game->gameOver);
  const eng::Vec3 at = game->cam->transform.position();
  EXPECT_NEAR(at.x, SafeCrack::kCamIn.x, 1e-4f);
  EXPECT_NEAR(at.y, SafeCrack::kCamIn.y, 1e-4f);
  EXPECT_NEAR(at.z, SafeCrack::kCamIn.z, 1e-4f);
  EXPECT_TRUE(ui->IsPlaying());
  EXPECT_EQ(ui->tutorialText->text, "Slide to Rotate Dial");
  EXPECT_TRUE(Shown(ui->tutorialObject));
  EXPECT_FALSE(Shown(ui->endLevelMenu));
}

// The dial turns at 0.1 degree a second per design unit the finger is off its press, on every
// screen size; the first turn hides the hint.
TEST_F(Safe, TheTurnIsAJoystickInDesignUnits) {
  for (int width : {540, 1080}) {
    SCOPED_TRACE(width);
    viewW = width;
    viewH = width * 16 / 9;
    Ready();
    NumberAhead(150);
    Down(400);
    MoveTo(400);  // pressed, not moved: no turn
    EXPECT_FLOAT_EQ(game->angle, 0);
    EXPECT_FALSE(Shown(ui->tutorialObject));
    MoveTo(700);
    const float a0 = game->angle;
    Seconds(1);  // 300 units right for one second
    EXPECT_NEAR(game->angle - a0, 30, 0.6f);
    MoveTo(100);
    const float a1 = game->angle;
    Seconds(0.5);  // 300 left for half a second
    EXPECT_NEAR(game->angle - a1, -15, 0.6f);
    Up();
    const float a2 = game->angle;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(game->angle, a2);
    // The dial's colour: red far off, green near.
    EXPECT_EQ(game->dialRenderer->color, eng::Color::Lerp(game->far, game->near, SafeCrack::Closeness(game->angle, static_cast<float>(game->combination))));
  }
}

TEST_F(Safe, AfterEachNumberTheFingerMustLift) {
  Ready();
  NumberAhead(10);
  Down(540);
  MoveTo(940);  // 40 degrees a second: 10 degrees on in well under half a second
  Seconds(0.5);
  ASSERT_EQ(game->step, 1);
  EXPECT_EQ(game->lights[0]->color, game->lightMaterials[1].color);
  EXPECT_EQ(game->lights[1]->color, game->lightMaterials[0].color);
  // The next number is beyond reach of where the dial stopped.
  EXPECT_GT(std::fabs(eng::DeltaAngle(game->angle, static_cast<float>(game->combination))), SafeCrack::kNear);
  const float stopped = game->angle;
  for (int i = 0; i < 30; ++i) MoveTo(940 + i);  // still held and sliding: the dial stays
  EXPECT_FLOAT_EQ(game->angle, stopped);
  Up();
  Down(540);
  MoveTo(840);
  Seconds(0.2);
  EXPECT_GT(std::fabs(game->angle - stopped), 1);
}

TEST_F(Safe, NewNumbersAreNeverWithinReachOfTheDial) {
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    eng::Random::Seed(seed);
    SafeCrack s;
    s.angle = static_cast<float>(seed % 360) - 180.f + 0.5f;
    s.combination = static_cast<int32_t>(std::lround(s.angle));
    s.PassStep();
    SCOPED_TRACE(seed);
    ASSERT_GT(std::fabs(eng::DeltaAngle(s.angle, static_cast<float>(s.combination))), SafeCrack::kNear);
    ASSERT_GE(s.combination, -179);
    ASSERT_LE(s.combination, 179);
  }
}

TEST_F(Safe, TheThirdNumberOpensTheSafeAndWinsTwoSecondsLaterOnce) {
  Ready();
  for (int n = 0; n < 3; ++n) {
    NumberAhead(-8);
    Down(540);
    MoveTo(140);
    for (int f = 0; f < 60 && game->step == n; ++f) Frames(1);
    ASSERT_EQ(game->step, n + 1);
    if (n < 2) Up();
  }
  // From the third number: the handle's 1 s turn, then 1 s into the door's swing.
  EXPECT_TRUE(game->gameOver);
  for (auto* lamp : game->lights) EXPECT_EQ(lamp->color, game->lightMaterials[1].color);
  Up();
  Seconds(1.9);
  EXPECT_FALSE(ui->IsDecided());
  Seconds(0.15);
  ASSERT_TRUE(ui->IsDecided());
  EXPECT_TRUE(ui->Won());
  EXPECT_FALSE(Shown(ui->endLevelMenu));
  // Presses after the third number do nothing; a late finish does not end it again.
  Down(540);
  MoveTo(900);
  Seconds(0.3);
  Up();
  EXPECT_EQ(game->step, 3);
  game->CallUIFinish();
  Seconds(2);
  EXPECT_TRUE(Shown(ui->endLevelMenu));
  EXPECT_EQ(ui->levelResultText->text, "SUCCESS!");
  EXPECT_EQ(ui->rewardAmount->text, "$200K");
  // The handle has turned and the door stands open; the camera has pulled back.
  EXPECT_NEAR(std::fabs(eng::DeltaAngle(game->knob->transform.localEulerAngles().y, 180)), 0, 0.5f);
  const eng::Quat open = eng::EulerDeg(SafeCrack::kDoorOpen);
  EXPECT_GT(std::fabs(glm::dot(game->door->transform.rotation(), open)), 0.9999f);
  EXPECT_NEAR(game->cam->transform.position().z, SafeCrack::kCamOut.z, 1e-4f);

  const int64_t before = StoredMoney();
  ui->Continue();
  Seconds(1.9);
  EXPECT_EQ(StoredLevel(), kLevel);
  Seconds(0.2);
  EXPECT_EQ(StoredLevel(), kLevel + 1);
  EXPECT_EQ(StoredMoney(), before + 200000);
}
