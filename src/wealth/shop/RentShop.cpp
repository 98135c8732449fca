/*
 * Adds a rent line to the standard shop and runs the shared ending of a purchase, which
 * ItemShop::Buy leaves out. Leaving goes through UIManager's LoadGamePlay.
 */
#include "wealth/shop/RentShop.h"

#include "core/AbbrevationUtility.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/UIManager.h"
#include "engine/ui/Text.h"

namespace tt {

std::string RentShop::RentLine(int64_t rent) {
  // The stats rows write a rate as "$X/Week"; the rent line reads the same way.
  return Phrase("RentIncome", "Rent Income:") + " $" +
         AbbrevationUtility::AbbreviateNumber(static_cast<double>(rent)) + "/" + Phrase("week", "Week");
}

void RentShop::UpdateTexts() {
  if (const Item* item = Current(); item && rentIncome) rentIncome->text = RentLine(item->rent);
  ItemShop::UpdateTexts();
}

void RentShop::Buy() {
  const bool wasOwned = IsBought(currentIndex);
  ItemShop::Buy();
  // Ownership must go from no to yes: a selection is owned before and after, a refused charge
  // neither time.
  if (!wasOwned && IsBought(currentIndex)) ShopScript::Buy();
}

void RentShop::GoBack() {
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->LoadGamePlay();
}

}  // namespace tt
