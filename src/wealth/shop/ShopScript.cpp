/*
 * Implements the behaviour shops share and the standard browse-and-buy shop on top of it. Start
 * leads to Opening, which loads the selection and the ownership string stored under MY_KEY;
 * NextPlane then moves currentIndex, and ShowCurrent and UpdateTexts follow it. Buy either selects
 * an owned item or charges for a new one. The same index is used for items, itemTransforms and the
 * ownership string, so the three must keep one order, and MY_KEY and both lists must be set before
 * Start.
 */
#include "wealth/shop/ShopScript.h"

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/Scenes.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/Services.h"
#include "wealth/shop/Ownership.h"
#include "wealth/shop/ShopCamera.h"

namespace tt {
namespace {
// Labels are optional: a shop that leaves one null simply shows nothing there.
void SetText(eng::Text* t, const std::string& s) {
  if (t) t->text = s;
}
void SetInteractable(eng::Button* b, bool on) {
  if (b) b->interactable = on;
}
}  // namespace

// --- the base ---

void ShopScript::Opening() { ShowMoney(); }

void ShopScript::ShowMoney() {
  const int64_t money = UIManager::instance ? UIManager::instance->GetMyMoney() : 0;
  SetText(myMoneyText, "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(money)));
}

// ItemShop::Buy does not call this; a derived shop that wants the haptic and the new earnings
// calls it after a purchase.
void ShopScript::Buy() {
  if (HapticsManager::instance) HapticsManager::instance->HapticBuyStuff();
  if (UIManager::instance) UIManager::instance->UpdateWeeklyEarnings();
}

void ShopScript::GoBack() {
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->SelectScene(static_cast<int>(Scenes::Home));
}

void ShopScript::CamToItem(const eng::Vec3& pos) {
  if (cameraScript) cameraScript->GoToPlane(pos);
}

void ShopScript::RegisterDesignEvent(const std::string& itemName) {
  Services::analytics().DesignEvent("Buy:" + MY_KEY + ":" + itemName);
}

void ShopScript::Celebrate() {
  if (ps) ps->Play();
}

// --- the standard shop ---

int64_t ItemShop::Money() const { return UIManager::instance ? UIManager::instance->GetMyMoney() : 0; }

// Null when the catalogue is empty or the index lies past its end, which can happen as browsing
// counts itemTransforms and not items. Callers check before use.
const Item* ItemShop::Current() const {
  return currentIndex >= 0 && currentIndex < static_cast<int32_t>(items.size())
             ? &items[static_cast<size_t>(currentIndex)]
             : nullptr;
}

void ItemShop::Opening() {
  ShopScript::Opening();
  myItemIndex = static_cast<int32_t>(Prefs().GetInt(ownership::SelectionKey(MY_KEY), -1));
  boughtItems = Prefs().GetString(MY_KEY, ownership::Fresh(items.size(), FirstOwnedByDefault()));
  // The camera's placing in the scene relative to the first item becomes the offset for all of
  // them, so it must be taken before ShowCurrent moves the camera. With the camera at z -10 and
  // item 0 at the origin, an item at x 5 is viewed from (5, 0, -10).
  if (!itemTransforms.empty() && itemTransforms[0] && cameraScript)
    delta = cameraScript->transform().position() - itemTransforms[0]->position();
  currentIndex = myItemIndex < 0 ? 0 : myItemIndex;
  // A stored selection past the end of the list (a shrunk catalogue) starts at the first item.
  if (currentIndex >= static_cast<int32_t>(itemTransforms.size())) currentIndex = 0;
  ShowCurrent();
  UpdateTexts();
}

void ItemShop::ShowCurrent() {
  if (currentIndex < static_cast<int32_t>(itemTransforms.size()) &&
      itemTransforms[static_cast<size_t>(currentIndex)])
    CamToItem(itemTransforms[static_cast<size_t>(currentIndex)]->position() + delta);
}

void ItemShop::NextPlane(int i) {
  const auto n = static_cast<int32_t>(itemTransforms.size());
  // Also keeps the remainder below from dividing by zero.
  if (n == 0) return;
  currentIndex += i;
  // With four items, -1 from 0 gives -1 and becomes 3; +1 from 3 gives 4, and 4 % 4 is 0.
  if (currentIndex < 0) currentIndex = n - 1;
  currentIndex %= n;
  ShowCurrent();
  UpdateTexts();
}

bool ItemShop::IsBought(int index) const { return ownership::IsOwned(boughtItems, index); }

// Updates memory and store together, since IsBought reads the string in memory and not the store.
void ItemShop::SetBoughtItem(int index) {
  boughtItems = ownership::WithOwned(boughtItems, index);
  Prefs().SetString(MY_KEY, boughtItems);
  Prefs().Save();
}

void ItemShop::UpdateTexts() {
  const Item* item = Current();
  if (item) SetText(nameText, Phrase(item->translationId.c_str(), item->itemName.c_str()));
  ShowMoney();
  // With no item on show the other branch runs too; the button is then enabled, but Buy returns
  // without doing anything.
  if (item && !IsBought(currentIndex)) {
    SetText(priceText, "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(item->price)));
    SetInteractable(buyButton, Money() >= item->price);
    SetText(buyText, Phrase("Buy", "Buy"));
  } else {
    SetText(priceText, "");
    SetText(buyText, Phrase("Select", "Select"));
    SetInteractable(buyButton, true);
  }
}

// The button stays disabled until the next UpdateTexts, which browsing brings.
void ItemShop::ShowSelected() {
  SetInteractable(buyButton, false);
  SetText(buyText, Phrase("Selected", "Selected"));
  Prefs().SetInt(ownership::SelectionKey(MY_KEY), currentIndex);
  Prefs().Save();
}

void ItemShop::Buy() {
  const Item* item = Current();
  if (!item) return;
  if (IsBought(currentIndex)) {
    ShowSelected();
    return;
  }
  // The button only offers what the money covers; should money have changed since, nothing
  // is handed over for a charge that did not go through.
  if (Money() < item->price || !UIManager::instance) {
    // Also reached without a UIManager: Money() is then 0, and a free item would pass the price
    // test alone. The refresh sets the button by the money there is now.
    UpdateTexts();
    return;
  }
  {
    // Money spent, item owned and its selection reach the disk together or not at all.
    eng::PrefBatch batch(Prefs());
    UIManager::instance->SpendMoney(item->price);
    SetBoughtItem(currentIndex);
    Prefs().SetInt(ownership::SelectionKey(MY_KEY), currentIndex);
    Prefs().Save();
  }
  // The block above has closed the batch, so the celebration and labels follow the stored
  // purchase.
  Celebrate();
  SetText(priceText, "");
  SetText(buyText, Phrase("Selected", "Selected"));
  ShowMoney();
  // The new item is already the selected one, so there is nothing left to press until another is
  // shown.
  SetInteractable(buyButton, false);
  RegisterDesignEvent(item->assetName);
}

}  // namespace tt
