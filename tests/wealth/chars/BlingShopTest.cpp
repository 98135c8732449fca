// The jewellery shop over the game's four jewellery catalogues, and the shelf of owned pieces.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "services/AnalyticsRecorder.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/BlingShelf.h"
#include "wealth/shop/BlingShopUI.h"
#include "wealth/shop/ShopCamera.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

// The order fixes the category numbers that the tests pass to ChangeBling: 0 watch, 1 necklace, 2
// ring, 3 glass. Each word is also the catalogue name and the preference key, so reordering the
// list changes which category a test opens.
constexpr const char* kKeys[] = {"watch", "necklace", "ring", "glass"};

// Stored keys and money are set before Open, because the tests read the labels and the selection
// as soon as it returns. The shelf stays null unless a test makes one.
struct BlingShopTest : WealthFixture {
  BlingShopUI* shop = nullptr;
  BlingShelf* shelf = nullptr;
  ShopCamera* cam = nullptr;

  // Every category's pieces on points 1 m apart, category c from x = 10 c.
  void Open(int startCategory = 0) {
    cam = w.Create("Camera")->AddComponent<ShopCamera>();
    cam->transform().localPosition = eng::Vec3(0, 0.5f, -1);
    shop = w.Create("ShopManager")->AddComponent<BlingShopUI>();
    shop->MY_KEY = "bling";
    shop->cameraScript = cam;
    shop->currentBling = startCategory;
    for (int c = 0; c < 4; ++c) {
      BlingShopUI::ItemList list{kKeys[c], kKeys[c], Catalogues::Get(kKeys[c]).items, {}};
      for (size_t i = 0; i < list.items.size(); ++i) {
        eng::GameObject* p = w.Create("Point");
        // The x of a point names both category and piece, so a camera position proves which piece
        // is on show: category 2, piece 3 stands at 10 * 2 + 3 = 23.
        p->transform.localPosition = eng::Vec3(10.f * c + float(i), 0, 0);
        list.transfoms.push_back(&p->transform);
      }
      shop->itemList.push_back(list);
    }
    eng::Canvas* cv = eng::ui::MakeCanvas(w, "ShopCanvas");
    auto text = [&](const char* n) { return eng::ui::MakeText(cv->gameObject(), n, eng::ui::Place::Fill(), "", {}); };
    shop->myMoneyText = text("money");
    shop->priceText = text("price");
    shop->nameText = text("name");
    shop->buyText = text("buyText");
    shop->buyButton = eng::ui::MakeButton(cv->gameObject(), "buy", eng::ui::Place::Fill(), "", {}, {});
    shop->soldTag = w.Create("soldTag");
    // The shop's fields are filled in after AddComponent, so the world is stepped only once every
    // one of them is wired.
    Frames(2);
  }
  // Lets 0.6 s of frames pass before reading, so that a camera move has time to finish. Each call
  // therefore also advances the game's clock.
  float CamX() {
    Seconds(0.6);
    return cam->transform().localPosition.x;
  }
};

TEST_F(BlingShopTest, OwnedPieceShowsPurchasedDisabledWithTheTag) {
  // One digit per piece, by position: the 1 at position 2 marks the gold watch as owned, and the
  // selection below points at the same piece.
  Prefs().SetString("watch", "00100");
  Prefs().SetInt("watchselected", 2);
  SetMoney(1'000'000);
  Open();
  EXPECT_EQ(shop->currentIndex, 2);
  EXPECT_EQ(shop->nameText->text, "Gold Watch");
  EXPECT_EQ(shop->buyText->text, "Purchased");
  EXPECT_EQ(shop->priceText->text, "");
  EXPECT_FALSE(shop->buyButton->interactable);
  EXPECT_TRUE(shop->soldTag->activeSelf());
  shop->NextItem(1);
  EXPECT_EQ(shop->buyText->text, "Buy");
  EXPECT_EQ(shop->priceText->text, "$120K");
  EXPECT_TRUE(shop->buyButton->interactable);
  EXPECT_FALSE(shop->soldTag->activeSelf());
}

// The camera starts at x = 0 in front of the first watch, so its sideways offset is zero and the x
// expected in each category is simply that of the selected point.
TEST_F(BlingShopTest, TabsShowEachCategorysSelectionOrItsFirstPieceWithOneCameraOffset) {
  Prefs().SetString("ring", "00010");
  Prefs().SetInt("ringselected", 3);
  Open();
  EXPECT_NEAR(CamX(), 0.f, 1e-3);
  shop->ChangeBling(2);  // rings: the stored selection
  EXPECT_EQ(shop->myKey, "ring");
  EXPECT_EQ(shop->currentIndex, 3);
  EXPECT_NEAR(CamX(), 23.f, 1e-3);
  shop->ChangeBling(1);  // necklaces: nothing stored
  EXPECT_EQ(shop->currentIndex, 0);
  // With nothing stored, the ownership text is filled up to one 0 for each of the five necklaces.
  EXPECT_EQ(shop->boughtItems, "00000");
  // Stepping back from piece 0 wraps to piece 4, whose point is at 10 * 1 + 4 = 14.
  shop->NextItem(-1);
  EXPECT_EQ(shop->currentIndex, 4);
  EXPECT_NEAR(CamX(), 14.f, 1e-3);
  // The valid categories are 0 to 3, so 4 is the first one past the end. A refused number leaves
  // the necklaces, category 1, open.
  for (int bad : {-1, 4, 99}) {
    shop->ChangeBling(bad);
    EXPECT_EQ(shop->currentBling, 1);
  }
}

