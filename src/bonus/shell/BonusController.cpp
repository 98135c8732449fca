/*
 * Takes a bonus game from its start panel to the next level. The phase only moves forward,
 * StartMenu, Playing, Decided, Paying, and most steps check it first, so a second tap or a late
 * timer changes nothing. EndLevel fixes the result and reward, Continue pays once, and GoBack
 * leaves the scene after the delay from the rules. UIManager carries the flags shared with the
 * rest of the game, and the triple reward comes back through a callback registered there.
 */
#include "bonus/shell/BonusController.h"

#include <algorithm>

#include "core/AbbrevationUtility.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/Scenes.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tt {

BonusController* BonusController::current = nullptr;

namespace {
void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
HapticsManager* Haptics() { return HapticsManager::instance; }
}  // namespace

// The division drops the fraction before the cap applies: 1,234,567 / 5 gives 246,913, while
// 2,000,000 / 5 gives 400,000 and is cut to 250,000. A divisor of zero or less pays nothing.
int64_t BonusController::Reward(int64_t money, int divisor) {
  if (divisor <= 0) return 0;
  const int64_t q = money / divisor;
  const float r = std::min(static_cast<float>(BonusRules::kRewardCap), static_cast<float>(q));
  return static_cast<int64_t>(r);
}

void BonusController::Awake() { current = this; }

// bonusSettled ends play even while phase_ still says Playing, so EndLevel refuses a round that
// was settled elsewhere.
bool BonusController::IsPlaying() const {
  return phase_ == Phase::Playing && !(UIManager::instance && UIManager::instance->bonusSettled);
}

void BonusController::Start() {
  Show(tutorialObject, false);
  Show(finger, false);
  Show(endLevelMenu, false);
  if (rules.skipButton) {
    Show(skipLevelButton, false);
    // The name is the key EndLevel passes to CancelInvoke; change both together.
    Invoke("ActivateSkipButton", BonusRules::kSkipDelay, [this] { ActivateSkipButton(); });
  }
}

void BonusController::OnDestroy() {
  // The registered callback captures this, so it has to go before the component does.
  if (UIManager::instance) UIManager::instance->ClearOnRewardComplete(this);
  // Another controller's Awake may already have taken over current; only our own entry is cleared.
  if (current == this) current = nullptr;
}

void BonusController::MarkStarted() {
  if (phase_ != Phase::StartMenu) return;
  startMenuClosed = true;
  gameStarted = true;
  phase_ = Phase::Playing;
}

void BonusController::StartLevel() {
  // MarkStarted reports nothing back, so the phase is tested here too, or a second press would
  // show the tutorial again.
  if (phase_ != Phase::StartMenu) return;
  MarkStarted();
  if (auto* h = Haptics()) h->LightClick();
  Show(startMenu, false);
  Show(startButton, false);
  if (banner) Show(banner->gameObject(), false);
  Show(tutorialObject, true);
  Show(finger, true);
}

void BonusController::HideTutorial() {
  Show(tutorialObject, false);
  Show(finger, false);
}

bool BonusController::EndLevel(bool success) {
  if (!IsPlaying()) return false;
  // Set before any hook or menu runs, so an EndLevel called from inside them returns false.
  phase_ = Phase::Decided;
  won_ = success;
  UIManager* um = UIManager::instance;
  if (um) {
    um->bonusDecided = true;
    um->ToggleRepeatBonusLevelButton(true);
  }
  Show(tutorialObject, false);
  Show(skipLevelButton, false);
  CancelInvoke("ActivateSkipButton");
  // Fixed here from the money held at the decision; a loss, or no UIManager, gives 0, which later
  // sends Continue down its unpaid path.
  rewardMoney = success && um ? Reward(um->longMoney, rules.divisor) : 0;
  if (rewardAmount) rewardAmount->text = "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(rewardMoney));
  if (success)
    SuccessMenu();
  else
    FailMenu();
  // Runs before the menu is scheduled, so the game's additions already see the reward and texts in
  // place.
  OnEndLevel(success);
  switch (success ? rules.onSuccess : rules.onFailure) {
    case BonusRules::Menu::Delayed:
      Invoke("ActivateEndMenu", BonusRules::kMenuDelay, [this] { ActivateEndMenu(); });
      break;
    case BonusRules::Menu::AtOnceBanner:
      Show(endLevelMenu, true);
      if (banner) Show(banner->gameObject(), false);
      // The menu is already up by then; this second call only brings the banner back.
      Invoke("ActivateEndMenu", BonusRules::kMenuDelay, [this] { ActivateEndMenu(); });
      break;
    case BonusRules::Menu::AtOnce:
      ActivateEndMenu();
      break;
    case BonusRules::Menu::ByGame:
      break;
  }
  return true;
}

