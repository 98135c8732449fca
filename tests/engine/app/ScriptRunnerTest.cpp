// ScriptRunner against a fake host: frame timing of waits and gestures, checks and their
// failure messages, timeouts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>

#include "ScriptTestHost.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"

using eng::Script;
using eng::ScriptRunner;
using Status = eng::ScriptRunner::Status;
using script_test::FakeHost;
using script_test::WorldPoint;

namespace {

constexpr double kFrame = 1.0 / 60.0;
using HostFn = std::function<void(FakeHost&)>;

// The default value, Running at tick 0, is what a script that doesn't parse gives, so a test
// expecting Done or Failed fails on it as well.
struct Outcome {
  Status status = Status::Running;
  int endTick = 0;  // the tick that returned Done or Failed
  std::string failure;
};

// Ticks at 1/60 s until the script ends; `everyTick` may change the host before each tick.
Outcome RunScript(const std::string& text, FakeHost& host, const HostFn& everyTick = {},
                  int maxTicks = 2000) {
  std::string error;
  auto cmds = Script::Parse(text, error);
  EXPECT_TRUE(cmds.has_value()) << error;
  if (!cmds) return {};
  ScriptRunner runner(std::move(*cmds));
  // Ticks count from 1, and the limit of 2000, about 33 s of script time, ends a script that would
  // otherwise run forever; that case comes back as Running.
  for (int t = 1; t <= maxTicks; ++t) {
    // The tick number must be set before the hook and the runner are called: hooks such as sceneAt
    // and Counter compare against it, and it is the number at the front of each journal entry.
    host.tick = t;
    if (everyTick) everyTick(host);
    const Status s = runner.Tick(host, kFrame);
    // The failure text is copied into the result because the runner is gone once this function
    // returns.
    if (s != Status::Running) return {s, t, runner.failure()};
  }
  return {Status::Running, maxTicks, ""};
}

// Comparing these names instead of the enum values makes a failed check print a word.
const char* Name(Status s) { return s == Status::Done ? "Done" : s == Status::Failed ? "Failed" : "Running"; }

// The runner logs each command it starts; keep test output readable.
class ScriptRunnerTest : public testing::Test {
 protected:
  // Quiet is a setting shared by the whole process, so TearDown turns it off again for tests
  // outside this fixture. It runs even when an ASSERT ended the test early.
  void SetUp() override { eng::Log::SetQuiet(true); }
  void TearDown() override { eng::Log::SetQuiet(false); }
};

}  // namespace

