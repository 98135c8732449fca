/*
 * Turns argument strings into AppOptions by means of a table that pairs each flag with a function
 * to check and store its value. The constructor enters the built-in flags, and AddFlag appends the
 * app's own, wrapping their handlers to the same signature. Parse looks up each argument and runs
 * its function at once, so effects follow command-line order, then tests for flags that exclude
 * each other. Usage and Help print the same table, so an added flag shows up there by itself. App
 * flags must be added before Parse, which reports names it does not find as unknown.
 */
#include "engine/app/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {
namespace {

// Whole-string integer parses; from_chars rejects '+', spaces and trailing junk.
bool ParseInt64(const std::string& s, int64_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Comparing `end` with the end of the string refuses "12ab", where parsing stops after 12. `out`
  // may already hold that 12, so callers must go by the return value.
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool ParseUint64(const std::string& s, uint64_t& out) {
  if (s.empty() || s[0] == '-') return false;  // from_chars would wrap "-1"
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also accepts "inf" and "nan"; isfinite keeps them out of the time options.
  return !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool PositiveCount(const std::string& v, int64_t& out, std::string& error) {
  // The number is stored before its range is tested, so a refused -3 stays in `out`.
  if (ParseInt64(v, out) && out > 0) return true;
  error = fmt::format("expected a whole number >= 1, got '{}'", v);
  return false;
}

bool ParseWindow(AppOptions& o, const std::string& v, std::string& error) {
  constexpr int64_t kMaxSide = 16384;
  // Splits at the first 'x'; in "540x960x2" the rest is "960x2", which the integer parse refuses.
  const auto x = v.find('x');
  int64_t w = 0, h = 0;
  if (x == std::string::npos || !ParseInt64(v.substr(0, x), w) || !ParseInt64(v.substr(x + 1), h) || w < 1 ||
      h < 1 || w > kMaxSide || h > kMaxSide) {
    error = fmt::format("expected WxH with sides 1..{} (e.g. 540x960), got '{}'", kMaxSide, v);
    return false;
  }
  // Both sides are stored only after all checks, so a refused value keeps the earlier size. The
  // upper limit also makes the casts to int lossless.
  o.windowWidth = static_cast<int>(w);
  o.windowHeight = static_cast<int>(h);
  return true;
}

// Splits KEY=REST at the first '='; the key must not be empty.
bool SplitPref(const std::string& v, std::string& key, std::string& rest, std::string& error) {
  const auto eq = v.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = fmt::format("expected KEY=VALUE with a non-empty KEY, got '{}'", v);
    return false;
  }
  // Later '=' signs stay in the value: "a=b=c" gives key "a" and text "b=c".
  key = v.substr(0, eq);
  rest = v.substr(eq + 1);
  return true;
}

bool ValidFlagName(const std::string& name) {
  // The size test comes first so that `name[2]` exists; a bare "--" and names with three leading
  // dashes are refused.
  if (name.size() < 3 || name.compare(0, 2, "--") != 0 || name[2] == '-') return false;
  for (char c : name)
    if (c == '=' || c == ' ' || c == '\t' || c == '\n') return false;
  return true;
}

}  // namespace

CommandLine::CommandLine() {
  // Builds the function for an on/off flag from a member pointer. The assignment yields true,
  // which also reports success.
  auto set = [](bool AppOptions::*field) {
    return [field](AppOptions& o, const std::string&, std::string&) { return (o.*field = true); };
  };
  // Text options refuse an empty value, as given by `--script=`, because an empty string in
  // AppOptions means the flag was not given.
  auto text = [](std::string AppOptions::*field) {
    return [field](AppOptions& o, const std::string& v, std::string& error) {
      if (v.empty()) error = "expected a non-empty value";
      o.*field = v;
      return !v.empty();
    };
  };
  AddBuiltIn("--headless", "", "no window and no GL; fixed 1/60 s steps as fast as possible",
             set(&AppOptions::headless));
  AddBuiltIn("--offscreen", "", "render without a display", set(&AppOptions::offscreen));
  AddBuiltIn("--window", "WxH", "window size in pixels, e.g. 540x960", ParseWindow);
  AddBuiltIn("--fullscreen", "", "fill the screen", set(&AppOptions::fullscreen));
  AddBuiltIn("--data-dir", "DIR", "folder for saves and logs", text(&AppOptions::dataDir));
  AddBuiltIn("--pref-int", "KEY=N", "set an integer preference before start (repeatable)",
             [](AppOptions& o, const std::string& v, std::string& error) {
               PrefOverride p;
               std::string n;
               if (!SplitPref(v, p.key, n, error)) return false;
               // The override joins the list only after its number has parsed, so a refused one
               // adds nothing.
               if (!ParseInt64(n, p.intValue)) {
                 error = fmt::format("'{}' is not a 64-bit integer (in '{}')", n, v);
                 return false;
               }
               p.isInt = true;
               o.prefs.push_back(std::move(p));
               return true;
             });
  AddBuiltIn("--pref-str", "KEY=TEXT", "set a text preference before start (repeatable)",
             [](AppOptions& o, const std::string& v, std::string& error) {
               PrefOverride p;
               if (!SplitPref(v, p.key, p.text, error)) return false;
               o.prefs.push_back(std::move(p));
               return true;
             });
  AddBuiltIn("--seed", "N", "seed of the random generator (0..2^64-1)",
             [](AppOptions& o, const std::string& v, std::string& error) {
               if (!ParseUint64(v, o.seed)) {
                 error = fmt::format("expected a whole number 0..18446744073709551615, got '{}'", v);
                 return false;
               }
               // 0 is a valid seed, so this flag is what tells `--seed 0` from no seed at all.
               return (o.hasSeed = true);
             });
  AddBuiltIn("--frames", "N", "quit after N frames",
             [](AppOptions& o, const std::string& v, std::string& error) {
               return PositiveCount(v, o.frames, error);
             });
  AddBuiltIn("--seconds", "S", "quit after S seconds of game time",
             [](AppOptions& o, const std::string& v, std::string& error) {
               // Zero is refused here because it stands for "no time limit given" in the options.
               if (ParseDouble(v, o.seconds) && o.seconds > 0) return true;
               error = fmt::format("expected a number of seconds > 0, got '{}'", v);
               return false;
             });
  AddBuiltIn("--screenshot", "FILE", "write a PNG of the last frame when the run ends",
             text(&AppOptions::screenshot));
  AddBuiltIn("--script", "FILE", "run a test script; exit code says whether it passed",
             text(&AppOptions::script));
  AddBuiltIn("--list-ui", "", "print the widgets of the current scene", set(&AppOptions::listUi));
  AddBuiltIn("--bench-frames", "N", "measure N frames and print one BENCH line",
             [](AppOptions& o, const std::string& v, std::string& error) {
               return PositiveCount(v, o.benchFrames, error);
             });
  AddBuiltIn("--bench-after", "S", "with --bench-frames: start measuring after S seconds of game time",
             [](AppOptions& o, const std::string& v, std::string& error) {
               if (ParseDouble(v, o.benchAfter) && o.benchAfter >= 0) return true;
               error = fmt::format("expected a number of seconds >= 0, got '{}'", v);
               return false;
             });
  AddBuiltIn("--showcase", "", "cycle through the scenes for screenshots", set(&AppOptions::showcase));
  AddBuiltIn("--help", "", "print this help", set(&AppOptions::help));
}

// Enters the flag without checking its name or looking for duplicates, unlike AddFlag, so names
// passed here must be well formed and distinct.
void CommandLine::AddBuiltIn(std::string name, std::string valueName, std::string help, Apply apply) {
  Flag f;
  f.name = std::move(name);
  // Has to be read before `valueName` is moved from on the next line.
  f.takesValue = !valueName.empty();
  f.valueName = std::move(valueName);
  f.help = std::move(help);
  flags_.push_back({std::move(f), std::move(apply)});
}

bool CommandLine::AddFlag(Flag flag) {
  // The lookup covers built-in flags as well, so an app flag cannot replace one of them.
  if (!ValidFlagName(flag.name) || Find(flag.name)) return false;
  if (flag.takesValue && flag.valueName.empty()) flag.valueName = "VALUE";
  if (!flag.takesValue) flag.valueName.clear();
  // Copied out because `flag` is moved into the table below, while the lambda needs a handler of
  // its own.
  Handler handler = flag.onSeen;
  Apply apply = [handler](AppOptions&, const std::string& v, std::string& error) {
    // A flag without a handler accepts whatever value it gets.
    return !handler || handler(v, error);
  };
  flags_.push_back({std::move(flag), std::move(apply)});
  return true;
}

// Matches the whole name, so abbreviations are not found. The pointer refers into `flags_` and can
// dangle once another flag is added.
const CommandLine::Entry* CommandLine::Find(const std::string& name) const {
  for (const Entry& e : flags_)
    if (e.flag.name == name) return &e;
  return nullptr;
}

bool CommandLine::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) const {
  std::vector<std::string> args;
  // A null entry becomes an empty string, which the other overload reports as an unexpected
  // argument; building a string from null would be undefined.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  return Parse(args, out, error);
}

