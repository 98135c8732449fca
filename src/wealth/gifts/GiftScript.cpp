/*
 * Grows a saved gift percent and shows it as a bar. Enabling the window loads the percent and adds
 * 10, a video adds 30, and both go through Add, which saves first and animates afterwards. The
 * open button appears only when the animation ends on a full bar.
 */
#include "wealth/gifts/GiftScript.h"

#include <algorithm>
#include <string>

#include "core/GamePrefs.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tt {
namespace {
void Show(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void GiftScript::OnEnable() {
  // Clamped as 64 bits before narrowing, so an out-of-range saved number still ends up within 0 to
  // 100.
  percent = static_cast<int32_t>(std::clamp<int64_t>(Prefs().GetInt("gift", 0), 0, 100));
  Show(openGiftButton, false);
  Show(accelerateButton, false);
  if (continueButton) continueButton->SetActive(false);
  Invoke("ShowContinue", 1.f, [this] {
    if (continueButton) continueButton->SetActive(true);
  });
  // The bar starts at the old level so that Add's tween has a visible distance to run: a saved 40
  // goes from 0.4 to 0.5.
  if (fillImage) fillImage->fillAmount = static_cast<float>(percent) / 100.f;
  Add(10, true);
}

void GiftScript::IncreaseAfterAd() { Add(30, false); }

void GiftScript::Add(int amount, bool shake) {
  percent = std::clamp(percent + amount, 0, 100);
  if (percentText) percentText->text = std::to_string(percent) + "%";
  Prefs().SetInt("gift", percent);
  Prefs().Save();
  // Reads percent when it runs, not when it is created, so an increase made during the tween
  // counts.
  auto done = [this, shake] {
    if (percent >= 100) {
      Show(accelerateButton, false);
      Show(openGiftButton, true);
    } else if (shake) {
      if (giftObject) eng::Tweens::PunchRotation(giftObject->transform(), eng::Vec3(0, 0, 2), 2.f, 10, 1.f);
      Show(accelerateButton, true);
    }
  };
  eng::Image* f = fillImage;
  if (!f) {
    done();
    return;
  }
  eng::Tweens::To(
      f->gameObject(), [f] { return f->fillAmount; }, [f](float v) { f->fillAmount = v; },
      static_cast<float>(percent) / 100.f, 1.f)
      .OnComplete(done);
}

void GiftScript::OpenGift() {
  Prefs().SetInt("gift", 0);
  Prefs().Save();
  percent = 0;
  CancelInvoke();
  gameObject()->SetActive(false);
}

void GiftScript::CloseWindow() {
  // A full bar is spent even if the gift was not opened; a partial one is kept for the next
  // opening.
  if (percent == 100) {
    Prefs().SetInt("gift", 0);
    Prefs().Save();
  }
  CancelInvoke();
  gameObject()->SetActive(false);
  if (UIManager::instance) UIManager::instance->ClosedGiftWindow();
}

}  // namespace tt
