// CommandLine: built-in flags, bad values, and flags the app adds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

using eng::AppOptions;
using eng::CommandLine;

namespace {

// One accepted command line. The label only names the row in failure output, and check receives
// the options after Parse has succeeded, comparing just the fields that the row is about.
struct GoodCase {
  const char* label;
  std::vector<std::string> args;
  std::function<void(const AppOptions&)> check;
};

// One refused command line. It needs no label, because the joined arguments identify the row in
// failure output.
struct BadCase {
  std::vector<std::string> args;
  std::vector<std::string> errorHas;  // every piece must appear in the error
};

}  // namespace

TEST(CommandLine, AcceptsGoodLines) {
  const std::vector<GoodCase> cases = {
      {"nothing",
       {},
       [](const AppOptions& o) {
         // With no arguments the options keep their defaults. Zero can stand for "not given" in
         // frames, because an explicit --frames 0 is refused in the table of bad lines.
         EXPECT_FALSE(o.headless);
         EXPECT_FALSE(o.hasSeed);
         EXPECT_EQ(o.frames, 0);
         EXPECT_EQ(o.windowWidth, 0);
         EXPECT_TRUE(o.prefs.empty());
       }},
      {"headless run",
       {"--headless", "--frames", "120", "--seed", "42"},
       [](const AppOptions& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.frames, 120);
         EXPECT_TRUE(o.hasSeed);
         EXPECT_EQ(o.seed, 42u);
       }},
      {"window",
       {"--window", "540x960", "--fullscreen", "--data-dir", "/tmp/a b"},
       [](const AppOptions& o) {
         EXPECT_EQ(o.windowWidth, 540);
         EXPECT_EQ(o.windowHeight, 960);
         EXPECT_TRUE(o.fullscreen);
         // Each vector element is one whole argument, so the space in the path survives without
         // any quoting.
         EXPECT_EQ(o.dataDir, "/tmp/a b");
       }},
      {"prefs keep order and odd text",
       {"--pref-int", "coins=-5", "--pref-str", "name=", "--pref-str", "motto=a=b c", "--pref-int",
        "big=9223372036854775807", "--pref-str=flag=--on", "--pref-int", "coins=7"},
       [](const AppOptions& o) {
         // Int and string prefs share one list in command-line order, and a repeated key is not
         // merged: coins sits at index 0 with -5 and again at index 5 with 7. The size must be
         // asserted first, since the lines below index up to 5.
         ASSERT_EQ(o.prefs.size(), 6u);
         EXPECT_TRUE(o.prefs[0].isInt);
         EXPECT_EQ(o.prefs[0].key, "coins");
         EXPECT_EQ(o.prefs[0].intValue, -5);
         EXPECT_FALSE(o.prefs[1].isInt);
         EXPECT_EQ(o.prefs[1].key, "name");
         // An empty text is a valid string pref, whereas an int pref with nothing after its '=' is
         // refused.
         EXPECT_EQ(o.prefs[1].text, "");
         EXPECT_EQ(o.prefs[2].key, "motto");
         // Only the first '=' separates key from text, so motto=a=b c gives the key motto and the
         // text a=b c.
         EXPECT_EQ(o.prefs[2].text, "a=b c");
         EXPECT_EQ(o.prefs[3].intValue, INT64_MAX);
         // In --pref-str=flag=--on the first '=' ends the flag name and the second ends the key.
         // The remaining --on is plain text and is not read as another flag.
         EXPECT_EQ(o.prefs[4].text, "--on");
         EXPECT_EQ(o.prefs[5].intValue, 7);
       }},
      {"= form and the largest seed",
       {"--seed=18446744073709551615", "--frames=3"},
       [](const AppOptions& o) {
         // The seed covers the full unsigned 64-bit range; the bad-line table holds the value one
         // above this.
         EXPECT_EQ(o.seed, UINT64_MAX);
         EXPECT_EQ(o.frames, 3);
       }},
      {"script run",
       {"--seconds", "2.5", "--script", "a.tts", "--screenshot", "out.png"},
       [](const AppOptions& o) {
         EXPECT_DOUBLE_EQ(o.seconds, 2.5);
         EXPECT_EQ(o.script, "a.tts");
         EXPECT_EQ(o.screenshot, "out.png");
       }},
      {"switches",
       {"--offscreen", "--list-ui", "--bench-frames", "300", "--showcase", "--help"},
       [](const AppOptions& o) {
         EXPECT_TRUE(o.offscreen);
         EXPECT_TRUE(o.listUi);
         EXPECT_EQ(o.benchFrames, 300);
         EXPECT_TRUE(o.showcase);
         EXPECT_TRUE(o.help);
       }},
      {"last value wins",
       {"--frames", "10", "--frames", "20"},
       [](const AppOptions& o) { EXPECT_EQ(o.frames, 20); }},
  };
  // One parser serves all rows, so state left behind by one parse could upset a later row. Options
  // and error are fresh for each row.
  CommandLine cl;
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.label);
    AppOptions o;
    std::string error;
    // A refused line ends the whole test here, because check would otherwise judge options from a
    // failed parse.
    ASSERT_TRUE(cl.Parse(c.args, o, error)) << error;
    EXPECT_EQ(error, "");
    c.check(o);
  }
}

