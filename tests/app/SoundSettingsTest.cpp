// The three switches of the settings window, pressed by script in the real game: what the
// store then holds, what the labels say, and what a frame then lets through (music notes,
// effect notes, vibration pulses, the sound device).
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ProcessUtil.h"

namespace tt::test {
namespace {

struct Switches {
  bool music, effects, vibration;
};

std::string OnOff(bool on) { return on ? "On" : "Off"; }

// Opens the settings and turns off what `want` has off.
std::string Switch(const Switches& want) {
  std::string s =
      "wait-until-scene Gameplay 3\n"
      "wait 1\n"
      "tap-ui SettingsButton\n";
  if (!want.music) s += "tap-ui MusicToggle\n";
  if (!want.effects) s += "tap-ui EffectsToggle\n";
  if (!want.vibration) s += "tap-ui VibrationToggle\n";
  return s;
}

// What the game lets through with these switches, the settings window closed.
std::string Checks(const Switches& want) {
  auto check = [](bool on, const char* probe, const char* seconds) {
    return std::string(on ? "expect-playing " : "expect-silent ") + probe + " " + seconds + "\n";
  };
  std::string s = "expect-text musicSettingText Music " + OnOff(want.music) + "\n" +
                  "expect-text effectsSettingText Sound Effects " + OnOff(want.effects) + "\n" +
                  "expect-text hapticSettingText Vibration " + OnOff(want.vibration) + "\n" +
                  // A switch left alone keeps its default (on) without a stored value.
                  (want.music ? "" : "expect-pref music 0\n") + (want.effects ? "" : "expect-pref sfx 0\n") +
                  (want.vibration ? "" : "expect-pref haptics 0\n") +
                  "tap-ui CloseSettings\n"
                  "wait 0.5\n"
                  "mark audio-music\n" +
                  check(want.music, "audio-music", "3") +
                  "mark audio-effects\n"
                  "mark vibration\n"
                  // Two presses: both click, closing also vibrates.
                  "tap-ui SettingsButton\n"
                  "tap-ui CloseSettings\n" +
                  check(want.effects, "audio-effects", "0.5") + check(want.vibration, "vibration", "0.5") +
                  "expect-probe audio-device " + (want.music || want.effects ? "open" : "closed") + "\n";
  return s;
}

TEST(SoundSettings, EachSwitchLetsThroughOnlyItsOwnOutput) {
  const Switches table[] = {
      {true, true, true},    {false, true, true},  {true, false, true},  {true, true, false},
      {false, false, true},  {false, true, false}, {true, false, false}, {false, false, false},
  };
  for (const Switches& row : table) {
    const std::string name = "m" + OnOff(row.music) + "e" + OnOff(row.effects) + "v" + OnOff(row.vibration);
    SCOPED_TRACE(name);
    const std::string dir = FreshDir("sound-" + name);
    const std::string script = WriteFile(dir, "s.tts", Switch(row) + Checks(row));
    RunResult r = RunGame("--headless --seed 1 --pref-int firstrun=1 --data-dir " + dir + "/data --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
  }
}

TEST(SoundSettings, SwitchesHoldAfterARestart) {
  const Switches off{false, false, false};
  const std::string dir = FreshDir("sound-restart");
  const std::string data = " --headless --seed 1 --pref-int firstrun=1 --data-dir " + dir + "/data --script ";
  RunResult first = RunGame(data + WriteFile(dir, "a.tts", Switch(off) + Checks(off)));
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // The second run presses nothing but the cog: everything stays off, the device is never opened.
  const std::string again = std::string("wait-until-scene Gameplay 3\nwait 1\n") +
                            "expect-probe audio-device closed\n"
                            "expect-silent audio-music 0\n"
                            "tap-ui SettingsButton\n" +
                            Checks(off);
  RunResult second = RunGame(data + WriteFile(dir, "b.tts", again));
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(CountLinesContaining(second.output, "audio: every sound is off; device closed"), 0)
      << "a device that was never opened is not closed either";
}

}  // namespace
}  // namespace tt::test
