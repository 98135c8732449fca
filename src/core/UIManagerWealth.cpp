// The core's wealth hooks: the gift window after a level, the gift showcase, the stats panel
// and the new-purchase flags the next trade level celebrates.
#include "core/TradeLevel.h"
#include "core/UIManager.h"
#include "core/UIManagerParts.h"
#include "core/WealthHooks.h"

namespace tt {
using uim::Click;
using uim::Show;

void UIManager::ShowGiftWindow() {
  // A build or layout without a gift window goes straight on.
  if (!ui.giftWindow) {
    ClosedGiftWindow();
    return;
  }
  popUpOn = true;
  Show(ui.myBtcBar, true);
  Show(ui.resultWindow, false);  // its work is done; the gift window takes its place
  // The win's celebration has had its moment: behind the card it would only cost frames.
  if (TradeLevel::current) TradeLevel::current->HoldStage(true);
  Show(ui.giftWindow, true);
}

void UIManager::ClosedGiftWindow() {
  popUpOn = false;
  if (TradeLevel::current) TradeLevel::current->HoldStage(false);
  PassToNextLevel();
}

void UIManager::GiftIncreaseRV() {
  if (ui.giftScript) ui.giftScript->IncreaseAfterAd();
}

void UIManager::GiftUnlockRV() {
  if (ui.giftScript) ui.giftScript->UnlockGiftAfterAd();
}

void UIManager::ShowGift(int index) {
  // With every vehicle of that kind owned there is nothing to show: the window ends as after a
  // showcase, on to the next level, instead of leaving the game without its menus.
  const bool shown = TradeLevel::current && TradeLevel::current->CreateGift(index);
  if (!shown) {
    FinishedShowingGift();
    return;
  }
  TurnUIOff();
}

eng::Prefab UIManager::ReturnCarGiftFromDashboard() {
  return dashboardManager ? dashboardManager->GetCarGift() : eng::Prefab();
}

eng::Prefab UIManager::ReturnBoatGiftFromDashboard() {
  return dashboardManager ? dashboardManager->GetBoatGift() : eng::Prefab();
}

void UIManager::FinishedShowingGift() { ClosedGiftWindow(); }

void UIManager::OpenStats() {
  Click(haptics);
  Show(ui.stats, true);
  popUpOn = true;
  if (TradeLevel::current) TradeLevel::current->HoldStage(true);
  if (dashboardManager) dashboardManager->Activate();
}

void UIManager::CloseStats() {
  Show(ui.stats, false);
  SetPopupOff();
  if (TradeLevel::current) TradeLevel::current->HoldStage(false);
}

bool UIManager::CheckAvaialblePurchase(int index) {
  return dashboardManager && dashboardManager->CheckAvailableUpgradeByType(index);
}

void UIManager::UpdateWeeklyEarnings() {
  if (dashboardManager) dashboardManager->UpdateValues();
}

void UIManager::RegisterNewPurchases(int index) {
  if (newPurchasesList.empty()) newPurchasesList.assign(5, false);
  if (index >= 0 && index < static_cast<int>(newPurchasesList.size()))
    newPurchasesList[static_cast<size_t>(index)] = true;
}

}  // namespace tt
