// The standard shop behaviour, through a small shop of five items.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "services/AnalyticsRecorder.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/shop/ClickSlot.h"
#include "wealth/shop/ShopCamera.h"
#include "wealth/shop/ShopScript.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

// The shop is built by Open() rather than in SetUp, so a test can first store the money, ownership
// and selection it should start with. shop and cam are null until then.
struct Shop : WealthFixture {
  ItemShop* shop = nullptr;
  ShopCamera* cam = nullptr;

  // Opens a five-item "car" shop; prices 100, 200, ... 500.
  void Open() {
    eng::GameObject* root = w.Create("Shop");
    cam = w.Create("Camera")->AddComponent<ShopCamera>();
    // Point 0 is at the origin, so this position is also the camera's offset from an item; its x
    // of 0 makes CamX() equal the point's x.
    cam->transform().localPosition = eng::Vec3(0, 2, -5);
    shop = root->AddComponent<ItemShop>();
    // The same key names the ownership string, "carselected" and the "Buy:car:" event.
    shop->MY_KEY = "car";
    shop->cameraScript = cam;
    for (int i = 0; i < 5; ++i) {
      Item it;
      it.assetName = "Car_" + std::to_string(i);
      // Both fields hold the same words, so the name reads "Car 0" whichever one the shop uses.
      it.itemName = it.translationId = "Car " + std::to_string(i);
      it.price = 100 * (i + 1);
      shop->items.push_back(it);
      eng::GameObject* point = w.Create("Point" + std::to_string(i));
      point->transform.localPosition = eng::Vec3(10.f * i, 0, 0);
      shop->itemTransforms.push_back(&point->transform);
    }
    eng::Canvas* c = eng::ui::MakeCanvas(w, "ShopCanvas");
    auto text = [&](const char* n) {
      return eng::ui::MakeText(c->gameObject(), n, eng::ui::Place::Fill(), "", {});
    };
    shop->myMoneyText = text("money");
    shop->priceText = text("price");
    shop->nameText = text("name");
    shop->buyButton = eng::ui::MakeButton(c->gameObject(), "buy", eng::ui::Place::Fill(), "", {}, {});
    shop->buyText = text("buyText");
    // The tests read the texts and the index right after Open(), so the shop gets time to start
    // first.
    Frames(40);
  }
  float CamX() const { return cam->transform().localPosition.x; }
};

}  // namespace

TEST_F(Shop, OpensAtTheSelectionAndBrowsesWithWrapAround) {
  SetMoney(250);
  Open();
  EXPECT_EQ(shop->currentIndex, 0);  // nothing selected yet
  EXPECT_EQ(shop->nameText->text, "Car 0");
  EXPECT_EQ(shop->myMoneyText->text, "$250");
  struct Step {
    int by, index;
  } steps[] = {{-1, 4}, {+1, 0}, {+1, 1}, {+1, 2}, {+1, 3}, {+1, 4}, {+1, 0}};
  for (const Step& s : steps) {
    shop->NextPlane(s.by);
    EXPECT_EQ(shop->currentIndex, s.index);
  }
  shop->NextPlane(1);
  // The index changes at once, but the camera needs time to reach point 1 at x = 10.
  Seconds(0.6);
  EXPECT_NEAR(CamX(), 10.f, 1e-3);  // the camera keeps its offset from the item point
}

TEST_F(Shop, PriceAndBuyButtonFollowTheMoneyExactly) {
  SetMoney(200);
  Open();
  shop->NextPlane(1);  // price 200
  EXPECT_EQ(shop->priceText->text, "$200");
  EXPECT_EQ(shop->buyText->text, "Buy");
  EXPECT_TRUE(shop->buyButton->interactable);
  SetMoney(199);
  // The balance changed after the texts were filled, so they are refreshed before the button is
  // read; 199 is one short of the price.
  shop->UpdateTexts();
  EXPECT_FALSE(shop->buyButton->interactable);
}

TEST_F(Shop, BuyingWritesTheStringAndSelectionAndReportsTheAsset) {
  Prefs().SetString("car", "10000");
  SetMoney(1000);
  Open();
  // Item 2 costs 300, so position 2 of the string turns to '1' and 1000 falls to 700.
  shop->NextPlane(2);
  shop->Buy();
  EXPECT_EQ(Prefs().GetString("car", ""), "10100");
  EXPECT_EQ(Prefs().GetInt("carselected", -1), 2);
  EXPECT_EQ(um->GetMyMoney(), 700);
  EXPECT_EQ(shop->buyText->text, "Selected");
  EXPECT_EQ(shop->priceText->text, "");
  EXPECT_FALSE(shop->buyButton->interactable);
  EXPECT_NE(rec.analytics->Last("Buy:car:Car_2"), nullptr);

  // Selecting an owned one writes only the selection.
  shop->NextPlane(-2);
  EXPECT_EQ(shop->buyText->text, "Select");
  // For an owned item the same call just selects: car 0 costs 100, yet the money stays at 700.
  shop->Buy();
  EXPECT_EQ(Prefs().GetInt("carselected", -1), 0);
  EXPECT_EQ(Prefs().GetString("car", ""), "10100");
  EXPECT_EQ(um->GetMyMoney(), 700);
}

TEST_F(Shop, AStringShortenedByHandReadsAsNotOwnedAndGrowsOnPurchase) {
  // Stored after the dashboard's start has done its padding, so it stays one character long.
  // Buying item 4 fills the gap with zeros.
  Prefs().SetString("car", "1");
  Prefs().SetInt("carselected", 7);  // past the end of the list
  SetMoney(1000);
  Open();
  EXPECT_EQ(shop->currentIndex, 0);
  shop->NextPlane(-1);
  EXPECT_FALSE(shop->IsBought(4));
  shop->Buy();
  EXPECT_EQ(Prefs().GetString("car", ""), "10001");
}

TEST_F(Shop, ABuyTheMoneyNoLongerCoversGivesNothing) {
  SetMoney(100);
  Open();
  const std::string before = Prefs().GetString("car", "");
  // The price of 100 was covered when the button was last set, so Buy has to check the balance
  // again itself.
  SetMoney(50);  // spent elsewhere after the texts were shown
  shop->Buy();
  EXPECT_EQ(Prefs().GetString("car", ""), before);
  EXPECT_EQ(um->GetMyMoney(), 50);
  EXPECT_FALSE(shop->buyButton->interactable);
}

TEST_F(Shop, ClickSlotRunsItsCallbacksOnAPress) {
  auto* slot = w.Create("Slot")->AddComponent<ClickSlot>();
  // The pointer is dereferenced next, so a null has to end the test here.
  ASSERT_NE(slot->clickEvent, nullptr);  // created empty
  int presses = 0;
  slot->clickEvent->push_back([&] { ++presses; });
  slot->OnPointerDown({});
  EXPECT_EQ(presses, 1);
}
