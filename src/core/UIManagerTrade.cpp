// The trading rules of a trade level: the target, money in and out of the machine, buy, sell,
// success, the fill bar and the machine upgrade at levels 25, 50, 75 and 100.
#include <algorithm>

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/TradeLevel.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/UIManagerParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace tt {
using uim::Abbrev;
using uim::Show;

// Draws the target from a share of the balance, limited by a cap. At level 2 with $120 the share
// gives 30, under the cap of 50, so the target falls between 15 and 30. At level 10 with $20,000
// and no machine it gives 10,000, under 50,000, so it falls between 5,000 and 10,000.
void UIManager::SetTargetProfit() {
  TradeLevel* machine = TradeLevel::current;
  int64_t cap = 50;
  double share = 0.25;
  if (level > 3) {
    cap = machine ? machine->MaxTradeAmount() : 50000;
    share = level < 20 ? 0.5 : level < 50 ? 0.55 : level < 100 ? 0.6 : 0.65;
  }
  // The balance passes through float, which holds whole numbers exactly only up to 16,777,216;
  // larger balances are rounded before the share is taken.
  const double fromMoney = static_cast<double>(static_cast<float>(longMoney)) * share;
  // The smaller value is picked as a double and narrowed afterwards, so a huge balance is cut to
  // the cap before it has to fit 32 bits.
  const auto m = static_cast<int32_t>(std::min(static_cast<double>(cap), fromMoney));
  maxTarget = m;
  targetProfit = static_cast<int64_t>(eng::Random::Range(static_cast<float>(m / 2), static_cast<float>(m)));
  // Level 1 has a fixed target, whatever was drawn; maxTarget keeps the computed value.
  if (level == 1) targetProfit = 35;
  ShowTargetTexts();
}

void UIManager::ShowTargetTexts() {
  if (ui.targetText)
    ui.targetText->text =
        Phrase("MakeProfitBefore", "Make ") + "$" + Abbrev(targetProfit) + Phrase("MakeProfitAfter", " profit!");
  // The sign is written ahead of the dollar sign, so the amount itself is made positive first. A
  // total of zero shows a plus.
  const int64_t magnitude = totalProfit < 0 ? -totalProfit : totalProfit;
  if (TradeLevel* machine = TradeLevel::current)
    machine->SetFillText(std::string(totalProfit < 0 ? "-" : "+") + "$" + Abbrev(magnitude) + "/" +
                         Abbrev(targetProfit));
}

// Moves the amount from the balance to the machine, so the sum of the two grows by nothing. An
// earlier bid is overwritten, not returned: ResetBidMoney has to run before a new bid replaces
// one.
void UIManager::SetBidMoney(int64_t amount) {
  bidMoney = amount;
  longMoney -= amount;
  if (TradeLevel::current) TradeLevel::current->SetBidText(amount);
  SetMoneyText();
}

// Returns what the machine holds now, trades included: a bid of 1,000 that earned 200 brings back
// 1,200. bidMoney keeps its value, so this is to run once per bid.
void UIManager::ResetBidMoney() {
  longMoney += bidMoney;
  SetMoneyText();
}

// Button 0 buys while nothing is held and button 1 sells while something is. The result tells
// whether the press was passed on; after the target is reached none is.
bool UIManager::ClickButton(int index) {
  if (gameOver) return false;
  if (index == 0 && !isBought && tradeScreenReady) {
    Buy();
    return true;
  }
  if (index == 1 && isBought && tradeScreenReady) {
    Sell();
    return true;
  }
  return false;
}

void UIManager::Buy() {
  if (bidMoney < currentPrice) return;
  // Taken before the price is paid, so that Sell can compare like with like. With 1,000 in the
  // machine, buying at 300 leaves 700; selling at 450 makes it 1,150, a profit of 150.
  moneyAtStart = bidMoney;
  bidMoney -= currentPrice;
  SetMoneyText();
  isBought = true;
  TradeLevel* machine = TradeLevel::current;
  if (machine) machine->SetRedline();
  if (haptics) haptics->HapticButtonClick();
  SoundManager::Effect(SoundManager::Sfx::Buy);
  if (machine) machine->ToggleButtons();
}

void UIManager::Sell() {
  if (!isBought) return;
  TradeLevel* machine = TradeLevel::current;
  bidMoney += currentPrice;
  profit = bidMoney - moneyAtStart;
  totalProfit += profit;
  ShowTargetTexts();
  SetMoneyText();
  // Cleared only after the price has been added to bidMoney above.
  currentPrice = 0;
  isBought = false;
  if (machine) machine->SetSellProfit(profit);
  // Profits and losses of all sales add up in totalProfit, so a loss must be earned back before
  // the target counts as reached.
  if (totalProfit >= targetProfit) {
    gameOver = true;
    if (machine) machine->TradeComplete();
  }
  if (machine) machine->RemoveRedline();
  FillImage();
  if (haptics) haptics->HapticButtonClick();
  SoundManager::Effect(SoundManager::Sfx::Sell);
  if (machine) machine->ToggleButtons();
}

void UIManager::FillImage() {
  if (!TradeLevel::current) return;
  // A target of zero or less shows a full bar and avoids the division. A total loss gives a
  // negative share, which the clamp below turns into an empty bar.
  const float fill =
      targetProfit > 0 ? static_cast<float>(totalProfit) / static_cast<float>(targetProfit) : 1.f;
  TradeLevel::current->SetFillAmount(std::clamp(fill, 0.f, 1.f));
}

void UIManager::CheckTradeMachineUpgrade() {
  if (level != 25 && level != 50 && level != 75 && level != 100) return;
  // Levels 25, 50, 75 and 100 become machine 1 to 4, also the position in the ownership string. At
  // level 50 that is position 2, which is '0' in the default "10000", so the upgrade goes ahead. A
  // string too short for the position counts as not owned.
  const int i = level / 25;
  const std::string owned = Prefs().GetString("pc", "10000");
  if (i < static_cast<int>(owned.size()) && owned[static_cast<size_t>(i)] != '0') return;
  popUpOn = true;
  TradeMachineUpgradeDecision(true);
  const int32_t limit = TradeLevel::current ? TradeLevel::current->TradeLimit(i) : 0;
  if (ui.tradeUpgradeText)
    ui.tradeUpgradeText->text = Phrase("TradeLimitRaised", "Trade Limit Raised to ") + "$" + Abbrev(limit);
  SetTradeUpgradePopupOn();
}

void UIManager::TradeMachineUpgradeDecision(bool state) {
  if (state && TradeLevel::current) TradeLevel::current->UpgradeMachine();
}

void UIManager::SetTradeUpgradePopupOn() {
  eng::GameObject* popup = ui.tradeUpgradePopup;
  if (!popup) return;
  popup->SetActive(true);
  // Starts at nothing and grows to full size over the tween, so the scale must be zeroed before it
  // begins.
  popup->transform.localScale = eng::Vec3(0.f);
  eng::Tweens::Scale(popup->transform, 1.f, 1.f).SetEase(eng::Ease::OutSine);
}

void UIManager::CloseUpgradePopUp() {
  popUpOn = false;
  Show(ui.tradeUpgradePopup, false);
  // The start menu comes back only if it is the selected one; another menu is left alone.
  if (menuSelect == MenuSelect::start) Show(ui.menus[static_cast<int>(MenuSelect::start)], true);
  if (TradeLevel::current) TradeLevel::current->LeaveUpgradeMachinePosition();
}

void UIManager::TaxStop() {
  if (TradeLevel::current) TradeLevel::current->TaxStopButton();
  Show(ui.taxStopText, false);
}

void UIManager::ToggleStopText(bool state) { Show(ui.taxStopText, state); }
void UIManager::ToggleFillBar(bool state) { Show(ui.fillBar, state); }
void UIManager::BidBarOff(bool state) { Show(ui.bidBar, state); }

// The progression event goes out at once, while the end menu follows a second later.
void UIManager::EndGame(bool success) {
  eng::Log::Info("level {} {}", level, success ? "completed" : "failed");
  SendProgressionEvent(success);
  Invoke("FinishGame", 1.f, [this, success] { success ? FinishWithSuccess() : FinishWithFail(); });
}

void UIManager::FinishWithSuccess() {
  ToggleMenu(MenuSelect::endWin);
  if (TradeLevel::current) TradeLevel::current->FinishGame(true);
}

void UIManager::FinishWithFail() { ToggleMenu(MenuSelect::endLose); }

void UIManager::ShowTutorialStep() {
  if (TradeLevel::current) TradeLevel::current->StartTutorial();
}

void UIManager::NextTutorialStep() {
  if (TradeLevel::current) TradeLevel::current->NextTutorial();
}

// Clears the flags but keeps the list's length, which RegisterNewPurchases checks its index
// against.
void UIManager::CleanNewPurchases() { std::fill(newPurchasesList.begin(), newPurchasesList.end(), false); }

// Every frame of the trade phase while nothing is held, the buy button looks enabled exactly
// when the balance covers the price.
void UIManager::Update() {
  TradeLevel* machine = TradeLevel::current;
  // Uses the same limit as Buy: a balance equal to the price is enough.
  if (machine && !isBought && machine->IsGameplay()) machine->ToggleBuyButton(bidMoney >= currentPrice);
}

}  // namespace tt
