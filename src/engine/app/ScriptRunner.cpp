/*
 * Plays parsed script commands against a ScriptHost. Tick advances the clocks, calls Start for a
 * new command or Continue for a running one, and lets the returned Step decide: Next goes on in
 * the same tick, NextTick waits for the following one, Stay keeps the command and Fail ends the
 * run. Continue handles the commands that take time and passes the rest to Check, which answers at
 * once. Start leaves the pointer position in px_ and py_ for later moves and releases.
 */
#include "engine/app/ScriptRunner.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Summing 1/60 sixty times must count as one second.
constexpr double kTimeSlack = 1e-6;
// Design units a pressable thing keeps from every screen edge (a thumb needs room to land).
constexpr float kReachMargin = 20;

std::string WidgetState(bool found, const WidgetProbe& p, const std::string& name) {
  if (!found) return fmt::format("found no widget \"{}\"", name);
  return fmt::format("found \"{}\" {}", name, p.visible ? "visible" : "hidden");
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

// Gives 0 between commands and after the last, when index_ is past the end. A failed command
// leaves started_ set, so its line is still given.
int ScriptRunner::currentLine() const { return started_ ? commands_[index_].line : 0; }

ScriptRunner::Status ScriptRunner::Tick(ScriptHost& host, double unscaledDt) {
  if (status_ != Status::Running) return status_;
  if (total_ == 0 && index_ == 0 && !started_) {
    // A scene name that no scene has would only time out: refuse it before anything runs.
    for (const ScriptCommand& c : commands_)
      if ((c.op == ScriptOp::WaitUntilScene || c.op == ScriptOp::ExpectScene) && !host.IsSceneName(c.name)) {
        failure_ = fmt::format("script line {}: {}: there is no scene named \"{}\"", c.line, c.source, c.name);
        return status_ = Status::Failed;
      }
  }
  // A NaN, infinite or negative step counts as no time.
  const double dt = std::isfinite(unscaledDt) && unscaledDt > 0 ? unscaledDt : 0.0;
  total_ += dt;
  // Only a command that was already running is charged for this step; one that starts below begins
  // at 0, so a wait never counts time from before it.
  if (started_) cmdTime_ += dt;
  // Loops so that commands which need no frame finish in one tick: a mark, two checks and a tap
  // can all begin in the same call, which ends when the tap returns Stay.
  for (;;) {
    if (index_ >= commands_.size()) {
      started_ = false;
      return status_ = Status::Done;
    }
    const ScriptCommand& c = commands_[index_];
    Step step;
    if (!started_) {
      started_ = true;
      cmdTime_ = 0;
      lastMoveSent_ = false;
      Log::Debug("script line {}: {}", c.line, c.source);
      step = Start(host, c);
    } else {
      step = Continue(host, c);
    }
    switch (step) {
      case Step::Next:
        ++index_;
        started_ = false;
        continue;
      // Returns even after the last command, so Done comes one tick later and the final event has
      // a frame to be delivered in.
      case Step::NextTick:
        ++index_;
        started_ = false;
        return status_;
      case Step::Stay:
        return status_;
      case Step::Fail:
        return status_ = Status::Failed;
    }
  }
}

bool ScriptRunner::Elapsed(double seconds) const { return cmdTime_ + kTimeSlack >= seconds; }

ScriptRunner::Step ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  failure_ = fmt::format("script line {}: {}: {}", c.line, c.source, what);
  return Step::Fail;
}

// The condition is tested before the time limit, so a timeout of 0 still gets one look and a
// condition met on the last tick passes. The found text is used only in the failure message.
ScriptRunner::Step ScriptRunner::WaitFor(bool met, const ScriptCommand& c, const std::string& found) {
  if (met) return Step::Next;
  if (Elapsed(c.seconds)) return Fail(c, fmt::format("timed out after {:g} s: {}", c.seconds, found));
  return Step::Stay;
}

bool ScriptRunner::WidgetCentre(ScriptHost& host, const ScriptCommand& c, float& x, float& y) {
  WidgetProbe p;
  const bool found = host.FindWidget(c.name, p);
  if (!found || !p.visible) {
    Fail(c, WidgetState(found, p, c.name));
    return false;
  }
  x = p.x + p.w * 0.5f;
  y = p.y + p.h * 0.5f;
  return true;
}

