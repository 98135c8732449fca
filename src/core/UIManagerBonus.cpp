// Bonus levels: paying a bonus reward, tripling it after a video, skipping and replaying.
#include "core/HapticsManager.h"
#include "core/UIManager.h"
#include "core/UIManagerParts.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace tt {
using uim::Dollars;
using uim::Show;

void UIManager::ToggleRepeatBonusLevelButton(bool state) { Show(ui.repeatBonusLevel, state); }

void UIManager::CollectMoneyEffectBonusLevel() {
  if (moneyCollected) return;
  if (haptics) haptics->HapticMoneyCollect();
  if (ui.moneyCollectScript) ui.moneyCollectScript->CollectMoney();
  // On this persistent object, so the payment lands even though the bonus scene goes.
  Invoke("BonusAddMoney", 1.f, [this] { BonusAddMoney(); });
  moneyCollected = true;
}

void UIManager::BonusAddMoney() { AddMyMoney(bonusEarnings); }

void UIManager::SetBonusRewardText(int64_t bonusRewardMoney, eng::Text* moneyText) {
  bonusRewardText = moneyText;
  bonusRewardMoneyStart = bonusRewardMoney;
}

void UIManager::SetOnRewardComplete(const void* owner, BonusRewarded fn) {
  onRewardCompleteOwner_ = owner;
  onRewardComplete_ = std::move(fn);
}

void UIManager::ClearOnRewardComplete(const void* owner) {
  if (owner != onRewardCompleteOwner_) return;
  onRewardCompleteOwner_ = nullptr;
  onRewardComplete_ = nullptr;
}

void UIManager::GetBonus3xReward() {
  // A triple watched for a game that has gone, or one already paid, has no one to count for.
  if (!onRewardComplete_ || bonusSettled || bonusTripleCounting) {
    eng::Log::Warn("bonus triple reward with no bonus game waiting for it");
    return;
  }
  bonusTripleCounting = true;
  ToggleRepeatBonusLevelButton(false);
  bonusRewardMoneyEnd = 3 * bonusRewardMoneyStart;
  // Bound to the reward text when there is one, so the count-up dies with its scene.
  eng::GameObject* target = bonusRewardText ? bonusRewardText->gameObject() : gameObject();
  eng::Tweens::To(
      target, [this] { return bonusRewardMoneyStart; },
      [this](int64_t v) {
        bonusRewardMoneyStart = v;
        Bonus3xReward();
      },
      bonusRewardMoneyEnd, 1.f)
      .OnComplete([this] {
        bonusTripleCounting = false;
        BonusRewardComplete();
      });
}

void UIManager::Bonus3xReward() {
  if (bonusRewardText) bonusRewardText->text = Dollars(bonusRewardMoneyStart);
}

void UIManager::BonusRewardComplete() {
  BonusRewarded fn = std::move(onRewardComplete_);
  onRewardComplete_ = nullptr;
  onRewardCompleteOwner_ = nullptr;
  if (fn) fn(bonusRewardMoneyStart);
}

void UIManager::WatchRepeatMini() {
  if (bonusSettled) return;
  ShowRewarded(RewardedAds::RepeatMini);
}

void UIManager::RepeatMiniGameReward() {
  // Once the game is being paid, a replay would start a game whose reward is never paid.
  if (!bonusScenePlaying || bonusSettled) return;
  PlayGame();
}

void UIManager::LeaveBonusLevelUnpaid() {
  if (haptics) haptics->LightClick();
  SendProgressionEvent(true);
  IncreaseLevel();
  SelectScene(static_cast<int>(Scenes::Gameplay));
}

void UIManager::SkipBonusLevel() {
  // A decided game leaves through its end menu (a won one must be paid).
  if (!bonusScenePlaying || bonusSettled || bonusDecided || !IsBonusScene(currentScene)) return;
  bonusSettled = true;
  LeaveBonusLevelUnpaid();
}

}  // namespace tt