bool CommandLine::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) const {
  error.clear();
  bool sawFrames = false, sawSeconds = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.compare(0, 2, "--") != 0 || arg.size() == 2) {
      error = fmt::format("unexpected argument '{}' (flags start with --)", arg);
      return false;
    }
    const auto eq = arg.find('=');
    // Without '=', `eq` is npos and the whole argument is the name.
    const std::string name = arg.substr(0, eq);
    const Entry* e = Find(name);
    if (!e) {
      error = fmt::format("unknown flag '{}'", name);
      return false;
    }
    std::string value;
    if (eq != std::string::npos) {
      if (!e->flag.takesValue) {
        error = fmt::format("{}: takes no value, got '{}'", name, arg.substr(eq + 1));
        return false;
      }
      // May be empty, as in `--seed=`; whether that is acceptable is left to the flag's own
      // function.
      value = arg.substr(eq + 1);
    } else if (e->flag.takesValue) {
      // Only a double dash is taken for the next flag, so `--bench-after -5` does pass "-5" on,
      // and the range check there refuses it.
      if (i + 1 >= args.size() || args[i + 1].compare(0, 2, "--") == 0) {
        error = fmt::format("{}: missing value {}", name, e->flag.valueName);
        return false;
      }
      // Steps past the value so that the loop does not read it as a flag.
      value = args[++i];
    }
    std::string problem;
    // Writes into `out` straight away, so flags before a failing one have already taken effect.
    if (!e->apply(out, value, problem)) {
      error = fmt::format("{}: {}", name, problem.empty() ? "bad value '" + value + "'" : problem);
      return false;
    }
    sawFrames |= name == "--frames";
    sawSeconds |= name == "--seconds";
  }
  // Tested after the loop, so the order of the two flags does not matter.
  if (sawFrames && sawSeconds) {
    error = "--frames and --seconds: give one or the other, not both";
    return false;
  }
  // Looks at the options themselves, so values already set in `out` by the caller count too.
  if (out.headless && out.offscreen) {
    error = "--headless and --offscreen: headless runs have no renderer; pick one";
    return false;
  }
  return true;
}

std::string CommandLine::Usage(const std::string& program) const {
  std::string line = "usage: " + program;
  for (const Entry& e : flags_) {
    line += " [" + e.flag.name;
    if (e.flag.takesValue) line += " " + e.flag.valueName;
    line += "]";
  }
  return line;
}

std::string CommandLine::Help(const std::string& program) const {
  size_t width = 0;
  std::vector<std::string> heads;
  for (const Entry& e : flags_) {
    heads.push_back(e.flag.name + (e.flag.takesValue ? " " + e.flag.valueName : ""));
    // The widest head sets the column where help texts start. With "--pref-str KEY=TEXT" as the
    // widest at 19 characters, "--window WxH" gets 7 spaces of padding.
    width = std::max(width, heads.back().size());
  }
  std::string out = Usage(program) + "\n";
  // `heads` was filled in table order, so index i means the same flag in both lists.
  for (size_t i = 0; i < flags_.size(); ++i)
    out += fmt::format("  {:<{}}  {}\n", heads[i], width, flags_[i].flag.help);
  return out;
}

}  // namespace eng
