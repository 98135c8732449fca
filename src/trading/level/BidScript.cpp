/*
 * Fills the bid screen with amounts taken from the player's money and turns a choice into the
 * trade's bid. OnEnable recomputes money through SetTexts, and ChooseBid works from that stored
 * value, so the bid matches the state when the screen opened. Smaller shares go straight to
 * GameManager::BidComplete; the full share may first go through a rewarded video.
 */
#include "trading/level/BidScript.h"

#include <algorithm>
#include <cmath>

#include "core/AbbrevationUtility.h"
#include "core/AdButtonActivator.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "trading/level/GameManager.h"

namespace tt {
namespace {
std::string Dollars(double v) { return "$" + AbbrevationUtility::AbbreviateNumber(v); }
int Level() { return UIManager::instance ? UIManager::instance->level : 1; }
}  // namespace

void BidScript::OnEnable() {
  SetTexts();
  const bool video = Level() >= 8;
  if (allInRv) allInRv->SetActive(video);
  if (allInNoRv) allInNoRv->SetActive(!video);
  // From level 8 the activator keeps the choice clickable only while a video is available.
  if (allInActivator) allInActivator->SetEnabled(video);
  // The activator is off at these levels, so the button is made clickable here.
  if (allInButton && !video) allInButton->interactable = true;
}

void BidScript::SetTexts() {
  maxMoney = GameManager::instance ? GameManager::instance->maxTradeAmount : 50000;
  const double have =
      UIManager::instance ? static_cast<double>(static_cast<float>(UIManager::instance->longMoney)) : 0;
  // Clamped while still a double, so the cast gets a value from 0 to maxMoney.
  money = static_cast<int64_t>(std::clamp(have, 0.0, static_cast<double>(maxMoney)));
  if (texts[0]) texts[0]->text = Dollars(std::floor(static_cast<double>(money) * 0.25));
  if (texts[1]) texts[1]->text = Dollars(std::floor(static_cast<double>(money) * 0.5));
  if (texts[2]) texts[2]->text = money != maxMoney ? Phrase("All-in", "All-In") : Phrase("Max", "Max");
  if (texts[3]) texts[3]->text = Dollars(static_cast<double>(money));
}

void BidScript::ChooseBid(int index) {
  GameManager* gm = GameManager::instance;
  HapticsManager* haptics = UIManager::instance ? UIManager::instance->haptics : nullptr;
  if (index < 0 || index > 2 || !gm) return;
  const double m = static_cast<double>(money);
  if (index < 2) {
    bidAmount = index == 0 ? 0.25f : 0.5f;
    // Bids round up while the labels round down: with money at 101, the quarter reads 25 but bids
    // 26.
    gm->BidComplete(static_cast<int64_t>(std::ceil(bidAmount * m)));
    if (haptics) haptics->HapticButtonClick();
    return;
  }
  bidAmount = 1;
  if (Level() <= 7) {
    gm->BidComplete(static_cast<int64_t>(std::ceil(m)));
    if (haptics) haptics->HapticButtonClick();
    return;
  }
  // The amount is handed over before the video is requested, because the trade is started later by
  // the manager, not from here.
  gm->SetBidBeforeAd(static_cast<int64_t>(std::ceil(m)));
  if (haptics) haptics->HapticButtonClick();
  // The trade begins only when the video was watched (AllInAdResult); else the bid screen stays.
  if (UIManager::instance) UIManager::instance->ShowRewarded(UIManager::RewardedAds::AllIn);
}

}  // namespace tt