void BonusController::SuccessMenu() {
  if (ps) ps->Play();
  if (rules.successHaptic)
    if (auto* h = Haptics()) h->HapticCardEntered();
  if (levelResultText)
    levelResultText->text = rules.fixedTexts ? rules.successText : Phrase("Success", rules.successText);
}

void BonusController::FailMenu() {
  Show(button3x, false);
  if (banner) banner->color = orange;
  if (levelResultText)
    levelResultText->text = rules.fixedTexts ? rules.failureText : Phrase("Failed", rules.failureText);
}

void BonusController::ActivateEndMenu() {
  if (banner) Show(banner->gameObject(), true);
  Show(endLevelMenu, true);
}

void BonusController::Continue() {
  UIManager* um = UIManager::instance;
  // Once paid, and while a watched triple counts up (its end pays the tripled amount).
  if (moneyAdded || !IsDecided() || (um && (um->bonusTripleCounting || um->bonusSettled))) return;
  moneyAdded = true;
  phase_ = Phase::Paying;
  // Comes before the money effect below, so tweens started from here on are not killed with the
  // old ones.
  if (rules.killTweensOnContinue)
    if (auto* tweens = world().GetSystem<eng::TweenManager>()) tweens->KillAll();
  if (!um) return;
  um->bonusSettled = true;
  um->ClearOnRewardComplete(this);
  um->ToggleRepeatBonusLevelButton(false);
  Show(button3x, false);
  um->SendProgressionEvent(true);
  if (rules.continueHaptic)
    if (auto* h = Haptics()) h->HapticButtonClick();
  float delay = rules.unpaidDelay;
  if (rewardMoney > 0) {
    um->bonusEarnings = rewardMoney;
    um->CollectMoneyEffectBonusLevel();
    um->ShowMoneyBar();
    delay = rules.paidDelay;
  }
  // With a delay of 0 GoBack runs inside this call, so nothing may follow it here.
  if (delay <= 0)
    GoBack();
  else
    Invoke("GoBack", delay, [this] { GoBack(); });
}

void BonusController::GoBack() {
  UIManager* um = UIManager::instance;
  if (!um) return;
  um->IncreaseLevel();
  if (rules.goBackHaptic)
    if (auto* h = Haptics()) h->LightClick();
  um->SelectScene(static_cast<int>(Scenes::Gameplay));
}

void BonusController::Get3XReward() {
  UIManager* um = UIManager::instance;
  if (moneyAdded || !IsDecided() || !um || um->bonusTripleCounting) return;
  // Registered before the video is requested, so the callback is in place however soon the result
  // arrives.
  um->SetOnRewardComplete(this, [this](int64_t money) { FinishRewarded(money); });
  um->SetBonusRewardText(rewardMoney, rewardAmount);
  um->ShowRewarded(UIManager::RewardedAds::BonusTriple);
}

// Puts the tripled amount in place of the reward and pays it by the normal route. Continue refuses
// while bonusTripleCounting is set, so that flag must be down before this is called.
void BonusController::FinishRewarded(int64_t money) {
  if (UIManager::instance) UIManager::instance->ClearOnRewardComplete(this);
  rewardMoney = money;
  Continue();
}

void BonusController::ActivateSkipButton() {
  if (!IsDecided()) Show(skipLevelButton, true);
}

// Also works before the start step, since only a decided round is refused.
void BonusController::WatchAdToSkip() {
  if (IsDecided() || !UIManager::instance) return;
  UIManager::instance->ShowRewarded(UIManager::RewardedAds::SkipBonusLevel);
}

}  // namespace tt
