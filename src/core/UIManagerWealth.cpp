// The core's wealth hooks: the gift window after a level, the gift showcase, the stats panel
// and the new-purchase flags the next trade level celebrates.
#include "core/TradeLevel.h"
#include "core/GamePrefs.h"
#include "core/UIManager.h"
#include "core/UIManagerParts.h"
#include "core/WealthHooks.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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
  Show(ui.giftWindow, true);
}

void UIManager::ClosedGiftWindow() {
  popUpOn = false;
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

// --- pay day ---

void UIManager::ShowRentCollectionWindow() {
  rentCollected = false;
  const int64_t rent = dashboardManager ? dashboardManager->GetWeeklyProfitAmount() : 0;
  if (ui.rentCollectAmount) ui.rentCollectAmount->text = uim::Dollars(rent);
  if (!ui.rentWindow) return;
  Show(ui.rentWindow, true);
  eng::Transform& t = ui.rentWindow->transform;
  t.localScale = eng::Vec3(0.f);
  eng::Tweens::Scale(t, eng::Vec3(1.f), 0.5f).SetEase(eng::Ease::InOutCubic);
}

int64_t UIManager::RaisedRent(int64_t rent) {
  const float raised = static_cast<float>(rent) * 1.3f;
  return static_cast<int64_t>(raised);
}

namespace {
// The day bar's last segment, then the week closes.
void FillLastDay(UIManager& um, float delay) {
  eng::Image* fill = um.ui.dayBarFill;
  if (!fill) {
    um.AnimateShopImage();
    return;
  }
  eng::Tweens::To(
      fill->gameObject(), [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; }, 1.f,
      0.5f)
      .SetDelay(delay)
      .OnComplete([&um] { um.AnimateShopImage(); });
}
}  // namespace

// The rent and the week's end are saved as one: a game closed before the week has visibly
// ended starts on the new week rather than offering the same rent again.
void UIManager::PayRent(int64_t rent) {
  eng::PrefBatch batch(Prefs());
  AddMyMoney(rent);
  Prefs().SetInt("weekday", weekDay % 6 + 1);
}

void UIManager::CollectWeeklyIncome() {
  if (rentCollected) return;
  rentCollected = true;
  PayRent(dashboardManager ? dashboardManager->GetWeeklyProfitAmount() : 0);
  CollectMoneyEffect();
  Invoke("CloseRentWindowDelayed", 1.5f, [this] { CloseRentWindowDelayed(); });
  FillLastDay(*this, 1.5f);
}

void UIManager::CollectIncreasedWeeklyIncome() {
  if (rentCollected) return;
  rentCollected = true;
  increasedRentMoney = dashboardManager ? dashboardManager->GetWeeklyProfitAmount() : 0;
  eng::Tweens::To(
      gameObject(), [this] { return increasedRentMoney; },
      [this](int64_t v) {
        increasedRentMoney = v;
        CountRentMoneyUp();
      },
      RaisedRent(increasedRentMoney), 1.f)
      .OnComplete([this] { FinishIncreasedRentCollection(); });
}

void UIManager::CountRentMoneyUp() {
  if (ui.rentCollectAmount) ui.rentCollectAmount->text = uim::Dollars(increasedRentMoney);
}

void UIManager::FinishIncreasedRentCollection() {
  PayRent(increasedRentMoney);
  CollectMoneyEffect();
  Invoke("CloseRentWindowDelayed", 1.5f, [this] { CloseRentWindowDelayed(); });
  FillLastDay(*this, 0.f);
}

void UIManager::CloseRentWindowDelayed() { Show(ui.rentWindow, false); }

void UIManager::OpenInvestMenu() {
  Click(haptics);
  Show(ui.investObject, true);
  for (int type = 0; type < 3; ++type)
    Show(ui.rentExclamations[static_cast<size_t>(type)], CheckAvaialblePurchase(type));
  popUpOn = true;
}

void UIManager::CloseInvestMenu() {
  Click(haptics);
  Show(ui.investObject, false);
  SetPopupOff();
}

void UIManager::OpenStats() {
  Click(haptics);
  Show(ui.stats, true);
  popUpOn = true;
  if (dashboardManager) dashboardManager->Activate();
}

void UIManager::CloseStats() {
  Show(ui.stats, false);
  SetPopupOff();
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