TEST(CommandLine, RejectsBadLinesNamingTheFlag) {
  // Several rows sit just past a limit: 9223372036854775808 is one above the largest signed 64-bit
  // value, and 18446744073709551616 one above the largest unsigned. Others, such as 1e3, 1.5 and
  // 540x960x2, begin with a valid number, so a parser that stopped at the first odd character
  // would wrongly take them. In --script --headless the second word is not swallowed as the file
  // name.
  const std::vector<BadCase> cases = {
      {{"--bogus"}, {"unknown flag '--bogus'"}},
      {{"--bogus=1"}, {"unknown flag '--bogus'"}},
      {{"game.tts"}, {"unexpected argument 'game.tts'"}},
      {{"-h"}, {"unexpected argument '-h'"}},
      {{"--window", "540"}, {"--window:", "'540'"}},
      {{"--window", "0x960"}, {"--window:", "'0x960'"}},
      {{"--window", "540x960x2"}, {"--window:"}},
      {{"--window", "x960"}, {"--window:"}},
      {{"--window", "99999x10"}, {"--window:"}},
      {{"--pref-int", "=5"}, {"--pref-int:", "non-empty KEY"}},
      {{"--pref-int", "coins"}, {"--pref-int:", "KEY=VALUE"}},
      {{"--pref-int", "coins=abc"}, {"--pref-int:", "'abc' is not a 64-bit integer"}},
      {{"--pref-int", "coins=9223372036854775808"}, {"--pref-int:", "not a 64-bit integer"}},
      {{"--pref-int", "coins="}, {"--pref-int:", "not a 64-bit integer"}},
      {{"--pref-int", "coins=1.5"}, {"--pref-int:"}},
      {{"--pref-str", "=x"}, {"--pref-str:", "non-empty KEY"}},
      {{"--seed", "-1"}, {"--seed:", "'-1'"}},
      {{"--seed", "18446744073709551616"}, {"--seed:"}},
      {{"--frames", "0"}, {"--frames:", ">= 1"}},
      {{"--frames", "-3"}, {"--frames:"}},
      {{"--frames", "1e3"}, {"--frames:", "'1e3'"}},
      {{"--bench-frames", "x"}, {"--bench-frames:"}},
      {{"--seconds", "0"}, {"--seconds:", "> 0"}},
      {{"--seconds", "nan"}, {"--seconds:"}},
      {{"--seconds", "inf"}, {"--seconds:"}},
      {{"--frames", "10", "--seconds", "2"}, {"--frames", "--seconds", "not both"}},
      {{"--seed"}, {"--seed: missing value N"}},
      {{"--script", "--headless"}, {"--script: missing value FILE"}},
      {{"--headless=yes"}, {"--headless: takes no value"}},
      {{"--data-dir="}, {"--data-dir:", "non-empty"}},
      {{"--headless", "--offscreen"}, {"--headless", "--offscreen"}},
  };
  CommandLine cl;
  for (const BadCase& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    AppOptions o;
    std::string error;
    EXPECT_FALSE(cl.Parse(c.args, o, error));
    // The message has to fit on one line, whatever the bad argument was.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // Pieces are searched for separately, so their order and the words between them are free to
    // change.
    for (const std::string& piece : c.errorHas) EXPECT_NE(error.find(piece), std::string::npos) << error;
  }
}

