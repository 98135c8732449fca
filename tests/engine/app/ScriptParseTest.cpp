// Script::Parse: every command's arguments, comments, and bad lines with their numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/app/Script.h"

using eng::Script;
using eng::ScriptCommand;
using eng::ScriptOp;

namespace {

// Gives the commands, or an empty list after recording a failure. An ASSERT can't be used in a
// function that returns a value, so value_or keeps the caller from reading an empty optional. A
// successful parse must also leave the error text empty.
std::vector<ScriptCommand> MustParse(std::string_view text) {
  std::string error;
  auto cmds = Script::Parse(text, error);
  EXPECT_TRUE(cmds.has_value()) << error;
  EXPECT_EQ(error, "");
  return cmds.value_or(std::vector<ScriptCommand>{});
}

}  // namespace

// Pairs a script with a table of the commands expected from it, in the same order, and compares
// them field by field.
TEST(ScriptParse, ReadsEveryCommand) {
  const char* text =
      "# a whole-line comment\r\n"
      "\n"
      "   wait 0.5   # settle\r\n"
      "wait-until-scene Shop\n"
      "wait-until-scene Shop 2.5\n"
      "wait-until-visible\tpopup 0\n"
      "tap 10 -20.5\n"
      "tap-ui playButton\n"
      "tap-world coin\n"
      "hold 1 2 0.25\n"
      "hold-ui buyButton 1.5\n"
      "drag 1 2 3 4 0.75\n"
      "expect-pref playerName Ada  # Lovelace\n"
      "expect-pref emptyKey\n"
      "expect-text moneyText   $1,000   #1  \n"
      "expect-visible popup\n"
      "expect-hidden popup\n"
      "expect-scene Menu\n"
      "screenshot out/shot.png\n"
      "log hello   world # not a comment\n"
      "log\n";
  // Fields a command doesn't use are expected empty or zero. A timeout is held in seconds, like a
  // duration. The source is the line without outer blanks and without its comment, but with inner
  // blanks kept, since failure messages quote it.
  struct Want {
    ScriptOp op;
    int line;
    const char* name;
    const char* text;
    float x, y, x2, y2;
    double seconds;
    const char* source;
  };
  // Whether '#' starts a comment depends on the command. After wait 0.5 it does and is cut, but
  // expect-pref, expect-text and log take the rest of the line as text, so "# Lovelace" and "#1"
  // stay in the value. In the same way the three spaces inside "$1,000   #1" stay, while the two
  // at its end go.
  const std::vector<Want> want = {
      {ScriptOp::Wait, 3, "", "", 0, 0, 0, 0, 0.5, "wait 0.5"},
      {ScriptOp::WaitUntilScene, 4, "Shop", "", 0, 0, 0, 0, Script::kDefaultTimeout, "wait-until-scene Shop"},
      {ScriptOp::WaitUntilScene, 5, "Shop", "", 0, 0, 0, 0, 2.5, "wait-until-scene Shop 2.5"},
      {ScriptOp::WaitUntilVisible, 6, "popup", "", 0, 0, 0, 0, 0, "wait-until-visible\tpopup 0"},
      {ScriptOp::Tap, 7, "", "", 10, -20.5f, 0, 0, 0, "tap 10 -20.5"},
      {ScriptOp::TapUi, 8, "playButton", "", 0, 0, 0, 0, 0, "tap-ui playButton"},
      {ScriptOp::TapWorld, 9, "coin", "", 0, 0, 0, 0, 0, "tap-world coin"},
      {ScriptOp::Hold, 10, "", "", 1, 2, 0, 0, 0.25, "hold 1 2 0.25"},
      {ScriptOp::HoldUi, 11, "buyButton", "", 0, 0, 0, 0, 1.5, "hold-ui buyButton 1.5"},
      {ScriptOp::Drag, 12, "", "", 1, 2, 3, 4, 0.75, "drag 1 2 3 4 0.75"},
      {ScriptOp::ExpectPref, 13, "playerName", "Ada  # Lovelace", 0, 0, 0, 0, 0,
       "expect-pref playerName Ada  # Lovelace"},
      {ScriptOp::ExpectPref, 14, "emptyKey", "", 0, 0, 0, 0, 0, "expect-pref emptyKey"},
      {ScriptOp::ExpectText, 15, "moneyText", "$1,000   #1", 0, 0, 0, 0, 0,
       "expect-text moneyText   $1,000   #1"},
      {ScriptOp::ExpectVisible, 16, "popup", "", 0, 0, 0, 0, 0, "expect-visible popup"},
      {ScriptOp::ExpectHidden, 17, "popup", "", 0, 0, 0, 0, 0, "expect-hidden popup"},
      {ScriptOp::ExpectScene, 18, "Menu", "", 0, 0, 0, 0, 0, "expect-scene Menu"},
      {ScriptOp::Screenshot, 19, "out/shot.png", "", 0, 0, 0, 0, 0, "screenshot out/shot.png"},
      {ScriptOp::Log, 20, "", "hello   world # not a comment", 0, 0, 0, 0, 0,
       "log hello   world # not a comment"},
      {ScriptOp::Log, 21, "", "", 0, 0, 0, 0, 0, "log"},
  };
  const auto cmds = MustParse(text);
  // This has to stop the test, because the loop indexes cmds by the size of want and would read
  // past the end of a shorter list.
  ASSERT_EQ(cmds.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].source);
    const ScriptCommand& c = cmds[i];
    EXPECT_EQ(c.op, want[i].op);
    EXPECT_EQ(c.line, want[i].line);
    EXPECT_EQ(c.name, want[i].name);
    EXPECT_EQ(c.text, want[i].text);
    // Exact comparison of floats works here because values such as -20.5 have an exact binary
    // form; a coordinate like 0.1 would need a float literal in the table.
    EXPECT_EQ(c.x, want[i].x);
    EXPECT_EQ(c.y, want[i].y);
    EXPECT_EQ(c.x2, want[i].x2);
    EXPECT_EQ(c.y2, want[i].y2);
    EXPECT_DOUBLE_EQ(c.seconds, want[i].seconds);
    EXPECT_EQ(c.source, want[i].source);
  }
}