bool ScriptRunner::ReadCount(ScriptHost& host, const ScriptCommand& c, uint64_t& n) {
  std::string value;
  if (!host.Probe(c.name, value)) {
    Fail(c, fmt::format("found no probe \"{}\"", c.name));
    return false;
  }
  // Reading into an unsigned integer refuses "-1", "open" and a number too large for 64 bits.
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
    Fail(c, fmt::format("found \"{}\", not a count", value));
    return false;
  }
  return true;
}

ScriptRunner::Step ScriptRunner::Start(ScriptHost& host, const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Key:
      host.KeyDown(c.key);
      return Step::NextTick;
    case ScriptOp::Wheel:
      host.Wheel(c.x, c.y, c.x2);
      return Step::NextTick;
    case ScriptOp::Resize:
      host.Resize(static_cast<int>(c.x), static_cast<int>(c.y));
      return Step::NextTick;
    case ScriptOp::Mark: {
      uint64_t now = 0;
      if (!ReadCount(host, c, now)) return Step::Fail;
      marks_[c.name] = now;
      return Step::Next;
    }
    case ScriptOp::Tap:
    case ScriptOp::Hold:
    case ScriptOp::Drag:
      px_ = c.x;
      py_ = c.y;
      break;
    case ScriptOp::TapUi:
    case ScriptOp::HoldUi:
      // The point is fixed now, so the release lands where the press did even if the widget moves
      // meanwhile.
      if (!WidgetCentre(host, c, px_, py_)) return Step::Fail;
      break;
    case ScriptOp::Press:
      px_ = c.x;
      py_ = c.y;
      host.PointerDown(px_, py_);
      pointerDown_ = true;
      return Step::NextTick;
    case ScriptOp::MoveTo:
      if (!pointerDown_) return Fail(c, "the pointer is not down (press first)");
      fromX_ = px_;
      fromY_ = py_;
      // Takes the first step in this tick with cmdTime_ at 0: the pointer is sent to where it
      // already is, or straight to the target when SECONDS is 0.
      return Continue(host, c);
    case ScriptOp::Release:
      if (!pointerDown_) return Fail(c, "the pointer is not down (press first)");
      host.PointerUp(px_, py_);
      pointerDown_ = false;
      return Step::NextTick;
    case ScriptOp::TapWorld: {
      std::string reason;
      if (!host.WorldObjectScreenPoint(c.name, px_, py_, reason))
        return Fail(c,
                    "found no screen point: " + (reason.empty() ? std::string("no reason given") : reason));
      break;
    }
    default:
      return Continue(host, c);  // the rest poll or check the same way on every tick
  }
  // Shared by the tap, hold and drag commands, which break out of the switch to get here. Continue
  // sends the matching up on a later tick, so the app sees down and up in separate frames.
  host.PointerDown(px_, py_);
  return Step::Stay;
}

ScriptRunner::Step ScriptRunner::Continue(ScriptHost& host, const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Wait:
      return Elapsed(c.seconds) ? Step::Next : Step::Stay;
    case ScriptOp::WaitUntilScene: {
      const std::string scene = host.CurrentSceneName();
      return WaitFor(scene == c.name, c, fmt::format("found scene \"{}\"", scene));
    }
    case ScriptOp::WaitUntilVisible: {
      WidgetProbe p;
      const bool found = host.FindWidget(c.name, p);
      return WaitFor(found && p.visible, c, WidgetState(found, p, c.name));
    }
    case ScriptOp::Tap:
    case ScriptOp::TapUi:
    case ScriptOp::TapWorld:
      host.PointerUp(px_, py_);
      return Step::NextTick;
    case ScriptOp::Hold:
    case ScriptOp::HoldUi:
      if (!Elapsed(c.seconds)) return Step::Stay;
      host.PointerUp(px_, py_);
      return Step::NextTick;
    case ScriptOp::Drag: {
      // The move to the end point and the release go out on separate ticks. For "drag 0 0 100 0
      // 0.5", a tick at 0.25 s has t = 0.5 and moves to x = 50; the first tick at or past 0.5 s
      // moves to x = 100, and the next one releases.
      if (lastMoveSent_) {
        host.PointerUp(c.x2, c.y2);
        return Step::NextTick;
      }
      lastMoveSent_ = Elapsed(c.seconds);
      const float t = lastMoveSent_ ? 1.f : static_cast<float>(cmdTime_ / c.seconds);
      host.PointerMove(c.x + (c.x2 - c.x) * t, c.y + (c.y2 - c.y) * t);
      return Step::Stay;
    }
    case ScriptOp::MoveTo: {
      const bool done = Elapsed(c.seconds);
      // A length of 0 counts as elapsed at once, so the division is never by zero.
      const float t = done ? 1.f : static_cast<float>(cmdTime_ / c.seconds);
      px_ = fromX_ + (c.x - fromX_) * t;
      py_ = fromY_ + (c.y - fromY_) * t;
      host.PointerMove(px_, py_);
      return done ? Step::NextTick : Step::Stay;
    }
    case ScriptOp::ExpectPlaying:
    case ScriptOp::ExpectSilent: {
      uint64_t now = 0;
      if (!ReadCount(host, c, now)) return Step::Fail;
      uint64_t& mark = marks_[c.name];
      // A reading below the mark counts as no growth; plain unsigned subtraction would wrap to a
      // huge number.
      const uint64_t more = now > mark ? now - mark : 0;
      Step step;
      if (c.op == ScriptOp::ExpectSilent) {
        if (more > 0) return Fail(c, fmt::format("found {} more after {:.2f} s", more, cmdTime_));
        step = Elapsed(c.seconds) ? Step::Next : Step::Stay;
      } else {
        step = WaitFor(more > 0, c, fmt::format("found \"{}\" still at {}", c.name, now));
      }
      // The mark moves only on success, and the next check measures from there: with the mark at 5
      // a reading of 8 passes expect-playing, and the next one needs more than 8.
      if (step == Step::Next) mark = now;
      return step;
    }
    default:
      return Check(host, c);
  }
}