TEST(CommandLine, AppFlagsParseInOrderAndShowInHelp) {
  CommandLine cl;
  // The handlers below hold a reference to this list, so it has to be alive whenever Parse runs
  // them.
  std::vector<std::string> seen;
  ASSERT_TRUE(cl.AddFlag(
      {"--ads", true, "MODE", "ad mode: off, test or live", [&](const std::string& v, std::string& error) {
         if (v != "off" && v != "test" && v != "live") {
           // The handler gives only the reason. Parse puts the flag name in front, which yields
           // "--ads: unknown mode 'loud'" further down.
           error = "unknown mode '" + v + "'";
           return false;
         }
         seen.push_back("ads=" + v);
         return true;
       }}));
  ASSERT_TRUE(cl.AddFlag({"--verbose", false, "", "chatty logs", [&](const std::string& v, std::string&) {
                            // A flag without a value still gets a string, and it is empty: the
                            // entry recorded is exactly "verbose".
                            seen.push_back("verbose" + v);
                            return true;
                          }}));

  // The first element is the program name and is counted in the 6. Parse has to skip it, since a
  // bare word is otherwise an unexpected argument.
  const char* argv[] = {"game", "--ads", "test", "--headless", "--verbose", "--ads=off"};
  AppOptions o;
  std::string error;
  ASSERT_TRUE(cl.Parse(6, argv, o, error)) << error;
  EXPECT_TRUE(o.headless);
  // A handler runs once per occurrence, so both --ads values are recorded in order, unlike
  // --frames, where only the last value remains.
  EXPECT_EQ(seen, (std::vector<std::string>{"ads=test", "verbose", "ads=off"}));

  // The same error string is reused from here on. The exact comparisons hold only if each failure
  // replaces the old text instead of adding to it.
  EXPECT_FALSE(cl.Parse(std::vector<std::string>{"--ads", "loud"}, o, error));
  EXPECT_EQ(error, "--ads: unknown mode 'loud'");
  EXPECT_FALSE(cl.Parse(std::vector<std::string>{"--ads"}, o, error));
  EXPECT_EQ(error, "--ads: missing value MODE");
  EXPECT_FALSE(cl.Parse(std::vector<std::string>{"--verbose=1"}, o, error));
  EXPECT_NE(error.find("--verbose: takes no value"), std::string::npos) << error;

  const std::string usage = cl.Usage("game");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(usage.rfind("usage: game ", 0), 0u) << usage;
  EXPECT_EQ(usage.find('\n'), std::string::npos);
  EXPECT_NE(usage.find("[--ads MODE]"), std::string::npos) << usage;
  EXPECT_NE(usage.find("[--window WxH]"), std::string::npos) << usage;
  const std::string help = cl.Help("game");
  EXPECT_NE(help.find("ad mode: off, test or live"), std::string::npos) << help;
  EXPECT_NE(help.find("--pref-str KEY=TEXT"), std::string::npos) << help;
}

TEST(CommandLine, AddFlagRefusesBadOrTakenNames) {
  CommandLine cl;
  ASSERT_TRUE(cl.AddFlag({"--ads", true, "", "", nullptr}));
  // The first two names are taken, one built in and one just added. The others are malformed:
  // fewer than two dashes, no name after them, a third dash, an '=' that would clash with the
  // --flag=value form, or a space.
  for (const char* name : {"--headless", "--ads", "ads", "-a", "--", "---x", "--a=b", "--a b"}) {
    SCOPED_TRACE(name);
    // This asks for a flag without a value while the existing --ads takes one; the name alone
    // decides that it is taken.
    EXPECT_FALSE(cl.AddFlag({name, false, "", "", nullptr}));
  }
  // A flag without a handler still parses; its value name defaults for the usage line.
  AppOptions o;
  std::string error;
  EXPECT_TRUE(cl.Parse(std::vector<std::string>{"--ads", "x"}, o, error)) << error;
  EXPECT_NE(cl.Usage("g").find("[--ads VALUE]"), std::string::npos);
}
