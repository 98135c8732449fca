// Pay day: the rent window, plain and raised collection, the week's close, and the invest menu.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "core/SaveCodec.h"
#include "engine/ui/Text.h"
#include "tests/wealth/WealthFixture.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

struct PayDay : WealthFixture {
  // One owned lot paying `rent` a week, on day `day`, with the gameplay scene loaded.
  void Load(int64_t rent, int day) {
    auto& lots = dash->itemList[0].items;
    lots.resize(1);
    lots[0].rent = static_cast<int32_t>(rent);
    Prefs().SetString("realestate", rent > 0 ? "1" : "0");
    dash->UpdateUI();
    Prefs().SetInt("weekday", day);
    Prefs().SetString("longmoney", "1000");
    um->SelectScene(1);
    Seconds(1.2);
  }
  int64_t StoredMoney() const {
    return SaveCodec::ParseMoney(Prefs().GetString("longmoney", "")).value_or(-1);
  }
};

}  // namespace

TEST(RentMath, TheRaiseIsSinglePrecisionCutTowardZero) {
  struct Case {
    int64_t rent, raised;
  } cases[] = {{10'000, 13'000}, {12'345, 16'048}, {1, 1}, {0, 0}, {7'500, 9'750}};
  for (const Case& c : cases) EXPECT_EQ(UIManager::RaisedRent(c.rent), c.raised) << c.rent;
}

TEST_F(PayDay, CollectingPaysTheRentOnceAndClosesTheWeek) {
  Load(10'000, 6);
  ASSERT_TRUE(Shown(um->ui.rentWindow));
  EXPECT_EQ(um->ui.rentCollectAmount->text, "$10K");
  um->CollectWeeklyIncome();
  // Saved together: a game closed now starts on the new week, with the rent paid once.
  EXPECT_EQ(StoredMoney(), 11'000);
  EXPECT_EQ(Prefs().GetInt("weekday", 0), 1);
  um->CollectWeeklyIncome();
  Watch(UIManager::RewardedAds::RentIncrease);  // a video after the collection pays nothing
  Seconds(1.2);
  EXPECT_EQ(um->GetMyMoney(), 11'000);
  EXPECT_EQ(StoredMoney(), 11'000);
  EXPECT_TRUE(Shown(um->ui.rentWindow));
  Seconds(0.4);
  EXPECT_FALSE(Shown(um->ui.rentWindow));  // 1.5 s after the payment
  Seconds(3);                              // the last day fills, the week closes: day 1 again
  EXPECT_EQ(Prefs().GetInt("weekday", 0), 1);
  EXPECT_EQ(um->GetMyMoney(), 11'000);
}

TEST_F(PayDay, TheRentVideoCountsUpToTheRaiseAndPaysItOnce) {
  Load(12'345, 6);
  Watch(UIManager::RewardedAds::RentIncrease);
  Seconds(0.5);
  EXPECT_EQ(um->GetMyMoney(), 1'000);  // still counting
  Seconds(0.6);
  EXPECT_EQ(um->ui.rentCollectAmount->text, "$16K");  // 16,048 abbreviated
  EXPECT_EQ(um->GetMyMoney(), 1'000 + 16'048);
  um->CollectWeeklyIncome();
  EXPECT_EQ(um->GetMyMoney(), 1'000 + 16'048);
}

TEST_F(PayDay, WithoutRentTheWeekClosesAtOnce) {
  Load(0, 6);
  EXPECT_FALSE(Shown(um->ui.rentWindow));
  Seconds(2.5);
  EXPECT_EQ(Prefs().GetInt("weekday", 0), 1);
}

TEST_F(PayDay, APayDayLeftBeforeCollectingOpensTheWindowAgain) {
  Load(10'000, 6);
  ASSERT_TRUE(Shown(um->ui.rentWindow));
  um->SelectScene(1);  // away and back before collecting
  Seconds(1.2);
  EXPECT_TRUE(Shown(um->ui.rentWindow));
  EXPECT_EQ(Prefs().GetInt("weekday", 0), 6);
  um->CollectWeeklyIncome();
  EXPECT_EQ(um->GetMyMoney(), 11'000);
}

TEST_F(PayDay, OtherDaysShowNoRentWindowAndTheInvestMarksFollowTheMoney) {
  Load(10'000, 3);
  EXPECT_FALSE(Shown(um->ui.rentWindow));
  const int32_t cheapestBoat = dash->itemList[1].items.at(0).price;
  SetMoney(cheapestBoat);
  um->OpenInvestMenu();
  EXPECT_TRUE(Shown(um->ui.investObject));
  EXPECT_TRUE(um->ui.rentExclamations[1]->activeSelf());
  EXPECT_FALSE(um->ui.rentExclamations[0]->activeSelf());  // the one lot is owned
  um->CloseInvestMenu();
  EXPECT_FALSE(Shown(um->ui.investObject));
  EXPECT_FALSE(um->popUpOn);
}
