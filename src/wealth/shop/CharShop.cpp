/*
 * Adds a free pick to the standard shop. While Choosing() holds, Buy stores the figure as owned
 * and selected without charging, locks the controls and schedules the return; otherwise it hands
 * over to ItemShop::Buy. Both paths then end the choosing mode and trigger the figure's animation.
 * chosen_ carries the pick across to UpdateTexts, keeping the button disabled.
 */
#include "wealth/shop/CharShop.h"

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "wealth/shop/Ownership.h"

namespace tt {

bool CharShop::Choosing() const { return UIManager::instance && UIManager::instance->IsChoosingCharacter(); }

void CharShop::Opening() {
  ItemShop::Opening();
  if (avatarNote) avatarNote->SetActive(Choosing());
}

void CharShop::ShowCurrent() {
  ItemShop::ShowCurrent();
  if (const Item* item = Current(); item && nameText)
    nameText->text = Phrase(item->translationId.c_str(), item->itemName.c_str());
}

void CharShop::UpdateTexts() {
  ShowMoney();
  const Item* item = Current();
  if (item && !Choosing() && !IsBought(currentIndex)) {
    if (priceText) priceText->text = "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(item->price));
    if (buyButton) buyButton->interactable = Money() >= item->price;
    if (buyText) buyText->text = Phrase("Buy", "Buy");
  } else {
    if (priceText) priceText->text = "";
    if (buyText) buyText->text = Phrase("Select", "Select");
    if (buyButton) buyButton->interactable = !chosen_;
  }
}

void CharShop::Buy() {
  const Item* item = Current();
  if (!item || chosen_) return;
  if (Choosing()) {
    // Set before anything else, because the choosing mode is switched off below and a second tap
    // during the delay could otherwise reach the paid path.
    chosen_ = true;
    {
      eng::PrefBatch batch(Prefs());
      SetBoughtItem(currentIndex);
      Prefs().SetInt(ownership::SelectionKey(MY_KEY), currentIndex);
      Prefs().Save();
    }
    Celebrate();
    // Written directly, since UpdateTexts would put "Select" on the button here.
    if (priceText) priceText->text = "";
    if (buyText) buyText->text = Phrase("Selected", "Selected");
    if (buyButton) buyButton->interactable = false;
    UIManager::instance->SetChoosingCharacterOff();
    for (eng::Button* b : nextPrevButtons)
      if (b) b->interactable = false;
    RegisterDesignEvent("ChosenChar:" + item->assetName);
    // The qualified name calls ShopScript's own GoBack, whatever a subclass overrides.
    Invoke("ChosenGoHome", kChosenDelay, [this] { ShopScript::GoBack(); });
  } else {
    ItemShop::Buy();
  }
  if (UIManager::instance) UIManager::instance->SetChoosingCharacterOff();
  if (currentIndex < static_cast<int32_t>(charAnimators.size()))
    if (eng::Animator* a = charAnimators[static_cast<size_t>(currentIndex)]) a->SetTrigger("Excited");
}

}  // namespace tt
