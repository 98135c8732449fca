// The end of a level: the result window, the payout and its timeline, the rewarded-video
// rewards of a level, the free-money offer, the welcome-back screen and the level events.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "core/AdManager.h"
#include "core/Epoch.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/TradeLevel.h"
#include "core/UIManager.h"
#include "core/UIManagerParts.h"
#include "core/WealthHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Services.h"

namespace tt {
using uim::Click;
using uim::Dollars;
using uim::Show;

namespace {
void SetText(eng::Text* t, const std::string& s) {
  if (t) t->text = s;
}
bool ResultShown(MenuSelect m) { return m == MenuSelect::endWin || m == MenuSelect::endLose; }

// The row node (caption and chip) of a result amount.
eng::GameObject* RowOf(eng::Text* amount) {
  eng::GameObject* chip = amount ? amount->gameObject()->parent() : nullptr;
  return chip ? chip->parent() : nullptr;
}

// Shows the rows a day is about, stacked from the top of the window, and hides the rest.
void ShowRows(std::initializer_list<eng::Text*> shown, std::initializer_list<eng::Text*> hidden) {
  float y = -270;
  for (eng::Text* t : shown)
    if (eng::GameObject* row = RowOf(t)) {
      row->SetActive(true);
      if (auto* rt = row->GetComponent<eng::RectTransform>()) rt->anchoredPosition.y = y;
      y -= 150;
    }
  for (eng::Text* t : hidden) Show(RowOf(t), false);
}
}  // namespace

const char* UIManager::PlacementName(RewardedAds type) {
  // Indexed by the enum value, so the order must match RewardedAds: AllIn is 7 and gives
  // All_In_RV. A new value needs its name at the same position.
  static constexpr const char* kNames[] = {
      "Level_Complete",     "booster_Gift_RV", "unlock_gift_RV",   "level_fail_RV",
      "Repeat_mini_RV",     "welcome_back_RV", "store_coins_RV",   "All_In_RV",
      "btc_price_increase", "rent_increase",   "skip_bonus_level", "bonustriple",
  };
  const auto i = static_cast<int32_t>(type);
  return i >= 0 && i < static_cast<int32_t>(std::size(kNames)) ? kNames[i] : nullptr;
}

void UIManager::ShowRewarded(RewardedAds type) {
  const char* name = PlacementName(type);
  // Without an ad manager or a known placement the request ends here silently.
  if (!name || !AdManager::instance) return;
  AdManager::instance->ShowRewarded(name);
}

// --- the result window ---

void UIManager::ChangeTextColor(eng::Text* text, int64_t amount) {
  if (text) text->color = amount < 0 ? theme::LossOnDark() : amount > 0 ? theme::GainOnDark() : theme::kGold;
}

void UIManager::ResultWindow(bool success) {
  Show(ui.rewardButtonWin, success);
  Show(ui.rewardButtonLose, !success);
  Show(ui.continueButtonObject, false);
  Invoke("ShowContinueButtonDelayed", 2.f, [this] { ShowContinueButtonDelayed(); });
  levelPassed = success;
  // Gains and losses carry a sign and a mark as well as their colour; plain amounts (the stake,
  // the target, the total paid) are gold.
  SetText(ui.tradeProfitText, AbbrevationUtility::SignedDollars(totalProfit));
  ChangeTextColor(ui.tradeProfitText, totalProfit);
  TradeLevel* trade = TradeLevel::current;
  SetText(ui.biddingAmountText, Dollars(trade ? trade->BiddingAmount() : 0));
  SetText(ui.biddingAmountCaption, Phrase("Stake", "Stake"));
  const TradeLevel::Phase phase = trade ? trade->CurrentPhase() : TradeLevel::Phase::Trade;
  if (phase == TradeLevel::Phase::Tax) {
    const int64_t tax = trade->TaxPayedAmount();
    SetText(ui.biddingAmountText, Dollars(targetProfit));
    SetText(ui.biddingAmountCaption, Phrase("TargetProfit", "Target Profit"));
    if (ui.taxAmount) ui.taxAmount->color = theme::LossOnDark();
    SetText(ui.taxAmount, AbbrevationUtility::SignedDollars(tax));
    SetText(ui.taxExchangeHeaderText, Phrase("TaxPayed", "Tax Payed"));
    teProfit = targetProfit + tax;
    // No trade on a tax day: the day is the target and its tax.
    ShowRows({ui.biddingAmountText, ui.taxAmount}, {ui.tradeProfitText});
  } else if (phase == TradeLevel::Phase::Exchange) {
    const int64_t balance = trade->ExchangeBalance();
    // The target came in the day's currency; the balance is what the exchange made in dollars.
    SetText(ui.biddingAmountText, trade->ExchangeCurrencySymbol() + uim::Abbrev(targetProfit));
    SetText(ui.biddingAmountCaption, Phrase("TargetProfit", "Target Profit"));
    SetText(ui.taxAmount, AbbrevationUtility::SignedDollars(balance));
    ChangeTextColor(ui.taxAmount, balance);
    SetText(ui.taxExchangeHeaderText, Phrase("ExchangeProfit", "Exchange Profit"));
    teProfit = targetProfit + balance;
    ShowRows({ui.biddingAmountText, ui.taxAmount}, {ui.tradeProfitText});
  } else {
    SetText(ui.taxAmount, AbbrevationUtility::SignedDollars(totalProfit));
    ChangeTextColor(ui.taxAmount, totalProfit);
    SetText(ui.taxExchangeHeaderText, Phrase("TradeProfit", "Trade Profit"));
    teProfit = bidMoney;
    // The third row would repeat the trade profit: the trade and its stake.
    ShowRows({ui.tradeProfitText, ui.biddingAmountText}, {ui.taxAmount});
  }
  SetText(ui.resultDayText, Phrase("Day", "Day") + " " + std::to_string(level));
  if (!success) {
    SetText(ui.rewardButtonLoseText, Phrase("Get", "Get") + " " + Dollars(bidMoney));
    failRewardMoney = bidMoney;
  }
  SetText(ui.totalProfitText, Dollars(teProfit));
  if (ui.totalProfitText) ui.totalProfitText->color = theme::kGold;  // what is paid, not a gain
  SetText(ui.continueButtonText, success ? Phrase("NextDay", "Next Day") : Phrase("TryAgain", "Try Again"));
  SetText(ui.completedFailed, success ? Phrase("Completed", "COMPLETED!")
                                      : Phrase("FailedToReachTarget", "Failed To Reach Target!"));
  if (ui.bandImage) ui.bandImage->color = ui.bandColors[success ? 0 : 1];
}

void UIManager::ShowContinueButtonDelayed() { Show(ui.continueButtonObject, true); }

// --- payouts ---

void UIManager::AddEarnings() {
  // A loss gives the machine's balance back, a win pays teProfit, which NextLevelRV may have
  // raised by then. The win also draws a new free-money offer. Both read the fields at the time of
  // the call, up to 2 seconds after the press.
  if (!levelPassed) {
    AddMyMoney(bidMoney);
    return;
  }
  AddMyMoney(teProfit);
  freeMoneyRewardAmount = CalculateFreeMoney();
}

void UIManager::CollectMoneyEffectWithMoney() {
  if (moneyCollected) return;
  if (haptics) haptics->HapticMoneyCollect();
  if (ui.moneyCollectScript) ui.moneyCollectScript->CollectMoney();
  // The money is booked 1 second into the effect. The flag is set right away, so a second call
  // within that second cannot queue another payout.
  Invoke("AddEarnings", 1.f, [this] { AddEarnings(); });
  moneyCollected = true;
}

// Plays the effect without paying anything; its callers credit the money themselves.
void UIManager::CollectMoneyEffect() {
  if (moneyCollected) return;
  if (haptics) haptics->HapticMoneyCollect();
  if (ui.moneyCollectScript) ui.moneyCollectScript->CollectMoney();
  moneyCollected = true;
}

// Does not look at moneyCollected, which the level's own payout has normally set before the gift
// window opens.
void UIManager::CollectMoneyEffectGift() {
  if (haptics) haptics->HapticMoneyCollect();
  if (ui.moneyCollectScript) ui.moneyCollectScript->CollectMoney();
  moneyCollected = true;
}

// Leaves moneyCollected untouched, so bitcoin from the welcome screen does not use up the payout
// of a level.
void UIManager::CollectMoneyEffectBitcoin() {
  if (haptics) haptics->HapticMoneyCollect();
  if (ui.moneyCollectScript) ui.moneyCollectScript->CollectMoney();
  SetMoneyText();
}

void UIManager::NextLevel() {
  // Only a shown result window can be continued (a press in the second before it, or a stale
  // button, does nothing).
  if (clickedNextLevel || !ResultShown(menuSelect)) return;
  clickedNextLevel = true;
  if (levelPassed) {
    Invoke("ShowGiftWindow", 1.5f, [this] { ShowGiftWindow(); });
    CollectMoneyEffectWithMoney();
    return;
  }
  if (!moneyCollected) {
    AddEarnings();
    Restart();
    moneyCollected = true;
  }
}

// A loss does not raise the level, so the reloaded scene plays the same day again.
void UIManager::Restart() {
  Click(haptics);
  SaveGameInfo();
  SelectScene(static_cast<int>(Scenes::Gameplay));
  ToggleMenu(MenuSelect::start);
}

void UIManager::NextLevelRV() {
  if (clickedNextLevel || !ResultShown(menuSelect)) return;
  // Shared with NextLevel: whichever is taken first locks out the other, so the level is paid
  // once.
  clickedNextLevel = true;
  if (!levelPassed) return;
  Show(ui.rewardButtonWin, false);
  // 30 percent more, cut toward zero: 1,000 becomes 1,300 and 1,005 becomes 1,306.
  profitAfterReward = static_cast<int64_t>(std::trunc(static_cast<double>(teProfit) * 1.3));
  // The tween counts teProfit itself up, not a copy for display. The payout therefore starts only
  // on completion, when the field holds the full raised sum.
  eng::Tweens::To(
      gameObject(), [this] { return teProfit; },
      [this](int64_t v) {
        teProfit = v;
        UpdateTotalMoneyText();
      },
      profitAfterReward, 1.f)
      .OnComplete([this] { ShowMoneyCountingAfterRV(); });
}

void UIManager::UpdateTotalMoneyText() { SetText(ui.totalProfitText, Dollars(teProfit)); }

void UIManager::ShowMoneyCountingAfterRV() {
  CollectMoneyEffectWithMoney();
  // Longer than the 1 second AddEarnings waits, so the payout is booked before the window opens.
  Invoke("ShowGiftWindow", 2.f, [this] { ShowGiftWindow(); });
}

void UIManager::GetFailMoneySuccess() {
  if (!ResultShown(menuSelect) || levelPassed) return;
  // The consolation leads on to the gift window by itself; a continue pressed meanwhile would
  // pay the stake a third time and restart the level under it.
  clickedNextLevel = true;
  Show(ui.rewardButtonLose, false);
  Show(ui.continueButtonObject, false);
  // The first of two payments. With a stake of 500 the video adds 500 here, and
  // ContinueAfterLevelFailReward returns the 500 of bidMoney 2 seconds later, 1,000 in all.
  AddMyMoney(failRewardMoney);
  CollectMoneyEffect();
  Invoke("ContinueAfterLevelFailReward", 2.f, [this] { ContinueAfterLevelFailReward(); });
}

void UIManager::ContinueAfterLevelFailReward() {
  // levelPassed is false on this path, so this returns the stake and draws no new offer.
  AddEarnings();
  moneyCollected = true;
  Invoke("ShowGiftWindow", 2.f, [this] { ShowGiftWindow(); });
}


// --- free money ---

int64_t UIManager::CalculateFreeMoney() {
  // With no target known yet there is nothing to scale. The 0 keeps the offer button hidden and
  // makes SetupGameplayScene draw again on a later load.
  if (maxTarget <= 0) return 0;
  // Between half and all of maxTarget, cut down to a multiple of ten: for 1,000 the draw lies in
  // 500 to 1,000, and 737.6 ends as 730.
  const float drawn = eng::Random::Range(static_cast<float>(maxTarget / 2), static_cast<float>(maxTarget));
  const auto amount = static_cast<int64_t>(std::trunc(drawn));
  return amount - amount % 10;
}

void UIManager::ShowFreeMoneyRewardButton(bool show) {
  // Passing true is a request, not a command: the button also needs level 3, an offer above 0, a
  // ready video and the start menu. If one is missing, the call hides it.
  const bool eligible = level >= 3 && freeMoneyRewardAmount > 0;
  const bool video = AdManager::instance && AdManager::instance->CheckReadiness();
  const bool on = show && eligible && video && menuSelect == MenuSelect::start;
  if (on) SetText(ui.freeMoneyText, Dollars(freeMoneyRewardAmount));
  Show(ui.getFreeMoney, on);
}

void UIManager::GetFreeMoneySuccess() {
  AddMyMoney(freeMoneyRewardAmount);
  // The bills fly, but the payout latch stays as it was: free money taken at the desk must not
  // swallow the payout of the level played next.
  const bool collected = moneyCollected;
  CollectMoneyEffect();
  moneyCollected = collected;
}

// --- welcome back ---

void UIManager::OnApplicationPause(bool paused) {
  if (paused) {
    // Clears the flag so that the next return is checked again; ReturnToGame sets it once the
    // check is made.
    returnedToGame = false;
    Prefs().SetInt(_SAVEDTIME, Epoch::Current());
    Prefs().Save();
  } else if (!returnedToGame) {
    ReturnToGame();
  }
}

void UIManager::ReturnToGame() {
  if (currentScene != Scenes::Gameplay) return;
  returnedToGame = true;
  const int32_t now = Epoch::Current();
  // A last-seen time ahead of the clock is no time away.
  const int64_t s = Epoch::SecondsSince(static_cast<int32_t>(Prefs().GetInt(_SAVEDTIME, now)));
  eng::Log::Info("Continue Game {}", s);
  if (s <= 300) return;
  popUpOn = true;
  TurnUIOff();
  Show(ui.myMoneyBar, true);
  Show(ui.myBtcBar, true);
  Show(ui.welcomeBackScreen, true);
  btcEarnedWhileAway = MiningClock::current ? MiningClock::current->GetBitcoinEarned() : 0;
  SetText(ui.welcomBitcoinAmount, fmt::format("+{:.2f} Btc", btcEarnedWhileAway));
  Prefs().SetInt(_SAVEDTIME, now);
  Prefs().Save();
}

void UIManager::CloseWelcome(double multiplier) {
  if (!ui.welcomeBackScreen || !ui.welcomeBackScreen->activeSelf()) return;  // paid once
  TurnUIOn();
  popUpOn = false;
  Show(ui.welcomeBackScreen, false);
  if (MiningClock::current) MiningClock::current->SetTimeToNow();
  // 0.40 earned pays 0.80 with the double. It is saved next, since a scene load would otherwise
  // restore the old balance.
  myBTC += multiplier * btcEarnedWhileAway;
  SaveGameInfo();
  SetMoneyText();
  CollectMoneyEffectBitcoin();
}

void UIManager::CloseWelcomeScreen() { CloseWelcome(1); }
void UIManager::CloseWelcomeScreenWithDouble() { CloseWelcome(2); }

// --- events ---

void UIManager::SendProgressionEvent(bool success) {
  const std::string name = "Level" + std::to_string(level);
  const float ratio = static_cast<float>(totalProfit) / static_cast<float>(targetProfit);
  // A zero target (bonus levels) gives no finite ratio; it scores 0 like a profit of 0.
  const float percent = std::trunc(ratio * 100.f);
  // A profit of 750 on a target of 500 scores 150. The clamp stays inside the range of int,
  // because casting a larger float would be undefined.
  const int score = std::isfinite(percent) ? static_cast<int>(std::clamp(percent, -2.1e9f, 2.1e9f)) : 0;
  Services::analytics().ProgressionEvent(
      success ? IAnalytics::Progression::Complete : IAnalytics::Progression::Fail, name, score);
  if (success)
    Services::publisher().LevelCompleted(level);
  else
    Services::publisher().LevelFailed(level);
}

void UIManager::LogAchieveLevelEvent(int32_t lvl) {
  Services::analytics().AppEvent("fb_mobile_level_achieved",
                                 {{"fb_level", "level_achieved_" + std::to_string(lvl)}});
}

void UIManager::AFLevelAchieved(int32_t lvl) {
  // The milestone and the event name come from the level field, the value from the argument.
  // IncreaseLevel calls this before it raises the level, so the two agree.
  switch (level) {
    case 5:
    case 10:
    case 15:
    case 20:
    case 30:
    case 40:
    case 50:
      Services::analytics().AttributionEvent("af_level_achieved" + std::to_string(level),
                                             {{"af_level", std::to_string(lvl)}});
      break;
    default:
      break;
  }
}

}  // namespace tt
