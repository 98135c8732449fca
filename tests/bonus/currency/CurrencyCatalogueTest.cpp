// The banknote catalogue both currency games draw from: the shipped file is fit for them, and
// the validation names what would break a game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bonus/shell/Currency.h"

using namespace tt;

namespace {
// A note line of a fixture catalogue.
std::string Note(const char* country, double rank) {
  // The rank is written as a JSON number such as 3.000000. All fixture notes print the same symbol
  // and value, which Validate accepts; only the shipped file is checked for distinct faces.
  return std::string(R"({"currency": "X", "country": ")") + country + R"(", "symbol": "x", "value": "1", "valueOrder": )" +
         std::to_string(rank) + "}";
}
std::string Doc(const std::string& notes) { return R"({"notes": [)" + notes + "]}"; }
// One note per country in enum order, ranked from, from + 1 and so on, so no two ranks are equal.
std::string EveryCountry(double from) {
  std::string s;
  for (int c = 0; c < kCountryCount; ++c)
    s += (c ? "," : "") + Note(CurrencyCatalogue::CountryName(static_cast<Country>(c)), from + c);
  return s;
}
}  // namespace

TEST(CurrencyCatalogue, ShippedCatalogueServesBothGames) {
  const CurrencyCatalogue& cat = CurrencyCatalogue::Get();
  EXPECT_EQ(cat.Validate(), "");
  // Shared by all countries, so two notes that look alike are caught even when they come from
  // different ones.
  std::set<std::string> faces;
  for (int c = 0; c < kCountryCount; ++c) {
    SCOPED_TRACE(CurrencyCatalogue::CountryName(static_cast<Country>(c)));
    EXPECT_GE(cat.NotesOf(static_cast<Country>(c)).size(), 3u);  // a pick of three can be all one country's
    // NotesOf gives indexes into items, not the notes themselves.
    for (int i : cat.NotesOf(static_cast<Country>(c))) {
      const Currency& n = cat.items[static_cast<size_t>(i)];
      EXPECT_FALSE(n.symbol.empty());
      EXPECT_FALSE(n.value.empty());
      EXPECT_FALSE(n.currency.empty());
      EXPECT_TRUE(faces.insert(n.symbol + n.value).second) << "two notes print " << n.symbol << n.value;
    }
  }
}

TEST(CurrencyCatalogue, ValidationNamesWhatWouldBreakAGame) {
  struct Case {
    const char* name;
    std::string doc;
    size_t minNotes;
    const char* problem;  // a part of the message, "" when valid
  };
  // Cutting at the last ",{" drops the note of the last country, Japan. In the next row the ranks
  // run 1, 2, 3 and on, so an added USA note of rank 3 collides with the third country's.
  const Case cases[] = {
      {"every country, distinct ranks", Doc(EveryCountry(1)), 3, ""},
      {"a country without notes", Doc(EveryCountry(1).substr(0, EveryCountry(1).rfind(",{"))), 3, "no note of Japan"},
      {"two notes of one rank", Doc(EveryCountry(1) + "," + Note("USA", 3)), 3, "share a valueOrder"},
      {"fewer notes than a pick shows", Doc(Note("USA", 1) + "," + Note("UK", 2)), 3, "fewer than 3"},
      {"no notes list", R"({"items": []})", 3, "fewer than 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const CurrencyCatalogue cat = CurrencyCatalogue::Parse(c.doc, error);
    const std::string problem = cat.Validate(c.minNotes);
    // An empty text is found in any message, so the valid row needs an exact comparison instead of
    // find.
    if (*c.problem == 0)
      EXPECT_EQ(problem, "");
    else
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

TEST(CurrencyCatalogue, NotesOfAnUnknownCountryOrWithoutRankAreLeftOut) {
  std::string error;
  // The second note has an unknown country and the third a rank that is not a number. Japan,
  // fourth in the document, therefore ends up at index 1 of items.
  const CurrencyCatalogue cat = CurrencyCatalogue::Parse(
      Doc(Note("USA", 1) + R"(,{"country": "Atlantis", "valueOrder": 2},{"country": "UK", "valueOrder": "high"},)" +
          Note("Japan", 4)),
      error);
  ASSERT_EQ(cat.items.size(), 2u);
  EXPECT_EQ(cat.items[1].country, Country::Japan);
  EXPECT_EQ(cat.NotesOf(Country::Japan), std::vector<int>{1});
  EXPECT_NE(error.find("2 note(s) skipped"), std::string::npos);
}

TEST(CurrencyCatalogue, DrawingForACountryWithoutNotesEndsAtOnce) {
  std::string error;
  const CurrencyCatalogue cat = CurrencyCatalogue::Parse(Doc(Note("USA", 1) + "," + Note("USA", 2)), error);
  // A country without notes must yield -1 rather than keep drawing until one turns up.
  EXPECT_EQ(cat.DrawNoteOf(Country::Brazil), -1);
  // The draw is random, so it is repeated; 0 and 1 are the indexes of the two USA notes.
  for (int i = 0; i < 50; ++i) {
    const int a = cat.DrawNoteOf(Country::USA);
    EXPECT_TRUE(a == 0 || a == 1);
  }
}
