/*
 * Runs a browse-and-buy screen over several categories that share one set of controls. Opening and
 * ChangeBling lead to LoadBling, which copies the category's saved ownership into boughtItems and
 * picks a starting piece; NextItem then moves currentIndex. Both finish by moving the camera and
 * refreshing the texts. Buy charges the player, stores ownership and selection under myKey, and
 * then refreshes the shelf, so LoadBling must have run first.
 */
#include "wealth/shop/BlingShopUI.h"

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "wealth/shop/BlingShelf.h"
#include "wealth/shop/Ownership.h"
#include "wealth/shop/ShopCamera.h"

namespace tt {
namespace {
// Without a UIManager the balance counts as 0, so a piece priced 0 still passes the price test;
// Buy therefore checks the instance itself before spending.
int64_t Money() { return UIManager::instance ? UIManager::instance->GetMyMoney() : 0; }
}  // namespace

const BlingShopUI::ItemList* BlingShopUI::Category() const {
  return currentBling >= 0 && currentBling < static_cast<int32_t>(itemList.size())
             ? &itemList[static_cast<size_t>(currentBling)]
             : nullptr;
}

const Item* BlingShopUI::Current() const {
  const ItemList* c = Category();
  return c && currentIndex >= 0 && currentIndex < static_cast<int32_t>(c->items.size())
             ? &c->items[static_cast<size_t>(currentIndex)]
             : nullptr;
}

void BlingShopUI::Opening() {
  ShopScript::Opening();
  // Keeps the camera's offset from the category's first point as it stands at opening; ShowCurrent
  // adds it to whichever point is current, so pieces are framed alike.
  if (const ItemList* c = Category(); c && !c->transfoms.empty() && c->transfoms[0] && cameraScript)
    delta = cameraScript->transform().position() - c->transfoms[0]->position();
  LoadBling();
}

void BlingShopUI::LoadBling() {
  const ItemList* c = Category();
  if (!c) return;
  myKey = c->key;
  const auto selected = static_cast<int32_t>(Prefs().GetInt(ownership::SelectionKey(myKey), -1));
  boughtItems = Prefs().GetString(myKey, ownership::Fresh(c->items.size(), false));
  currentIndex = selected < 0 ? 0 : selected;
  // A selection past this category's points (a shrunk catalogue) starts at the first piece.
  if (currentIndex >= static_cast<int32_t>(c->transfoms.size())) currentIndex = 0;
  ShowCurrent();
  UpdateTexts();
}

void BlingShopUI::ShowCurrent() {
  const ItemList* c = Category();
  if (c && currentIndex < static_cast<int32_t>(c->transfoms.size()) && c->transfoms[static_cast<size_t>(currentIndex)])
    CamToItem(c->transfoms[static_cast<size_t>(currentIndex)]->position() + delta);
}

void BlingShopUI::NextItem(int i) {
  const ItemList* c = Category();
  const auto n = c ? static_cast<int32_t>(c->transfoms.size()) : 0;
  if (n == 0) return;
  currentIndex += i;
  // With 5 points, -1 from piece 0 gives -1 and becomes 4; +1 from piece 4 gives 5, and the
  // remainder makes it 0.
  if (currentIndex < 0) currentIndex = n - 1;
  currentIndex %= n;
  ShowCurrent();
  UpdateTexts();
}

void BlingShopUI::ChangeBling(int i) {
  if (i < 0 || i >= static_cast<int>(itemList.size())) return;
  currentBling = i;
  LoadBling();
}

bool BlingShopUI::IsBought(int index) const { return ownership::IsOwned(boughtItems, index); }

void BlingShopUI::UpdateTexts() {
  const Item* item = Current();
  if (item && nameText) nameText->text = Phrase(item->translationId.c_str(), item->itemName.c_str());
  ShowMoney();
  // A point without a catalogue item counts as owned, which blanks the price and disables the
  // button; soldTag stays off because it also needs an item.
  const bool owned = !item || IsBought(currentIndex);
  if (priceText)
    priceText->text = owned ? "" : "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(item->price));
  if (buyButton) buyButton->interactable = !owned && Money() >= item->price;
  if (buyText) buyText->text = owned ? Phrase("Purchased", "Purchased") : Phrase("Buy", "Buy");
  if (soldTag) soldTag->SetActive(owned && item);
}

void BlingShopUI::Buy() {
  const Item* item = Current();
  const ItemList* c = Category();
  if (!item || !c) return;
  if (IsBought(currentIndex)) {
    Prefs().SetInt(ownership::SelectionKey(myKey), currentIndex);
    Prefs().Save();
    return;
  }
  // Money that changed since the button was lit buys nothing.
  if (Money() < item->price || !UIManager::instance) {
    UpdateTexts();
    return;
  }
  {
    // Spending, ownership and selection are handled inside one batch, which closes before the
    // celebration starts.
    eng::PrefBatch batch(Prefs());
    UIManager::instance->SpendMoney(item->price);
    boughtItems = ownership::WithOwned(boughtItems, currentIndex);
    Prefs().SetString(myKey, boughtItems);
    Prefs().SetInt(ownership::SelectionKey(myKey), currentIndex);
    Prefs().Save();
  }
  Celebrate();
  if (priceText) priceText->text = "";
  if (buyText) buyText->text = Phrase("Selected", "Selected");
  ShowMoney();
  if (buyButton) buyButton->interactable = false;
  RegisterDesignEvent(c->name + ":" + item->assetName);
  UIManager::instance->RegisterNewPurchases(currentBling);
  // Refresh reads ownership from the preferences, so it has to come after SetString.
  if (shelf) shelf->Refresh();
  ShopScript::Buy();
}

}  // namespace tt
