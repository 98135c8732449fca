/*
 * Drives an Animator through a World in fixed steps and checks which state it is in and what it
 * poses. The clips move nothing: they store the time and weight they are called with in Poses, and
 * beginPose clears that record first, so it shows the latest posed frame. Tests add states and
 * transitions, change parameters, call Run, and then read the animator and the record. Parameter
 * changes take effect in a later step, so a Run has to come between a change and its check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/Animator.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// What each clip was last asked to pose, by state name; cleared every frame by beginPose.
struct Poses {
  std::map<std::string, std::pair<float, float>> last;  // time, weight
  bool Has(const std::string& s) const { return last.count(s) != 0; }
  // Throws if the state was not posed in the latest frame, so check Has first where that is in
  // doubt.
  float Time(const std::string& s) const { return last.at(s).first; }
  float Weight(const std::string& s) const { return last.at(s).second; }
};

struct AnimatorTest : ::testing::Test {
  World w;
  Poses poses;
  // Borrowed from the object created in w; the fixture does not delete it.
  Animator* anim = nullptr;
  void SetUp() override {
    anim = w.Create("Hero")->AddComponent<Animator>();
    anim->beginPose = [this](GameObject&) { poses.last.clear(); };
  }
  Animator::Clip Record(const std::string& name) {
    // The name is captured by value because the clip is called long after Record has returned.
    return [this, name](GameObject&, float t, float weight) { poses.last[name] = {t, weight}; };
  }
  void AddStates(std::initializer_list<const char*> names) {
    for (const char* n : names) anim->AddState(n, Record(n));
  }
  // Rounds to the nearest whole number of frames, so 0.1 s is 6 steps even if the division comes
  // out slightly below 6.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) w.Step(kFrame);
  }
};
}  // namespace

TEST_F(AnimatorTest, BoolAndTriggerConditionsMoveBetweenStates) {
  AddStates({"Idle", "Dance", "Excited"});
  // Fade(0) switches at once, with no blending frames to wait for.
  anim->AddTransition("Idle", "Dance").When(Animator::Bool("dancing", true)).Fade(0);
  anim->AddTransition("Dance", "Idle").When(Animator::Bool("dancing", false)).Fade(0);
  anim->AddTransition("Dance", "Excited").When(Animator::Trigger("cheer")).Fade(0);
  Run(kFrame);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");  // the first state is the default
  EXPECT_FLOAT_EQ(poses.Weight("Idle"), 1.f);

  anim->SetTrigger("cheer");  // no transition from Idle tests it: it waits
  Run(0.1);
  EXPECT_TRUE(anim->IsInState("Idle"));
  EXPECT_TRUE(anim->IsTriggerSet("cheer"));
  anim->SetBool("dancing", true);
  // One step takes one transition: this one enters Dance although the trigger for the next is
  // already set.
  Run(kFrame);
  EXPECT_TRUE(anim->IsInState("Dance"));
  Run(kFrame);
  EXPECT_TRUE(anim->IsInState("Excited"));    // the waiting trigger fired the next transition...
  EXPECT_FALSE(anim->IsTriggerSet("cheer"));  // ...and was consumed

  anim->Play("Dance");
  anim->SetTrigger("cheer");
  // Set and withdrawn before any step runs, so the transition to Excited must not see it.
  anim->ResetTrigger("cheer");
  Run(0.1);
  EXPECT_TRUE(anim->IsInState("Dance"));
  anim->SetBool("dancing", false);
  Run(kFrame);
  EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorTest, NumberConditionsCompareParameters) {
  // The comparisons are strict: 0.5 is not greater than 0.5.
  struct Case {
    Animator::Condition cond;
    std::function<void(Animator&)> set;
    bool fires;
  } cases[] = {
      {Animator::Greater("mood", 0.5f), [](Animator& a) { a.SetFloat("mood", 0.7f); }, true},
      {Animator::Greater("mood", 0.5f), [](Animator& a) { a.SetFloat("mood", 0.5f); }, false},
      {Animator::Less("mood", 0.f), [](Animator& a) { a.SetFloat("mood", -1.f); }, true},
      {Animator::Less("mood", 0.f), [](Animator&) {}, false},  // unset reads 0
      {Animator::IntEquals("level", 3), [](Animator& a) { a.SetInteger("level", 3); }, true},
      {Animator::IntEquals("level", 3), [](Animator& a) { a.SetInteger("level", 4); }, false},
  };
  for (auto& c : cases) {
    // A new World per case keeps parameters and states of one case out of the next.
    World world;
    auto* a = world.Create("x")->AddComponent<Animator>();
    // A state may have no clip; transitions still work.
    a->AddState("A", nullptr);
    a->AddState("B", nullptr);
    a->AddTransition("A", "B").When(c.cond).Fade(0);
    c.set(*a);
    world.Step(kFrame);
    EXPECT_EQ(a->IsInState("B"), c.fires) << c.cond.param << " " << c.cond.value;
  }
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipAndAOneShotHoldsItsLastPose) {
  anim->AddState("Idle", Record("Idle"));
  anim->AddState("Jump", Record("Jump"), /*loop=*/false, /*length=*/0.5f);
  anim->AddState("Lose", Record("Lose"), false, 0.3f);
  // Exit time is in clip lengths, so 1.0 means 0.5 s here: after 0.4 s Jump still runs, after 0.55
  // s it has left for Idle.
  anim->AddTransition("Jump", "Idle").AtExitTime(1.f).Fade(0);
  anim->Play("Jump");
  Run(0.4);
  EXPECT_TRUE(anim->IsInState("Jump"));
  EXPECT_NEAR(poses.Time("Jump"), 0.4f, 0.02f);
  Run(0.15);
  EXPECT_TRUE(anim->IsInState("Idle"));

  anim->Play("Lose");  // no way out: it stays slumped on its last pose
  Run(1);
  EXPECT_TRUE(anim->IsInState("Lose"));
  EXPECT_FLOAT_EQ(poses.Time("Lose"), 0.3f);
  // The pose is held at 0.3 s but the clock runs on: 1 s / 0.3 s is about 3.3 lengths.
  EXPECT_GT(anim->normalizedTime(), 3.f);
}

