// On every phone shape the things a player must press lie inside the screen with room to
// spare, and nothing covers them: the start menu, the bid cards, the 3D buy and sell buttons,
// the tax stop, the cash machine, the result, gift and settings windows.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ProcessUtil.h"

using namespace tt::test;

// Plays every flow on every shape, 4 x 8 = 32 runs. The checks themselves are the expect-reachable
// lines of the scripts; the test sees their outcome only through the exit code.
TEST(Reachable, PressedThingsLieOnScreenUncoveredOnEveryShape) {
  const std::string dir = FreshDir("reach");
  struct Flow {
    const char* name;
    // The level selects what PLAY leads to: 4 opens with the bid cards, 3 with the tax stop, 5
    // with the exchange. Settings needs none, as it opens from the start menu.
    const char* args;
    const char* script;
  } flows[] = {
      {"bid and trade", "--pref-int level=4 --pref-str longmoney=1000",
       "wait-until-scene Gameplay 4\nwait-until-visible PlayButton 3\nwait 1\nexpect-reachable PlayButton\n"
       "tap-ui PlayButton\nwait-until-visible BidHalf 3\nwait 1.5\nexpect-reachable BidQuarter\n"
       "expect-reachable BidHalf\nexpect-reachable BidAllIn\ntap-ui BidHalf\nwait 2\n"
       "expect-reachable BuyButton\nexpect-reachable SellButton\n"},
      {"tax, result and gift", "--pref-int level=3 --pref-str longmoney=1000",
       "wait-until-scene Gameplay 4\nwait-until-visible PlayButton 3\nwait 0.5\ntap-ui PlayButton\n"
       "wait-until-visible TaxStopButton 3\nwait 1.5\nexpect-reachable TaxStopButton\ntap-ui TaxStopButton\n"
       "wait-until-visible ResultPanel 8\nwait 2.1\nexpect-reachable continueButtonObject\n"
       "tap-ui continueButtonObject\nwait-until-visible GiftPanel 3\nwait 1.1\nexpect-reachable continueButton\n"},
      {"settings", "",
       "wait-until-scene Gameplay 4\nwait-until-visible SettingsButton 3\nwait 0.5\ntap-ui SettingsButton\nwait 0.5\n"
       "expect-reachable CloseSettings\nexpect-reachable VibrationToggle\nexpect-reachable Language_de\n"
       "expect-reachable Language_fr\nexpect-reachable Notation_0\nexpect-reachable Notation_2\n"
       "expect-reachable Palette_0\nexpect-reachable Palette_1\nexpect-reachable ExportSaveButton\n"
       "expect-reachable ImportSaveButton\nexpect-reachable RateUsButton\nexpect-reachable PrivacySettingsButton\n"
       "expect-reachable PrivacyButton\n"},
      {"exchange", "--pref-int level=5",
       "wait-until-scene Gameplay 4\nwait-until-visible PlayButton 3\nwait 0.5\ntap-ui PlayButton\n"
       "wait-until-visible EuroText 3\nwait 1.5\nexpect-reachable ExchangeButton\n"},
  };
  // 1080x1920, 720x1280 and 540x960 share one proportion and differ only in size; 1536x2048 is the
  // squarest, and 1280x720 is wider than tall.
  for (const char* shape : {"1080x1920", "1080x2400", "1080x2340", "1440x3200", "720x1280", "1536x2048",
                            "1280x720", "540x960"}) {
    for (const Flow& f : flows) {
      SCOPED_TRACE(std::string(shape) + ": " + f.name);
      // The pointer difference is the flow's index, so the first flow gives "1080x1920-0"; it
      // needs f to be a reference into flows, not a copy. The tag names both script and data
      // folder, so no run inherits another's save.
      const std::string tag = std::string(shape) + "-" + std::to_string(&f - flows);
      const std::string script = WriteFile(dir, tag + ".tts", f.script);
      auto r = RunGame(std::string("--headless --seed 3 --pref-int firstrun=1 --window ") + shape + " " + f.args +
                       " --data-dir " + dir + "/" + tag + " --script " + script);
      // Prints just the last 1500 characters: 4000 characters of output start at 2500. Without the
      // size test a shorter output would wrap the unsigned subtraction and make substr throw. A
      // failure does not stop the remaining runs.
      EXPECT_EQ(r.exitCode, 0) << r.output.substr(r.output.size() > 1500 ? r.output.size() - 1500 : 0);
    }
  }
}
