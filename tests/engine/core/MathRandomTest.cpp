/*
 * Pins down the conventions that rotation, transform and random code rely on: the order of Euler
 * angles, the sense and range of signed angles, world poses kept through reparenting, and which
 * ends of a random range can come up. Rotations are mostly checked by what they do to a vector,
 * within a tolerance, since different quaternions can stand for the same turn. The random tests
 * seed the shared generator first, so their statistical bounds meet the same numbers in each run.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace eng;

// The last two cases tell the order apart. With y before x, {90, 90, 0} would turn forward to
// right and the x turn would leave it there, instead of ending at down.
TEST(Math, EulerAnglesApplyZThenXThenY) {
  struct Case {
    Vec3 euler, in, out;
  } cases[] = {
      {{0, 90, 0}, kForward, kRight},
      {{90, 0, 0}, kForward, {0, -1, 0}},
      {{0, 0, 90}, kRight, kUp},
      // z first, then y: (1,0,0) -> z90 -> (0,1,0) -> y90 stays (0,1,0)
      {{0, 90, 90}, kRight, kUp},
      // x first then y: forward -> x90 -> down, y90 keeps it down
      {{90, 90, 0}, kForward, {0, -1, 0}},
  };
  for (auto& c : cases) {
    Vec3 got = EulerDeg(c.euler) * c.in;
    EXPECT_NEAR(glm::distance(got, c.out), 0.f, 1e-5f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
}

TEST(Math, EulerRoundTrip) {
  const Vec3 angles[] = {{10, 20, 30}, {0, 270, 0}, {345, 15, 5}, {30, 0, 300}, {0, 0, 0}};
  for (auto a : angles) {
    Vec3 back = ToEulerDeg(EulerDeg(a));
    Quat q1 = EulerDeg(a), q2 = EulerDeg(back);
    // q and -q are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.f, 1e-5f);
    // Comparing the angles themselves also fixes their range: 270 and 345 must come back as such,
    // not as -90 and -15.
    EXPECT_NEAR(back.x, a.x, 1e-2f);
    EXPECT_NEAR(back.y, a.y, 1e-2f);
    EXPECT_NEAR(back.z, a.z, 1e-2f);
  }
}

TEST(Math, TransformHierarchyAndReparentKeepsWorldPose) {
  World w;
  GameObject* parent = w.Create("p");
  GameObject* child = w.Create("c", parent);
  parent->transform.localPosition = {10, 0, 0};
  parent->transform.SetLocalEulerAngles({0, 90, 0});
  child->transform.localPosition = {0, 0, 1};  // one metre ahead of the parent
  EXPECT_NEAR(glm::distance(child->transform.position(), Vec3(11, 0, 0)), 0.f, 1e-5f);
  // With true the local pose is rewritten so that the world pose stays; without a parent, local
  // and world position are both (11, 0, 0).
  child->SetParent(nullptr, true);
  EXPECT_NEAR(glm::distance(child->transform.position(), Vec3(11, 0, 0)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::distance(child->transform.forward(), kRight), 0.f, 1e-5f);
  parent->transform.localScale = Vec3(2.f);
  // The parent now has scale 2, so the child needs a local scale of 1 / 2 = 0.5 to keep its world
  // size.
  child->SetParent(parent, true);
  EXPECT_NEAR(glm::distance(child->transform.position(), Vec3(11, 0, 0)), 0.f, 1e-4f);
  EXPECT_NEAR(child->transform.localScale.x, 0.5f, 1e-5f);
  parent->SetParent(child);  // a cycle is refused
  EXPECT_EQ(parent->parent(), nullptr);
}

TEST(Math, LookAtTurnsForwardToTheTarget) {
  World w;
  GameObject* g = w.Create("g");
  g->transform.localPosition = {0, 5, -10};
  g->transform.LookAt({0, 0, 0});
  Vec3 expect = glm::normalize(Vec3(0, -5, 10));
  EXPECT_NEAR(glm::distance(g->transform.forward(), expect), 0.f, 1e-5f);
  // Forward alone would also fit a pose rolled upside down.
  EXPECT_GT(g->transform.up().y, 0.f);
}

namespace {
void ExpectNear(const Vec3& got, const Vec3& want) {
  EXPECT_NEAR(glm::distance(got, want), 0.f, 1e-4f) << got.x << "," << got.y << "," << got.z;
}
}  // namespace

// The difference b - a is wrapped into -180 up to but not including 180: 350 to 10 gives -340 +
// 360 = 20, and both 180 and 540 give -180.
TEST(Math, AngleHelpers) {
  struct DeltaCase {
    float a, b, want;
  } deltas[] = {
      {0, 10, 10},     {10, 0, -10},   {350, 10, 20},  {10, 350, -20},
      {0, 180, -180},  {0, -180, -180}, {-170, 170, -20}, {720, 2, 2},
      {0, 3.5f, 3.5f}, {0, 540, -180},
  };
  for (const auto& c : deltas) EXPECT_NEAR(DeltaAngle(c.a, c.b), c.want, 1e-4f) << c.a << " -> " << c.b;

  // SignedAngle agrees with the sense of AngleAxis / RotateAbout for any axis and angle, and
  // ignores the part of the vectors along the axis.
  const Vec3 axes[] = {kUp, kForward, glm::normalize(Vec3(1, 2, -0.5f))};
  for (const Vec3& axis : axes) {
    // The cross product makes v perpendicular to the axis, so the whole turn shows up in the
    // angle.
    const Vec3 v = glm::normalize(glm::cross(axis, Vec3(0.3f, 0.1f, 0.9f)));
    for (float deg : {-170.f, -90.f, -3.f, 0.f, 3.f, 45.f, 179.f}) {
      const Vec3 turned = RotateAbout(v, axis, deg);
      EXPECT_NEAR(SignedAngle(v, turned + axis * 4.f, axis), deg, 1e-2f) << deg;
      EXPECT_NEAR(glm::length(turned), 1.f, 1e-5f);
    }
  }
  EXPECT_EQ(SignedAngle(kUp, kRight, kUp), 0.f) << "a vector along the axis has no angle";
  EXPECT_EQ(SignedAngle(kRight, kForward, Vec3(0.f)), 0.f);

  // FromToRotation maps the direction, including the opposite and degenerate cases.
  const std::pair<Vec3, Vec3> pairs[] = {
      {kUp, kRight}, {kUp, Vec3(0, 5, 0)}, {kUp, -kUp}, {kRight, -kRight}, {Vec3(1, 2, 3), Vec3(-3, 0.5f, 2)}};
  // For opposite directions many axes would do, so the test checks where the direction lands and
  // not the quaternion. Both sides are normalized because (0, 5, 0) is not of unit length.
  for (const auto& [from, to] : pairs)
    ExpectNear(FromToRotation(from, to) * glm::normalize(from), glm::normalize(to));
  // A zero vector has no direction to turn from, and the result must leave other vectors alone.
  ExpectNear(FromToRotation(Vec3(0.f), kUp) * kRight, kRight);
}

TEST(RandomRange, IntsExcludeTheUpperEndAndFloatsReachBothEnds) {
  Random::Seed(1234);
  std::map<int, int> seen;
  for (int i = 0; i < 6000; ++i) seen[Random::Range(0, 6)]++;
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.begin()->first, 0);
  EXPECT_EQ(seen.rbegin()->first, 5);
  // 6000 draws over six values give about 1000 each; the spread is near 29, so 150 is a wide
  // margin.
  for (auto& [v, n] : seen) EXPECT_NEAR(n, 1000, 150) << v;
  struct Case {
    // Equal or reversed bounds give the lower argument, and {-4, -3} holds the single value -4.
    int lo, hi, expect;
  } empty[] = {{3, 3, 3}, {5, 2, 5}, {-4, -3, -4}};
  for (auto& c : empty)
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(c.lo, c.hi), c.expect);
  // Each starts at the opposite end, so the draws must pull them apart.
  float mn = 1, mx = 0;
  for (int i = 0; i < 200000; ++i) {
    float f = Random::Range(0.f, 1.f);
    ASSERT_GE(f, 0.f);
    ASSERT_LE(f, 1.f);
    mn = std::min(mn, f);
    mx = std::max(mx, f);
  }
  // Of 200000 even draws, about 20 fall within 1e-4 of each end.
  EXPECT_LT(mn, 1e-4f);
  EXPECT_GT(mx, 1 - 1e-4f);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(Random::Range64(INT64_MIN, INT64_MIN + 1), INT64_MIN);
}

TEST(RandomRange, SameSeedSameSequence) {
  Random::Seed(99);
  std::vector<int> a, b;
  for (int i = 0; i < 50; ++i) a.push_back(Random::Range(0, 1000000));
  Random::Seed(99);
  for (int i = 0; i < 50; ++i) b.push_back(Random::Range(0, 1000000));
  EXPECT_EQ(a, b);
}