// A script with nothing to run is a success holding no commands, which differs from the empty
// optional of a failed parse.
TEST(ScriptParse, EmptyAndCommentOnlyScriptsAreValid) {
  EXPECT_TRUE(MustParse("").empty());
  EXPECT_TRUE(MustParse("\xEF\xBB\xBF# only a comment\n\n   \n").empty());
  // The escape \xBF ends before 'w' only because w is no hex digit. A command starting with a
  // letter from a to f would be swallowed by the escape and need a split string literal.
  EXPECT_EQ(MustParse("\xEF\xBB\xBFwait 1").size(), 1u);  // an editor's UTF-8 mark is not part of 'wait'
}

TEST(ScriptParse, ReportsTheFirstBadLine) {
  // The full message is compared, so rewording a usage text or a range in the parser means
  // changing it here too. Comments are cut before arguments are counted: "tap 1 2 oops # comment"
  // has 3, not 5. The values nan and inf are refused as seconds, and command names are
  // case-sensitive, so Tap is unknown.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"wait 1\n\n# note\ntapp 1 2\n", "script line 4: unknown command 'tapp'"},
      {"tap 1 2\nbogus\nalso-bogus", "script line 2: unknown command 'bogus'"},
      {"wait -1", "script line 1: wait: SECONDS must be a number >= 0, got '-1'"},
      {"wait nan", "script line 1: wait: SECONDS must be a number >= 0, got 'nan'"},
      {"wait inf", "script line 1: wait: SECONDS must be a number >= 0, got 'inf'"},
      {"wait 1s", "script line 1: wait: SECONDS must be a number >= 0, got '1s'"},
      {"wait", "script line 1: wait takes 1 argument (usage: wait SECONDS), got 0"},
      {"tap 1", "script line 1: tap takes 2 arguments (usage: tap X Y), got 1"},
      {"tap 1 2 3", "script line 1: tap takes 2 arguments (usage: tap X Y), got 3"},
      {"tap 1 2 oops # comment", "script line 1: tap takes 2 arguments (usage: tap X Y), got 3"},
      {"tap abc 2", "script line 1: tap: X must be a number, got 'abc'"},
      {"drag 0 0 1 1", "script line 1: drag takes 5 arguments (usage: drag X1 Y1 X2 Y2 SECONDS), got 4"},
      {"drag 0 0 1 y 1", "script line 1: drag: Y2 must be a number, got 'y'"},
      {"hold 0 0 -0.5", "script line 1: hold: SECONDS must be a number >= 0, got '-0.5'"},
      {"hold-ui buy soon", "script line 1: hold-ui: SECONDS must be a number >= 0, got 'soon'"},
      {"wait-until-scene Shop -2",
       "script line 1: wait-until-scene: TIMEOUT must be a number >= 0, got '-2'"},
      {"wait-until-scene Shop 1 2",
       "script line 1: wait-until-scene takes 1 or 2 arguments (usage: wait-until-scene NAME [TIMEOUT]), got "
       "3"},
      {"wait-until-visible",
       "script line 1: wait-until-visible takes 1 or 2 arguments "
       "(usage: wait-until-visible WIDGET [TIMEOUT]), got 0"},
      {"expect-text", "script line 1: expect-text needs WIDGET before TEXT (usage: expect-text WIDGET TEXT)"},
      {"expect-pref", "script line 1: expect-pref needs KEY before VALUE (usage: expect-pref KEY VALUE)"},
      {"expect-scene Menu Shop",
       "script line 1: expect-scene takes 1 argument (usage: expect-scene NAME), got 2"},
      {"\n\n\n\n\n\nTap 1 2", "script line 7: unknown command 'Tap'"},
      {"key F13", "script line 1: key: unknown key 'F13' (a letter or digit, Space, Enter, Esc, Back, Backspace, "
                  "Left, Right, Up or Down)"},
      {"key", "script line 1: key takes 1 argument (usage: key NAME), got 0"},
      {"resize 0 1920", "script line 1: resize: W and H must be sizes from 1 to 16384 pixels, got 0 x 1920"},
      {"wheel 1 2", "script line 1: wheel takes 3 arguments (usage: wheel X Y NOTCHES), got 2"},
      {"expect-silent music", "script line 1: expect-silent takes 2 arguments (usage: expect-silent PROBE SECONDS), got 1"},
  };
  for (const auto& [text, want] : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(Script::Parse(text, error).has_value());
    EXPECT_EQ(error, want);
  }
}

