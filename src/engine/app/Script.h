#pragma once
// Test scripts: one command per line, parsed in full before anything runs.
//
//   wait SECONDS                       wait-until-scene NAME [TIMEOUT]
//   tap X Y                            wait-until-visible WIDGET [TIMEOUT]
//   tap-ui WIDGET                      tap-world OBJECT
//   hold X Y SECONDS                   hold-ui WIDGET SECONDS
//   drag X1 Y1 X2 Y2 SECONDS           screenshot FILE
//   press X Y                          move X Y SECONDS   (the pointer stays down between
//   release                            commands: drags along any path, screenshots mid-drag)
//   expect-pref KEY VALUE              expect-text WIDGET TEXT
//   expect-visible WIDGET              expect-hidden WIDGET
//   expect-scene NAME                  log TEXT
//   expect-file FILE TEXT              (a line of FILE, relative to the working folder,
//                                      contains TEXT)
//   key NAME                           (a key press: a letter or digit, Space, Enter, Esc,
//                                      Back, Backspace, Left, Right, Up, Down)
//   wheel X Y NOTCHES                  (mouse wheel at a point; positive scrolls up)
//   expect-probe PROBE VALUE           (an app reading, e.g. audio-device open)
//   resize W H                         (the window to W x H pixels, as a player drags it)
//   mark PROBE                         (remembers a counting reading, e.g. audio-music)
//   expect-playing PROBE [TIMEOUT]     (the count has grown since the last mark or check)
//   expect-silent PROBE SECONDS        (the count stays where the last mark or check left it)
//
// Points are design units, origin top-left. Seconds and timeouts are >= 0; the default
// timeout is kDefaultTimeout. NAME, WIDGET, OBJECT, KEY and FILE are single tokens.
// VALUE and TEXT are the rest of the line after the fixed arguments, spaces and '#'
// included, and may be empty.
//
// Blank lines and lines starting with '#' are skipped. On commands without TEXT, a token
// starting with '#' begins a trailing comment (`wait 0.5  # let the fade finish`).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ScriptOp {
  Wait,
  WaitUntilScene,
  WaitUntilVisible,
  Tap,
  TapUi,
  TapWorld,
  Hold,
  HoldUi,
  Drag,
  Press,
  MoveTo,
  Release,
  ExpectPref,
  ExpectText,
  ExpectVisible,
  ExpectHidden,
  ExpectScene,
  ExpectFile,
  ExpectReachable,
  ExpectColor,
  Key,
  Wheel,
  Resize,
  ExpectProbe,
  Mark,
  ExpectPlaying,
  ExpectSilent,
  Screenshot,
  Log,
};

// One parsed line. Fields a command does not use stay at their defaults.
struct ScriptCommand {
  ScriptOp op = ScriptOp::Log;
  int line = 0;          // 1-based line number in the script text
  std::string source;    // the line as written, trimmed, without its trailing comment
  std::string name;      // WIDGET, OBJECT, scene NAME, pref KEY or screenshot FILE
  std::string text;      // TEXT or VALUE
  float x = 0, y = 0;    // tap/hold/press point, drag start, move target
  float x2 = 0, y2 = 0;  // drag end
  double seconds = 0;    // wait, hold or drag length; timeout of wait-until-*
  int key = 0;           // key: the code of NAME (engine/input/Keys.h)
};

class Script {
 public:
  static constexpr double kDefaultTimeout = 10.0;

  // Parses a whole script. On the first bad line returns nullopt and sets `error`, e.g.
  // "script line 7: unknown command 'tapp'".
  static std::optional<std::vector<ScriptCommand>> Parse(std::string_view text, std::string& error);
  // Reads and parses a script file; an unreadable file is an error too. The error does not
  // repeat the path: the caller prefixes it.
  static std::optional<std::vector<ScriptCommand>> Load(const std::string& path, std::string& error);
};

}  // namespace eng
