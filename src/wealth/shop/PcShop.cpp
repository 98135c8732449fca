/*
 * Runs a shop where an item's price is a player level, not money: the level read from UIManager is
 * held against it for the button and once more in Buy. Opening and browsing come from ItemShop,
 * which calls back into ShowCurrent and UpdateTexts here. A machine taken is written as owned and
 * selected in one batch, and nothing is charged.
 */
#include "wealth/shop/PcShop.h"

#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Scenes.h"
#include "core/UIManager.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "wealth/shop/Ownership.h"
#include "wealth/shop/ShopCamera.h"

namespace tt {
namespace {
void SetText(eng::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// Without a UIManager the level counts as 1, so machines asking for level 1 can still be taken.
int32_t PcShop::Level() const { return UIManager::instance ? UIManager::instance->level : 1; }

// Changes the string in memory and stores nothing; three items give "100".
void PcShop::SetDefaultString() { boughtItems = ownership::Fresh(items.size(), true); }

void PcShop::ShowCurrent() {
  ItemShop::ShowCurrent();
  if (showItem) showItem(currentIndex);
}

void PcShop::UpdateTexts() {
  const Item* item = Current();
  if (!item) return;
  SetText(nameText, item->itemName);
  SetText(myMoneyText, "Level " + std::to_string(Level()));
  // With price 5 and level 4 the label reads "Level 5" and the button is dead; at level 5 it can
  // be pressed.
  if (!IsBought(currentIndex)) {
    SetText(priceText, "Level " + std::to_string(item->price));
    if (buyButton) buyButton->interactable = Level() >= item->price;
    SetText(buyText, "Get");
  } else {
    SetText(priceText, "");
    SetText(buyText, "Select");
    if (buyButton) buyButton->interactable = true;
  }
}

void PcShop::Buy() {
  const Item* item = Current();
  if (!item) return;
  if (IsBought(currentIndex)) {
    // ShowSelected writes a localized label, so the fixed text has to be set after it.
    ShowSelected();
    SetText(buyText, "Selected");
    return;
  }
  // The button is offered from the required level on; nothing is given below it.
  if (Level() < item->price) {
    UpdateTexts();
    return;
  }
  {
    // SetBoughtItem saves on its own; the batch around it keeps ownership and selection in one
    // write.
    eng::PrefBatch batch(Prefs());
    SetBoughtItem(currentIndex);
    Prefs().SetInt(ownership::SelectionKey(MY_KEY), currentIndex);
    Prefs().Save();
  }
  Celebrate();
  SetText(priceText, "");
  SetText(buyText, "Selected");
  if (buyButton) buyButton->interactable = false;
  RegisterDesignEvent(item->assetName);
  if (UIManager::instance) UIManager::instance->RegisterNewPurchases(4);
}

void PcShop::GoBack() {
  if (cameraScript) cameraScript->KillTweens();
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->SelectScene(static_cast<int>(Scenes::Gameplay));
}

}  // namespace tt
