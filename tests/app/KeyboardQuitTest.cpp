// Escape on the start menu asks before quitting; the quit button ends the run there.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ProcessUtil.h"

namespace tt::test {
namespace {

TEST(KeyboardQuit, TheQuitButtonEndsTheRunAndTheOtherOneKeepsPlaying) {
  struct Case {
    const char* what;
    const char* steps;  // after the start menu is up
    int exitCode;
    bool endedEarly;  // the game quit inside the script
  };
  const Case cases[] = {
      {"keep playing, then quit in a long wait", "key Esc\ntap-ui CloseQuit\nexpect-hidden QuitYes\nkey Back\n"
                                                  "tap-ui QuitYes\nwait 30\n", 1, true},
      {"quit as the script's last press", "key Esc\ntap-ui QuitYes\n", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = FreshDir("keyboard-quit");
    const std::string script =
        WriteFile(dir, "quit.tts", std::string("wait-until-scene Gameplay 3\nwait-until-visible PlayButton 3\nwait 0.5\n") + c.steps);
    RunResult r = RunGame("--headless --seed 1 --pref-int firstrun=1 --data-dir " + dir + "/data --script " + script);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_EQ(r.output.find("the run ended before the script did") != std::string::npos, c.endedEarly) << r.output;
  }
}

}  // namespace
}  // namespace tt::test
