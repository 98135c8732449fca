/*
 * Drives tweens through their handles and through the manager, then checks the value, the active
 * state and the callback counts. A handle names a tween without keeping it alive, so the tests go
 * on using handles after the tween has finished, lost its target or lost its whole world. Time
 * moves only through world.Step or Run, while Kill(true), Rewind and Restart write the value at
 * once, between steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using TweenControl = eng::test::TweenFixture;

TEST_F(TweenControl, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
  struct Case {
    const char* name;
    bool complete;
    int loops;
    float delay;
    float expected;
  } cases[] = {
      {"kill", false, 1, 0, 0.25f},         {"kill in the delay", false, 1, 5, 0},
      {"complete", true, 1, 0, 4},          {"complete in the delay", true, 1, 5, 4},
      {"complete endless", true, -1, 0, 4},  // finishes the loop it is in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one property, and a tween starts from what it reads there, so it goes back
    // to 0 first. From 0 to 4 over 4 s, one step of 0.25 s gives the 0.25 of the first case.
    value = 0;
    int completes = 0;
    Tween t = Value(4, 4).SetLoops(c.loops).SetDelay(c.delay).OnComplete([&] { ++completes; });
    world.Step(0.25);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
    t.Kill(true);  // a dead handle does nothing
    Run(1);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
  }
}

TEST_F(TweenControl, PausePlayRewindAndRestart) {
  Tween t = Value(1, 1);
  world.Step(0.25);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 0.25f);
  t.Play();
  world.Step(0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);

  // Rewind writes the start value back without a step and leaves the tween paused, so Play is
  // needed to get it moving again.
  t.Rewind();
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(t.IsPlaying());
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 0);
  t.Play();
  world.Step(0.25);
  EXPECT_FLOAT_EQ(value, 0.25f);  // the same start value, from the top

  value = 9;  // Restart keeps the captured start too
  t.Restart();
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(value, 0);
  world.Step(0.5);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenControl, RewindOfASequenceRestoresEveryPart) {
  obj->transform.localPosition = {5, 5, 5};
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveX(obj->transform, 0, 0.25f)).Append(Tweens::LocalMoveX(obj->transform, 1, 0.25f));
  s.Join(Tweens::LocalMoveY(obj->transform, 0, 0.25f));
  world.Step(0.375);
  // x has two captured starts, 5 from the first move and 0 from the second. They have to be put
  // back last to first; the other way round x would end on 0.
  s.Rewind();
  EXPECT_EQ(obj->transform.localPosition, Vec3(5, 5, 5));
  s.Restart();
  Run(0.5);
  EXPECT_EQ(obj->transform.localPosition, Vec3(1, 0, 5));
}

TEST_F(TweenControl, ManagerKillsByAllTargetAndIdAndPausesAll) {
  GameObject* other = world.Create("other");
  float a = 0, b = 0;
  Tween mine = Value(1, 1);
  Tween theirs = Tweens::To(
      other, [&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f);
  Tween tagged = Tweens::To(
                     nullptr, [&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f)
                     .SetId("ui");
  EXPECT_EQ(tweens->activeCount(), 3u);

  tweens->PauseAll();
  world.Step(0.25);
  EXPECT_EQ(value + a + b, 0.f);
  tweens->PlayAll();

  EXPECT_EQ(tweens->Kill("ui"), 1);
  EXPECT_FALSE(tagged.IsActive());
  // Passing true completes the tween, so a jumps to 1 although no step has moved it yet.
  EXPECT_EQ(tweens->Kill(other, true), 1);
  EXPECT_FALSE(theirs.IsActive());
  EXPECT_FLOAT_EQ(a, 1.f);
  EXPECT_TRUE(mine.IsActive());
  tweens->KillAll();
  EXPECT_FALSE(mine.IsActive());
  EXPECT_EQ(tweens->activeCount(), 0u);
}

TEST_F(TweenControl, ATweenDiesSilentlyWithItsTarget) {
  int calls = 0;
  GameObject* child = world.Create("child", obj);
  Tween a =
      Tweens::Move(child->transform, {5, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  Tween b = Value(1, 1).OnComplete([&] { ++calls; });
  world.Step(0.25);
  EXPECT_EQ(calls, 1);
  world.Destroy(obj);  // the parent goes, the child with it
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  b.Complete();  // no callback from a dead tween
  Run(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tweens->activeCount(), 0u);
}

TEST_F(TweenControl, OldHandlesNeverReachAReusedSlotOrAGoneWorld) {
  Tween old = Value(1, 0.25f);
  world.Step(0.25);
  EXPECT_FALSE(old.IsActive());
  Tween fresh = Value(2, 1);  // likely reuses the slot
  old.Kill();
  old.Pause();
  EXPECT_TRUE(fresh.IsPlaying());

  Tween orphan;
  {
    World w2;
    auto* m = w2.AddSystem<TweenManager>();
    GameObject* g = w2.Create("g");
    // Two worlds with a manager exist here, so the call names the one that takes the tween.
    orphan = Tweens::Scale(*m, g->transform, 2.f, 1.f);
    EXPECT_TRUE(orphan.IsActive());
  }
  EXPECT_FALSE(orphan.IsActive());
  orphan.Kill(true);
  EXPECT_FALSE(Tween().IsActive());
}
