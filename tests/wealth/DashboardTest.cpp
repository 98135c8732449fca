// The wealth dashboard: ownership strings at start, net worth, rent income, the marks, the
// vehicle gifts and the stats panel.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/dashboard/StatItem.h"

using namespace tt;
using tt::testing::WealthFixture;
using Type = Consts::RentableItemType;

namespace {

struct Wealth : WealthFixture {
  size_t Len(const char* key) const { return Catalogues::Get(key).items.size(); }
  std::string Str(const char* key) const { return Prefs().GetString(key, "<none>"); }
  int32_t Price(const char* key, size_t p) const { return Catalogues::Get(key).items[p].price; }
};

struct SavedStrings : Wealth {
  // Written here and not in the test body, because the test expects to find the strings already
  // repaired when its body begins.
  void Seed() override {
    Prefs().SetString("car", "1010");                 // shorter than its catalogue
    Prefs().SetString("boat", std::string(12, '0'));  // longer: left alone
    Prefs().SetString("plane", "");                   // empty counts as none
  }
};

}  // namespace

TEST_F(Wealth, FirstStartWritesEveryStringAtItsCatalogueLength) {
  for (const std::string& key : Catalogues::Keys()) {
    SCOPED_TRACE(key);
    const std::string s = Prefs().GetString(key, "");
    ASSERT_EQ(s.size(), Catalogues::Get(key).items.size());
    // These three kinds start with their first item owned, so a catalogue of five gives "10000";
    // the others start with zeros alone.
    const bool firstOwned = key == "house" || key == "char" || key == "pc";
    EXPECT_EQ(s, std::string(firstOwned ? "1" : "0") + std::string(s.size() - 1, '0'));
  }
  SetMoney(100);
  dash->UpdateUI();
  EXPECT_EQ(dash->netValue, 100);  // the free house and character sit at position 0
  EXPECT_EQ(dash->weeklyProfitAmount, 0);
  EXPECT_EQ(um->ui.netWorth->text, "Net Worth: 100.00");
  EXPECT_EQ(um->ui.weeklyProfit->text, "Weekly Income: 0");
}

// Padding adds zeros at the end only, so the marks at positions 0 and 2 of the car string survive.
TEST_F(SavedStrings, ShortStringsAreExtendedAndLongOnesLeftAlone) {
  EXPECT_EQ(Str("car"), "1010" + std::string(Len("car") - 4, '0'));
  EXPECT_EQ(Str("boat"), std::string(12, '0'));
  EXPECT_EQ(Str("plane"), std::string(Len("plane"), '0'));
}

