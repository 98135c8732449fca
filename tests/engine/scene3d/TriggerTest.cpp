// Trigger volumes: the overlap test between collider shapes, and the enter / exit events that
// the physics steps tell to both objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Marker.h"
#include "engine/core/World.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/CapsuleCollider.h"
#include "engine/scene3d/Physics.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/scene3d/SphereCollider.h"
#include "tests/engine/scene3d/PlaceObject.h"

using namespace eng;

namespace {

using eng::testing::Place;

// Each row gets a world of its own and is a plain geometry question put to Overlap: no physics
// step, trigger flag or event takes part.
TEST(TriggerOverlap, ShapePairs) {
  const float r2 = std::sqrt(2.f);
  // Each case: two shapes; they must overlap as stated, in both orders.
  struct Case {
    const char* name;
    std::function<Collider*(World&)> a, b;
    bool overlap;
  };
  auto box = [](Vec3 at, Vec3 euler = Vec3(0), Vec3 size = Vec3(1)) {
    // Captures by value: at, euler and size are gone once box returns, while the factory runs
    // later, in the loop below.
    return [=](World& w) -> Collider* {
      return Place(w, "box", at, euler)->AddComponent<BoxCollider>(Vec3(0), size);
    };
  };
  auto ball = [](Vec3 at, float r) {
    return
        [=](World& w) -> Collider* { return Place(w, "ball", at)->AddComponent<SphereCollider>(Vec3(0), r); };
  };
  auto capsule = [](Vec3 at, Vec3 euler, float r, float h) {
    return [=](World& w) -> Collider* {
      return Place(w, "capsule", at, euler)->AddComponent<CapsuleCollider>(Vec3(0), r, h);
    };
  };
  // The closer rows worked out: the box turned at (1.2, 1.2) reaches 0.707 to each side, so its
  // bounds start at 0.493, inside the other's 0.5, yet along the diagonal 1.697 - 0.707 - 0.5
  // leaves a gap of 0.49. The ball at (1, 1) is 0.707 from the box corner, more than its radius of
  // 0.6. The crossed ridges each reach r2 / 2, so 0.05 either side of r2 decides.
  const Case cases[] = {
      {"boxes apart", box({0, 0, 0}), box({1.2f, 0, 0}), false},
      {"boxes sharing a face", box({0, 0, 0}), box({1.0f, 0, 0}), true},
      {"boxes overlapping", box({0, 0, 0}), box({0.6f, 0.6f, 0}), true},
      // Their world bounds overlap, but the turned box's corner stops short of the other.
      {"turned box near a corner", box({0, 0, 0}), box({1.2f, 1.2f, 0}, {0, 0, 45}), false},
      {"turned box corner inside", box({0, 0, 0}), box({0.5f + r2 / 2 - 0.05f, 0, 0}, {0, 0, 45}), true},
      // Only an edge-against-edge axis separates these two.
      // Two ridges crossing at right angles: only the axis across both edges separates them.
      {"crossed ridges apart", box({0, 0, 0}, {0, 0, 45}), box({0, r2 + 0.05f, 0}, {45, 0, 0}), false},
      {"crossed ridges touching", box({0, 0, 0}, {0, 0, 45}), box({0, r2 - 0.05f, 0}, {45, 0, 0}), true},
      {"box inside a big box", box({0, 0, 0}, {}, Vec3(10)), box({1, 2, 3}, {30, 20, 10}), true},
      {"ball beside a box", box({0, 0, 0}), ball({1.3f, 0, 0}, 0.85f), true},
      {"ball off a box corner", box({0, 0, 0}), ball({1, 1, 0}, 0.6f), false},
      {"ball touching a turned box", box({0, 0, 0}, {0, 45, 0}), ball({r2 / 2 + 0.3f, 0, 0}, 0.35f), true},
      {"ball inside a box", box({0, 0, 0}, {}, Vec3(4)), ball({0.5f, 0, 0}, 0.2f), true},
      {"capsule crossing a box", box({0, 0, 0}), capsule({0, 0, 0}, {0, 0, 90}, 0.1f, 6), true},
      {"capsule end near a box", box({0, 0, 0}), capsule({1.95f, 0, 0}, {0, 0, 90}, 0.5f, 3), true},
      {"capsule past a box", box({0, 0, 0}), capsule({0, 0.9f, 0}, {0, 0, 90}, 0.3f, 6), false},
      {"capsule skimming a box edge", box({0, 0, 0}, {0, 45, 0}),
       capsule({0, 0, r2 / 2 + 0.25f}, {0, 0, 90}, 0.3f, 4), true},
      {"balls apart", ball({0, 0, 0}, 0.5f), ball({1.1f, 0, 0}, 0.5f), false},
      {"balls touching", ball({0, 0, 0}, 0.5f), ball({0.99f, 0, 0}, 0.5f), true},
      {"ball by a capsule's side", capsule({0, 0, 0}, {}, 0.5f, 4), ball({0.9f, 1.2f, 0}, 0.5f), true},
      {"ball over a capsule's cap", capsule({0, 0, 0}, {}, 0.5f, 4), ball({0, 3.1f, 0}, 0.5f), false},
      {"crossed capsules", capsule({0, 0, 0}, {}, 0.2f, 4), capsule({0, 0, 0.35f}, {0, 0, 90}, 0.2f, 4),
       true},
      {"crossed capsules apart", capsule({0, 0, 0}, {}, 0.2f, 4), capsule({0, 0, 0.45f}, {0, 0, 90}, 0.2f, 4),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Collider* a = c.a(w);
    Collider* b = c.b(w);
    EXPECT_EQ(Overlap(a->Shape(), b->Shape()), c.overlap);
    // The swapped call matters for mixed pairs, such as box and ball, which the table lists one
    // way round only.
    EXPECT_EQ(Overlap(b->Shape(), a->Shape()), c.overlap);
  }
}

TEST(TriggerOverlap, ScaleAndParentsShapeTheVolume) {
  World w;
  GameObject* parent = Place(w, "parent", {5, 0, 0}, {0, 90, 0}, {1, 1, 3});
  GameObject* child = Place(w, "child", {0, 0, 0});
  // The child keeps its local zero under the new parent, so it lands at world x = 5, turned and
  // stretched with it.
  child->SetParent(parent);
  auto* stretched = child->AddComponent<BoxCollider>();  // 1 x 1 x 3 along the parent's z = world -x
  // The box spans x 3.5 to 6.5 and z -0.5 to 0.5. The near ball at 3.7 is reached thanks to the
  // stretch, as an unscaled box would stop at 4.5; the far ball, which starts at z = 0.85, would
  // be hit if the stretch ignored the parent's turn.
  auto* near = Place(w, "near", {3.7f, 0, 0})->AddComponent<SphereCollider>(Vec3(0), 0.25f);
  auto* far = Place(w, "far", {5, 0, 1.1f})->AddComponent<SphereCollider>(Vec3(0), 0.25f);
  EXPECT_TRUE(Overlap(stretched->Shape(), near->Shape()));
  EXPECT_FALSE(Overlap(stretched->Shape(), far->Shape()));
}

// Counts what one object is told.
struct Listener : Component {
  int enters = 0, exits = 0;
  // Set by enter and exit alike, so it names the other collider of the latest event of either
  // kind.
  Collider* lastOther = nullptr;
  std::function<void(Collider*)> onEnter;
  void OnTriggerEnter(Collider* other) override {
    // Counted before the hook runs, so an exit that the hook sets off finds this enter already
    // recorded.
    ++enters;
    lastOther = other;
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider* other) override {
    ++exits;
    lastOther = other;
  }
};

struct Zone : Marker {};

// A 2-unit trigger box at the origin and a ball of radius 0.25 that starts outside at x = 5, each
// with a listener. The box faces are at 1, so along x the two touch while the ball's centre is
// within 1.25. Members are initialised in the order declared and use earlier ones, so the order
// must stay: w first, and an object before its components.
struct TriggerWorld {
  World w;
  Physics& physics = Physics::Get(w);
  GameObject* zone = Place(w, "zone", {0, 0, 0});
  BoxCollider* zoneBox = zone->AddComponent<BoxCollider>(Vec3(0), Vec3(2));
  Listener* zoneHears = zone->AddComponent<Listener>();
  GameObject* body = Place(w, "body", {5, 0, 0});
  SphereCollider* ball = body->AddComponent<SphereCollider>(Vec3(0), 0.25f);
  Rigidbody* rb = body->AddComponent<Rigidbody>();
  Listener* bodyHears = body->AddComponent<Listener>();
  TriggerWorld() {
    zone->AddComponent<Zone>();
    zoneBox->isTrigger = true;
  }
  // Drives physics directly, so a case decides exactly how many steps happen. No world frame
  // passes here; a test that needs one calls w.Step itself.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) physics.FixedStep(w, 0.02f);
  }
  void Expect(int enters, int exits) const {
    EXPECT_EQ(zoneHears->enters, enters) << "the trigger's side";
    EXPECT_EQ(zoneHears->exits, exits) << "the trigger's side";
    EXPECT_EQ(bodyHears->enters, enters) << "the body's side";
    EXPECT_EQ(bodyHears->exits, exits) << "the body's side";
  }
};

// Each row moves or switches things in a new TriggerWorld, then compares the event counts on both
// sides and, separately, whether physics still holds the pair as a contact.
TEST(TriggerEvents, EnterStayExitTable) {
  struct Case {
    const char* name;
    std::function<void(TriggerWorld&)> run;
    int enters, exits;
    bool insideAtEnd;
  };
  const Case cases[] = {
      {"outside: nothing", [](TriggerWorld& t) { t.Steps(5); }, 0, 0, false},
      {"enter once, then stay",
       [](TriggerWorld& t) {
         t.rb->MovePosition({0.5f, 0, 0});
         t.Steps(10);
       },
       1, 0, true},
      {"exit once",
       [](TriggerWorld& t) {
         t.rb->MovePosition({0.5f, 0, 0});
         t.Steps(3);
         t.rb->MovePosition({4, 0, 0});
         t.Steps(5);
       },
       1, 1, false},
      {"a kinematic body moving through",
       [](TriggerWorld& t) {
         // The ball touches from x = 1.25 down to -1.25, so the enter falls near step 38 and the
         // exit near step 63; 100 steps carry it on to x = -5.
         t.rb->velocity = {-5, 0, 0};  // 0.1 per step: across the 2.5-wide zone in 25 steps
         t.Steps(100);
       },
       1, 1, false},
      {"in and out twice",
       [](TriggerWorld& t) {
         for (int i = 0; i < 2; ++i) {
           t.rb->MovePosition({0, 0, 0});
           t.Steps(2);
           t.rb->MovePosition({0, 3, 0});
           t.Steps(2);
         }
       },
       2, 2, false},
      {"a collider disabled inside exits at once, once",
       [](TriggerWorld& t) {
         t.rb->MovePosition({0, 0, 0});
         t.Steps(2);
         t.ball->SetEnabled(false);
         EXPECT_EQ(t.zoneHears->exits, 1) << "before any further step";
         t.Steps(5);
       },
       1, 1, false},
      {"enabled again inside: a new enter",
       [](TriggerWorld& t) {
         t.rb->MovePosition({0, 0, 0});
         t.Steps(2);
         t.ball->SetEnabled(false);
         t.Steps(2);
         t.ball->SetEnabled(true);
         t.Steps(2);
       },
       2, 1, true},
      {"the trigger disabled with a body inside",
       [](TriggerWorld& t) {
         t.rb->MovePosition({0, 0, 0});
         t.Steps(2);
         t.zoneBox->SetEnabled(false);
         t.Steps(3);
       },
       1, 1, false},
      {"the body's object deactivated inside",
       [](TriggerWorld& t) {
         t.rb->MovePosition({0, 0, 0});
         t.Steps(2);
         t.body->SetActive(false);
         t.Steps(3);
       },
       1, 1, false},
      {"trigger flag cleared: exit at the next step",
       [](TriggerWorld& t) {
         t.rb->MovePosition({0, 0, 0});
         t.Steps(2);
         t.zoneBox->isTrigger = false;
         t.Steps(1);
       },
       1, 1, false},
      {"a handler disabling the body on enter: one exit",
       [](TriggerWorld& t) {
         // The ball is switched off while its own enter is still being told. Both sides must still
         // count one enter and one exit, and the remaining steps must add nothing.
         t.bodyHears->onEnter = [&t](Collider*) { t.ball->SetEnabled(false); };
         t.rb->MovePosition({0, 0, 0});
         t.Steps(4);
       },
       1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerWorld t;
    c.run(t);
    t.Expect(c.enters, c.exits);
    EXPECT_EQ(t.physics.InContact(t.zoneBox, t.ball), c.insideAtEnd);
  }
}

TEST(TriggerEvents, EachSideHearsTheOtherAndFindsItsMarker) {
  TriggerWorld t;
  t.rb->MovePosition({0, 0, 0});
  t.Steps(1);
  EXPECT_EQ(t.bodyHears->lastOther, t.zoneBox);
  EXPECT_EQ(t.zoneHears->lastOther, t.ball);
  // The body was handed the zone's collider, so the marker on the zone is found; the zone was
  // handed the ball, whose object has none.
  EXPECT_NE(Marker::On<Zone>(t.bodyHears->lastOther), nullptr);
  EXPECT_EQ(Marker::On<Zone>(t.zoneHears->lastOther), nullptr);
}

TEST(TriggerEvents, DestroyedInsideTellsTheOtherSideOnce) {
  TriggerWorld t;
  t.rb->MovePosition({0, 0, 0});
  t.Steps(1);
  t.w.Destroy(t.body);
  t.w.Step(1.0 / 60);  // freed at the end of the frame
  t.Steps(3);
  // Only the zone's side is checked: the body's listener was freed with its object, so bodyHears
  // and Expect must not be used here.
  EXPECT_EQ(t.zoneHears->enters, 1);
  EXPECT_EQ(t.zoneHears->exits, 1);
  // No pair may stay behind that still refers to the freed ball.
  EXPECT_EQ(t.physics.triggerContactCount(), 0u);
}

TEST(TriggerEvents, TriggersAreNotHitByRaysAndSkipTheirOwnObject) {
  TriggerWorld t;
  RaycastHit hit;
  EXPECT_FALSE(t.physics.Raycast(Vec3(0, 0, -5), kForward, 20, hit)) << "a ray passes through a trigger";
  // A second, solid collider on the trigger's own object is not its contact.
  t.zone->AddComponent<SphereCollider>(Vec3(0), 0.5f);
  t.Steps(2);
  EXPECT_EQ(t.zoneHears->enters, 0);
  // The same ray now hits the solid sphere, which shows that the earlier miss was due to the
  // trigger flag and not to the aim.
  EXPECT_TRUE(t.physics.Raycast(Vec3(0, 0, -5), kForward, 20, hit));
}

}  // namespace
