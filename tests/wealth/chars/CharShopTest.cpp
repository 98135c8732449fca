// The character shop over the game's character catalogue: its labels, the standard buy, and the
// free choosing mode.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "engine/scene3d/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "services/AnalyticsRecorder.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/characters/CharacterFigure.h"
#include "wealth/shop/CharShop.h"
#include "wealth/shop/ShopCamera.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

// Choosing() and the stored keys come before Open(), since the tests expect the note and the
// labels to match them as soon as Open() returns.
struct CharShopTest : WealthFixture {
  CharShop* shop = nullptr;
  eng::GameObject* note = nullptr;
  eng::Button* arrows[2] = {};

  void Open() {
    // Confirming a free choice ends by loading scene 2, so that scene has to exist for the test to
    // see the change.
    w.RegisterScene(2, "Home", [](eng::World& wr) { wr.Create("house"); });
    auto* cam = w.Create("Camera")->AddComponent<ShopCamera>();
    shop = w.Create("ShopManager")->AddComponent<CharShop>();
    shop->MY_KEY = "char";
    shop->cameraScript = cam;
    shop->items = Catalogues::Get("char").items;
    for (size_t i = 0; i < shop->items.size(); ++i) {
      eng::GameObject* point = w.Create("Point" + std::to_string(i));
      point->transform.localPosition = eng::Vec3(2.f * i, 0, 0);
      shop->itemTransforms.push_back(&point->transform);
      // Items, points and animators are parallel lists: index i is the same character in all
      // three, which lets a test ask whether the figure just bought is the one that jumps.
      shop->charAnimators.push_back(CharacterFigure::AnimatorOf(CharacterFigure::Build(w, int(i), point)));
    }
    eng::Canvas* c = eng::ui::MakeCanvas(w, "ShopCanvas");
    auto text = [&](const char* n) { return eng::ui::MakeText(c->gameObject(), n, eng::ui::Place::Fill(), "", {}); };
    shop->myMoneyText = text("money");
    shop->priceText = text("price");
    shop->nameText = text("name");
    shop->buyText = text("buyText");
    shop->buyButton = eng::ui::MakeButton(c->gameObject(), "buy", eng::ui::Place::Fill(), "", {}, {});
    // Taken by reference so that the fixture keeps the same buttons it hands to the shop and can
    // check later that they are locked.
    for (auto*& a : arrows) {
      a = eng::ui::MakeButton(c->gameObject(), "arrow", eng::ui::Place::Fill(), "", {}, {});
      shop->nextPrevButtons.push_back(a);
    }
    note = w.Create("avatarNote");
    shop->avatarNote = note;
    Frames(2);
  }
  // Puts the core in the state of a first choice still open: charChosen is 0 and the choosing flag
  // is set directly, without going through ChooseCharacter().
  void Choosing() {
    Prefs().SetInt("charChosen", 0);
    um->isChoosingChar = true;
  }
};

// Each row sets the shop's state by hand and calls UpdateTexts(), so no purchase is involved. A
// balance equal to the price is enough, one less is not, and while choosing even an unowned
// character needs no money.
TEST_F(CharShopTest, LabelsForEveryModeAndOwnership) {
  // Max (position 1) costs 2000.
  struct Case {
    bool choosing, owned;
    int64_t money;
    const char *price, *label;
    bool enabled;
  } cases[] = {
      {false, false, 2000, "$2K", "Buy", true},  {false, false, 1999, "$2K", "Buy", false},
      {false, true, 0, "", "Select", true},      {true, false, 0, "", "Select", true},
      {true, true, 0, "", "Select", true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.choosing << c.owned << c.money);
    um->isChoosingChar = c.choosing;
    // Eleven digits, one per character. Only the digit at position 1 changes between the two
    // texts.
    shop->boughtItems = c.owned ? "11000000000" : "10000000000";
    SetMoney(c.money);
    shop->currentIndex = 1;
    shop->UpdateTexts();
    EXPECT_EQ(shop->priceText->text, c.price);
    EXPECT_EQ(shop->buyText->text, c.label);
    EXPECT_EQ(shop->buyButton->interactable, c.enabled);
  }
}

