#pragma once
// Plays a parsed script against a ScriptHost, advanced once per frame by the app.
//
// Timing, in ticks (one Tick call per frame):
// - Commands without input (expect-*, log, screenshot, a met wait-until-*) run back to back
//   within one tick.
// - Waits and timeouts count the unscaled dt of the ticks after the one the command began
//   in, so `wait 1` at 1/60 s resumes exactly 60 ticks later and a paused game clock never
//   stalls a script.
// - tap: down on its first tick, up on the next. hold: down, then up on the first tick with
//   SECONDS elapsed (never the same tick). drag: down at the start, one move per tick along
//   the line until SECONDS have elapsed (the last move lands on the end point), then up on
//   the following tick. press: down, and the pointer stays down; move: one move per tick along
//   the line from where the pointer is to X Y until SECONDS have elapsed; release: up where it
//   is. move and release fail when the pointer is not down.
// - After a command that sent pointer events, the next command starts on the next tick, so
//   the app has run one frame with the release before anything is checked.
// - tap-ui/hold-ui press the centre of the widget's rect; a missing or hidden widget fails.
//   tap-world fails when the host gives no screen point.
// - expect-hidden needs the widget to exist (a misspelt name must not pass).
// - key, wheel and resize act at once; the next command starts on the next tick.
// - mark, expect-playing and expect-silent read a probe as a count. expect-playing passes on
//   the first tick the count is above where the probe's last mark or check left it (0 before
//   any); expect-silent fails on the first tick it is, and passes once SECONDS have gone by.
//   Each leaves the count it saw as the probe's new mark. A missing probe or one that is
//   not a count fails.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Script.h"
#include "engine/app/ScriptHost.h"

namespace eng {

class ScriptRunner {
 public:
  enum class Status { Running, Done, Failed };

  explicit ScriptRunner(std::vector<ScriptCommand> commands);

  // Advances by one frame of unscaled time (negative or non-finite dt counts as 0).
  // Once Done or Failed, further calls change nothing and return the same status.
  Status Tick(ScriptHost& host, double unscaledDt);

  Status status() const { return status_; }
  // Every command has begun and none is waiting: the script is over once the app runs the
  // frame its last command asked for (a run may end there, e.g. by a quit button).
  bool AtEnd() const { return index_ >= commands_.size(); }
  // When Failed: "script line N: <the line>: <what was found>".
  const std::string& failure() const { return failure_; }
  // Line number of the command in progress or the one that failed (0 between commands and when done).
  int currentLine() const;
  // Unscaled seconds summed over all ticks so far.
  double elapsed() const { return total_; }

 private:
  enum class Step { Next, NextTick, Stay, Fail };

  Step Start(ScriptHost& host, const ScriptCommand& c);
  Step Continue(ScriptHost& host, const ScriptCommand& c);
  Step Check(ScriptHost& host, const ScriptCommand& c);
  Step WaitFor(bool met, const ScriptCommand& c, const std::string& found);
  bool WidgetCentre(ScriptHost& host, const ScriptCommand& c, float& x, float& y);
  Step Fail(const ScriptCommand& c, const std::string& what);
  bool Elapsed(double seconds) const;
  bool ReadCount(ScriptHost& host, const ScriptCommand& c, uint64_t& n);

  std::vector<ScriptCommand> commands_;
  size_t index_ = 0;
  bool started_ = false;   // commands_[index_] has begun
  double cmdTime_ = 0;     // unscaled seconds since it began
  float px_ = 0, py_ = 0;  // where the pointer went down
  bool lastMoveSent_ = false;
  bool pointerDown_ = false;  // by press, until release
  float fromX_ = 0, fromY_ = 0;  // where a move began
  std::map<std::string, uint64_t> marks_;  // probe counts left by mark and the checks
  Status status_ = Status::Running;
  std::string failure_;
  double total_ = 0;
};

}  // namespace eng
