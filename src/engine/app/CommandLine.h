#pragma once
// The app's command line: built-in flags parsed into AppOptions, plus flags the app adds.
//
// Flags take their value as the next argument (`--seed 7`) or after '=' (`--seed=7`).
// A value given as a separate argument may not start with "--" (so `--script --headless`
// reports a missing value instead of running a script named "--headless").
// A flag given twice keeps its last value; --pref-int/--pref-str collect every occurrence.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// One --pref-int / --pref-str override, applied to the preference store in command-line order.
struct PrefOverride {
  std::string key;     // never empty
  bool isInt = false;  // --pref-int: intValue is set; --pref-str: text is set
  int64_t intValue = 0;
  std::string text;  // may be empty and may contain '='
};

// What the built-in flags ask of the app. Zero / empty means "not given".
struct AppOptions {
  bool headless = false;   // no window, no GL; fixed 1/60 s steps as fast as the CPU allows
  bool offscreen = false;  // render without a display
  int windowWidth = 0;     // --window WxH, in pixels
  int windowHeight = 0;
  bool fullscreen = false;
  std::string dataDir;  // save folder override
  std::vector<PrefOverride> prefs;
  bool hasSeed = false;  // --seed given
  uint64_t seed = 0;
  int64_t frames = 0;       // quit after this many frames
  double seconds = 0;       // quit after this much game time
  std::string screenshot;   // write a screenshot here when the run ends
  std::string script;       // run this test script
  bool listUi = false;      // print the widget tree
  int64_t benchFrames = 0;  // measure this many frames and print a BENCH line
  double benchAfter = 0;    // ... starting once this much game time has passed
  bool showcase = false;
  bool help = false;
};

class CommandLine {
 public:
  // Receives the flag's value ("" for a flag without one). Returns false and sets `error` to
  // the problem (without the flag name: the parser adds it) to reject the value.
  using Handler = std::function<bool(const std::string& value, std::string& error)>;

  struct Flag {
    std::string name;  // "--ads"
    bool takesValue = false;
    std::string valueName;  // shown in usage ("MODE"); "VALUE" when empty
    std::string help;       // one line for --help
    Handler onSeen;         // called during Parse, in command-line order
  };

  // A parser that knows every built-in flag.
  CommandLine();

  // Adds an app-specific flag. Returns false (and changes nothing) when the name does not
  // start with "--", contains '=' or whitespace, or is already taken.
  bool AddFlag(Flag flag);

  // Parses argv (argv[0] is the program and is skipped). On failure returns false with a
  // one-line `error` naming the flag and the problem; `out` may then be partly filled.
  bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) const;
  // Same, for the arguments after the program name.
  bool Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) const;

  // One line: "usage: PROGRAM [--headless] [--window WxH] ...".
  std::string Usage(const std::string& program) const;
  // The usage line followed by one line per flag with its help text.
  std::string Help(const std::string& program) const;

 private:
  using Apply = std::function<bool(AppOptions&, const std::string& value, std::string& error)>;
  struct Entry {
    Flag flag;
    Apply apply;
  };

  void AddBuiltIn(std::string name, std::string valueName, std::string help, Apply apply);
  const Entry* Find(const std::string& name) const;

  std::vector<Entry> flags_;
};

}  // namespace eng
