// The settings window's choices as a player makes them: each language, notation and palette,
// tapped in the real window, and what the next frame then shows; each choice survives a restart.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ProcessUtil.h"

using namespace tt::test;

namespace {

constexpr const char* kOpenSettings =
    "wait-until-scene Gameplay 4\nwait-until-visible SettingsButton 3\nwait 0.5\ntap-ui SettingsButton\nwait 0.3\n";

struct Case {
  const char* name;
  const char* args;     // besides --headless --pref-int firstrun=1
  std::string choose;   // script lines: taps in the open settings window
  std::string expect;   // script lines checked right after them
  std::string restart;  // script lines checked after a restart with the same data folder ("" none)
};

TEST(SettingsChoices, EachChoiceShowsAtOnceAndSurvivesARestart) {
  const std::string money = "--pref-str longmoney=1234567 --pref-str btcAmount=2345.5";
  const Case cases[] = {
      {"German", "", "tap-ui Language_de\n",
       "expect-text hapticSettingText Vibration an\nexpect-text levelText Tag 1\nexpect-text PlayButton SPIELEN\n"
       "expect-text ExportSaveButton Spielstand exportieren\nexpect-pref language de\n"
       "expect-text Language_en English\nexpect-text Language_de Deutsch\n"
       // The goal line was written before the switch and is shown only in the trade.
       "tap-ui CloseSettings\ntap-ui PlayButton\nwait-until-visible targetText 3\n"
       "expect-text targetText Mach $35 Gewinn!\n",
       "expect-text levelText Tag 1\n"},
      {"Spanish", "", "tap-ui Language_es\n",
       "expect-text hapticSettingText Vibración activada\nexpect-text levelText Día 1\nexpect-pref language es\n",
       "expect-text levelText Día 1\n"},
      {"French", "", "tap-ui Language_fr\n",
       "expect-text hapticSettingText Vibration activée\nexpect-text levelText Jour 1\nexpect-pref language fr\n",
       "expect-text levelText Jour 1\n"},
      {"German and back to English", "", "tap-ui Language_de\ntap-ui Language_en\n",
       "expect-text hapticSettingText Vibration On\nexpect-text levelText Day 1\nexpect-text PlayButton PLAY\n"
       "expect-pref language en\n",
       ""},
      {"short numbers (the default)", money.c_str(), "tap-ui Notation_0\n",
       "expect-text moneyText $1.23M\nexpect-text btcAmount 2.35K\nexpect-pref notation 0\n", ""},
      {"full digits", money.c_str(), "tap-ui Notation_1\n",
       "expect-text moneyText $1,234,567\nexpect-text btcAmount 2,346\nexpect-pref notation 1\n",
       "expect-text moneyText $1,234,567\n"},
      {"scientific", money.c_str(), "tap-ui Notation_2\n",
       "expect-text moneyText $1.23e6\nexpect-text btcAmount 2,346\nexpect-pref notation 2\n",
       "expect-text moneyText $1.23e6\n"},
      {"colour-blind palette", "", "tap-ui Palette_1\n",
       "expect-color BuyButton #2F7FE0\nexpect-pref palette 1\n", "expect-color BuyButton #2F7FE0\n"},
      {"colour-blind result rows", "--pref-int level=3",
       "tap-ui Palette_1\ntap-ui CloseSettings\nwait 0.5\ntap-ui PlayButton\nwait-until-visible TaxStopButton 3\n"
       "wait 1.5\ntap-ui TaxStopButton\nwait-until-visible ResultPanel 8\nwait 0.5\n",
       "expect-color taxAmount #FFA94D\n", ""},
      {"standard palette", "--pref-int palette=1", "tap-ui Palette_0\n",
       "expect-color BuyButton #2ECC71\nexpect-pref palette 0\n", "expect-color BuyButton #2ECC71\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = FreshDir("settings-" + std::to_string(&c - cases));
    const std::string first = WriteFile(dir, "first.tts", kOpenSettings + c.choose + c.expect);
    auto r = RunGame(std::string("--headless --seed 3 --pref-int firstrun=1 ") + c.args + " --data-dir " + dir +
                     "/data --script " + first);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    if (c.restart.empty()) continue;
    const std::string again = WriteFile(dir, "again.tts", "wait-until-scene Gameplay 4\nwait 0.5\n" + c.restart);
    r = RunGame("--headless --seed 3 --data-dir " + dir + "/data --script " + again);
    EXPECT_EQ(r.exitCode, 0) << "after a restart: " << r.output;
  }
}

// A language given on the command line wins for its run and changes nothing stored.
TEST(SettingsChoices, LangFlagOverridesTheSavedLanguageForOneRun) {
  const std::string dir = FreshDir("settings-lang");
  const std::string script = WriteFile(dir, "s.tts",
                                       "wait-until-scene Gameplay 4\nwait 0.5\nexpect-text levelText Jour 1\n"
                                       "expect-pref language de\n");
  auto r = RunGame("--headless --pref-int firstrun=1 --pref-str language=de --lang fr --data-dir " + dir +
                   "/data --script " + script);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace

namespace {

// Export and import from the settings window: the file lands in the data folder, a good one
// brings its save back (and its choices at once), a damaged one is refused with the save kept.
TEST(SettingsChoices, ExportAndImportFromTheWindow) {
  const std::string dir = FreshDir("settings-save");
  const std::string script = WriteFile(
      dir, "s.tts",
      std::string(kOpenSettings) +
          "tap-ui ExportSaveButton\nexpect-visible saveMessageText\nexpect-file data/save-export.json ticker-tycoon-save\n"
          "expect-file data/save-export.json \"longmoney\"\ntap-ui CloseSaveMessage\nexpect-hidden saveMessageText\n"
          "tap-ui Notation_1\ntap-ui Language_fr\nexpect-pref notation 1\n"
          "tap-ui ImportSaveButton\nexpect-text hapticSettingText Vibration On\n"
          "expect-text moneyText $1.23M\nexpect-text levelText Day 7\nwait-until-scene Gameplay 3\nwait 1.5\n"
          "expect-text levelText Day 7\n");
  auto r = RunGame("--headless --pref-int firstrun=1 --pref-int level=7 --pref-str longmoney=1234567 --data-dir " +
                   dir + "/data --script " + script + " 2>&1",
                   "cd " + dir + " &&");
  EXPECT_EQ(r.exitCode, 0) << r.output;

  // The file damaged by hand: refused, and everything stays as it was.
  WriteFile(dir + "/data", "save-export.json", "{\"format\": \"ticker-tycoon-save\", \"version\": 1, \"keys\": [");
  const std::string refused = WriteFile(
      dir, "r.tts",
      std::string(kOpenSettings) + "tap-ui Notation_2\ntap-ui ImportSaveButton\nexpect-visible saveMessageText\n"
                                   "expect-file data/log.txt the file is not a complete save file\n"
                                   "expect-pref notation 2\nexpect-pref level 7\nexpect-visible Notation_2\n");
  r = RunGame("--headless --data-dir " + dir + "/data --script " + refused, "cd " + dir + " &&");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
