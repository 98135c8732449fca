// Callbacks that tear things down under the manager's feet; meant to be run under ASan too.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using TweenCallbacks = eng::test::TweenFixture;

TEST_F(TweenCallbacks, ACallbackMayKillItselfOrEveryTween) {
  int selfUpdates = 0, otherUpdates = 0, completes = 0;
  Tween self;
  // The lambda holds self by reference, and self is filled in only when this assignment ends. That
  // works because OnUpdate first fires inside world.Step, so the Kill reaches this tween and not
  // an empty handle.
  self = Value(1, 1).OnUpdate([&] {
    ++selfUpdates;
    self.Kill();
  });
  float other = 0;
  Tweens::To(
      obj, [&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f)
      .OnUpdate([&] { ++otherUpdates; })
      .OnComplete([&] { ++completes; });
  world.Step(0.25);
  EXPECT_EQ(selfUpdates, 1);
  EXPECT_FALSE(self.IsActive());

  Tween killer = Value(1, 0.25f).OnComplete([&] {
    ++completes;
    tweens->KillAll(true);  // completes the other one from inside a pass
  });
  world.Step(0.25);
  EXPECT_FALSE(killer.IsActive());
  // One from killer and one from other. KillAll runs inside killer's own OnComplete and must not
  // complete killer a second time.
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(otherUpdates, 3);  // two steps and the completing jump
  EXPECT_FLOAT_EQ(other, 1.f);
  EXPECT_EQ(tweens->activeCount(), 0u);
  Run(1);
  EXPECT_EQ(selfUpdates, 1);
}

TEST_F(TweenCallbacks, DestroyingTheTargetInACallbackStopsItsTweens) {
  int completes = 0;
  Tween mover = Tweens::LocalMoveX(obj->transform, 5, 1).OnUpdate([&] { world.Destroy(obj); });
  mover.OnComplete([&] { ++completes; });
  // Due to finish in the very step in which mover destroys obj. It shares that target, so it has
  // to die without reporting its completion.
  Tween sibling = Value(1, 0.25f).OnComplete([&] { ++completes; });
  world.Step(0.25);
  EXPECT_FALSE(mover.IsActive());
  EXPECT_FALSE(sibling.IsActive());
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenCallbacks, TweensStartedInACallbackBeginOnTheNextPass) {
  std::vector<Tween> spawned;
  Value(1, 0.25f).OnComplete([&] {
    // Enough to need fresh storage while the pass still holds the current tween.
    for (int i = 0; i < 600; ++i) spawned.push_back(Tweens::LocalMoveX(obj->transform, 1, 1));
  });
  world.Step(0.25);
  ASSERT_EQ(spawned.size(), 600u);
  EXPECT_EQ(spawned.front().elapsed(), 0.f);
  world.Step(0.25);
  EXPECT_EQ(spawned.back().elapsed(), 0.25f);
  EXPECT_EQ(tweens->activeCount(), 600u);
}

TEST_F(TweenCallbacks, ACallbackMayKillAllAndStartOverEveryFrame) {
  int round = 0;
  // KillAll here also ends the tween whose callback is running. Of the 40 tweens, the first to
  // update kills the other 39 before their turn, so a pass adds one to round, and 1 s in steps of
  // 0.25 s gives 4.
  std::function<void()> restart = [&] {
    ++round;
    tweens->KillAll();
    for (int i = 0; i < 40; ++i) Value(1, 1).OnUpdate(restart);
  };
  Value(1, 1).OnUpdate(restart);
  Run(1, 0.25);
  EXPECT_EQ(round, 4);  // one per pass: the newcomers wait for the next one
  EXPECT_EQ(tweens->activeCount(), 40u);
}

TEST_F(TweenCallbacks, SequenceCallbacksMayKillTheSequenceOrDestroyItsTarget) {
  int after = 0;
  Sequence s = Tweens::NewSequence();
  s.AppendCallback([&] { s.Kill(); })
      .Append(Tweens::LocalMoveX(obj->transform, 1, 0.25f))
      .AppendCallback([&] { ++after; });
  world.Step(1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(after, 0);
  EXPECT_EQ(obj->transform.localPosition.x, 0.f);

  GameObject* holder = world.Create("holder");
  // The sequence belongs to holder while its move writes to obj. Destroying holder stops the move
  // although obj is still alive.
  Sequence t = Tweens::NewSequence(holder);
  t.AppendCallback([&] { world.Destroy(holder); })
      .Append(Tweens::LocalMoveX(obj->transform, 1, 0.25f))
      .OnComplete([&] { ++after; });
  world.Step(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(after, 0);
  EXPECT_EQ(obj->transform.localPosition.x, 0.f);
}

TEST_F(TweenCallbacks, CompletingItselfFromItsLastUpdateCallsOnCompleteOnce) {
  int completes = 0;
  Tween t;
  // The tween is already at its end when OnUpdate calls Complete, and OnComplete calls it once
  // more. Neither call may report a second completion or recurse.
  t = Value(1, 0.25f).OnUpdate([&] { t.Complete(); }).OnComplete([&] {
    ++completes;
    t.Complete();
  });
  world.Step(0.25);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}
