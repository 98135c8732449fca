/*
 * Runs the gift window in two stages that share percent, which is mirrored in the "gift"
 * preference. Opening the window or finishing a video raises percent, saves it and tweens the
 * cover, and the end of that tween decides which button appears. With a full bar, Spin draws the
 * segment first and then turns the wheel to it; GiveReward runs when the turn ends and either pays
 * money or bitcoin or hands a free gift to UIManager. OpenAnimation and CloseWindow both leave
 * through Hide, which drops pending timers and resets the spin count.
 */
#include "wealth/gifts/SpinTheWheel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tt {
namespace {

void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
void Show(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void SetText(eng::Text* t, const std::string& s) {
  if (t) t->text = s;
}
std::string Abbrev(double v) { return AbbrevationUtility::AbbreviateNumber(v); }

// Fast at first, then a long, soft run-out: the last turn takes most of the time.
float SoftStop(float t) { return 1.f - std::pow(1.f - std::clamp(t, 0.f, 1.f), 4.f); }

}  // namespace

// Payouts grow with the balance but have a floor: 10000 dollars give m = 2500, so segment 1 pays
// 625, while an empty purse still gives m = 1000 and pays 250. A segment outside 0 to 7 yields the
// empty Reward, whose gift of -1 means none.
SpinTheWheel::Reward SpinTheWheel::RewardOf(int segment, int64_t money, double bitcoin) {
  const int64_t m = std::max<int64_t>(money / 4, 1000);
  const double b = std::max(bitcoin * 0.25, 4.0);
  switch (segment) {
    case 0:
      return {.gift = 1};
    case 1:
      return {.money = m / 4};
    case 2:
      return {.bitcoin = b};
    case 3:
      return {.money = m};
    case 4:
      return {.bitcoin = b * 0.25};
    case 5:
      return {.gift = 0};
    case 6:
      return {.bitcoin = b * 0.5};
    case 7:
      return {.money = m / 2};
    default:
      return {};
  }
}

void SpinTheWheel::OnEnable() {
  UIManager* um = UIManager::instance;
  lastReward = -1;
  const double btc = um ? um->GetMyBitcoin() : 0.0;
  const double money = um ? static_cast<double>(um->GetMyMoney()) : 0.0;
  const double b = std::max(btc * 0.25, 4.0), m = std::max(money * 0.25, 1000.0);
  // Quarter, half, whole: these are segments 4, 6, 2 for bitcoin and 1, 7, 3 for dollars, so the
  // text arrays must be wired in that order.
  const double btcs[3] = {b * 0.25, b * 0.5, b}, moneys[3] = {m * 0.25, m * 0.5, m};
  for (size_t i = 0; i < 3; ++i) {
    SetText(btcTexts[i], Abbrev(btcs[i]) + " Btc");
    SetText(moneyTexts[i], "$" + Abbrev(moneys[i]));
  }
  percent = static_cast<int32_t>(std::clamp<int64_t>(Prefs().GetInt("gift", 0), 0, 100));
  AnnounceWin("");
  Show(openGiftButton, false);
  Show(accelerateButton, false);
  SetText(spinButtonText, Phrase("SpinTheWheel", "Spin The Wheel"));
  Show(continueButton, false);
  Invoke("ShowContinue", 1.f, [this] { Show(continueButton, true); });
  // Draws the stored percent before the new 20 are added, so the tween starts from the old state:
  // 40 stored shows a cover of 0.6, which then shrinks to 0.4.
  SetFill(1.f - static_cast<float>(percent) / 100.f);
  IncreasePercent();
}

void SpinTheWheel::SetFill(float amount) {
  if (fillImage) fillImage->fillAmount = amount;
}

void SpinTheWheel::TweenFill(float to, std::function<void()> done) {
  if (!fillImage) {
    // The callers show their next button from done, so it has to run even when there is nothing to
    // animate.
    if (done) done();
    return;
  }
  eng::Image* f = fillImage;
  // Two tweens writing the same fillAmount would fight over it, so the earlier one is stopped
  // first.
  eng::Tweens::ManagerFor(f->gameObject()).Kill(f->gameObject());
  eng::Tweens::To(
      f->gameObject(), [f] { return f->fillAmount; }, [f](float v) { f->fillAmount = v; }, to, 1.f)
      .OnComplete(std::move(done));
}

void SpinTheWheel::IncreasePercent() {
  percent = std::clamp(percent + 20, 0, 100);
  SetText(percentText, percent >= 100 ? "" : std::to_string(percent) + "%");
  // Saved before the tween starts, so closing the window during the animation keeps the gain.
  Prefs().SetInt("gift", percent);
  Prefs().Save();
  TweenFill(1.f - static_cast<float>(percent) / 100.f, [this] { ShakeOpenGift(); });
}

void SpinTheWheel::IncreaseAfterAd() {
  percent = std::clamp(percent + 30, 0, 100);
  SetText(percentText, percent >= 100 ? "" : std::to_string(percent) + "%");
  Prefs().SetInt("gift", percent);
  Prefs().Save();
  Show(accelerateButton, false);  // one boost per opening is on offer at a time
  TweenFill(1.f - static_cast<float>(percent) / 100.f, [this] {
    // The clamp makes the exact comparison work: 80 + 30 is stored as 100, not 110.
    if (percent == 100)
      ShowUnlockButton();
    else
      Show(accelerateButton, true);
  });
}

void SpinTheWheel::ShakeOpenGift() {
  if (giftObject) eng::Tweens::PunchRotation(giftObject->transform(), eng::Vec3(0, 0, 2), 2.f, 10, 1.f);
  if (percent >= 100)
    ShowUnlockButton();
  else
    Show(accelerateButton, true);
}

void SpinTheWheel::ShowUnlockButton() {
  Show(accelerateButton, false);
  Show(openGiftButton, true);
}

// A weighted draw that walks the running sum until it passes r. The default weights total 496, so
// r = 0 gives segment 0, 1 to 150 give segment 1 and 151 to 165 give segment 2. Weights without a
// positive total give the last segment.
int SpinTheWheel::GetRandomRewardIndex() const {
  const int total = std::accumulate(probabilityList.begin(), probabilityList.end(), 0);
  if (total <= 0) return kSegments - 1;
  const int r = eng::Random::Range(0, total);
  int sum = 0;
  for (int i = 0; i < kSegments; ++i) {
    sum += probabilityList[static_cast<size_t>(i)];
    if (sum > r) return i;
  }
  return kSegments - 1;
}

void SpinTheWheel::SetWheelAngle(float deg) {
  wheelAngle_ = deg;
  if (wheel) wheel->transform().SetLocalEulerAngles(eng::Vec3(0, 0, deg));
  // A tick each time a segment edge passes the pointer.
  const int segment = static_cast<int>(std::floor(deg / 45.f));
  // Spin sets spinning_ only after folding the angle back below 360, so that jump makes no tick.
  if (segment != tickSegment_ && spinning_) SoundManager::Effect(SoundManager::Sfx::WheelTick);
  tickSegment_ = segment;
}

void SpinTheWheel::Spin() {
  // A spin is only on offer with a full bar and spins left (a late video reward while the
  // wheel turns or after the last spin gives nothing).
  if (percent < 100 || spinCount >= kMaxSpins || !gameObject()->activeInHierarchy()) return;
  Show(continueButton, false);
  // A timer still pending would bring the continue button back in the middle of the turn.
  CancelInvoke("ShowContinue");
  AnnounceWin("");
  Show(openGiftButton, false);
  Show(accelerateButton, false);
  // Draws again until the segment differs from the previous spin's. OnEnable sets lastReward to
  // -1, so the first spin may land on any segment.
  int pick = GetRandomRewardIndex();
  while (pick == lastReward) pick = GetRandomRewardIndex();
  rewardIndex = lastReward = pick;
  // Keeps the stop 5 degrees clear of both segment edges. Segment 3 with an offset of 20 gives
  // 1800 + 135 + 20 = 1955, which is 155 after five full turns, and floor(155 / 45) is 3 again.
  const float offset = eng::Random::Range(5.f, 40.f);
  const float target = 1800.f + static_cast<float>(rewardIndex) * 45.f + offset;
  // Drops the whole turns of the last spin. Starting from 1955, a new target between 1805 and 2155
  // would barely move the wheel or even turn it backwards.
  SetWheelAngle(std::fmod(wheelAngle_, 360.f));
  auto ease = easeCurve ? easeCurve : std::function<float(float)>(SoftStop);
  eng::Tweens::To(
      gameObject(), [this] { return wheelAngle_; }, [this](float v) { SetWheelAngle(v); }, target, kSpinTime)
      .SetEase(ease)
      .OnComplete([this] { GiveReward(); });
  spinning_ = true;
  SoundManager::Effect(SoundManager::Sfx::WheelSpin);
  ++spinCount;
}

// Spin has already raised spinCount, so the first stop reads 1/3. After the third no spin button
// returns and the window closes by itself.
void SpinTheWheel::ButtonsAfterSpin() {
  if (spinCount != kMaxSpins) {
    Show(openGiftButton, true);
    // On one line: the label fits its button rather than wrapping inside it.
    SetText(spinButtonText, Phrase("SpinAgain", "Spin Again!") + " " + std::to_string(spinCount) + "/3");
    Invoke("ShowContinue", 2.f, [this] { Show(continueButton, true); });
  } else {
    Invoke("CloseWindow", 2.f, [this] { CloseWindow(); });
  }
}

void SpinTheWheel::GiveReward() {
  spinning_ = false;
  SoundManager::Effect(SoundManager::Sfx::WheelWin);
  // Has to come before the reward: a free gift goes through Hide, whose CancelInvoke drops the
  // timer started here.
  ButtonsAfterSpin();
  UIManager* um = UIManager::instance;
  if (!um) return;
  const Reward r = RewardOf(rewardIndex, um->GetMyMoney(), um->GetMyBitcoin());
  if (r.gift >= 0) {
    OpenAnimation(r.gift);
    return;
  }
  if (r.money > 0) {
    um->AddMyMoney(r.money);
    AnnounceWin("$" + Abbrev(static_cast<double>(r.money)));
  }
  if (r.bitcoin > 0) {
    um->SetBtcAmount(r.bitcoin);
    AnnounceWin(Abbrev(r.bitcoin) + " Btc");
  }
  um->CollectMoneyEffectGift();
}

void SpinTheWheel::AnnounceWin(const std::string& prize) {
  if (!wonText) return;
  eng::GameObject* banner = wonText->gameObject()->parent();
  if (prize.empty()) {
    Show(banner, false);
    return;
  }
  wonText->text = Phrase("YouWon", "You won ") + prize + Phrase("YouWonAfter", "!");
  Show(banner, true);
  banner->transform.localScale = eng::Vec3(0.6f);
  eng::Tweens::Scale(banner->transform, 1.f, 0.35f).SetEase(eng::Ease::OutBack);
}

void SpinTheWheel::Hide() {
  CancelInvoke();
  spinCount = 0;
  gameObject()->SetActive(false);
}

void SpinTheWheel::OpenAnimation(int index) {
  Prefs().SetInt("gift", 0);
  Prefs().Save();
  percent = 0;
  Hide();
  if (UIManager::instance) UIManager::instance->ShowGift(index);
}

// A full bar is used up by closing, whether or not a spin was made; anything below 100 stays
// stored for the next opening.
void SpinTheWheel::CloseWindow() {
  if (percent == 100) {
    Prefs().SetInt("gift", 0);
    Prefs().Save();
  }
  Hide();
  if (UIManager::instance) UIManager::instance->ClosedGiftWindow();
}

}  // namespace tt