TEST_F(AnimatorTest, CrossfadeBlendsWeightsFromOldToNew) {
  AddStates({"Idle", "Dance"});
  anim->AddTransition("Idle", "Dance").When(Animator::Bool("go", true)).Fade(0.5f);
  Run(kFrame);
  anim->SetBool("go", true);
  Run(kFrame);  // the fade starts
  EXPECT_TRUE(anim->isInTransition());
  Run(0.25);
  ASSERT_TRUE(poses.Has("Idle") && poses.Has("Dance"));
  // Halfway through the 0.5 s fade the weights are near one half each, and together they stay at
  // 1.
  EXPECT_NEAR(poses.Weight("Dance"), 0.5f, 0.04f);
  EXPECT_FLOAT_EQ(poses.Weight("Idle") + poses.Weight("Dance"), 1.f);
  EXPECT_NEAR(poses.Time("Dance"), 0.25f, 0.02f);  // the new state plays while fading in
  // During a fade the old state still counts as current; the new one takes over when the fade
  // ends.
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  EXPECT_EQ(anim->GetNextStateName(), "Dance");
  Run(0.3);
  EXPECT_FALSE(anim->isInTransition());
  EXPECT_TRUE(anim->IsInState("Dance"));
  EXPECT_FALSE(poses.Has("Idle"));
  EXPECT_FLOAT_EQ(poses.Weight("Dance"), 1.f);
  EXPECT_NEAR(anim->stateTime(), 0.55f, 0.03f);  // time kept from the fade
}

TEST_F(AnimatorTest, AnyStateTransitionsWinButDoNotReenterTheirTarget) {
  AddStates({"Idle", "Dance", "Lose"});
  anim->AddTransition("Idle", "Dance").When(Animator::Bool("dancing", true)).Fade(0);
  anim->AddAnyStateTransition("Lose").When(Animator::Bool("lost", true)).Fade(0);
  anim->SetBool("dancing", true);
  // Both conditions hold in the same step, so the result shows which kind of transition is tested
  // first.
  anim->SetBool("lost", true);
  Run(kFrame);
  EXPECT_TRUE(anim->IsInState("Lose"));
  Run(0.5);
  EXPECT_TRUE(anim->IsInState("Lose"));
  // "lost" stays true throughout; re-entering Lose each step would keep its time near 0.
  EXPECT_NEAR(anim->stateTime(), 0.5f, 0.02f);  // not restarted every frame
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroAndRejectsUnknownStates) {
  AddStates({"Idle", "Dance"});
  anim->AddTransition("Idle", "Dance").When(Animator::Bool("go", true)).Fade(0);
  Run(0.5);
  const float t = anim->stateTime();
  w.time.timeScale = 0;
  anim->SetBool("go", true);
  Run(0.5);
  // Exact equality is meant: at time scale 0 not even a tiny amount may be added.
  EXPECT_EQ(anim->stateTime(), t);
  EXPECT_TRUE(anim->IsInState("Idle"));
  w.time.timeScale = 1;
  // The bool set during the pause was kept and fires on the first running step.
  Run(kFrame);
  EXPECT_TRUE(anim->IsInState("Dance"));

  Log::SetQuiet(true);
  EXPECT_FALSE(anim->Play("Moonwalk"));
  EXPECT_NE(Log::Recent(1).find("Moonwalk"), std::string::npos);
  // A rejected Play leaves the current state as it was.
  EXPECT_TRUE(anim->IsInState("Dance"));
}
