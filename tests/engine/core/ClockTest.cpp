/*
 * Steps a World at 60 frames per second and checks the work that hangs on its clocks: delayed and
 * repeating calls, fixed steps and coroutine routines. The fixture supplies a world with one Owner
 * component, Frames moves time on, and the callbacks count into local variables of the test. Calls
 * and routines belong to the component that started them, so several tests destroy or deactivate
 * the owner and check that its work stops. Expected counts follow from kFrame: 0.1 s is about 6
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Has no frame hooks, so whatever runs comes from the calls and routines it owns.
struct Owner : Component {};

struct ClockFixture : ::testing::Test {
  World w;
  // g and c belong to w; a test that destroys g must not use either of them after that.
  GameObject* g = nullptr;
  Owner* c = nullptr;
  void SetUp() override {
    Log::SetQuiet(true);
    g = w.Create("owner");
    c = g->AddComponent<Owner>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
};
}  // namespace

TEST_F(ClockFixture, DelayedCallsRunOnceInDueOrderAndCanBeCancelledByName) {
  std::vector<std::string> order;
  c->Invoke("b", 0.2f, [&] { order.push_back("b"); });
  c->Invoke("a", 0.1f, [&] { order.push_back("a"); });
  c->Invoke("gone", 0.15f, [&] { order.push_back("gone"); });
  c->Invoke("a2", 0.1f, [&] { order.push_back("a2"); });  // same due time: call order
  EXPECT_TRUE(c->IsInvoking("gone"));
  c->CancelInvoke("gone");
  EXPECT_FALSE(c->IsInvoking("gone"));
  // 5 frames are about 0.083 s, short of the first due time; 20 more reach about 0.42 s, past all
  // of them.
  Frames(5);
  EXPECT_TRUE(order.empty());
  Frames(20);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a2", "b"}));
  EXPECT_FALSE(c->IsInvoking("a"));
}

TEST_F(ClockFixture, TimeScaleZeroHoldsGameClockButNotUnscaledCalls) {
  int scaled = 0, unscaled = 0;
  c->Invoke("s", 0.1f, [&] { ++scaled; });
  c->Invoke(
      "u", 0.1f, [&] { ++unscaled; }, true);
  w.time.timeScale = 0;
  // 30 frames are 0.5 s of real time, well past the unscaled call's 0.1 s, while the game clock
  // stands still.
  Frames(30);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  EXPECT_DOUBLE_EQ(w.time.time, 0.0);
  w.time.timeScale = 1;
  // The scaled call kept its full delay during the hold; 7 frames are about 0.117 s of game time.
  Frames(7);
  EXPECT_EQ(scaled, 1);
}

TEST_F(ClockFixture, ACallDiesWithItsOwnerAndRepeatingCallsKeepGoing) {
  int fired = 0, repeats = 0;
  c->Invoke("x", 0.1f, [&] { ++fired; });
  GameObject* other = w.Create("other");
  // Due at about 0, 0.1 and so on up to 0.5 s, which makes six runs in 31 frames; five are
  // accepted to allow for rounding.
  other->AddComponent<Owner>()->InvokeRepeating("tick", 0.0f, 0.1f, [&] { ++repeats; });
  // The pending call of g must go with it, while the repeating one has another owner and carries
  // on.
  w.Destroy(g);
  Frames(31);  // ~0.5 s
  EXPECT_EQ(fired, 0);
  EXPECT_GE(repeats, 5);
  EXPECT_LE(repeats, 6);
}

TEST_F(ClockFixture, ZeroDelayCallRearmingItselfRunsOncePerFrame) {
  int runs = 0;
  // The lambda refers to the variable that holds it, so it can queue itself again, and that
  // variable must live through the frames below. A call queued with zero delay has to wait for the
  // next frame: taken up in the same pass, it would keep that pass going forever.
  std::function<void()> again = [&] {
    ++runs;
    c->Invoke("again", 0, again);
  };
  c->Invoke("again", 0, again);
  Frames(3);
  EXPECT_EQ(runs, 3);
}

TEST_F(ClockFixture, CallbackMayClearEveryCallWhileTheyRun) {
  int second = 0;
  // Empties the list from inside a call that is being run from it. The second call is due at the
  // same time and must not run any more.
  c->Invoke("first", 0.05f, [&] { w.invoker().Clear(); });
  c->Invoke("second", 0.05f, [&] { ++second; });
  Frames(10);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(w.invoker().pending(), 0u);
}

TEST_F(ClockFixture, StalledFrameIsCappedAndFixedStepsFollowGameTime) {
  struct Fixed : Component {
    int n = 0;
    void FixedUpdate() override { ++n; }
  };
  auto* f = g->AddComponent<Fixed>();
  w.Step(5.0);  // a long stall
  // The game clock takes maximumDeltaTime out of the 5 s, while the unscaled clock takes all of
  // it.
  EXPECT_NEAR(w.time.time, w.time.maximumDeltaTime, 1e-6);
  EXPECT_NEAR(w.time.unscaledTime, 5.0, 1e-9);
  int afterStall = f->n;
  // Fixed steps follow the capped time; the full 5 s would be 250 steps of 0.02 s.
  EXPECT_LE(afterStall, 17);
  Frames(60);  // one second: 50 fixed steps of 0.02 s
  // Time left over from the stall can shift the count by one.
  EXPECT_NEAR(f->n - afterStall, 50, 1);
}

// --- routines ---

namespace {
// The first increment happens inside StartRoutine and the later ones after a NextFrame, so *n is
// one more than the frames passed. The counter must outlive the routine. A limit already reached
// ends it without suspending.
Routine CountFrames(int* n, int limit) {
  while (*n < limit) {
    ++*n;
    co_await NextFrame();
  }
}
Routine WaitThenSet(double s, bool* flag) {
  co_await Seconds(s);
  *flag = true;
}
Routine Parent(std::vector<std::string>* log) {
  log->push_back("parent start");
  // Awaiting a Routine runs the child at once up to its own first wait. When the child ends, the
  // parent goes on in the same frame.
  co_await [](std::vector<std::string>* l) -> Routine {
    l->push_back("child start");
    co_await NextFrame();
    l->push_back("child end");
  }(log);
  log->push_back("parent end");
}
Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}
}  // namespace

TEST_F(ClockFixture, RoutineRunsToFirstSuspensionThenOncePerFrame) {
  int n = 0;
  c->StartRoutine(CountFrames(&n, 100));
  EXPECT_EQ(n, 1);
  Frames(3);
  EXPECT_EQ(n, 4);
}

// Wherever in a frame a routine starts (an Update, a delayed call, a LateUpdate), its wait for
// the next frame ends in the next frame: exactly one step per frame.
TEST_F(ClockFixture, RoutineStartedDuringAFrameWaitsForTheNextOne) {
  struct Starter : Component {
    int fromUpdate = 0, fromLate = 0;
    bool started = false;
    void Update() override {
      if (!started) StartRoutine(CountFrames(&fromUpdate, 100));
    }
    void LateUpdate() override {
      // started is set here and not in Update, so both hooks start their routine in the first
      // frame.
      if (!started) StartRoutine(CountFrames(&fromLate, 100));
      started = true;
    }
  };
  auto* s = w.Create("starter")->AddComponent<Starter>();
  int fromInvoke = 0;
  c->Invoke("start", 0.f, [&] { c->StartRoutine(CountFrames(&fromInvoke, 100)); });
  Frames(1);
  // A 2 here would mean that a wait for the next frame had ended within the same frame.
  EXPECT_EQ(s->fromUpdate, 1);
  EXPECT_EQ(s->fromLate, 1);
  EXPECT_EQ(fromInvoke, 1);
  Frames(3);
  EXPECT_EQ(s->fromUpdate, 4);
  EXPECT_EQ(s->fromLate, 4);
  EXPECT_EQ(fromInvoke, 4);
}

TEST_F(ClockFixture, RoutineSecondsFollowsTheGameClock) {
  bool done = false, realDone = false;
  c->StartRoutine(WaitThenSet(0.5, &done));
  // The lambda is a temporary, gone after this statement, while the routine lives on. The flag
  // therefore comes in as a parameter, which the coroutine frame copies; a capture would dangle.
  c->StartRoutine([](bool* f) -> Routine {
    co_await SecondsRealtime(0.5);
    *f = true;
  }(&realDone));
  w.time.timeScale = 0;
  Frames(40);
  EXPECT_FALSE(done);
  EXPECT_TRUE(realDone);
  w.time.timeScale = 1;
  // 29 frames are about 0.483 s of game time, just short of 0.5 s. Two more give about 0.517 s,
  // which leaves room for rounding at frame 30.
  Frames(29);
  EXPECT_FALSE(done);
  Frames(2);
  EXPECT_TRUE(done);
}

TEST_F(ClockFixture, ChildRoutineRunsInsideItsParent) {
  std::vector<std::string> log;
  c->StartRoutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(ClockFixture, RoutineStopsByHandleOnDeactivationAndOnDestroy) {
  int a = 0, b = 0, d = 0;
  RoutineId ra = c->StartRoutine(CountFrames(&a, 1000));
  GameObject* g2 = w.Create("g2");
  auto* c2 = g2->AddComponent<Owner>();
  c2->StartRoutine(CountFrames(&b, 1000));
  GameObject* g3 = w.Create("g3");
  g3->AddComponent<Owner>()->StartRoutine(CountFrames(&d, 1000));
  Frames(2);
  c->StopRoutine(ra);
  g2->SetActive(false);
  w.Destroy(g3);
  Frames(3);
  // One step at the start plus two frames make 3, so none of the three ways to stop lets a further
  // step through.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(d, 3);
  g2->SetActive(true);  // a stopped routine does not come back
  Frames(2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(w.routines().count(), 0u);
  EXPECT_EQ(c->StartRoutine(CountFrames(&a, 0)), 0u);  // finished at once: no handle
}

TEST_F(ClockFixture, RoutineThatThrowsIsStoppedAndLogged) {
  // The throw comes after the first wait and so happens inside Step; it must end the routine there
  // and reach the log, not the test.
  c->StartRoutine(Throws());
  Frames(3);
  EXPECT_EQ(w.routines().count(), 0u);
  EXPECT_NE(Log::Recent().find("boom"), std::string::npos);
}

TEST_F(ClockFixture, RoutineMayDestroyItsOwnObject) {
  int after = 0;
  c->StartRoutine([](World* wr, GameObject* self, int* n) -> Routine {
    co_await NextFrame();
    // The running routine belongs to the object it destroys. It still goes on to its next wait,
    // but is not resumed after it.
    wr->Destroy(self);
    ++*n;
    co_await NextFrame();
    ++*n;  // never reached: the owner is gone
  }(&w, g, &after));
  Frames(4);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(w.objectCount(), 0u);
}

// Shared state kept by the routine and reached from the predicate through a pointer: it lives
// as long as the routine and is released exactly once.
TEST_F(ClockFixture, WaitUntilOnStateTheRoutineOwnsReleasesItOnce) {
  auto flag = std::make_shared<bool>(false);
  bool finished = false;
  c->StartRoutine([](std::shared_ptr<bool> f, bool* done) -> Routine {
    bool* p = f.get();
    co_await WaitUntil([p] { return *p; });
    *done = true;
  }(flag, &finished));
  Frames(3);
  EXPECT_FALSE(finished);
  // The test and the routine hold a copy each. A count of 1 at the end shows that the routine's
  // share was given back, and not twice.
  EXPECT_GE(flag.use_count(), 2);
  *flag = true;
  Frames(1);
  EXPECT_TRUE(finished);
  EXPECT_EQ(flag.use_count(), 1);
}