// Each case adds its extra to 1000 dollars of cash. The bitcoin cases imply 12,000 dollars a coin:
// 0.5 makes 6000, and 0.00005 makes 0.6, which is cut to 0.
TEST_F(Wealth, NetWorthCountsOwnedItemsFromPositionTwoAndBitcoinCutToDollars) {
  struct Case {
    const char* what;
    const char* key;
    std::string owned;
    double btc;
    int64_t extra;
  } cases[] = {
      {"cars 0 and 1 only", "car", "1100000000", 0, 0},
      {"car 2", "car", "0010000000", 0, Price("car", 2)},
      {"houses 0 and 3", "house", "10010000", 0, Price("house", 3)},
      {"characters never count", "char", "11111111111", 0, 0},
      {"machines are levels, not dollars", "pc", "11111", 0, 0},
      {"half a bitcoin", "car", "0000000000", 0.5, 6000},
      {"a dust of bitcoin is cut to 0", "car", "0000000000", 0.00005, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every kind is cleared first, the free house and character included, so only the string of
    // the case can add value.
    for (const std::string& key : Catalogues::Keys())
      Prefs().SetString(key, std::string(Catalogues::Get(key).items.size(), '0'));
    Prefs().SetString(c.key, c.owned);
    SetMoney(1000, c.btc);
    EXPECT_EQ(dash->GetTotalValueOfItems(), 1000 + c.extra);
  }
}

// A fortune at the money type's ceiling with a house and a huge wallet of bitcoin still reads
// as the largest net worth, never as a wrapped negative one.
TEST_F(Wealth, NetWorthSaturatesAtTheCeiling) {
  for (const std::string& key : Catalogues::Keys())
    Prefs().SetString(key, std::string(Catalogues::Get(key).items.size(), '1'));
  SetMoney(INT64_MAX, UIManager::kMaxBitcoin);
  EXPECT_EQ(dash->GetTotalValueOfItems(), INT64_MAX);
  // Without bitcoin and only 5 below the ceiling, the owned items alone push the sum over it, so
  // adding them has to saturate too.
  SetMoney(INT64_MAX - 5, 0);
  EXPECT_EQ(dash->GetTotalValueOfItems(), INT64_MAX);
}

TEST_F(Wealth, RentIncomeSumsTheOwnedLotsAndTheRowShowsIt) {
  auto& lots = dash->itemList[0].items;
  // Four lots match the four marks of "0110". Lots 1 and 2 are owned, which gives rents of 200 +
  // 300 = 500 and prices of 2000 + 3000 = 5000.
  lots.resize(4);
  for (int i = 0; i < 4; ++i)
    lots[static_cast<size_t>(i)].rent = 100 * (i + 1), lots[i].price = 1000 * (i + 1);
  Prefs().SetString("realestate", "0110");
  dash->UpdateUI();
  EXPECT_EQ(dash->weeklyProfitAmount, 500);
  EXPECT_EQ(dash->GetAmountOfType(Type::RealEstate), 2);
  EXPECT_EQ(dash->GetTotalValueOfType(Type::RealEstate), 5000);  // every owned position counts here
  EXPECT_EQ(um->ui.weeklyProfit->text, "Weekly Income: 500");

  um->OpenStats();
  eng::GameObject* row = um->ui.statsPanel->FindChild("RowRealEstate");
  ASSERT_NE(row, nullptr);
  const auto* item = row->GetComponent<StatItem>();
  EXPECT_EQ(item->amountText->text, "2");
  EXPECT_EQ(item->valueText->text, "$5K");
  EXPECT_EQ(item->earningsText->text, "$500/" + Phrase("week", "week"));
}

TEST_F(Wealth, BitcoinRowReadsTheStore) {
  // The amount goes straight into the store, so the row can show it only by reading the store when
  // the panel opens.
  Prefs().SetString("btcAmount", "0.5");
  um->OpenStats();
  const auto* item = um->ui.statsPanel->FindChild("RowBitcoin")->GetComponent<StatItem>();
  EXPECT_EQ(item->amountText->text, "0.50");
  EXPECT_EQ(item->valueText->text, "$6K");
}

TEST_F(Wealth, AffordabilityIsExactAtThePrice) {
  // Everything else of the home shops owned, so the shop mark follows the cheapest car alone.
  for (const char* key : {"house", "watch", "necklace", "char", "ring", "glass"})
    Prefs().SetString(key, std::string(Len(key), '1'));
  // This relies on the first car being the cheapest. If another cost less, the mark would stay on
  // with one dollar less than this price.
  const int64_t cheapest = Price("car", 0);
  for (int64_t money : {cheapest, cheapest - 1}) {
    SCOPED_TRACE(money);
    SetMoney(money);
    dash->CheckAvailableUpgrades();
    EXPECT_EQ(dash->CheckAvailableUpgradeByType(4), money == cheapest);
    EXPECT_EQ(um->ui.exclamationShop->activeSelf(), money == cheapest);  // on the home button
  }
  Prefs().SetString("car", "");
  EXPECT_FALSE(dash->CheckAvailableUpgradeByType(4));  // an empty string offers nothing
  // A type number with no shop behind it answers false instead of failing.
  EXPECT_FALSE(dash->CheckAvailableUpgradeByType(42));
}

// The second machine is unlocked at level 25 but not at 24, and the mark goes once it is owned. At
// 60 the string "1" has no further position to offer, so it gives no mark, and neither does a full
// string at any level tried.
TEST_F(Wealth, MachineMarkShowsAMachineTheLevelUnlockedButNotOwned) {
  struct Case {
    int32_t level;
    const char* pc;
    bool mark;
  } cases[] = {{24, "10000", false}, {25, "10000", true},   {25, "11000", false}, {74, "11100", false},
               {100, "11110", true}, {100, "11111", false}, {60, "1", false},     {500, "11111", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.pc);
    EXPECT_EQ(DashboardManager::MachineUpgradeAvailable(c.level, c.pc), c.mark);
  }
}

TEST_F(Wealth, VehicleGiftTakesTheFirstUnownedOneOnce) {
  // The first zero is at position 2, so that car is given and only its mark changes: "1101000000"
  // becomes "1111000000". Purchase flag 0 is raised with it.
  Prefs().SetString("car", "1101000000");
  const eng::Prefab gift = um->ReturnCarGiftFromDashboard();
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift.name(), Catalogues::Get("car").items[2].itemObject.name());
  EXPECT_EQ(Str("car"), "1111000000");
  EXPECT_TRUE(um->GetNewPurchases().at(0));

  Prefs().SetString("boat", std::string(Len("boat"), '1'));
  EXPECT_FALSE(um->ReturnBoatGiftFromDashboard());
  EXPECT_EQ(Str("boat"), std::string(Len("boat"), '1'));
  // With nothing to give, the result is an empty prefab and the string stays as it was; an empty
  // one is not padded here.
  Prefs().SetString("boat", "");
  EXPECT_FALSE(um->ReturnBoatGiftFromDashboard());
  EXPECT_EQ(Str("boat"), "");
}

