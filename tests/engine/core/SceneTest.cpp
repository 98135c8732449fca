/*
 * Checks how a world swaps scenes and how transforms keep their per-pass matrices current. The
 * fixture registers two scenes whose recorders write into a shared journal, and the tests read the
 * order and number of callbacks from it. A load asked for between frames takes effect at once,
 * while one asked for inside a callback waits until the frame ends. The last test needs no scenes:
 * it alters a small hierarchy step by step and compares cached matrices with fresh ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreTestUtil.h"

using namespace eng;
using eng::test::Journal;
using eng::test::Recorder;

namespace {
constexpr double kFrame = 1.0 / 60.0;

struct SceneFixture : ::testing::Test {
  Journal j;  // outlives the world: OnDestroy writes into it
  World w;
  void SetUp() override {
    Log::SetQuiet(true);
    w.RegisterScene(0, "Boot", [this](World& wr) {
      GameObject* keep = wr.Create("keeper");
      keep->AddComponent<Recorder>(&j, "keeper");
      wr.DontDestroyOnLoad(keep);
      wr.Create("bootOnly");
    });
    w.RegisterScene(1, "Play", [this](World& wr) {
      GameObject* g = wr.Create("player");
      g->AddComponent<Recorder>(&j, "player");
      // Written after the recorder was added, yet it must come before player.Awake in the journal:
      // objects wake once the builder has returned.
      j.Add("built Play");
    });
  }
};
}  // namespace

TEST_F(SceneFixture, LoadReplacesSceneObjectsAndKeepsPersistentOnes) {
  w.AddSceneLoadedListener(this, [this](int i) {
    // The suffix shows whether the new scene could already be searched when the listener ran.
    j.Add("loaded " + std::to_string(i) + (w.Find("player") ? " with player" : ""));
  });
  ASSERT_TRUE(w.LoadScene(0));
  EXPECT_NE(w.Find("bootOnly"), nullptr);
  ASSERT_TRUE(w.LoadScene(1));
  EXPECT_EQ(w.Find("bootOnly"), nullptr);
  EXPECT_NE(w.Find("keeper"), nullptr);
  EXPECT_EQ(w.activeScene(), 1);
  EXPECT_EQ(w.SceneName(1), "Play");
  EXPECT_EQ(w.SceneIndex("Play"), 1);
  EXPECT_EQ(j.Count("keeper.OnDestroy"), 0);
  // Listeners run after the scene is built and awake.
  auto& l = j.lines;
  auto built = std::find(l.begin(), l.end(), "built Play");
  auto awake = std::find(l.begin(), l.end(), "player.Awake");
  auto loaded = std::find(l.begin(), l.end(), "loaded 1 with player");
  // If built or awake were missing, it would equal end() and fail a comparison below. A missing
  // loaded line would let them pass, so it is checked here.
  ASSERT_NE(loaded, l.end());
  EXPECT_LT(built, awake);
  EXPECT_LT(awake, loaded);
}

TEST_F(SceneFixture, LoadFromInsideACallbackWaitsForTheEndOfTheFrame) {
  w.LoadScene(1);
  auto* player = w.Find("player")->GetComponent<Recorder>();
  bool sawPlayerAfterRequest = false;
  // The reload destroys this recorder together with its hook. The new player has no hook, so the
  // load is not asked for again.
  player->onUpdate = [&] {
    w.LoadScene(1);
    sawPlayerAfterRequest = w.Find("player") != nullptr;  // still the old scene here
  };
  w.Step(kFrame);
  EXPECT_TRUE(sawPlayerAfterRequest);
  EXPECT_EQ(j.Count("player.OnDestroy"), 1);
  // One build from the first load and one from the reload.
  EXPECT_EQ(j.Count("built Play"), 2);
}

TEST_F(SceneFixture, UnknownSceneIsRefusedAndTheCurrentOneStays) {
  w.LoadScene(1);
  EXPECT_FALSE(w.LoadScene(42));
  w.Step(kFrame);
  EXPECT_EQ(w.activeScene(), 1);
  EXPECT_NE(w.Find("player"), nullptr);
  // The message can be read back here although the fixture has made the log quiet.
  EXPECT_NE(Log::Recent().find("scene 42 is not registered"), std::string::npos);
}

TEST_F(SceneFixture, DelayedCallsDieWithTheirSceneButPersistentOnesLive) {
  // Scene 0 is loaded first because its builder makes the keeper, which then lives on into scene
  // 1.
  w.LoadScene(0);
  w.LoadScene(1);
  int sceneCalls = 0, keeperCalls = 0;
  w.Find("player")->GetComponent<Recorder>()->Invoke("x", 0.1f, [&] { ++sceneCalls; });
  w.Find("keeper")->GetComponent<Recorder>()->Invoke("x", 0.1f, [&] { ++keeperCalls; });
  w.LoadScene(1);
  // Twelve frames are 0.2 s, well past the 0.1 s delay, so a call that survived would have run.
  for (int i = 0; i < 12; ++i) w.Step(kFrame);
  EXPECT_EQ(sceneCalls, 0);
  EXPECT_EQ(keeperCalls, 1);
}

// A pass's world matrices are made again only where something changed, yet always match a
// fresh walk up the parents: after a parent moves, a local pose changes, or a reparenting.
TEST(TransformPass, PassMatricesFollowEveryChangeOfPoseOrParent) {
  World w;
  GameObject* a = w.Create("a");
  GameObject* b = w.Create("b", a);
  GameObject* c = w.Create("c", b);
  GameObject* other = w.Create("other");
  other->transform.localPosition = Vec3(0, 0, 9);
  a->transform.localPosition = Vec3(1, 2, 3);
  b->transform.localRotation = EulerDeg(Vec3(0, 90, 0));
  c->transform.localPosition = Vec3(0, 1, 0);
  // The empty first change covers a pass in which nothing moved since the setup.
  const std::function<void()> changes[] = {
      [] {},
      [&] { a->transform.localPosition.x += 5; },
      [&] { b->transform.localScale = Vec3(2.f); },
      [&] { c->transform.localRotation = EulerDeg(Vec3(30, 0, 0)); },
      [&] { c->transform.SetParent(&other->transform, false); },
      [&] { other->transform.localPosition.y = -4; },
      [&] { c->transform.SetParent(&a->transform, true); },
  };
  uint64_t pass = 1;
  for (const auto& change : changes) {
    change();
    // A new number marks a new pass; with the old one, a matrix already made could be handed back
    // unchanged.
    ++pass;
    // While c hangs under other it is still asked first, so its matrix must take in the parent's
    // new pose by itself.
    for (GameObject* g : {a, b, c, other}) {
      const Mat4 fresh = g->transform.WorldMatrix(), cached = g->transform.PassMatrix(pass);
      for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) ASSERT_NEAR(cached[i][k], fresh[i][k], 1e-4f) << g->name << " pass " << pass;
    }
  }
}
