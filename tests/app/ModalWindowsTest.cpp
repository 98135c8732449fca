// Modal windows as a player sees them: the panel is opaque and everything behind it is dimmed,
// so nothing there (PLAY above all) reads as something to tap.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <string>

#include "tests/app/ProcessUtil.h"

using namespace tt::test;

TEST(ModalWindows, PanelsAreOpaqueAndWhatLiesBehindIsDimmed) {
  const std::string dir = FreshDir("modal");
  const std::string toResult =
      "wait-until-scene Gameplay 4\nwait-until-visible PlayButton 3\nwait 0.5\ntap-ui PlayButton\n"
      "wait-until-visible TaxStopButton 3\nwait 1.5\ntap-ui TaxStopButton\nwait-until-visible ResultPanel "
      "8\n";
  struct Case {
    const char* name;
    const char* args;
    std::string script;
    int blankX, blankY;  // a plain part of the panel, 540 x 960 pixels
  } cases[] = {
      {"stats", "--pref-int level=2",
       "wait-until-scene Gameplay 4\nwait-until-visible StatsButton 3\nwait 0.5\ntap-ui StatsButton\nwait "
       "1.5\n",
       270, 710},
      {"rating", "--pref-int level=2",
       "wait-until-scene Gameplay 4\nwait-until-visible SettingsButton 3\nwait 0.5\ntap-ui "
       "SettingsButton\nwait 1\n"
       "tap-ui RateUsButton\nwait 1.5\n",
       270, 520},
      {"pay day", "--pref-int level=3 --pref-int weekday=5 --pref-str longmoney=1000 --pref-str realestate=1",
       toResult + "wait 2.1\ntap-ui continueButtonObject\nwait-until-visible GiftPanel 3\nwait 1.1\n"
                  "tap-ui continueButton\nwait-until-visible RentPanel 4\nwait 1.5\n",
       480, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shot = dir + "/" + std::to_string(&c - cases) + ".png";
    const std::string script =
        WriteFile(dir, std::to_string(&c - cases) + ".tts", c.script + "screenshot " + shot + "\n");
    auto r = RunGame(std::string("--offscreen --seed 11 --pref-int firstrun=1 ") + c.args + " --data-dir " +
                         dir + "/" + std::to_string(&c - cases) + " --script " + script,
                     "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(w, 540);
    const unsigned char* blank = px + (c.blankY * w + c.blankX) * 4;
    EXPECT_EQ(blank[0] + blank[1] + blank[2], 3 * 255) << "the panel lets what is behind it show";
    // PLAY's face colour at full strength where PLAY lies below the panels (the panels' own
    // green buttons end above it): it would look tappable.
    int play = 0;
    for (int y = 830; y < 890; ++y)
      for (int x = 80; x < 460; ++x) {
        const unsigned char* p = px + (y * w + x) * 4;
        play += std::abs(p[0] - 0x2E) < 12 && std::abs(p[1] - 0xCC) < 12 && std::abs(p[2] - 0x71) < 12;
      }
    stbi_image_free(px);
    EXPECT_LT(play, 50);
  }
}
