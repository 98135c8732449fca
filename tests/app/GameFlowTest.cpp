// Whole-game flows that need more than one run of the program, or its log.
#include <gtest/gtest.h>

#include "tests/app/ProcessUtil.h"

using namespace tt::test;

// Both runs use the same data folder, dir/data, so what the second run finds of the first one's
// choices came through the save. The first run starts on an empty folder and therefore passes
// through ChooseCharacter.
TEST(GameFlow, LaterStartsGoStraightToTheDeskAndKeepTheVibrationSwitch) {
  std::string dir = FreshDir("restart");
  std::string pick = WriteFile(dir, "pick.tts",
                               "wait-until-scene ChooseCharacter 3\nwait 0.5\ntap-ui ChooseWoman\n"
                               "wait-until-scene Gameplay 4\nwait 1\ntap-ui SettingsButton\ntap-ui VibrationToggle\n"
                               "expect-pref haptics 0\n");
  auto first = RunGame("--headless --data-dir " + dir + "/data --script " + pick);
  // Stops here on failure: without the stored choices of a good first run the second one would
  // prove nothing.
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // This script picks no character and never touches the toggle, so both values must already be in
  // place when the run starts.
  std::string again = WriteFile(dir, "again.tts",
                                "wait-until-scene Gameplay 3\nexpect-pref charselected 0\nwait 1\n"
                                "tap-ui SettingsButton\nexpect-text hapticSettingText Vibration Off\n");
  auto second = RunGame("--headless --data-dir " + dir + "/data --script " + again);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("later levels"), std::string::npos);
  // Reaching Gameplay is not enough, since a run that loaded the choice scene first could get
  // there too; its loading line must be absent from the log.
  EXPECT_EQ(second.output.find("ChooseCharacter) loading"), std::string::npos) << second.output;
}

// The layout follows height divided by width, not the pixel count: 2160/1080 = 2.0 and 2400/1080 =
// 2.22 give 0, 1728/1080 = 1.6 and 960/540 = 1.78 give 1, and 1620/1080 = 1.5 gives 2.
TEST(GameFlow, ScreenShapePicksTheLayout) {
  struct Case {
    const char* window;
    int layout;
  } cases[] = {{"1080x2160", 0}, {"1080x1728", 1}, {"1080x1620", 2}, {"540x960", 1}, {"1080x2400", 0}};
  for (auto& c : cases) {
    std::string dir = FreshDir(std::string("shape") + c.window);
    auto r = RunGame(std::string("--headless --frames 2 --window ") + c.window + " --data-dir " + dir);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::string expect = "layout " + std::to_string(c.layout) + " for a " + c.window + " screen";
    EXPECT_NE(r.output.find(expect), std::string::npos) << c.window << "\n" << r.output;
  }
}

// Each stored value is bad in its own way: letters after digits, a negative level, a weekday above
// 6, a character index too high. The script then expects the values of a new game on screen.
TEST(GameFlow, BadSavedValuesLoadAsSoundOnes) {
  std::string dir = FreshDir("badsave");
  std::string check = WriteFile(dir, "check.tts",
                                "wait-until-scene Gameplay 3\nwait 1\nexpect-text levelText Day 1\n"
                                "expect-text moneyText $100\nexpect-text dayText 1/6\n");
  auto r = RunGame("--headless --data-dir " + dir +
                       " --pref-int firstrun=1 --pref-str longmoney=12abc --pref-int level=-4 --pref-int weekday=9"
                       " --pref-int charselected=42 --pref-str btcAmount=1,5 --script " + check);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The screen alone can't tell a rejected value from one that was never read, so the log must
  // name each bad value.
  for (const char* line : {"stored money \"12abc\" is not a number", "stored level -4 is out of range",
                           "stored weekday 9 is outside 1 to 6", "stored character 42 is outside the catalogue"})
    EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

TEST(GameFlow, StartMenuAndCharacterChoiceRenderWithContent) {
  std::string dir = FreshDir("shots");
  std::string script = WriteFile(dir, "shots.tts",
                                 "wait-until-scene ChooseCharacter 3\nwait 0.8\nscreenshot " + dir + "/choose.png\n"
                                 "tap-ui ChooseMan\nwait-until-scene Gameplay 4\nwait 1.2\nscreenshot " + dir +
                                 "/start.png\ntap-ui SettingsButton\nwait 0.2\nscreenshot " + dir + "/settings.png\n");
  auto r = RunGame("--offscreen --data-dir " + dir + "/data --script " + script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // file_size throws when the file does not exist, so a picture that was never written fails the
  // test as well.
  for (const char* shot : {"/choose.png", "/start.png", "/settings.png"}) {
    auto size = std::filesystem::file_size(dir + shot);
    // A flat or empty frame compresses to a few kilobytes; these scenes are full of detail.
    EXPECT_GT(size, 40000u) << shot;
  }
}
