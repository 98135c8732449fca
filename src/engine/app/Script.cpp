/*
 * Turns script text into a list of commands, driven by one table of command shapes. Load reads the
 * file and hands its text to Parse, which cuts it into lines and gives each one that is neither
 * blank nor a comment to ParseLine. There the row for the first word decides how the remaining
 * tokens are checked and which ScriptCommand fields they fill. The first problem stops the parse,
 * so a caller gets the whole script or nothing.
 */
#include "engine/app/Script.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/Keys.h"

namespace eng {
namespace {

// Which check and field an argument gets: Coord takes a finite number and goes to the next free
// one of x, y, x2, y2; Seconds must also be >= 0 and goes to seconds; Token is copied to name as
// it is.
enum class Kind { Coord, Seconds, Token };

struct ArgSpec {
  const char* name;
  Kind kind;
};

// A row can fill one name, one seconds and four coordinates, so a second Token or Seconds argument
// would overwrite the first, and a fifth Coord would run past the coords array in ParseLine.
struct Syntax {
  ScriptOp op;
  const char* word;
  std::vector<ArgSpec> args;   // fixed arguments, in order
  bool timeout = false;        // an optional TIMEOUT follows
  const char* text = nullptr;  // the rest of the line is this (TEXT / VALUE)
};

const std::vector<Syntax>& Table() {
  static const std::vector<Syntax> table = {
      {ScriptOp::Wait, "wait", {{"SECONDS", Kind::Seconds}}},
      {ScriptOp::WaitUntilScene, "wait-until-scene", {{"NAME", Kind::Token}}, true},
      {ScriptOp::WaitUntilVisible, "wait-until-visible", {{"WIDGET", Kind::Token}}, true},
      {ScriptOp::Tap, "tap", {{"X", Kind::Coord}, {"Y", Kind::Coord}}},
      {ScriptOp::TapUi, "tap-ui", {{"WIDGET", Kind::Token}}},
      {ScriptOp::TapWorld, "tap-world", {{"OBJECT", Kind::Token}}},
      {ScriptOp::Hold, "hold", {{"X", Kind::Coord}, {"Y", Kind::Coord}, {"SECONDS", Kind::Seconds}}},
      {ScriptOp::HoldUi, "hold-ui", {{"WIDGET", Kind::Token}, {"SECONDS", Kind::Seconds}}},
      {ScriptOp::Drag,
       "drag",
       {{"X1", Kind::Coord},
        {"Y1", Kind::Coord},
        {"X2", Kind::Coord},
        {"Y2", Kind::Coord},
        {"SECONDS", Kind::Seconds}}},
      {ScriptOp::Press, "press", {{"X", Kind::Coord}, {"Y", Kind::Coord}}},
      {ScriptOp::MoveTo, "move", {{"X", Kind::Coord}, {"Y", Kind::Coord}, {"SECONDS", Kind::Seconds}}},
      {ScriptOp::Release, "release", {}},
      {ScriptOp::ExpectPref, "expect-pref", {{"KEY", Kind::Token}}, false, "VALUE"},
      {ScriptOp::ExpectText, "expect-text", {{"WIDGET", Kind::Token}}, false, "TEXT"},
      {ScriptOp::ExpectVisible, "expect-visible", {{"WIDGET", Kind::Token}}},
      {ScriptOp::ExpectHidden, "expect-hidden", {{"WIDGET", Kind::Token}}},
      {ScriptOp::ExpectScene, "expect-scene", {{"NAME", Kind::Token}}},
      {ScriptOp::ExpectFile, "expect-file", {{"FILE", Kind::Token}}, false, "TEXT"},
      {ScriptOp::ExpectReachable, "expect-reachable", {{"WIDGET", Kind::Token}}},
      {ScriptOp::ExpectColor, "expect-color", {{"WIDGET", Kind::Token}}, false, "#RRGGBB"},
      {ScriptOp::Key, "key", {{"NAME", Kind::Token}}},
      {ScriptOp::Wheel, "wheel", {{"X", Kind::Coord}, {"Y", Kind::Coord}, {"NOTCHES", Kind::Coord}}},
      {ScriptOp::ExpectProbe, "expect-probe", {{"PROBE", Kind::Token}}, false, "VALUE"},
      {ScriptOp::Resize, "resize", {{"W", Kind::Coord}, {"H", Kind::Coord}}},
      {ScriptOp::Mark, "mark", {{"PROBE", Kind::Token}}},
      {ScriptOp::ExpectPlaying, "expect-playing", {{"PROBE", Kind::Token}}, true},
      {ScriptOp::ExpectSilent, "expect-silent", {{"PROBE", Kind::Token}, {"SECONDS", Kind::Seconds}}},
      {ScriptOp::Screenshot, "screenshot", {{"FILE", Kind::Token}}},
      {ScriptOp::Log, "log", {}, false, "TEXT"},
  };
  return table;
}

// Builds the form shown in errors, such as "wait-until-scene NAME [TIMEOUT]".
std::string Usage(const Syntax& s) {
  std::string u = s.word;
  for (const ArgSpec& a : s.args) u += std::string(" ") + a.name;
  if (s.timeout) u += " [TIMEOUT]";
  if (s.text) u += std::string(" ") + s.text;
  return u;
}

// '\n' is left out because Parse has already split on it; '\r' is in so that files with CRLF line
// ends parse the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

struct Token {
  std::string_view text;
  size_t end;  // offset just past the token in the line
};

std::vector<Token> Split(std::string_view line) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    size_t b = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > b) out.push_back({line.substr(b, i - b), i});
  }
  return out;
}

