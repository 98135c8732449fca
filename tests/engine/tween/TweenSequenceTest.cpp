/*
 * Checks how a sequence lays its parts on one timeline and plays them. Append puts a part at the
 * current end, Join beside the last appended one and Insert at a given time; a step then runs the
 * parts that fall in it. Parts have to be added before the sequence first plays, and from then on
 * they live and die with it. The order of events is read from a journal that the callbacks write.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using namespace eng;

namespace {
class TweenSequence : public eng::test::TweenFixture {
 protected:
  Transform& tr() { return obj->transform; }
  // Notes an event with the game time it happened at.
  std::function<void()> Note(const std::string& what) {
    // what is copied, since the callback runs after Note has returned, and the time is read when
    // it runs. The tests compare the text, where 3 s prints as 3 and a quarter as 0.25.
    return [this, what] { journal.push_back(fmt::format("{}@{}", what, world.time.time)); };
  }
  // A: x over [0, 0.5]   B: y over [0, 0.25] (joined)   interval to 0.75   call at 0.75
  // C: scale over [0.75, 1.25]   D: z over [0.25, 0.5] (inserted)   call at 0.5 (inserted)
  Sequence Timeline() {
    auto lin = [](Tween t) { return t.SetEase(Ease::Linear); };
    Sequence s = Tweens::NewSequence();
    // Appended parts push the end along: A ends at 0.5, the interval moves the end to 0.75, and
    // the callback takes no time, so C starts at 0.75 too. The two inserted parts lie inside that
    // span and leave the length at 1.25.
    s.Append(lin(Tweens::LocalMoveX(tr(), 1, 0.5f)).OnComplete(Note("A")))
        .Join(lin(Tweens::LocalMoveY(tr(), 1, 0.25f)).OnComplete(Note("B")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("call"))
        .Append(lin(Tweens::Scale(tr(), 2.f, 0.5f)).OnComplete(Note("C")))
        .Insert(0.25f, lin(Tweens::LocalMoveZ(tr(), 1, 0.25f)).OnComplete(Note("D")))
        .InsertCallback(0.5f, Note("inserted"))
        .OnComplete(Note("seq"));
    return s;
  }
  std::vector<std::string> journal;
};
}  // namespace

TEST_F(TweenSequence, LeftoverTimeOfAStepCarriesIntoTheNext) {
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveX(tr(), 1, 0.3f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveX(tr(), 3, 0.4f).SetEase(Ease::Linear));
  EXPECT_NEAR(s.duration(), 0.7f, 1e-6f);
  world.Step(0.5);  // 0.3 s for the first, 0.2 s into the second, which starts from 1
  EXPECT_NEAR(tr().localPosition.x, 2.f, 1e-5f);
  world.Step(0.25);
  EXPECT_EQ(tr().localPosition.x, 3.f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, AppendJoinInsertAndCallbacksKeepTheirTimes) {
  Sequence s = Timeline();
  EXPECT_FLOAT_EQ(s.duration(), 1.25f);
  world.Step(0.25);
  EXPECT_EQ(tr().localPosition, Vec3(0.5f, 1, 0));  // A halfway, B done, D not begun
  world.Step(0.125);
  EXPECT_EQ(tr().localPosition, Vec3(0.75f, 1, 0.5f));
  Run(0.625);
  EXPECT_FLOAT_EQ(tr().localScale.x, 1.5f);
  Run(0.25);
  EXPECT_EQ(tr().localScale, Vec3(2.f));
  // Three events share 0.5 s and come in the order they were added: A, D, inserted. The sequence
  // reports itself last, after C.
  EXPECT_EQ(journal, (std::vector<std::string>{"B@0.25", "A@0.5", "D@0.5", "inserted@0.5", "call@0.75",
                                               "C@1.25", "seq@1.25"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, OneLongStepRunsEverythingInTimelineOrder) {
  Timeline();
  world.Step(3);
  // Parts run by start time, not by end time: A comes before B although B is shorter, and D, added
  // after C, still comes before it. The stamps all read 3 because the clock has moved the whole
  // step before the callbacks run.
  EXPECT_EQ(journal, (std::vector<std::string>{"A@3", "B@3", "D@3", "inserted@3", "call@3", "C@3", "seq@3"}));
  EXPECT_EQ(tr().localPosition, Vec3(1, 1, 1));
  EXPECT_EQ(tr().localScale, Vec3(2.f));
}

TEST_F(TweenSequence, LoopsRestartFromTheCapturedStartOrPlayBack) {
  struct Case {
    const char* name;
    LoopType type;
    std::vector<float> x;  // every 0.25 s
    int calls;
  } cases[] = {
      {"restart", LoopType::Restart, {0.5f, 0, 0.5f, 1}, 2},
      {"yoyo", LoopType::Yoyo, {0.5f, 1, 0.5f, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tr().localPosition = Vec3(0.f);
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { ++calls; }).Append(Tweens::LocalMoveX(tr(), 1, 0.5f).SetEase(Ease::Linear));
    // Playing back over the callback at time 0 does not call it, so yoyo counts 1 and restart 2.
    // With restart, the sample at 0.5 s already shows the second loop's start, 0, and only the
    // last loop rests on 1.
    s.SetLoops(2, c.type);
    for (float x : c.x) {
      world.Step(0.25);
      EXPECT_FLOAT_EQ(tr().localPosition.x, x);
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(s.IsActive());
  }
}

TEST_F(TweenSequence, NestedTweensAndSequencesBelongToTheirSequence) {
  Tween x = Tweens::LocalMoveX(tr(), 1, 0.5f).SetEase(Ease::Linear);
  Sequence inner = Tweens::NewSequence();
  inner.Append(x);
  inner.SetDelay(0.25f);
  Sequence outer = Tweens::NewSequence();
  outer.Append(inner).Append(Tweens::LocalMoveY(tr(), 1, 0.25f));
  // The inner delay counts: 0.25 + 0.5 for inner and 0.25 for the y move make 1.
  EXPECT_FLOAT_EQ(outer.duration(), 1.f);
  EXPECT_EQ(tweens->activeCount(), 1u);

  x.Kill();  // nested: only the sequence controls it
  x.Pause();
  tweens->Kill(obj);  // only standalone tweens with this target
  world.Step(0.25);
  EXPECT_EQ(tr().localPosition.x, 0.f);  // inner's delay
  world.Step(0.25);
  EXPECT_FLOAT_EQ(tr().localPosition.x, 0.5f);
  EXPECT_TRUE(x.IsActive());
  Run(0.5, 0.25);
  EXPECT_EQ(tr().localPosition, Vec3(1, 1, 0));
  EXPECT_FALSE(x.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, PartsAreAddedOnlyBeforeItPlaysAndOnlyFreshTweens) {
  Sequence s = Tweens::NewSequence();
  Tween running = Tweens::LocalMoveY(tr(), 4, 1.f).SetEase(Ease::Linear);
  s.Append(Tweens::LocalMoveX(tr(), 1, 0.5f));
  world.Step(0.25);
  s.Append(running);                         // it has started already
  s.Append(Tweens::LocalMoveZ(tr(), 1, 1));  // the sequence has started already
  EXPECT_FLOAT_EQ(s.duration(), 0.5f);
  Sequence other = Tweens::NewSequence();
  // A sequence that has not started refuses it as well, so what matters here is that the tween
  // itself has begun.
  other.Append(running);
  EXPECT_FLOAT_EQ(other.duration(), 0.f);
  Run(1, 0.25);
  EXPECT_EQ(tr().localPosition, Vec3(1, 4, 1));  // the rejected ones ran on their own
}

TEST_F(TweenSequence, DiesWithItsTargetWithoutCallbacks) {
  GameObject* holder = world.Create("holder");
  int calls = 0;
  Sequence s = Tweens::NewSequence(holder);
  s.Append(Tweens::LocalMoveX(tr(), 1, 0.5f))
      .AppendCallback([&] { ++calls; })
      .OnComplete([&] { ++calls; })
      .OnUpdate([&] { ++calls; });
  world.Destroy(holder);
  EXPECT_FALSE(s.IsActive());
  Run(1, 0.25);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tr().localPosition.x, 0.f);
  EXPECT_EQ(tweens->activeCount(), 0u);
}