// The tick a command starts on counts as time zero, and a finished wait lets the next command run
// in the same tick. So wait 1 ends on tick 61, log a runs there, and wait 0.5 starts there too and
// ends on 91. A gesture instead keeps the tick of its release to itself: a tap goes down on 1, up
// on 2, and the log after it runs on 3.
TEST_F(ScriptRunnerTest, FrameTimingOfWaitsAndGestures) {
  struct Case {
    // The setup runs once, before the first tick. The end tick can be later than the last journal
    // entry: two taps send their last event on tick 4, but Done comes on 5.
    const char* script;
    HostFn setup;
    std::vector<std::string> journal;
    int endTick;
  };
  // A widget is tapped at its centre: left 100 plus half of 300, and top 200 plus half of 100,
  // give 250,250.
  const HostFn play = [](FakeHost& h) { h.Show("play", 100, 200, 300, 100); };
  // A duration of 0 still spreads a gesture over ticks: hold 0 releases one tick after the press,
  // and drag 0 sends a single move to the end point between the two.
  const std::vector<Case> cases = {
      {"wait 1\nlog a\nwait 0.5\nlog b", {}, {"61 log a", "91 log b"}, 91},
      {"log a\nwait 0\nlog b", {}, {"1 log a", "1 log b"}, 1},
      {"tap 10 20\nlog after", {}, {"1 down 10,20", "2 up 10,20", "3 log after"}, 3},
      {"tap 1 2\ntap 3 4", {}, {"1 down 1,2", "2 up 1,2", "3 down 3,4", "4 up 3,4"}, 5},
      {"hold 5 6 0.5", {}, {"1 down 5,6", "31 up 5,6"}, 32},
      {"hold 5 6 0", {}, {"1 down 5,6", "2 up 5,6"}, 3},
      {"drag 0 0 10 10 0", {}, {"1 down 0,0", "2 move 10,10", "3 up 10,10"}, 4},
      {"tap-ui play", play, {"1 down 250,250", "2 up 250,250"}, 3},
      {"hold-ui play 0.25", play, {"1 down 250,250", "16 up 250,250"}, 17},
      {"tap-world coin",
       [](FakeHost& h) {
         // The host gives the screen point itself, so the tap goes to 12,34 with no centre to work
         // out.
         h.world["coin"] = {true, 12, 34, ""};
       },
       {"1 down 12,34", "2 up 12,34"},
       3},
      // A disabled button still gets the tap: scripts may check that it does nothing.
      {"tap-ui play",
       [](FakeHost& h) { h.widgets["play"] = {true, 0, 0, 10, 10, "", false}; },
       {"1 down 5,5", "2 up 5,5"},
       3},
      {"tap 1 1\nexpect-scene Menu\nlog checked", {}, {"1 down 1,1", "2 up 1,1", "3 log checked"}, 3},
      {"screenshot a.png\nlog x", {}, {"1 screenshot a.png", "1 log x"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    FakeHost host;
    // An empty std::function throws when called, so rows without a setup must be skipped here.
    if (c.setup) c.setup(host);
    const Outcome out = RunScript(c.script, host);
    EXPECT_EQ(out.status, Status::Done) << out.failure;
    EXPECT_EQ(out.endTick, c.endTick);
    EXPECT_EQ(host.journal, c.journal);
  }
}

// Half a second is 30 frames, so each move advances by 60/30 = 2 across and 120/30 = 4 down. The
// moves run from 2,4 on tick 2 to 60,120 on tick 31; the release follows on 32 and Done on 33.
TEST_F(ScriptRunnerTest, DragMovesEveryFrameAlongTheLine) {
  FakeHost host;
  const Outcome out = RunScript("drag 0 0 60 120 0.5", host);
  ASSERT_EQ(out.status, Status::Done);
  std::vector<std::string> want = {"1 down 0,0"};
  for (int t = 2; t <= 31; ++t)
    want.push_back(fmt::format("{} move {:g},{:g}", t, 2.f * (t - 1), 4.f * (t - 1)));
  want.push_back("32 up 60,120");
  EXPECT_EQ(host.journal, want);
  EXPECT_EQ(out.endTick, 33);
}

// press / move / release keep the finger down across commands, so a drag can turn corners and a
// screenshot can be taken while it is held; a move or release with no finger down is an error.
TEST_F(ScriptRunnerTest, PressMoveReleaseDragAlongAPath) {
  // A move starts from where the pointer already is and takes 0.05 s, or 3 frames, in steps of a
  // third of the way. Its starting tick repeats the present point, which is why 0,0 and 30,0 each
  // appear twice. The log takes no tick of its own, so the release goes out on tick 10 as well.
  FakeHost host;
  const Outcome out = RunScript("press 0 0\nmove 30 0 0.05\nmove 30 60 0.05\nlog held\nrelease", host);
  ASSERT_EQ(out.status, Status::Done) << out.failure;
  const std::vector<std::string> want = {"1 down 0,0",    "2 move 0,0",   "3 move 10,0",  "4 move 20,0",
                                         "5 move 30,0",   "6 move 30,0",  "7 move 30,20", "8 move 30,40",
                                         "9 move 30,60",  "10 log held",  "10 up 30,60"};
  EXPECT_EQ(host.journal, want);

  // The last script shows that a release clears the held state, so a second one is refused just
  // like one that had no press at all.
  for (const char* text : {"move 10 10 0.1", "release", "press 0 0\nrelease\nrelease"}) {
    FakeHost h;
    const Outcome bad = RunScript(text, h);
    EXPECT_EQ(bad.status, Status::Failed) << text;
    EXPECT_NE(bad.failure.find("the pointer is not down"), std::string::npos) << text << ": " << bad.failure;
  }
}

// The condition is looked at on each tick before the timeout is applied. With 1 s the last look is
// on tick 61: a scene arriving then passes, and one due on 62 fails on 61. A timeout of 0
// therefore still gets one look, and the default of 10 s ends on tick 601.
TEST_F(ScriptRunnerTest, WaitUntilPollsAndTimesOut) {
  struct Case {
    const char* label;
    const char* script;
    HostFn everyTick;
    Status status;
    int endTick;
    std::string failure;
  };
  // The inner lambda captures the tick by value because it is called long after the outer call,
  // and its parameter, are gone.
  const auto sceneAt = [](int tick) {
    return [tick](FakeHost& h) { h.scene = h.tick >= tick ? "Shop" : "Menu"; };
  };
  // The widget exists from the first tick and only its visibility changes, which gives the
  // "hidden" failure. The row with no hook leaves the widget out and gets "found no widget"
  // instead.
  const auto popupAt = [](int tick) {
    return [tick](FakeHost& h) { h.widgets["popup"] = {h.tick >= tick, 0, 0, 1, 1, "", true}; };
  };
  const std::vector<Case> cases = {
      {"scene arrives", "wait-until-scene Shop 1", sceneAt(30), Status::Done, 30, ""},
      {"already there", "wait-until-scene Shop 0", sceneAt(1), Status::Done, 1, ""},
      {"arrives on the last tick", "wait-until-scene Shop 1", sceneAt(61), Status::Done, 61, ""},
      {"scene timeout", "wait-until-scene Shop 1", sceneAt(62), Status::Failed, 61,
       "script line 1: wait-until-scene Shop 1: timed out after 1 s: found scene \"Menu\""},
      {"zero timeout",
       "wait-until-scene Shop 0",
       {},
       Status::Failed,
       1,
       "script line 1: wait-until-scene Shop 0: timed out after 0 s: found scene \"Menu\""},
      {"default timeout",
       "wait-until-scene Shop",
       {},
       Status::Failed,
       601,
       "script line 1: wait-until-scene Shop: timed out after 10 s: found scene \"Menu\""},
      {"widget shows up", "wait-until-visible popup 2", popupAt(10), Status::Done, 10, ""},
      {"widget stays hidden", "wait-until-visible popup 0.5", popupAt(999), Status::Failed, 31,
       "script line 1: wait-until-visible popup 0.5: timed out after 0.5 s: found \"popup\" hidden"},
      {"widget never exists",
       "wait-until-visible popup 0.5",
       {},
       Status::Failed,
       31,
       "script line 1: wait-until-visible popup 0.5: timed out after 0.5 s: found no widget \"popup\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FakeHost host;
    const Outcome out = RunScript(c.script, host, c.everyTick);
    EXPECT_EQ(Name(out.status), Name(c.status));
    EXPECT_EQ(out.endTick, c.endTick);
    EXPECT_EQ(out.failure, c.failure);
  }
}

// These commands look once and never wait, so each row, passing or failing, ends on tick 1.
TEST_F(ScriptRunnerTest, ChecksPassOrSayWhatTheyFound) {
  struct Case {
    std::string script;
    HostFn setup;
    std::string failure;  // "" = passes
  };
  // Holds the near misses the rows need: a pref that exists but is empty, against gems, which is
  // missing; a hidden widget that still has text; and an object with no screen point but a reason
  // for it, which the failure repeats.
  const HostFn world = [](FakeHost& h) {
    h.prefs = {{"money", "100"}, {"name", "Ada Lovelace"}, {"empty", ""}};
    h.Show("moneyText", 0, 0, 10, 10, "$90");
    h.Show("popup", 0, 0, 10, 10);
    h.widgets["shade"] = {false, 0, 0, 10, 10, "zzz", true};
    h.world["coin"] = {false, 0, 0, "off screen"};
  };
  const std::string eleven(11, '\n');
  const std::string log = ::testing::TempDir() + "script-runner-events.jsonl";
  // The stream closes at the end of this statement, so the file is complete before a script reads
  // it. The text looked for is only a part of its line, so a match inside the line is enough.
  std::ofstream(log) << "{\"event\":\"design\",\"id\":\"Buy:car:Car_2\"}\n{\"event\":\"app\"}\n";
  // A widget that doesn't exist fails expect-hidden as well as expect-visible, so a misspelt name
  // can't pass as hidden. The text of a hidden widget can still be checked, as the shade row
  // shows.
  const std::vector<Case> cases = {
      {"expect-file " + log + " Buy:car:Car_2", world, ""},
      {"expect-file " + log + " Buy:car:Car_3", world,
       "script line 1: expect-file " + log + " Buy:car:Car_3: found no line with that text"},
      {"expect-file nowhere.jsonl x", world, "script line 1: expect-file nowhere.jsonl x: found no file \"nowhere.jsonl\""},
      {"expect-pref money 100", world, ""},
      {"expect-pref name Ada Lovelace", world, ""},
      {"expect-pref empty", world, ""},
      {"expect-pref money 90", world, "script line 1: expect-pref money 90: found \"100\""},
      {"expect-pref gems 5", world,
       "script line 1: expect-pref gems 5: found nothing: pref \"gems\" is missing"},
      {"expect-text moneyText $90", world, ""},
      {"expect-text shade zzz", world, ""},
      {eleven + "expect-text moneyText $100", world,
       "script line 12: expect-text moneyText $100: found \"$90\""},
      {"expect-text nope x", world, "script line 1: expect-text nope x: found no widget \"nope\""},
      {"expect-visible popup", world, ""},
      {"expect-visible shade", world, "script line 1: expect-visible shade: found \"shade\" hidden"},
      {"expect-visible nope", world, "script line 1: expect-visible nope: found no widget \"nope\""},
      {"expect-hidden shade", world, ""},
      {"expect-hidden popup", world, "script line 1: expect-hidden popup: found \"popup\" visible"},
      {"expect-hidden nope", world, "script line 1: expect-hidden nope: found no widget \"nope\""},
      {"expect-scene Menu", world, ""},
      {"expect-scene Shop  # after buying", world, "script line 1: expect-scene Shop: found scene \"Menu\""},
      {"screenshot a.png", [](FakeHost& h) { h.screenshotWorks = false; },
       "script line 1: screenshot a.png: could not write \"a.png\""},
      {"tap-ui nope", world, "script line 1: tap-ui nope: found no widget \"nope\""},
      {"tap-ui shade", world, "script line 1: tap-ui shade: found \"shade\" hidden"},
      {"hold-ui shade 1", world, "script line 1: hold-ui shade 1: found \"shade\" hidden"},
      {"tap-world coin", world, "script line 1: tap-world coin: found no screen point: off screen"},
      {"tap-world gem", world, "script line 1: tap-world gem: found no screen point: no object named gem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    FakeHost host;
    c.setup(host);
    const Outcome out = RunScript(c.script, host);
    EXPECT_EQ(Name(out.status), Name(c.failure.empty() ? Status::Done : Status::Failed));
    EXPECT_EQ(out.failure, c.failure);
    EXPECT_EQ(out.endTick, 1);
    // Passing rows and the screenshot row are left out; for a screenshot the host must be asked
    // before it can fail. The rfind call tests whether the script starts with that word.
    if (!c.failure.empty() && c.script.rfind("screenshot", 0) != 0) {
      EXPECT_TRUE(host.journal.empty());  // a failed tap sends nothing
    }
  }
}

// Covers both ways a script ends. The line is 0 before the first tick and after Done, but stays at
// the failing line after a failure.
TEST_F(ScriptRunnerTest, StopsAtTheFirstFailureAndStaysEnded) {
  std::string error;
  auto cmds = Script::Parse("log before\nexpect-scene Shop\nlog after", error);
  ASSERT_TRUE(cmds) << error;
  FakeHost host;
  ScriptRunner runner(std::move(*cmds));
  EXPECT_EQ(runner.currentLine(), 0);
  EXPECT_EQ(runner.Tick(host, kFrame), Status::Failed);
  EXPECT_EQ(runner.currentLine(), 2);
  // The check would now succeed, yet the runner must neither try it again nor go on to the last
  // log.
  host.scene = "Shop";
  EXPECT_EQ(runner.Tick(host, kFrame), Status::Failed);
  // The entry starts with 0 because this test calls the runner directly and leaves the host's tick
  // number alone.
  EXPECT_EQ(host.journal, std::vector<std::string>{"0 log before"});

  auto done = Script::Parse("tap 1 1", error);
  ASSERT_TRUE(done) << error;
  ScriptRunner tapper(std::move(*done));
  // The three ticks are the press, the release and the one that finds nothing left to do.
  for (int i = 0; i < 3; ++i) tapper.Tick(host, kFrame);
  EXPECT_EQ(tapper.status(), Status::Done);
  EXPECT_EQ(tapper.currentLine(), 0);
  // The host still holds the entry from the first runner, so the count is compared with itself
  // before and after the extra tick.
  const size_t events = host.journal.size();
  EXPECT_EQ(tapper.Tick(host, kFrame), Status::Done);
  EXPECT_EQ(host.journal.size(), events);
}

// A scene name no scene has would only time out; the script is refused before its first line.
TEST_F(ScriptRunnerTest, RefusesAnUnknownSceneNameBeforeRunning) {
  std::string error;
  auto cmds = Script::Parse("log before\nwait-until-scene Gamplay 5", error);
  ASSERT_TRUE(cmds) << error;
  FakeHost host;
  // Scene names are checked against this list. The other tests leave it at its default, under
  // which a wait for Shop is allowed to run and time out.
  host.sceneNames = {"Menu", "Gameplay"};
  ScriptRunner runner(std::move(*cmds));
  EXPECT_EQ(runner.Tick(host, kFrame), Status::Failed);
  EXPECT_EQ(runner.failure(), "script line 2: wait-until-scene Gamplay 5: there is no scene named \"Gamplay\"");
  EXPECT_TRUE(host.journal.empty());
}

TEST_F(ScriptRunnerTest, CountsTheDtItIsGivenAndIgnoresBadDt) {
  std::string error;
  auto cmds = Script::Parse("wait 0.5\nlog a", error);
  ASSERT_TRUE(cmds) << error;
  FakeHost host;
  ScriptRunner runner(std::move(*cmds));
  // The first tick starts the wait; its own dt is time from before the wait began.
  const double dts[] = {0.25, std::numeric_limits<double>::quiet_NaN(), -1.0, 0.25, 0.25};
  for (double dt : dts) {
    ++host.tick;
    runner.Tick(host, dt);
  }
  EXPECT_EQ(runner.status(), Status::Done);
  EXPECT_EQ(host.journal, std::vector<std::string>{"5 log a"});
  // Elapsed time does include the first tick: three good values of 0.25. They are exact in binary,
  // so no rounding can shift the tick on which the wait ends.
  EXPECT_DOUBLE_EQ(runner.elapsed(), 0.75);
}

// Each key is a single event with no separate release, and takes one tick. Letter case in the name
// doesn't matter: B arrives as 98, the code of a small b, and esc as 27.
TEST_F(ScriptRunnerTest, KeysAndWheelGoOutAtOnceAndTheNextCommandWaitsATick) {
  FakeHost host;
  const Outcome out = RunScript("key B\nkey Space\nwheel 10 20 -2\nkey esc\nlog done", host);
  EXPECT_EQ(Name(out.status), "Done");
  EXPECT_EQ(host.journal,
            (std::vector<std::string>{"1 key 98", "2 key 32", "3 wheel 10,20 -2", "4 key 27", "5 log done"}));
}

// A counting probe that grows by one on the ticks listed.
HostFn Counter(std::vector<int> growOn) {
  // The count lives on the heap so that it outlasts this call and is shared by copies of the
  // returned function. Calling Counter anew for each row starts it at 0 again.
  auto count = std::make_shared<int>(0);
  return [count, growOn](FakeHost& h) {
    if (std::find(growOn.begin(), growOn.end(), h.tick) != growOn.end()) ++*count;
    // Probe values are text. A count is passed as digits, while "open" serves as a probe that
    // can't be counted.
    h.probes["notes"] = std::to_string(*count);
    h.probes["device"] = "open";
  };
}

// Both checks compare a probe with a baseline, which is 0 until a mark or an earlier check moves
// it. Playing passes on the first growth above it; silent passes only when its whole time goes by
// without any.
TEST_F(ScriptRunnerTest, ProbesCountFromTheLastMarkOrCheck) {
  struct Case {
    std::string script;
    std::vector<int> growOn;
    std::string failure;  // "" = passes
    int endTick;
  };
  // In the mark row the wait ends on tick 7, when the count is already 1; that becomes the
  // baseline, and 30 silent ticks later it is 37. In the next row the growth on tick 10 comes 9
  // frames after tick 1, hence 0.15 s. After a passed playing check on tick 1 the baseline is 1,
  // so the second one times out 12 ticks later, on 13.
  const std::vector<Case> cases = {
      // Grown before the check (since 0): passes at once.
      {"expect-playing notes 1", {1}, "", 1},
      {"expect-playing notes 1", {30}, "", 30},
      {"expect-playing notes 0.5", {},
       "script line 1: expect-playing notes 0.5: timed out after 0.5 s: found \"notes\" still at 0", 31},
      // A mark moves the baseline: what grew before it does not count.
      {"wait 0.1\nmark notes\nexpect-silent notes 0.5", {2}, "", 37},
      {"mark notes\nexpect-silent notes 1", {10},
       "script line 2: expect-silent notes 1: found 1 more after 0.15 s", 10},
      // A check leaves its count as the mark for the next one.
      {"expect-playing notes 1\nexpect-playing notes 0.2", {1},
       "script line 2: expect-playing notes 0.2: timed out after 0.2 s: found \"notes\" still at 1", 13},
      {"expect-probe device open", {}, "", 1},
      {"expect-probe device closed", {}, "script line 1: expect-probe device closed: found \"open\"", 1},
      {"mark drums", {}, "script line 1: mark drums: found no probe \"drums\"", 1},
      {"expect-silent device 1", {}, "script line 1: expect-silent device 1: found \"open\", not a count", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    FakeHost host;
    const Outcome out = RunScript(c.script, host, Counter(c.growOn));
    EXPECT_EQ(out.failure, c.failure);
    EXPECT_EQ(Name(out.status), Name(c.failure.empty() ? Status::Done : Status::Failed));
    EXPECT_EQ(out.endTick, c.endTick);
  }
}
