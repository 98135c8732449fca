/*
 * Runs a particle emitter frame by frame and checks how many particles live, where they are and
 * what geometry they yield. The fixture gives each test a World with one emitter that has no
 * steady rate; a test then sets bursts or a rate, calls Run to step the World at 60 frames per
 * second, and reads the count, the particles or a DynamicDraw. Emit adds particles at once,
 * without a step, so tests that inspect start values or placement can skip Run.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/FrameData.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ParticleSystem.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// A world with one emitter that only bursts, so counts are exact.
struct ParticleFixture : ::testing::Test {
  World w;
  ParticleSystem* ps = nullptr;
  void SetUp() override {
    Random::Seed(7);
    GameObject* g = w.Create("Sparks");
    ps = g->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    // Equal ends leave no randomness, and 10 seconds outlasts the runs that do not set a shorter
    // lifetime, so no particle dies unexpectedly.
    ps->startLifetime = {10, 10};
    ps->startSpeed = {1, 2};
    ps->duration = 1;
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame count: 0.5 s must give 30 steps even if the division
    // comes out just under 30.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) w.Step(kFrame);
  }
};
using ParticleSystemTest = ParticleFixture;
}  // namespace

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
  ps->bursts = {{0.f, 25}, {0.5f, 5}};
  Run(kFrame);
  EXPECT_EQ(ps->particleCount(), 25);
  // 31 frames so far, about 0.517 s: past the second burst. The next 30 reach about 1.017 s, just
  // into the second cycle, where the 25 fire again.
  Run(0.5);
  EXPECT_EQ(ps->particleCount(), 30);
  Run(0.5);  // the cycle came round again
  EXPECT_EQ(ps->particleCount(), 55);

  ps->looping = false;
  // The argument drops the 55 live particles as well, so the 30 below come from one cycle, 25 + 5,
  // though 3 seconds cover three durations.
  ps->Stop(true);
  ps->Play();
  Run(3);
  EXPECT_EQ(ps->particleCount(), 30);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // its particles still live
}

TEST_F(ParticleSystemTest, RateOverTimeCarriesFractions) {
  ps->rateOverTime = 10;
  // 10 per second is a sixth of a particle per frame; without carrying the remainder no particle
  // would be emitted.
  Run(1.0 + kFrame / 2);
  EXPECT_NEAR(ps->particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndAOneShotThenStops) {
  ps->looping = false;
  ps->duration = 0.1f;
  ps->startLifetime = {0.5f, 0.5f};
  ps->bursts = {{0.f, 10}};
  Run(0.4);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->isPlaying());
  Run(0.2);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, GravityAndDragMoveParticles) {
  ps->simulationSpace = ParticleSpace::World;
  ps->shape = ParticleShape::Point;
  ps->looping = false;
  ps->startSpeed = {0, 0};
  ps->gravity = {0, -10, 0};
  ps->transform().SetLocalEulerAngles({0, 0, 180});  // world-space gravity ignores the emitter's turn
  ps->bursts = {{0.f, 4}};
  Run(0.5 + kFrame);
  // The fall over 0.5 s is 0.5 * 10 * 0.25 = 1.25; the tolerance takes up the extra frame and the
  // error of stepping.
  for (auto& p : ps->particles()) EXPECT_NEAR(p.position.y, -0.5f * 10 * 0.25f, 0.1f);
  ps->simulationSpace = ParticleSpace::Local;  // local: gravity still pulls down in the world
  ps->Emit(1);
  Run(0.5);
  // The newest particle is last. Its position is in the turned emitter's space, so it is brought
  // to world space first; gravity applied along local -y would put it about 1.25 above the
  // emitter.
  const auto& p = ps->particles().back();
  EXPECT_LT((ps->transform().TransformPoint(p.position)).y, -1.f);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesEverything) {
  ps->rateOverTime = 30;
  Run(0.5);
  const int count = ps->particleCount();
  const Vec3 first = ps->particles().front().position;
  const float t = ps->time();
  w.time.timeScale = 0;
  Run(1);
  EXPECT_EQ(ps->particleCount(), count);
  EXPECT_EQ(ps->particles().front().position, first);
  EXPECT_EQ(ps->time(), t);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsBurstsAndEmit) {
  ps->maxParticles = 30;
  ps->bursts = {{0.f, 100}};
  Run(kFrame);
  EXPECT_EQ(ps->particleCount(), 30);
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishAndClearRemovesThem) {
  ps->rateOverTime = 20;
  ps->startLifetime = {1, 1};
  Run(0.5);
  const int count = ps->particleCount();
  ASSERT_GT(count, 0);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  // Births end at 0.5 s and lifetimes are 1 s: at 0.8 s the oldest still lives, at 1.6 s the
  // newest is gone.
  Run(0.3);
  EXPECT_EQ(ps->particleCount(), count);  // nothing new, nothing lost yet
  Run(0.8);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Emit(5);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeWaitsForAnExplicitChoice) {
  GameObject* g = w.Create("Quiet");
  auto* quiet = g->AddComponent<ParticleSystem>();
  quiet->playOnAwake = false;  // set after AddComponent, as scene builders do
  quiet->bursts = {{0.f, 3}};
  Run(0.2);
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_EQ(quiet->particleCount(), 0);
  quiet->Play();
  Run(kFrame);
  EXPECT_EQ(quiet->particleCount(), 3);
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
  ps->startSpeed = {0, 0};
  ps->shape = ParticleShape::Point;
  for (ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
    ps->Clear();
    ps->simulationSpace = space;
    ps->transform().localPosition = Vec3(0.f);
    ps->Emit(1);
    // Moved after emission and with no step between: a local particle is drawn through the
    // emitter's present transform, a world one stays where it was born.
    ps->transform().localPosition = {5, 0, 0};
    DynamicDraw d;
    ps->BuildDraw(d, kRight, kUp, kForward);
    ASSERT_EQ(d.vertices.size(), 4u);
    Vec3 centre = (d.vertices[0].pos + d.vertices[2].pos) * 0.5f;
    EXPECT_NEAR(centre.x, space == ParticleSpace::Local ? 5.f : 0.f, 1e-4f);
  }
}

TEST_F(ParticleSystemTest, DrawsCameraFacingQuadsOrTwoSidedConfetti) {
  GameObject* camObj = w.Create("Camera");
  camObj->transform.localPosition = {0, 0, -10};
  camObj->transform.SetLocalEulerAngles({0, 30, 0});
  camObj->AddComponent<Camera>();
  ps->startSize = {2, 2};
  ps->sizeOverLifetime = {1, 0};
  ps->alphaOverLifetime = {1, 0};
  ps->startColor = Color(1, 0, 0, 1);
  ps->blend = BlendMode::Additive;
  ps->Emit(3);
  Run(2.5);  // a quarter of the lifetime: size and alpha at 75 %

  FrameData frame;
  ps->Collect(frame);
  ASSERT_EQ(frame.dynamic.size(), 1u);
  const DynamicDraw& d = frame.dynamic[0];
  EXPECT_EQ(d.blend, BlendMode::Additive);
  ASSERT_EQ(d.vertices.size(), 12u);
  ASSERT_EQ(d.indices.size(), 18u);
  const Vec3 toCamera = -camObj->transform.forward();
  for (size_t i = 0; i < d.indices.size(); i += 3) {
    const Vec3 &a = d.vertices[d.indices[i]].pos, &b = d.vertices[d.indices[i + 1]].pos,
               &c = d.vertices[d.indices[i + 2]].pos;
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), toCamera), 0.f);  // front faces the camera
  }
  // Size 2 at 75 % is 1.5, and alpha 0.75 * 255 is about 191, read from the top byte; red sits in
  // the low byte and is not faded.
  EXPECT_NEAR(glm::distance(d.vertices[0].pos, d.vertices[1].pos), 1.5f, 0.02f);
  EXPECT_NEAR(glm::dot(d.vertices[1].pos - d.vertices[0].pos, camObj->transform.up()), 1.5f, 0.02f);
  const uint32_t alpha = d.vertices[0].color >> 24;
  EXPECT_NEAR(static_cast<int>(alpha), 191, 3);
  EXPECT_EQ(d.vertices[0].color & 0xFFu, 0xFFu);

  ps->renderMode = ParticleRender::Confetti;
  DynamicDraw confetti;
  ps->BuildDraw(confetti, kRight, kUp, kForward);
  EXPECT_EQ(confetti.vertices.size(), 3u * 8);
  // each piece has a front and a back: opposite normals
  EXPECT_NEAR(glm::dot(confetti.vertices[0].normal, confetti.vertices[4].normal), -1.f, 1e-5f);

  ps->Clear();
  frame.Clear();
  ps->Collect(frame);
  EXPECT_TRUE(frame.dynamic.empty());
}

TEST_F(ParticleSystemTest, StartValuesComeFromTheirRangesAndPalette) {
  ps->startSize = {0.2f, 0.4f};
  ps->startLifetime = {1, 2};
  ps->palette = {Color::Hex(0xE74C3C), Color::Hex(0x2ECC71)};
  ps->shape = ParticleShape::Sphere;
  ps->radius = 2;
  ps->Emit(200);
  int red = 0;
  for (auto& p : ps->particles()) {
    EXPECT_GE(p.size, 0.2f);
    EXPECT_LE(p.size, 0.4f);
    EXPECT_GE(p.lifetime, 1.f);
    EXPECT_LE(p.lifetime, 2.f);
    EXPECT_LE(glm::length(p.position), 2.f + 1e-4f);
    EXPECT_TRUE(p.color == ps->palette[0] || p.color == ps->palette[1]);
    red += p.color == ps->palette[0];
  }
  // If both colours are equally likely, about 100 of 200 are red; the bounds lie some seven
  // standard deviations away, so the seed hardly matters.
  EXPECT_GT(red, 50);
  EXPECT_LT(red, 150);
}