// Flag 4 is the last of the five. Cleaning sets the flags to false but keeps the list at its
// length, so indexing by slot still works afterwards.
TEST_F(Wealth, NewPurchaseFlagsAreFiveAndCleanKeepsThem) {
  um->RegisterNewPurchases(4);
  EXPECT_EQ(um->GetNewPurchases(), (std::vector<bool>{false, false, false, false, true}));
  um->RegisterNewPurchases(9);  // no such slot: ignored
  um->CleanNewPurchases();
  EXPECT_EQ(um->GetNewPurchases(), std::vector<bool>(5, false));
}

TEST_F(Wealth, StatsPanelOpensBackToItsRestingPlaceAndFadesClosed) {
  auto* rt = um->ui.statsPanel->GetComponent<eng::RectTransform>();
  // Read before the first opening, because the panel then starts 200 lower and transparent.
  const eng::Vec2 rest = rt->anchoredPosition;
  um->OpenStats();
  EXPECT_TRUE(um->popUpOn);
  EXPECT_FLOAT_EQ(um->ui.statsCanvas->alpha, 0.f);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, rest.y - 200);
  Seconds(0.1);
  // A second opening must not take the half-way position for the resting place, or the panel would
  // end up too low.
  um->OpenStats();  // again, mid-animation
  Seconds(0.6);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, rest.y);
  EXPECT_FLOAT_EQ(um->ui.statsCanvas->alpha, 1.f);
  dash->FadeOut();
  Seconds(0.1);
  EXPECT_TRUE(Shown(um->ui.stats));
  Seconds(0.25);
  EXPECT_FALSE(Shown(um->ui.stats));
  EXPECT_FALSE(um->popUpOn);
}

// INT64_MIN is the edge case: its magnitude does not fit in an int64_t, so simply negating it
// before grouping the digits would overflow.
TEST(DashboardFormat, GroupedNumberHasSeparatorsAndTwoDecimals) {
  struct Case {
    int64_t v;
    const char* text;
  } cases[] = {{0, "0.00"},
               {999, "999.00"},
               {1000, "1,000.00"},
               {1250000, "1,250,000.00"},
               {-45000, "-45,000.00"},
               {INT64_MIN, "-9,223,372,036,854,775,808.00"}};
  for (const Case& c : cases) EXPECT_EQ(DashboardManager::GroupedNumber(c.v), c.text) << c.v;
}
