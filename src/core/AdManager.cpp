/*
 * Turns the ad service's events into clock changes and rewards. OnEnable registers the handlers;
 * ShowRewarded then freezes the clock and marks a video as showing until a closed or showFailed
 * event arrives. A rewarded event only records the flag and the placement. The payout waits for
 * OnClosed, so rewarded has to arrive before closed.
 */
#include "core/AdManager.h"

#include "core/TradeLevel.h"
#include "core/UIManager.h"
#include "core/WealthHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "services/IAds.h"
#include "services/Services.h"

namespace tt {

AdManager* AdManager::instance = nullptr;

namespace {
// The service may report after this component is gone (a video closed by quitting the app):
// every handler goes through the live instance, and the clock is freed even without one.
void FreeClock() {
  if (eng::World::HasCurrent()) eng::Time::SetTimeScale(1);
}
}  // namespace

void AdManager::Awake() {
  instance = this;
  world().DontDestroyOnLoad(gameObject());
}

void AdManager::OnEnable() {
  IAds::Handlers h;
  h.availabilityChanged = [](bool available) {
    if (instance) instance->OnAvailability(available);
  };
  h.opened = [] {
    if (instance) instance->StopTime();
  };
  h.rewarded = [](const std::string& placement) {
    if (!instance) return;
    instance->giveReward = true;
    instance->returnedPlacement = placement;
  };
  h.closed = [] {
    if (instance)
      instance->OnClosed();
    else
      FreeClock();
  };
  h.showFailed = [](const std::string& error) {
    if (instance)
      instance->OnShowFailed(error);
    else
      FreeClock();
  };
  Services::ads().SetHandlers(std::move(h));
  // Availability is also asked for once here, so a video that was ready before the handlers were
  // set does not go unnoticed until the next change.
  hasRewarded = Services::ads().IsRewardedAvailable();
}

void AdManager::OnDestroy() {
  // Destroyed mid-video, the component frees the clock itself; otherwise the time scale would stay
  // 0 until a later closed or failed event.
  if (showing_) ContinueTime();
  // A newer instance that has taken over in Awake keeps the pointer.
  if (instance == this) instance = nullptr;
}

void AdManager::OnApplicationPause(bool paused) { Services::ads().OnApplicationPause(paused); }

void AdManager::StartLoadingAds() { Services::ads().Initialize(); }

void AdManager::StopTime() { eng::Time::SetTimeScale(0); }
void AdManager::ContinueTime() { eng::Time::SetTimeScale(1); }

void AdManager::ShowRewarded(const std::string& placement) {
  giveReward = false;
  if (!hasRewarded || showing_) return;
  // Set before the service is called, so a failure reported from inside that call clears the flag
  // last and later requests are not blocked.
  showing_ = true;
  Services::analytics().DesignEvent("ShowRV:" + placement);
  Services::analytics().AppEvent("ShowInterstitial", {{"placement", placement}});
  StopTime();
  Services::ads().ShowRewarded(placement);
}

void AdManager::OnAvailability(bool available) {
  hasRewarded = available;
  if (UIManager::instance) UIManager::instance->ToggleRewardedButtons(available);
}

void AdManager::OnClosed() {
  ContinueTime();
  showing_ = false;
  if (!giveReward) return;
  // Cleared before the grant, so a second closed event cannot pay the same reward twice.
  giveReward = false;
  if (!GrantReward(returnedPlacement)) eng::Log::Warn("no reward for placement '{}'", returnedPlacement);
}

void AdManager::OnShowFailed(const std::string& error) {
  ContinueTime();
  showing_ = false;
  giveReward = false;
  eng::Log::Warn("rewarded video failed to show: {}", error);
}

// Also false without a UIManager, or when AllIn or BtcPriceIncrease finds no current trade level
// or mining screen. OnClosed has dropped the flag by then, so the reward is logged as missing and
// not retried.
bool AdManager::GrantReward(const std::string& placement) {
  UIManager* um = UIManager::instance;
  using R = UIManager::RewardedAds;
  auto is = [&placement](R r) { return placement == UIManager::PlacementName(r); };
  if (!um) return false;
  if (is(R::LevelComplete)) {
    um->NextLevelRV();
  } else if (is(R::LevelFail)) {
    um->GetFailMoneySuccess();
  } else if (is(R::WelcomeBack)) {
    um->CloseWelcomeScreenWithDouble();
  } else if (is(R::StoreCoins)) {
    um->GetFreeMoneySuccess();
  } else if (is(R::Booster)) {
    um->GiftIncreaseRV();
  } else if (is(R::UnlockGift)) {
    um->GiftUnlockRV();
  } else if (is(R::RentIncrease)) {
    um->CollectIncreasedWeeklyIncome();
  } else if (is(R::AllIn)) {
    if (!TradeLevel::current) return false;
    TradeLevel::current->AllInAdResult(true);
  } else if (is(R::RepeatMini)) {
    um->RepeatMiniGameReward();
  } else if (is(R::SkipBonusLevel)) {
    um->SkipBonusLevel();
  } else if (is(R::BonusTriple)) {
    um->GetBonus3xReward();
  } else if (is(R::BtcPriceIncrease)) {
    if (!MiningScreen::current) return false;
    MiningScreen::current->RewardedSuccess();
  } else {
    return false;
  }
  return true;
}

}  // namespace tt
