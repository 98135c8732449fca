/*
 * Checks the tweens that act on a transform: moves, rotations, scales, punches and shakes. A test
 * sets the transform, starts tweens on it, steps the world and reads the transform back, often
 * halfway, where a wrong path shows even if the end is right. Rotations are mostly compared by
 * angle gap or quaternion dot product, since one orientation can be written with different
 * numbers. Punches and shakes must leave the transform exactly as they found it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Random.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using eng::test::AngleGap;

namespace {
class TweenTransform : public eng::test::TweenFixture {
 protected:
  Transform& tr() { return obj->transform; }
};

// Compares axis by axis within tol, for values that went through a parent's transform or an
// interpolation and may be off by rounding.
void ExpectVec(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST_F(TweenTransform, MoveWorksInWorldSpaceUnderAMovedParent) {
  GameObject* parent = world.Create("parent");
  parent->transform.localPosition = {10, 0, 0};
  parent->transform.localScale = Vec3(2.f);
  obj->SetParent(parent);
  Tweens::Move(tr(), {14, 2, 0}, 1.f).SetEase(Ease::Linear);
  Run(0.5);
  ExpectVec(tr().position(), {12, 1, 0});
  // The parent sits at x 10 with scale 2, so world x 12 is (12 - 10) / 2 = 1 in local space, and
  // world y 1 is 0.5.
  ExpectVec(tr().localPosition, {1, 0.5f, 0});
  Run(0.5);
  ExpectVec(tr().position(), {14, 2, 0});
}

TEST_F(TweenTransform, LocalMoveAndPerAxisMovesEndOnTheirTargets) {
  tr().localPosition = {1, 1, 1};
  // Both tweens work on the same vector at once, so each must change its own axis and keep the
  // rest.
  Tweens::LocalMoveX(tr(), 5, 0.5f);
  Tweens::LocalMoveY(tr(), -3, 1.f).SetEase(Ease::Linear);
  Run(0.5);
  ExpectVec(tr().localPosition, {5, -1, 1});  // x done, y halfway, z untouched
  Run(0.5);
  ExpectVec(tr().localPosition, {5, -3, 1});
  Tweens::LocalMove(tr(), {0, 0, 7}, 0.25f);
  Run(0.25);
  EXPECT_EQ(tr().localPosition, Vec3(0, 0, 7));
}

TEST_F(TweenTransform, RotationsTakeTheShortestWay) {
  struct Case {
    Vec3 from, to;
    Vec3 half;  // expected Euler angles half-way, linear
  } cases[] = {
      {{0, 350, 0}, {0, 10, 0}, {0, 0, 0}},  // through 0, not 180
      {{0, 10, 0}, {0, 350, 0}, {0, 0, 0}},
      {{0, 0, 0}, {0, 90, 0}, {0, 45, 0}},
      {{0, 0, 170}, {0, 0, -170}, {0, 0, 180}},
      {{0, 0, 0}, {0, 270, 0}, {0, 315, 0}},  // -90 is shorter than +270
  };
  using Factory = std::function<Tween(Transform&, const Vec3&, float)>;
  const std::pair<const char*, Factory> kinds[] = {
      {"world", [](Transform& t, const Vec3& e, float d) { return Tweens::Rotate(t, e, d); }},
      {"local", [](Transform& t, const Vec3& e, float d) { return Tweens::LocalRotate(t, e, d); }},
  };
  // The parent has no turn of its own, so world and local rotation agree and one table serves both
  // factories.
  GameObject* parent = world.Create("parent");
  obj->SetParent(parent);
  for (auto& [name, make] : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " to " + std::to_string(c.to.y) + "/" + std::to_string(c.to.z));
      tr().SetLocalEulerAngles(c.from);
      make(tr(), c.to, 1.f).SetEase(Ease::Linear);
      Run(0.5);
      const Vec3 e = tr().localEulerAngles();
      EXPECT_LT(AngleGap(e.y, c.half.y), 0.05f) << e.y;
      EXPECT_LT(AngleGap(e.z, c.half.z), 0.05f) << e.z;
      Run(0.5);
      // q and -q are the same rotation, so the sign of the dot product is dropped.
      EXPECT_GT(std::abs(glm::dot(tr().localRotation, EulerDeg(c.to))), 0.99999f);
    }
  }
}

TEST_F(TweenTransform, WorldRotateCountsTheParentsTurn) {
  GameObject* parent = world.Create("parent");
  parent->transform.SetLocalEulerAngles({0, 90, 0});
  obj->SetParent(parent);
  Tweens::Rotate(tr(), {0, 120, 0}, 0.5f);
  Run(0.5);
  EXPECT_LT(AngleGap(tr().eulerAngles().y, 120), 0.05f);
  // 120 in the world less the parent's 90.
  EXPECT_LT(AngleGap(tr().localEulerAngles().y, 30), 0.05f);
}

TEST_F(TweenTransform, RotateByGoesAllTheWayRound) {
  // A shortest-way rotation would see start and end as the same orientation and not move at all.
  // At half time this one has to be at 180.
  Tweens::LocalRotateBy(tr(), {0, 360, 0}, 1.f).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_LT(AngleGap(tr().localEulerAngles().y, 180), 0.05f);
  Run(0.5);
  EXPECT_GT(std::abs(tr().localRotation.w), 0.99999f);  // a full turn: back to identity
}

TEST_F(TweenTransform, ScaleUniformAndPerAxis) {
  Tweens::Scale(tr(), 3.f, 0.5f);
  Run(0.5);
  EXPECT_EQ(tr().localScale, Vec3(3.f));
  Tweens::Scale(tr(), {1, 2, 0.5f}, 1.f).SetEase(Ease::Linear);
  Run(0.5);
  ExpectVec(tr().localScale, {2, 2.5f, 1.75f});
  Run(0.5);
  EXPECT_EQ(tr().localScale, Vec3(1, 2, 0.5f));
}

TEST_F(TweenTransform, PunchesOvershootSwingBackAndEndAtTheStart) {
  // Reads how far along the punch axis the transform is from its start.
  struct Kind {
    const char* name;
    std::function<Tween(Transform&, float elasticity)> punch;
    std::function<float(Transform&)> read;
  } kinds[] = {
      {"position",
       [](Transform& t, float el) {
         return Tweens::PunchPosition(t, {0, 2, 0}, 1.f, 5, el);
       },
       [](Transform& t) { return (t.localPosition.y - 3.f) / 2.f; }},
      {"scale",
       [](Transform& t, float el) {
         return Tweens::PunchScale(t, {0, 2, 0}, 1.f, 5, el);
       },
       [](Transform& t) { return (t.localScale.y - 1.f) / 2.f; }},
      {"rotation",
       [](Transform& t, float el) {
         return Tweens::PunchRotation(t, {0, 0, 30}, 1.f, 5, el);
       },
       [](Transform& t) {
         float z = t.localEulerAngles().z;
         // An angle above 180 is a swing to the other side: 350 becomes -10, and -10 / 30 is about
         // -0.33 of the punch.
         return (z > 180 ? z - 360 : z) / 30.f;
       }},
  };
  for (const Kind& k : kinds) {
    for (float elasticity : {1.f, 0.f}) {
      SCOPED_TRACE(std::string(k.name) + (elasticity > 0 ? " elastic" : " stiff"));
      obj->transform.localPosition = {0, 3, 0};
      obj->transform.localScale = Vec3(1.f);
      obj->transform.localRotation = Quat(1, 0, 0, 0);
      const Vec3 pos = obj->transform.localPosition;
      Tween p = k.punch(obj->transform, elasticity).SetEase(Ease::Linear);
      float hi = 0, lo = 0;
      // 1/120 s is not exact in binary, so the loop runs until the tween ends instead of counting
      // steps. hi and lo start at 0, the offset at rest.
      while (p.IsActive()) {
        world.Step(1 / 120.0);
        hi = std::max(hi, k.read(obj->transform));
        lo = std::min(lo, k.read(obj->transform));
      }
      EXPECT_GT(hi, 0.85f);
      // Elasticity 1 has to swing well past the start to the far side. With 0 the motion must stay
      // on the punch's side, with 1e-4 left for rounding.
      if (elasticity > 0)
        EXPECT_LT(lo, -0.5f);
      else
        EXPECT_GT(lo, -1e-4f);
      // Exact equality: the end must be the captured start itself, not a swing that has nearly
      // died out. The two properties that were not punched must be unchanged as well.
      EXPECT_EQ(obj->transform.localPosition, pos);
      EXPECT_EQ(obj->transform.localScale, Vec3(1.f));
      EXPECT_EQ(obj->transform.localRotation, Quat(1, 0, 0, 0));
    }
  }
}

TEST_F(TweenTransform, ShakesStayWithinStrengthAndEndAtTheStart) {
  // A fixed seed makes the random shake repeatable from run to run.
  Random::Seed(7);
  tr().localPosition = {1, 2, 3};
  Tween shake = Tweens::ShakePosition(tr(), 1.f, {0.5f, 0.5f, 0}, 20);
  float maxOffset = 0;
  bool leftPlane = false;
  while (shake.IsActive()) {
    world.Step(1 / 60.0);
    Vec3 d = tr().localPosition - Vec3(1, 2, 3);
    maxOffset = std::max({maxOffset, std::abs(d.x), std::abs(d.y)});
    leftPlane |= d.z != 0;
  }
  EXPECT_GT(maxOffset, 0.1f);
  EXPECT_LE(maxOffset, 0.5f + 1e-5f);
  EXPECT_FALSE(leftPlane);  // zero strength on z keeps it flat
  EXPECT_EQ(tr().localPosition, Vec3(1, 2, 3));

  tr().SetLocalEulerAngles({0, 0, 45});
  const Quat start = tr().localRotation;
  Tween spin = Tweens::ShakeRotation(tr(), 0.5f, {0, 0, 20});
  bool moved = false;
  while (spin.IsActive()) {
    world.Step(1 / 60.0);
    moved |= AngleGap(tr().localEulerAngles().z, 45) > 1.f;
    // 20 degrees of strength, plus 0.01 for rounding on the way through the quaternion and back to
    // Euler angles.
    EXPECT_LE(AngleGap(tr().localEulerAngles().z, 45), 20.01f);
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(tr().localRotation, start);
}