TEST(ScriptParse, LoadReadsAFile) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("script-parse-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string good = (dir / "good.tts").string(), bad = (dir / "bad.tts").string();
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before Load opens it.
  std::ofstream(good) << "wait 1\nlog done\n";
  std::ofstream(bad) << "wait 1\nwat\n";
  // One string serves all the calls below, so each failure must replace the text the one before it
  // left.
  std::string error;
  auto cmds = Script::Load(good, error);
  ASSERT_TRUE(cmds.has_value()) << error;
  EXPECT_EQ(cmds->size(), 2u);
  EXPECT_FALSE(Script::Load(bad, error).has_value());
  EXPECT_EQ(error, "script line 2: unknown command 'wat'");
  EXPECT_FALSE(Script::Load((dir / "missing.tts").string(), error).has_value());
  EXPECT_EQ(error, "cannot read the script file (No such file or directory)");
  EXPECT_FALSE(Script::Load(dir.string(), error).has_value());  // must not pass as an empty script
  EXPECT_EQ(error, "cannot read the script file (it is a folder)");
  // This device never reports an end, so the size limit has to be applied while reading, not taken
  // from the file's size beforehand.
  EXPECT_FALSE(Script::Load("/dev/zero", error).has_value());  // read with a bound, not forever
  EXPECT_EQ(error, "the script file is larger than 1 MB");
  std::filesystem::remove_all(dir);
}