// Each case ends in Next or Fail, so a check judges the app as it is on this tick and never waits;
// a script that needs time must put a wait before it.
ScriptRunner::Step ScriptRunner::Check(ScriptHost& host, const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::ExpectPref: {
      std::string value;
      if (!host.GetPref(c.name, value))
        return Fail(c, fmt::format("found nothing: pref \"{}\" is missing", c.name));
      return value == c.text ? Step::Next : Fail(c, fmt::format("found \"{}\"", value));
    }
    case ScriptOp::ExpectText: {
      WidgetProbe p;
      if (!host.FindWidget(c.name, p)) return Fail(c, WidgetState(false, p, c.name));
      return p.text == c.text ? Step::Next : Fail(c, fmt::format("found \"{}\"", p.text));
    }
    case ScriptOp::ExpectVisible:
    case ScriptOp::ExpectHidden: {
      WidgetProbe p;
      const bool found = host.FindWidget(c.name, p);
      const bool want = c.op == ScriptOp::ExpectVisible;
      // A missing widget fails both commands: expect-hidden wants one that exists and is not
      // shown.
      return found && p.visible == want ? Step::Next : Fail(c, WidgetState(found, p, c.name));
    }
    case ScriptOp::ExpectScene: {
      const std::string scene = host.CurrentSceneName();
      return scene == c.name ? Step::Next : Fail(c, fmt::format("found scene \"{}\"", scene));
    }
    case ScriptOp::ExpectFile: {
      std::ifstream in(c.name);
      if (!in) return Fail(c, fmt::format("found no file \"{}\"", c.name));
      // The text must lie within one line. An empty TEXT matches the first line, but a file with
      // no lines still fails.
      for (std::string line; std::getline(in, line);)
        if (line.find(c.text) != std::string::npos) return Step::Next;
      return Fail(c, "found no line with that text");
    }
    case ScriptOp::ExpectColor: {
      std::string hex, found;
      if (!host.ColorOf(c.name, hex, found)) return Fail(c, found);
      // Letter case is ignored, so "#ff8800" equals "#FF8800". The cast to unsigned char matters
      // because toupper is undefined for negative characters.
      auto upper = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return s;
      };
      return upper(hex) == upper(c.text) ? Step::Next : Fail(c, fmt::format("found {}", hex));
    }
    case ScriptOp::ExpectReachable: {
      std::string found;
      return host.Reachable(c.name, kReachMargin, found) ? Step::Next : Fail(c, found);
    }
    case ScriptOp::ExpectProbe: {
      std::string value;
      if (!host.Probe(c.name, value)) return Fail(c, fmt::format("found no probe \"{}\"", c.name));
      return value == c.text ? Step::Next : Fail(c, fmt::format("found \"{}\"", value));
    }
    case ScriptOp::Screenshot:
      return host.Screenshot(c.name) ? Step::Next : Fail(c, fmt::format("could not write \"{}\"", c.name));
    case ScriptOp::Log:
      host.Log(c.text);
      return Step::Next;
    default:
      return Fail(c, "internal: command has no check");
  }
}

}  // namespace eng
