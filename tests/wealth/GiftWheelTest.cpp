// The gift window after a win: the bar, the boosts, the spins and what they pay, the showcase
// hand-over, and the flying bills of every payout.
#include <gtest/gtest.h>

#include <set>

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/SaveCodec.h"
#include "engine/ui/Text.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/effects/MoneyCollectScript.h"
#include "wealth/gifts/SpinTheWheel.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

struct Showcase : TradeLevel {
  std::vector<int> asked;
  bool CreateGift(int index) override {
    asked.push_back(index);
    // As the trade level does: the dashboard hands the vehicle over, or there is none.
    eng::Prefab p = index == 0 ? UIManager::instance->ReturnCarGiftFromDashboard()
                               : UIManager::instance->ReturnBoatGiftFromDashboard();
    return static_cast<bool>(p);
  }
  void StartGame() override {}
};

struct Gift : WealthFixture {
  Showcase showcase;
  SpinTheWheel* wheel = nullptr;
  void SetUp() override {
    trade = &showcase;
    WealthFixture::SetUp();
    um->SelectScene(1);
    Frames(80);
    wheel = dynamic_cast<SpinTheWheel*>(um->ui.giftScript);
    ASSERT_NE(wheel, nullptr);
  }
  void OpenWith(int percent) {
    Prefs().SetInt("gift", percent);
    um->ShowGiftWindow();
    Frames(1);
  }
  bool Visible(eng::Component* c) const { return c && Shown(c->gameObject()); }
  // One spin through its video, to the wheel's stop.
  void SpinToStop() {
    Watch(UIManager::RewardedAds::UnlockGift);
    Seconds(SpinTheWheel::kSpinTime + 0.05);
  }
};

}  // namespace

TEST_F(Gift, FourFifthsOpensFullWithTheSpinAndClosingUnspunEmptiesIt) {
  OpenWith(80);
  EXPECT_EQ(wheel->percent, 100);
  EXPECT_EQ(wheel->percentText->text, "");
  EXPECT_EQ(Prefs().GetInt("gift", 0), 100);
  EXPECT_FALSE(Shown(wheel->continueButton));
  EXPECT_FALSE(Visible(wheel->openGiftButton));
  Seconds(1.05);  // the bar's fill, and the continue a second after the opening
  EXPECT_TRUE(Visible(wheel->openGiftButton));
  EXPECT_FALSE(Visible(wheel->accelerateButton));
  EXPECT_TRUE(Shown(wheel->continueButton));
  EXPECT_EQ(wheel->spinButtonText->text, "Spin The Wheel");
  wheel->CloseWindow();
  EXPECT_EQ(Prefs().GetInt("gift", -1), 0);
  EXPECT_FALSE(um->popUpOn);
  EXPECT_FALSE(Shown(um->ui.giftWindow));
}

TEST_F(Gift, ABoostAfterTheOpeningFillsTheBar) {
  OpenWith(60);
  EXPECT_EQ(wheel->percentText->text, "80%");
  Seconds(1.05);
  EXPECT_TRUE(Visible(wheel->accelerateButton));
  Watch(UIManager::RewardedAds::Booster);
  EXPECT_EQ(wheel->percent, 100);
  Seconds(1.05);
  EXPECT_TRUE(Visible(wheel->openGiftButton));
  EXPECT_FALSE(Visible(wheel->accelerateButton));
  EXPECT_NEAR(wheel->fillImage->fillAmount, 0.f, 1e-4);
}

TEST_F(Gift, ASpinIsRefusedUntilTheBarIsFull) {
  OpenWith(20);
  Watch(UIManager::RewardedAds::UnlockGift);
  EXPECT_EQ(wheel->spinCount, 0);
  EXPECT_FLOAT_EQ(wheel->WheelAngle(), 0.f);
}

