// A language switch writes every phrase on screen again, shown or hidden, whole or as the head
// of a longer text, and leaves alone what is no phrase.
#include <gtest/gtest.h>

#include "core/TextRelayout.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "services/Localization.h"
#include "tests/services/ServiceTestUtil.h"

namespace tt {
namespace {

namespace ui = eng::ui;

TEST(TextRelayout, EveryPhraseOnScreenTakesTheNewLanguage) {
  eng::Log::SetQuiet(true);
  services_test::TempDir dir;
  dir.Write("en.json", R"({"LanguageName": "English", "Settings": "Settings", "Day": "Day", "RateUs": "Rate us",
                            "Rate": "Rate", "OnlyEnglish": "Only here"})");
  dir.Write("de.json", R"({"LanguageName": "Deutsch", "Settings": "Einstellungen", "Day": "Tag",
                            "RateUs": "Bewerte uns", "Rate": "Bewerten"})");
  Localization loc(dir.path(), {"en"});
  EXPECT_EQ(loc.Languages(), (std::vector<std::pair<std::string, std::string>>{{"de", "Deutsch"}, {"en", "English"}}));

  eng::World w;
  eng::GameObject* root = ui::MakeCanvas(w, "Canvas")->gameObject();
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"Settings", "Einstellungen"},
      {"Day 12", "Tag 12"},
      {"Rate us \u2605", "Bewerte uns \u2605"},  // the longest phrase at the head wins over "Rate"
      {"Only here", "Only here"},              // no German: the English stays
      {"$1.23M", "$1.23M"},                    // no phrase
      {"Daybreak", "Daybreak"},                // a phrase only up to a space counts
      {"English", "English"},                  // a language's own name reads the same in all
  };
  std::vector<eng::Text*> texts;
  for (const Case& c : cases) texts.push_back(ui::MakeText(root, c.before, ui::Place::Fill(), c.before, {}));
  eng::GameObject* hidden = ui::MakeNode(root, "Hidden", ui::Place::Fill())->gameObject();
  eng::Text* later = ui::MakeText(hidden, "Later", ui::Place::Fill(), "Settings", {});
  hidden->SetActive(false);

  TextRelayout relayout;
  relayout.Capture(loc);
  ASSERT_TRUE(loc.SetLanguage("de"));
  EXPECT_EQ(relayout.Apply(w, loc), 4);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(texts[i]->text, cases[i].after) << cases[i].before;
  EXPECT_EQ(later->text, "Einstellungen") << "a hidden window is in the new language when it opens";

  // And back: German texts return to English.
  relayout.Capture(loc);
  ASSERT_TRUE(loc.SetLanguage("en"));
  relayout.Apply(w, loc);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(texts[i]->text, cases[i].before);
}

}  // namespace
}  // namespace tt
