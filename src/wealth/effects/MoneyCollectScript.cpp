/*
 * Plays the payout effect: bills burst out around this widget and then fly to a target.
 * CollectMoney resets the state and starts Burst, which hands over to FlyAll, which schedules the
 * clean-up. All stages share moneyBits, so a restart has to stop the earlier stages before
 * emptying it.
 */
#include "wealth/effects/MoneyCollectScript.h"

#include <cmath>

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace tt {
namespace {
using eng::RectTransform;
using eng::Vec2;

eng::Tween MoveTo(RectTransform* rt, Vec2 to, float seconds) {
  return eng::Tweens::To(
      rt->gameObject(), [rt] { return rt->anchoredPosition; }, [rt](Vec2 p) { rt->anchoredPosition = p; }, to,
      seconds);
}

// Corners 0 and 2 are diagonally opposite, so their mean is the centre.
Vec2 CentreOnCanvas(const eng::GameObject* g) {
  Vec2 c[4];
  g->GetComponent<RectTransform>()->GetWorldCorners(c);
  return (c[0] + c[2]) * 0.5f;
}
}  // namespace

void MoneyCollectScript::CollectMoney() {
  // A second payout while bills are still out starts over from a clean burst.
  StopAllRoutines();
  // A clean-up left over from the previous payout would otherwise destroy the new bills in
  // mid-flight.
  CancelInvoke("ClearBills");
  Clear();
  zeroPosition = Vec2(0.f);  // this widget's own position
  tt::SoundManager::Effect(tt::SoundManager::Sfx::Cash);
  StartRoutine(Burst());
}

eng::Routine MoneyCollectScript::Burst() {
  for (int i = 0; i < kBills; ++i) {
    eng::GameObject* bill = MakeBill();
    moneyBits.push_back(bill);
    auto* rt = bill->GetComponent<RectTransform>();
    rt->anchoredPosition = zeroPosition;
    // The square root spreads the bills evenly over a disc of radius 300 instead of crowding them
    // at the centre: a random 0.25 gives half the radius, 150.
    const float a = eng::Random::Range(0.f, 6.2831853f), r = std::sqrt(eng::Random::value());
    MoveTo(rt, zeroPosition + Vec2(std::cos(a), std::sin(a)) * (r * 300.f), 0.5f);
    eng::Tweens::LocalRotate(bill->transform, eng::Vec3(0, eng::Random::value() * 360.f, 0), 0.5f);
    co_await eng::NextFrame();
  }
  co_await eng::Seconds(0.25);
  StartRoutine(FlyAll());
}

eng::Routine MoneyCollectScript::FlyAll() {
  // Taken once, so all bills head for the same point even if the target moves meanwhile.
  const Vec2 to = TargetPoint();
  for (eng::GameObject* bill : moneyBits) {
    MoveTo(bill->GetComponent<RectTransform>(), to, 0.75f).SetEase(eng::Ease::OutBack);
    eng::Tweens::LocalRotate(bill->transform, eng::Vec3(0.f), 0.75f);
    co_await eng::NextFrame();
  }
  // Counted from the launch of the last bill, whose flight takes 0.75 s, so it has arrived before
  // the bills are removed.
  Invoke("ClearBills", 1.5f, [this] { Clear(); });
}

// With the target centred at (500, 900) and this widget at (400, 300), the offset is (100, 600).
// Without a usable target the bills fly 600 units along y.
Vec2 MoneyCollectScript::TargetPoint() const {
  if (!target || !target->GetComponent<RectTransform>()) return zeroPosition + Vec2(0, 600);
  // Both in canvas units; the effect widget is not scaled, so the offset is its local offset.
  return zeroPosition + CentreOnCanvas(target) - CentreOnCanvas(gameObject());
}

// The bill is a child of this widget, so its anchored position is relative to it.
eng::GameObject* MoneyCollectScript::MakeBill() {
  namespace ui = eng::ui;
  const eng::Color face =
      sprites.empty() ? eng::Color::Hex(0x5FBF6A)
                      : sprites[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sprites.size())))];
  // Three shapes per bill: 25 of them fly over the screen at every payout.
  eng::Image* bill =
      ui::MakePanel(gameObject(), "Bill", ui::Place::Center(billSize), eng::Color::Hex(0x2F7D3A), 10);
  ui::MakePanel(bill->gameObject(), "Face", ui::Place::Fill(6, 6, 6, 6), face, 6);
  ui::MakeText(bill->gameObject(), "Sign", ui::Place::Fill(), "$",
               {.size = billSize.y * 0.55f, .color = eng::Color::Hex(0xE9F7E6), .bold = true});
  return bill->gameObject();
}

// The list is emptied along with the bills so that no pointer to a destroyed one remains.
void MoneyCollectScript::Clear() {
  for (eng::GameObject* bill : moneyBits) world().Destroy(bill);
  moneyBits.clear();
}

void MoneyCollectScript::OnDestroy() { moneyBits.clear(); }  // the bills go with this object

}  // namespace tt