// The whole token must be a number: from_chars stops at the first character it can't use, so "5s"
// leaves end short and is refused. It also reads "inf" and "nan", which isfinite turns away.
bool ParseNumber(std::string_view s, double& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Parses one line (already trimmed, not blank, not a comment) into `cmd`.
bool ParseLine(std::string_view line, ScriptCommand& cmd, std::string& problem) {
  std::vector<Token> toks = Split(line);
  const std::string_view word = toks[0].text;
  const Syntax* syn = nullptr;
  for (const Syntax& s : Table())
    if (word == s.word) syn = &s;
  if (!syn) {
    problem = fmt::format("unknown command '{}'", word);
    return false;
  }
  const size_t fixed = syn->args.size();
  size_t given = toks.size() - 1;
  if (syn->text) {
    // Token 0 is the command word, so toks[fixed] is the last fixed argument and the text begins
    // after it. For "expect-text title Hi # 1" fixed is 1, the cut falls after "title" and the
    // text is "Hi # 1". With too few tokens, index 0 only keeps the lookup in range until the
    // check below refuses the line.
    const size_t cut = toks[fixed < toks.size() ? fixed : 0].end;
    if (given < fixed) {
      problem =
          fmt::format("{} needs {} before {} (usage: {})", word, syn->args[0].name, syn->text, Usage(*syn));
      return false;
    }
    cmd.text = std::string(Trim(line.substr(cut)));
    cmd.source = std::string(line);
    given = fixed;
  } else {
    // A token starting with '#' opens a trailing comment.
    for (size_t i = 1; i < toks.size(); ++i)
      if (toks[i].text[0] == '#') {
        toks.resize(i);
        break;
      }
    given = toks.size() - 1;
    // Cut at the last token kept, so the source loses its trailing comment but keeps the spacing
    // between arguments.
    cmd.source = std::string(Trim(line.substr(0, toks.back().end)));
    const size_t most = fixed + (syn->timeout ? 1 : 0);
    if (given < fixed || given > most) {
      const std::string want =
          most == fixed ? fmt::format("{}", fixed) : fmt::format("{} or {}", fixed, most);
      problem = fmt::format("{} takes {} argument{} (usage: {}), got {}", word, want, most == 1 ? "" : "s",
                            Usage(*syn), given);
      return false;
    }
  }
  cmd.op = syn->op;
  cmd.seconds = syn->timeout ? Script::kDefaultTimeout : 0;
  // Coord arguments fill these in table order, whatever their names. So "wheel 10 20 3" puts
  // NOTCHES in x2, where ScriptRunner::Start reads it, and resize puts W and H in x and y.
  float* coords[] = {&cmd.x, &cmd.y, &cmd.x2, &cmd.y2};
  size_t nextCoord = 0;
  for (size_t i = 0; i < given; ++i) {
    const std::string_view tok = toks[i + 1].text;
    // An argument past the fixed ones can only be the timeout: "wait-until-scene Menu 3" has fixed
    // 1, so i = 1 reads 3 as seconds in place of the default 10.
    const ArgSpec argSpec = i < fixed ? syn->args[i] : ArgSpec{"TIMEOUT", Kind::Seconds};
    if (argSpec.kind == Kind::Token) {
      cmd.name = std::string(tok);
      continue;
    }
    double v = 0;
    const bool ok = ParseNumber(tok, v);
    if (argSpec.kind == Kind::Coord) {
      if (!ok) {
        problem = fmt::format("{}: {} must be a number, got '{}'", word, argSpec.name, tok);
        return false;
      }
      *coords[nextCoord++] = static_cast<float>(v);
    } else {
      if (!ok || v < 0) {
        problem = fmt::format("{}: {} must be a number >= 0, got '{}'", word, argSpec.name, tok);
        return false;
      }
      cmd.seconds = v;
    }
  }
  // ScriptRunner casts these to int, so the range is settled here, before anything runs.
  if (cmd.op == ScriptOp::Resize && !(cmd.x >= 1 && cmd.y >= 1 && cmd.x <= 16384 && cmd.y <= 16384)) {
    problem = fmt::format("resize: W and H must be sizes from 1 to 16384 pixels, got {:g} x {:g}", cmd.x, cmd.y);
    return false;
  }
  if (cmd.op == ScriptOp::Key) {
    cmd.key = Keys::FromName(cmd.name);
    if (cmd.key == 0) {
      problem = fmt::format("key: unknown key '{}' (a letter or digit, Space, Enter, Esc, Back, Backspace, Left, "
                            "Right, Up or Down)",
                            cmd.name);
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> Script::Parse(std::string_view text, std::string& error) {
  error.clear();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // editors' UTF-8 mark
  std::vector<ScriptCommand> out;
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    const size_t nl = text.find('\n');
    const std::string_view raw = text.substr(0, nl);
    // The last line may have no newline: nl is then npos, substr above took all that was left, and
    // emptying the text ends the loop.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    const std::string_view line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScriptCommand cmd;
    cmd.line = lineNo;
    std::string problem;
    if (!ParseLine(line, cmd, problem)) {
      error = fmt::format("script line {}: {}", lineNo, problem);
      return std::nullopt;
    }
    out.push_back(std::move(cmd));
  }
  return out;
}

std::optional<std::vector<ScriptCommand>> Script::Load(const std::string& path, std::string& error) {
  std::error_code ec;
  // Some platforms let a folder be opened as a stream that then yields no bytes, which would pass
  // as an empty script.
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read the script file (it is a folder)";
    return std::nullopt;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = fmt::format("cannot read the script file ({})", errno ? std::strerror(errno) : "unknown error");
    return std::nullopt;
  }
  // Scripts are short; anything past this is not one (and /dev/zero would never end).
  constexpr size_t kMaxBytes = 1 << 20;
  // One byte more than allowed, so a full buffer shows the file is too big without asking for its
  // size.
  std::string all(kMaxBytes + 1, '\0');
  in.read(all.data(), static_cast<std::streamsize>(all.size()));
  all.resize(static_cast<size_t>(in.gcount()));
  if (all.size() > kMaxBytes) {
    error = "the script file is larger than 1 MB";
    return std::nullopt;
  }
  return Parse(all, error);
}

}  // namespace eng