TEST_F(Gift, SegmentRewardsScaleWithMoneyAndBitcoinAndHaveFloors) {
  struct Case {
    int segment;
    int64_t money;
    double btc;
    int64_t paid;
    double coins;
    int gift;
  } cases[] = {
      {3, 10'000'000, 0, 2'500'000, 0, -1},
      {1, 10'000'000, 0, 625'000, 0, -1},
      {7, 10'000'000, 0, 1'250'000, 0, -1},
      {3, 2'000, 0, 1'000, 0, -1},
      {1, 0, 0, 250, 0, -1},
      {2, 0, 100, 0, 25, -1},
      {4, 0, 100, 0, 6.25, -1},
      {6, 0, 100, 0, 12.5, -1},
      {2, 0, 2, 0, 4, -1},
      {0, 0, 0, 0, 0, 1},
      {5, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.segment);
    const auto r = SpinTheWheel::RewardOf(c.segment, c.money, c.btc);
    EXPECT_EQ(r.money, c.paid);
    EXPECT_DOUBLE_EQ(r.bitcoin, c.coins);
    EXPECT_EQ(r.gift, c.gift);
  }
}

TEST_F(Gift, SpinsPayIntoTheStoreNeverRepeatASegmentAndTheThirdCloses) {
  SetMoney(10'000'000);
  wheel->probabilityList = {0, 0, 0, 1, 0, 0, 0, 1};  // only M and M/2 can come up
  OpenWith(80);
  Seconds(1.05);
  std::vector<int> landed;
  int64_t expected = 10'000'000;
  for (int spin = 1; spin <= 3; ++spin) {
    SCOPED_TRACE(spin);
    const int64_t before = um->GetMyMoney();
    SpinToStop();
    landed.push_back(wheel->rewardIndex);
    const int64_t won = SpinTheWheel::RewardOf(wheel->rewardIndex, before, 0).money;
    expected = before + won;
    EXPECT_EQ(um->GetMyMoney(), expected);
    // The win is announced with its amount.
    EXPECT_TRUE(Shown(wheel->wonText->gameObject()));
    EXPECT_EQ(wheel->wonText->text, "You won $" + AbbrevationUtility::AbbreviateNumber(double(won)) + "!");
    EXPECT_EQ(SaveCodec::ParseMoney(Prefs().GetString("longmoney", "")), expected);
    // The pointer sits over the segment that paid.
    const float turned = std::fmod(wheel->WheelAngle(), 360.f);
    EXPECT_GE(turned, wheel->rewardIndex * 45.f + 5.f - 1e-3f);
    EXPECT_LE(turned, wheel->rewardIndex * 45.f + 40.f + 1e-3f);
    if (spin < 3) {
      EXPECT_TRUE(Visible(wheel->openGiftButton));
      EXPECT_EQ(wheel->spinButtonText->text, "Spin Again! " + std::to_string(spin) + "/3");
    }
  }
  EXPECT_NE(landed[0], landed[1]);
  EXPECT_NE(landed[1], landed[2]);
  Seconds(1.9);
  EXPECT_TRUE(Shown(um->ui.giftWindow));
  Seconds(0.2);
  EXPECT_FALSE(Shown(um->ui.giftWindow));  // closed by itself 2 s after the third stop
  EXPECT_EQ(Prefs().GetInt("gift", -1), 0);
  EXPECT_FALSE(um->popUpOn);
}

TEST_F(Gift, AVehicleSegmentHandsOverToTheShowcaseAndAFullyOwnedKindGoesOn) {
  wheel->probabilityList = {0, 0, 0, 0, 0, 1, 0, 0};  // the free car
  Prefs().SetString("car", std::string(10, '1'));
  OpenWith(80);
  Seconds(1.05);
  const int levelBefore = um->level;
  SpinToStop();
  ASSERT_EQ(showcase.asked, std::vector<int>{0});
  // No car left to give: the window is gone and the game goes on rather than waiting.
  EXPECT_FALSE(Shown(um->ui.giftWindow));
  EXPECT_FALSE(um->popUpOn);
  EXPECT_EQ(Prefs().GetInt("gift", -1), 0);
  EXPECT_EQ(um->level, levelBefore);
}

TEST_F(Gift, MoneyEffectSendsTwentyFiveBillsAndClearsThem) {
  auto* fx = dynamic_cast<MoneyCollectScript*>(um->ui.moneyCollectScript);
  ASSERT_NE(fx, nullptr);
  fx->CollectMoney();
  std::vector<size_t> counts;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    counts.push_back(fx->moneyBits.size());
  }
  // One more bill each frame up to 25.
  for (size_t i = 1; i < counts.size(); ++i)
    EXPECT_EQ(counts[i], std::min(counts[i - 1] + 1, static_cast<size_t>(MoneyCollectScript::kBills))) << i;
  // 0.25 s after the 25th the bills set off one per frame; 1.5 s after the last, all are gone.
  Seconds(0.25 + 25 * kFrame + 1.4);
  EXPECT_EQ(fx->moneyBits.size(), static_cast<size_t>(MoneyCollectScript::kBills));
  Seconds(0.2);
  EXPECT_TRUE(fx->moneyBits.empty());
}

TEST_F(Gift, WheelLabelsReadUprightWhileTheWheelRests) {
  for (int i = 0; i < SpinTheWheel::kSegments; ++i) {
    SCOPED_TRACE(i);
    eng::GameObject* label = wheel->wheel->gameObject()->FindChild("Label" + std::to_string(i));
    ASSERT_NE(label, nullptr);
    // Its up direction on screen points upwards (y up): never upside down.
    const eng::Vec3 up = label->transform.rotation() * eng::Vec3(0, 1, 0);
    EXPECT_GT(up.y, 0.f);
  }
}