TEST_F(BlingShopTest, BuyingANecklaceChargesFlagsSlotOneCountsInNetWorthAndShowsOnTheShelf) {
  SetMoney(50'000);
  Open();
  // Only necklaces and a single necklace point are wired, so Placed() can count nothing but the
  // necklace bought below.
  shelf = w.Create("Shelf")->AddComponent<BlingShelf>();
  shelf->necklaces = Catalogues::Get("necklace").items;
  shelf->necklacePoints.push_back(&w.Create("NecklacePoint")->transform);
  shop->shelf = shelf;
  Frames(2);
  // Nothing is owned yet, so the net worth is the cash alone. The same figure is expected after
  // the purchase.
  EXPECT_EQ(dash->GetTotalValueOfItems(), 50'000);
  shop->ChangeBling(1);
  shop->NextItem(2);  // the gold chain, 35000
  shop->Buy();
  EXPECT_EQ(um->GetMyMoney(), 15'000);
  EXPECT_EQ(Prefs().GetString("necklace", ""), "00100");
  EXPECT_EQ(Prefs().GetInt("necklaceselected", -1), 2);
  // The purchase flags go by category number, so a necklace sets slot 1 and must leave the
  // watches' slot 0 clear.
  ASSERT_GE(um->GetNewPurchases().size(), 2u);
  EXPECT_TRUE(um->GetNewPurchases()[1]);
  EXPECT_FALSE(um->GetNewPurchases()[0]);
  // Straight after buying, the label reads "Selected"; it turns to "Purchased" only when the
  // category is opened again, as checked at the end.
  EXPECT_EQ(shop->buyText->text, "Selected");
  EXPECT_FALSE(shop->buyButton->interactable);
  EXPECT_NE(rec.analytics->Last("Buy:bling:necklace:Necklace_Gold"), nullptr);
  // The money became jewellery: the net worth holds the piece at its price.
  EXPECT_EQ(dash->GetTotalValueOfItems(), 50'000);
  EXPECT_NE(um->ui.netWorth->text.find("50,000"), std::string::npos) << um->ui.netWorth->text;
  EXPECT_EQ(shelf->Placed(), 1);
  // Back later: sold.
  shop->ChangeBling(1);
  EXPECT_EQ(shop->buyText->text, "Purchased");
}

// 800 is just enough for the first watch. The money drops to 799 with no frame in between, so
// Buy() meets a button that is still lit and has to check the balance itself.
TEST_F(BlingShopTest, MoneyGoneSinceTheButtonLitBuysNothing) {
  SetMoney(800);
  Open();
  EXPECT_TRUE(shop->buyButton->interactable);
  SetMoney(799);
  shop->Buy();
  // The fallback here is an empty text, so reading five zeros shows that the shop has stored a
  // full-length ownership text with nothing bought.
  EXPECT_EQ(Prefs().GetString("watch", ""), "00000");
  EXPECT_EQ(um->GetMyMoney(), 799);
  EXPECT_EQ(rec.analytics->Last("Buy:bling:watch:Watch_Sport"), nullptr);
  EXPECT_FALSE(shop->buyButton->interactable);
}

struct ShelfTest : WealthFixture {};

TEST_F(ShelfTest, PutsOwnedPiecesOnTheirCategorysPointsInOrderAndStopsWhenPointsRunOut) {
  struct Case {
    const char* watch;
    const char* ring;
    int watchesShown, ringsShown;
  } cases[] = {
      {"", "", 0, 0},
      {"10100", "01000", 2, 1},
      {"11111", "11111", 3, 2},          // more owned than points
      {"0000011111111", "x1y1", 0, 2},  // longer than the catalogue; stray characters
  };
  // Shelves and points of earlier rounds stay in the world, so each round makes its own and counts
  // only those. In "10100" pieces 0 and 2 are owned and fill two of the three watch points.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watch);
    Prefs().SetString("watch", c.watch);
    Prefs().SetString("ring", c.ring);
    auto* shelf = w.Create("Shelf")->AddComponent<BlingShelf>();
    shelf->watches = Catalogues::Get("watch").items;
    shelf->rings = Catalogues::Get("ring").items;
    std::vector<eng::GameObject*> watchPoints, ringPoints;
    for (int i = 0; i < 3; ++i) watchPoints.push_back(w.Create("W"));
    for (int i = 0; i < 2; ++i) ringPoints.push_back(w.Create("R"));
    for (auto* g : watchPoints) shelf->watchPoints.push_back(&g->transform);
    for (auto* g : ringPoints) shelf->ringPoints.push_back(&g->transform);
    // The pieces are put out while the world steps, so the catalogues and points must be wired
    // before this frame.
    Frames(1);
    int watches = 0, rings = 0;
    for (auto* g : watchPoints) watches += g->transform.children().empty() ? 0 : 1;
    for (auto* g : ringPoints) rings += g->transform.children().empty() ? 0 : 1;
    EXPECT_EQ(watches, c.watchesShown);
    EXPECT_EQ(rings, c.ringsShown);
    EXPECT_EQ(shelf->Placed(), c.watchesShown + c.ringsShown);
  }
}

}  // namespace
