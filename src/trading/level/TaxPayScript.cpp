/*
 * Sweeps a marker back and forth between 0 and 1, freezes it when the player stops it, and turns
 * its position into a tax of 0 % to 50 % on moneyAmount. Update moves the marker until Stop raises
 * the stop flag and computes the amounts. Timed calls then run SetResultTexts and CallEnd, which
 * hands both amounts to the GameManager. moneyAmount has to be set before Stop reads it.
 */
#include "trading/level/TaxPayScript.h"

#include <algorithm>
#include <cmath>

#include "core/AbbrevationUtility.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trading/level/GameManager.h"

namespace tt {
namespace {
std::string Abbrev(double v) { return AbbrevationUtility::AbbreviateNumber(v); }
void Show(eng::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

float TaxPayScript::DefaultCurve(float t) {
  return 0.8f + 1.2f * std::sin(3.14159265f * std::clamp(t, 0.f, 1.f));
}

void TaxPayScript::OnEnable() {
  Show(menus[0], true);
  Show(menus[1], false);
  stop = false;
  time = 0;
  direction = 1;
}

void TaxPayScript::Update() {
  if (stop) return;
  const int level = UIManager::instance ? UIManager::instance->level : 1;
  const float a = level < 20 || !curve ? 1.f : curve(time);
  time += eng::Time::deltaTime() * a * static_cast<float>(direction) * 1.5f;
  if (time < 0 || time > 1) direction = -direction;
  // Without the clamp an overshoot could still lie outside the range on the next frame and flip
  // the direction again.
  time = std::clamp(time, 0.f, 1.f);
  if (arrow) arrow->anchoredPosition = eng::Vec2(5 + time * 390, -21.8f);
  if (buttonText) buttonText->text = "%" + Abbrev(std::floor(time * 50));
}

void TaxPayScript::Stop() {
  if (stop) return;
  stop = true;
  const int r = static_cast<int>(100 * std::clamp(time * 0.5f, 0.f, 1.f));
  if (buttonText) buttonText->text = "%" + Abbrev(r);
  // The tax is kept negative, so the balance is a plain sum. For a profit, floor rounds away from
  // zero: 999 at 25 % gives -249.75, stored as -250, which leaves 749.
  taxAmount = static_cast<int64_t>(std::floor(r / 100.0 * static_cast<double>(-moneyAmount)));
  balanceAmount = moneyAmount + taxAmount;
  Invoke("SetResultTexts", 0.5f, [this] { SetResultTexts(); });
}

void TaxPayScript::SetResultTexts() {
  Show(menus[0], false);
  Show(menus[1], true);
  StartRoutine(RunningNumbers(beforeTaxText, moneyAmount));
  StartRoutine(RunningNumbers(taxAmountText, taxAmount));
  StartRoutine(RunningNumbers(balanceText, balanceAmount));
  Invoke("CallEnd", 2.f, [this] { CallEnd(); });
}

eng::Routine TaxPayScript::RunningNumbers(eng::Text* text, int64_t amount) {
  const int64_t magnitude = amount < 0 ? -amount : amount;
  // At least 1 per frame, so the count moves on: 25000 climbs by 250 in 100 frames. Above ten
  // million the cap of 100000 makes it take longer.
  const auto step =
      static_cast<int64_t>(std::ceil(std::clamp(static_cast<double>(magnitude) / 100, 1.0, 100000.0)));
  const std::string sign = amount < 0 ? "-" : "";
  int64_t count = 0;
  while (magnitude > count) {
    if (text) text->text = sign + "$" + Abbrev(static_cast<double>(count));
    count += step;
    co_await eng::NextFrame();
  }
  if (text) text->text = sign + "$" + Abbrev(static_cast<double>(magnitude));
}

void TaxPayScript::CallEnd() {
  if (GameManager::instance) GameManager::instance->TaxComplete(balanceAmount, taxAmount);
}

}  // namespace tt