TEST_F(CharShopTest, NameFollowsTheFigureOnShowAndTheNoteOnlyWhileChoosing) {
  Open();
  EXPECT_EQ(shop->nameText->text, "Ava");
  EXPECT_FALSE(note->activeSelf());
  // Stepping back from the first character wraps to the last, position 10.
  shop->NextPlane(-1);
  EXPECT_EQ(shop->nameText->text, "Sterling");
}

TEST_F(CharShopTest, StandardBuyChargesSelectsAndTheFigureJumps) {
  SetMoney(5000);
  Prefs().SetString("char", "10000000000");
  Open();
  shop->NextPlane(1);
  shop->Buy();
  EXPECT_EQ(Prefs().GetString("char", ""), "11000000000");
  EXPECT_EQ(Prefs().GetInt("charselected", -1), 1);
  EXPECT_EQ(um->GetMyMoney(), 3000);
  // An ordinary purchase also leaves charChosen at 1, the value with which ChooseCharacter()
  // refuses to start the free choice.
  EXPECT_EQ(Prefs().GetInt("charChosen", 0), 1);
  EXPECT_NE(rec.analytics->Last("Buy:char:Char_Max"), nullptr);
  // Gives the animator time to enter its new state before it is asked.
  Seconds(0.3);
  EXPECT_TRUE(shop->charAnimators[1]->IsInState("Excited"));
  EXPECT_FALSE(shop->charAnimators[0]->IsInState("Excited"));
}

TEST_F(CharShopTest, ChoosingPicksTheDearestForFreeLocksTheShopAndGoesHome) {
  // Far below any price involved, so an unchanged balance of 10 proves that the pick was free.
  SetMoney(10);
  Prefs().SetString("char", "10000000000");
  Choosing();
  Open();
  EXPECT_TRUE(note->activeSelf());
  shop->NextPlane(-1);  // Sterling, 12M
  EXPECT_EQ(shop->buyText->text, "Select");
  shop->Buy();
  // The new digit is added at position 10 and the character already owned at position 0 is kept.
  EXPECT_EQ(Prefs().GetString("char", ""), "10000000001");
  EXPECT_EQ(Prefs().GetInt("charselected", -1), 10);
  EXPECT_EQ(Prefs().GetInt("charChosen", 0), 1);
  EXPECT_FALSE(um->IsChoosingCharacter());
  EXPECT_EQ(um->GetMyMoney(), 10);
  EXPECT_EQ(shop->buyText->text, "Selected");
  EXPECT_FALSE(shop->buyButton->interactable);
  for (eng::Button* a : arrows) EXPECT_FALSE(a->interactable);
  EXPECT_NE(rec.analytics->Last("Buy:char:ChosenChar:Char_Sterling"), nullptr);

  // A second tap (the button forced back on) picks nothing more.
  shop->buyButton->interactable = true;
  // Position 9 is another character that is not owned, so a second pick would show up in both
  // stored keys.
  shop->currentIndex = 9;
  shop->Buy();
  EXPECT_EQ(Prefs().GetString("char", ""), "10000000001");
  EXPECT_EQ(Prefs().GetInt("charselected", -1), 10);

  // Comes to 90 frames, about 1.41 s, which is still short of the 1.5 s wait, so the scene must
  // not have changed yet.
  Seconds(1.4);
  EXPECT_EQ(w.activeScene(), 0);
  Seconds(1.2);  // 1.5 s, then the fade out
  EXPECT_EQ(w.activeScene(), 2);
}

// No shop is opened here: the refusal comes from the core itself, on the stored key alone.
TEST_F(CharShopTest, ChoosingIsRefusedOnceTheFirstChoiceIsKept) {
  Prefs().SetInt("charChosen", 1);
  um->ChooseCharacter();
  EXPECT_FALSE(um->IsChoosingCharacter());
}

}  // namespace
