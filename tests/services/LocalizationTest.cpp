/*
 * Checks phrase lookup, the choice of language and the shipped phrase tables. The fixture writes
 * small JSON tables, some of them broken, into a temporary folder, and each test builds a
 * Localization on that folder with a list of preferred locales. Lookups go from the chosen
 * language to English and then to the caller's fallback. The asset test reads the shipped tables
 * directly with the JSON library, and the recorder test goes through the Services registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/Localization.h"
#include "services/LocalizationRecorder.h"
#include "services/Services.h"
#include "tests/services/ServiceTestUtil.h"

using tt::Localization;

namespace {

// Counts occurrences of the needle, not lines: two on one line count twice. The search resumes one
// character after each match, so overlapping matches count too.
int CountLines(const std::string& log, const std::string& needle) {
  int n = 0;
  for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
  return n;
}

// English, German and Spanish tables, and a few broken ones.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    dir.Write("en.json", R"({"Day": "Day", "week": "Week", "Play": "Play", "OnlyEnglish": "English only"})");
    dir.Write("de.json", R"({"Day": "Tag", "week": "Woche", "Play": "Spielen", "Odd": 42})");
    dir.Write("es.json", R"({"Day": "Día"})");
    dir.Write("xx.json", R"({"Day": "Tag", )");  // cut off
    dir.Write("yy.json", R"(["Day", "Tag"])");   // not an object
  }
  services_test::TempDir dir;
};

}  // namespace

TEST_F(LocalizationTest, FallsBackFromTheLanguageToEnglishToTheFallback) {
  // There is no table for "de-DE" as a whole; its language part "de" selects de.json.
  Localization loc(dir.path(), {"de-DE"});
  ASSERT_EQ(loc.language(), "de");
  struct Case {
    const char* phrase;
    const char* expected;
  } cases[] = {
      {"Day", "Tag"},          {"week", "Woche"}, {"OnlyEnglish", "English only"},  // missing in German
      {"Odd", "fallback"},  // not a text in German, missing in English
      {"Nowhere", "fallback"},
  };
  for (const Case& c : cases) EXPECT_EQ(loc.Get(c.phrase, "fallback"), c.expected) << c.phrase;
}

// Locales are tried in the given order and matched by their language part, whatever the case or
// separator: "DE_at" finds de.json. When none has a usable table, or the list is empty, the
// language is English.
TEST_F(LocalizationTest, PicksTheFirstPreferredLocaleWithATable) {
  struct Case {
    std::vector<std::string> locales;
    const char* language;
  } cases[] = {
      {{"de-AT", "es"}, "de"},
      {{"DE_at"}, "de"},
      {{"fr-FR", "es-MX"}, "es"},  // no French table: the next one
      {{"en-GB", "de"}, "en"},     // English listed first wins
      {{"xx", "yy", "es"}, "es"},  // broken tables are passed over
      {{"fr"}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    Localization loc(dir.path(), c.locales);
    EXPECT_EQ(loc.language(), c.language) << ::testing::PrintToString(c.locales);
  }
}

TEST_F(LocalizationTest, BrokenOrMissingTablesAreLoggedOnceAndFallBack) {
  // An empty list starts in English, which gives the failed switches below a known language to
  // leave unchanged.
  Localization loc(dir.path(), {});
  // The failures are repeated so that a second or third log line for the same file would show up
  // in the counts below.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(loc.SetLanguage("xx"));
    EXPECT_FALSE(loc.SetLanguage("yy"));
    EXPECT_FALSE(loc.SetLanguage("zz"));  // no file at all
  }
  EXPECT_EQ(loc.language(), "en");  // unchanged
  EXPECT_EQ(loc.Get("Day", "Day?"), "Day");
  const std::string log = eng::Log::Recent(200);
  // The folder's name is unique to this test, so only this test's lines count.
  for (const char* file : {"/xx.json", "/yy.json", "/zz.json"})
    EXPECT_EQ(CountLines(log, dir.path() + file), 1) << file;

  // Without even an English table every phrase reads its fallback.
  services_test::TempDir empty;
  Localization none(empty.path(), {"de"});
  // The language still reads "en" although no table could be loaded for it.
  EXPECT_EQ(none.language(), "en");
  EXPECT_EQ(none.Get("Day", "Day"), "Day");
}

TEST_F(LocalizationTest, SetLanguageSwitchesAndBack) {
  Localization loc(dir.path(), {"de"});
  EXPECT_TRUE(loc.SetLanguage("es"));
  // The empty fallback makes a missed lookup visible, since no phrase in these tables has an empty
  // text.
  EXPECT_EQ(loc.Get("Day", ""), "Día");
  // es.json holds just "Day", so this lookup has to pass on to English.
  EXPECT_EQ(loc.Get("Play", ""), "Play");  // English, not the German left from before
  EXPECT_TRUE(loc.SetLanguage("EN"));
  EXPECT_EQ(loc.language(), "en");
  EXPECT_EQ(loc.Get("Day", ""), "Day");
}

// Every shipped table is valid and translates exactly the English phrases.
TEST(LocalizationAssets, EveryTableHasEveryEnglishPhrase) {
  const std::string langDir = std::string(TT_ASSET_DIR) + "/lang";
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    // With exceptions switched off, a missing or malformed file gives a discarded value, which
    // then fails the is_object checks instead of throwing.
    return nlohmann::json::parse(in, nullptr, false);
  };
  const nlohmann::json en = read(langDir + "/en.json");
  ASSERT_TRUE(en.is_object());
  for (const char* phrase : {"Day", "week", "VibrationOn", "VibrationOff", "NoThanks", "RateUsText"})
    EXPECT_TRUE(en.contains(phrase)) << phrase;
  int tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(langDir)) {
    if (entry.path().extension() != ".json") continue;
    ++tables;
    const nlohmann::json t = read(entry.path());
    ASSERT_TRUE(t.is_object()) << entry.path();
    // The English table is in the folder too and is compared with itself, which checks that its
    // own texts are non-empty strings.
    for (auto& [phrase, text] : en.items()) {
      // This must stop the test before the next line, because operator[] on a const JSON object
      // requires the key to exist.
      ASSERT_TRUE(t.contains(phrase)) << entry.path() << " lacks " << phrase;
      EXPECT_TRUE(t[phrase].is_string() && !t[phrase].get<std::string>().empty())
          << entry.path() << " " << phrase;
    }
    // All English phrases are known to be present by now, so equal sizes mean there are no extra
    // ones: one extra phrase would make the table larger by one.
    EXPECT_EQ(t.size(), en.size()) << entry.path() << " has phrases English lacks";
  }
  // Keeps the loop from passing on a nearly empty folder; en.json counts as one of the three.
  EXPECT_GE(tables, 3);
}

TEST(LocalizationRecorder, RecordsAndAnswersAsTold) {
  auto rec = tt::Services::InstallRecorders();
  rec.loc->texts["Day"] = "Tag";
  EXPECT_EQ(tt::Services::loc().Get("Day", "Day"), "Tag");
  // "week" has no text set in the recorder, so the caller's fallback comes back, and the call is
  // still recorded.
  EXPECT_EQ(tt::Services::loc().Get("week", "Week"), "Week");
  rec.loc->acceptLanguages = false;
  EXPECT_FALSE(tt::Services::loc().SetLanguage("de"));
  EXPECT_EQ(rec.loc->calls, (std::vector<std::string>{"Get(Day)", "Get(week)", "SetLanguage(de)"}));
}
