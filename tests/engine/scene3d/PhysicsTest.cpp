/*
 * These tests pin down how rays, pointer presses and rigidbodies behave in the 3D scene. Each one
 * builds its own World, places objects with colliders or bodies, and reads results back through
 * the Physics object of that World or from the transforms. The raycast tests cover hit geometry
 * first, then which colliders take part. The pointer test adds a camera that turns a pixel into a
 * pick, and the rigidbody tests advance time with Step, since bodies move on fixed steps of 0.02
 * seconds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CapsuleCollider.h"
#include "engine/scene3d/Physics.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/scene3d/SphereCollider.h"
#include "tests/engine/scene3d/PlaceObject.h"

using namespace eng;

namespace {
// Compares by distance, so eps bounds the combined error of the three components rather than each
// one separately.
void ExpectNear(const Vec3& got, const Vec3& want, float eps = 1e-3f) {
  EXPECT_NEAR(glm::distance(got, want), 0.f, eps) << got.x << "," << got.y << "," << got.z;
}

using eng::testing::Place;

// The smallest component that asks for presses: returning true from WantsPointer is enough to make
// its object a pointer target.
struct Receiver : Component {
  bool WantsPointer() const override { return true; }
};
}  // namespace

// Table of single-collider scenes. Each row builds its scene, casts one ray and gives the expected
// hit distance and world normal; rows that expect a miss leave both at zero because they are not
// compared.
TEST(PhysicsRaycast, ShapesReportEntryPointNormalAndDistance) {
  const float r2 = std::sqrt(0.5f);
  struct Case {
    const char* name;
    std::function<void(World&)> build;
    Vec3 origin, dir;
    bool hit;
    float distance;
    Vec3 normal;
  } cases[] = {
      {"box",
       [](World& w) {
         Place(w, "b", {0, 0, 5})->AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       4.5f,
       {0, 0, -1}},
      {"box centre and size are local",
       [](World& w) {
         // The centre offset moves the box to z 6 and the depth of 4 reaches 2 back from there, so
         // the near face is at z 4.
         Place(w, "b", {0, 0, 5})->AddComponent<BoxCollider>(Vec3(0, 0, 1), Vec3(1, 1, 4));
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       4.f,
       {0, 0, -1}},
      {"box turned 45 degrees",
       [](World& w) {
         // The turned box shows an edge at z 5 - r2 for x 0. The face to its right recedes one
         // unit in z per unit of x, so at x 0.2 the ray enters at 5 + 0.2 - r2, about 4.493.
         Place(w, "b", {0, 0, 5}, {0, 45, 0})->AddComponent<BoxCollider>();
       },
       {0.2f, 0, 0},
       {0, 0, 1},
       true,
       5.f + 0.2f - r2,
       {r2, 0, -r2}},
      {"box stretched along x",
       [](World& w) {
         Place(w, "b", {0, 0, 5}, {}, {4, 1, 1})->AddComponent<BoxCollider>();
       },
       {-10, 0, 5},
       {1, 0, 0},
       true,
       8.f,
       {-1, 0, 0}},
      // a non-uniform scale above a rotation shears the box: normals need the inverse transpose
      {"box turned inside a stretched parent",
       [](World& w) {
         // The parent doubles x after the child's turn, so world x 0.2 is 0.1 before the stretch
         // and the entry is at 5 + 0.1 - r2. The face now follows z = x / 2 + constant, which
         // gives a normal along (0.5, 0, -1).
         GameObject* b = w.Create("b", Place(w, "p", {0, 0, 5}, {}, {2, 1, 1}));
         b->transform.SetLocalEulerAngles({0, 45, 0});
         b->AddComponent<BoxCollider>();
       },
       {0.2f, 0, 0},
       {0, 0, 1},
       true,
       5.f + 0.1f - r2,
       glm::normalize(Vec3(0.5f, 0, -1))},
      {"box squeezed along x",
       [](World& w) {
         Place(w, "b", {0, 0, 5}, {}, {0.2f, 1, 1})->AddComponent<BoxCollider>();
       },
       {0.3f, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"box out of reach",
       [](World& w) {
         // The near face is at 49.5, beyond the 20 units that every row casts.
         Place(w, "b", {0, 0, 50})->AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"box behind the ray",
       [](World& w) {
         Place(w, "b", {0, 0, -5})->AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"ray starting inside a box",
       [](World& w) {
         // A ray that begins inside a collider reports no hit, not even for the face it leaves
         // through.
         Place(w, "b", {0, 0, 0})->AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"sphere grows with scale",
       [](World& w) {
         Place(w, "s", {0, 0, 5}, {}, Vec3(2.f))->AddComponent<SphereCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       4.f,
       {0, 0, -1}},
      {"sphere passed by",
       [](World& w) {
         Place(w, "s", {0, 0, 5})->AddComponent<SphereCollider>();
       },
       {0.6f, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"capsule side",
       [](World& w) {
         Place(w, "c", {0, 0, 5})->AddComponent<CapsuleCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       4.5f,
       {0, 0, -1}},
      {"capsule cap",
       [](World& w) {
         // The upper cap is centred at y 0.5 with radius 0.5. At y 0.8 the ray is 0.3 off that
         // centre, so it enters sqrt(0.25 - 0.09) = 0.4 before z 5, at 4.6, with normal (0, 0.3,
         // -0.4) / 0.5.
         Place(w, "c", {0, 0, 5})->AddComponent<CapsuleCollider>();
       },
       {0, 0.8f, 0},
       {0, 0, 1},
       true,
       4.6f,
       {0, 0.6f, -0.8f}},
      {"capsule over the top",
       [](World& w) {
         Place(w, "c", {0, 0, 5})->AddComponent<CapsuleCollider>();
       },
       {0, 1.1f, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"capsule end on along its axis",
       [](World& w) {
         // The height of 2 includes the caps: the tip is at x -1, which is 9 from the start at
         // -10.
         Place(w, "c", {0, 0, 5})
             ->AddComponent<CapsuleCollider>(Vec3(0.f), 0.5f, 2.f, CapsuleCollider::Axis::X);
       },
       {-10, 0, 5},
       {1, 0, 0},
       true,
       9.f,
       {-1, 0, 0}},
      {"capsule lying down by rotation",
       [](World& w) {
         Place(w, "c", {0, 0, 5}, {0, 0, 90})->AddComponent<CapsuleCollider>();
       },
       {0.8f, 0, 0},
       {0, 0, 1},
       true,
       4.6f,
       {0.6f, 0, -0.8f}},
      {"zero direction",
       [](World& w) {
         Place(w, "b", {0, 0, 5})->AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       {0, 0, 0},
       false,
       0,
       {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh World per row keeps the colliders of earlier rows out of the cast.
    World w;
    c.build(w);
    RaycastHit hit;
    bool got = Physics::Get(w).Raycast(c.origin, c.dir, 20.f, hit);
    ASSERT_EQ(got, c.hit);
    // Misses stop here, which also keeps the zero direction away from the normalize below.
    if (!got) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    ExpectNear(hit.normal, c.normal);
    ExpectNear(hit.point, c.origin + glm::normalize(c.dir) * c.distance);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.gameObject, hit.collider->gameObject());
  }
}

// Walks one scene through layer, enabled, active and destroyed changes. Apart from the final
// count, each change must show in the very next cast with no Step between.
TEST(PhysicsRaycast, NearestEnabledColliderInTheMaskWins) {
  World w;
  auto* nearBox = Place(w, "near", {0, 0, 3})->AddComponent<BoxCollider>();
  Place(w, "far", {0, 0, 6})->AddComponent<SphereCollider>();
  GameObject* hidden = Place(w, "hidden", {0, 0, 1});
  hidden->AddComponent<BoxCollider>();
  hidden->SetActive(false);
  Physics& physics = Physics::Get(w);
  const Ray ray({0, 0, 0}, {0, 0, 1});

  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(ray, 100.f, hit));
  EXPECT_EQ(hit.gameObject->name, "near");

  auto all = physics.RaycastAll(ray, 100.f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject->name, "near");
  EXPECT_EQ(all[1].gameObject->name, "far");

  nearBox->gameObject()->layer = 5;
  // The mask has one bit per layer: clearing bit 5 skips the near box, and the next cast with bit
  // 5 alone sees nothing else.
  ASSERT_TRUE(physics.Raycast(ray, 100.f, hit, ~(1u << 5)));
  EXPECT_EQ(hit.gameObject->name, "far");
  ASSERT_TRUE(physics.Raycast(ray, 100.f, hit, 1u << 5));
  EXPECT_EQ(hit.gameObject->name, "near");

  nearBox->SetEnabled(false);
  ASSERT_TRUE(physics.Raycast(ray, 100.f, hit));
  EXPECT_EQ(hit.gameObject->name, "far");
  hidden->SetActive(true);
  ASSERT_TRUE(physics.Raycast(ray, 100.f, hit));
  EXPECT_EQ(hit.gameObject->name, "hidden");

  w.Destroy(hidden);
  ASSERT_TRUE(physics.Raycast(ray, 100.f, hit));  // destroyed this frame: already ignored
  EXPECT_EQ(hit.gameObject->name, "far");
  w.Step(0);
  // Only the far sphere is counted: the near box is still disabled and the hidden one has been
  // destroyed.
  EXPECT_EQ(physics.colliderCount(), 1u);
}

// The collider sits on the knob, two levels below the receiver, so the press has to climb past the
// lever to reach the machine.
TEST(PhysicsPointer, PressGoesToTheNearestReceiverUpTheHierarchy) {
  World w;
  Place(w, "Camera", {0, 0, -10})->AddComponent<Camera>();
  GameObject* machine = Place(w, "Machine", {0, 0, 0});
  auto* receiver = machine->AddComponent<Receiver>();
  GameObject* lever = w.Create("Lever", machine);
  GameObject* knob = w.Create("Knob", lever);
  knob->AddComponent<BoxCollider>();
  GameObject* plain = Place(w, "Plain", {3, 0, 0});
  plain->AddComponent<SphereCollider>();
  Physics& physics = Physics::Get(w);
  const int W = 1080, H = 1920;
  Camera* cam = Camera::main();
  // Projecting the sphere's centre gives a pixel sure to lie over it, whatever the camera's field
  // of view.
  const Vec3 onPlain = cam->WorldToScreenPoint({3, 0, 0}, W, H);

  RaycastHit hit;
  EXPECT_EQ(physics.PointerTarget({W / 2.f, H / 2.f}, W, H, &hit), machine);
  // The hit still names the object whose collider was struck, even though the press goes to its
  // ancestor.
  EXPECT_EQ(hit.gameObject, knob);
  EXPECT_EQ(physics.PointerTarget({onPlain.x, onPlain.y}, W, H), plain);  // no receiver: the hit object
  EXPECT_EQ(physics.PointerTarget({10, 10}, W, H), nullptr);

  receiver->SetEnabled(false);  // a disabled receiver takes nothing
  EXPECT_EQ(physics.PointerTarget({W / 2.f, H / 2.f}, W, H), knob);
  knob->AddComponent<Receiver>();
  EXPECT_EQ(physics.PointerTarget({W / 2.f, H / 2.f}, W, H), knob);

  // With its only camera disabled there is no main camera to cast from, so nothing is under the
  // pointer.
  cam->SetEnabled(false);
  EXPECT_EQ(physics.PointerTarget({W / 2.f, H / 2.f}, W, H), nullptr);
}

TEST(PhysicsRigidbody, KinematicMovesLandAtTheNextFixedStep) {
  World w;
  GameObject* g = Place(w, "Platform", {0, 0, 0});
  auto* body = g->AddComponent<Rigidbody>();
  body->MovePosition({1, 2, 3});
  body->MoveRotation(EulerDeg({0, 90, 0}));
  ExpectNear(g->transform.position(), {0, 0, 0});  // not before the step
  w.Step(0.01);                                    // half a fixed step: still waiting
  ExpectNear(g->transform.position(), {0, 0, 0});
  w.Step(0.01);
  ExpectNear(g->transform.position(), {1, 2, 3});
  ExpectNear(g->transform.forward(), kRight);
  EXPECT_FALSE(body->hasPendingMove());

  body->velocity = {2, 0, 0};
  body->angularVelocity = {0, -90, 0};  // a quarter turn back per second
  // Fifty steps of 0.02 make one second: x goes from 1 to 3, and the -90 degree turn cancels the
  // earlier 90.
  for (int i = 0; i < 50; ++i) w.Step(0.02);
  ExpectNear(g->transform.position(), {3, 2, 3});
  ExpectNear(g->transform.forward(), kForward);

  // The velocity is still set, so an unchanged position shows that no fixed step ran.
  w.time.timeScale = 0;  // no fixed steps at time scale 0
  for (int i = 0; i < 10; ++i) w.Step(0.02);
  ExpectNear(g->transform.position(), {3, 2, 3});
}

TEST(PhysicsRigidbody, OnlyNonKinematicBodiesFall) {
  World w;
  auto* falling = Place(w, "Coin", {0, 10, 0})->AddComponent<Rigidbody>();
  falling->isKinematic = false;
  // isKinematic is left at its default here, and the body is expected to stay put.
  auto* held = Place(w, "Held", {0, 10, 0})->AddComponent<Rigidbody>();
  for (int i = 0; i < 50; ++i) w.Step(0.02);
  // One second of free fall covers about 4.905. Stepping at 0.02 instead of integrating exactly
  // shifts that by about 0.1, hence the wide tolerance.
  EXPECT_NEAR(falling->transform().position().y, 10.f - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(held->transform().position().y, 10.f, 1e-6f);
}
