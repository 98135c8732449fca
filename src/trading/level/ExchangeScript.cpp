/*
 * Runs a currency exchange as three states, each with its own menu. SetEuro() picks a currency,
 * fills the signs and restarts the sequence through StartExchange() and ResetAll(). Update() then
 * drives it: a held finger moves the card until InsertCard() switches to Exchange, where
 * ChangeRateAsync() is started again whenever the previous drift has ended. Exchange() freezes the
 * rate and, a second later, the Complete state starts WithdrawMoney(), which calls itself once per
 * note and at last reports dollarAmount and its difference from euroAmount to GameManager.
 */
#include "trading/level/ExchangeScript.h"

#include <cmath>

#include "core/AbbrevationUtility.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trading/level/GameManager.h"

namespace tt {
namespace {
std::string Abbrev(double v) { return AbbrevationUtility::AbbreviateNumber(v); }
void Show(eng::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void ExchangeScript::Awake() {
  if (card) cardStartingPosition = card->transform.localPosition;
}

std::string ExchangeScript::SignText(int32_t currency) {
  return std::string(moneySymbols[static_cast<size_t>(currency)]) + " \u21C4 $  " + Phrase("ExchangeCaps", "EXCHANGE");
}

void ExchangeScript::SetEuro(int64_t amount) {
  euroAmount = amount;
  const int a = eng::Random::Range(0, 5);
  currency = a;
  if (signText) signText->text = SignText(a);
  if (euroText)
    euroText->text = std::string(moneySymbols[static_cast<size_t>(a)]) + Abbrev(static_cast<double>(amount));
  if (exchangeTypeText) {
    const std::string name = moneyNames[static_cast<size_t>(a)];
    exchangeTypeText->text = Phrase("Exchange", "Exchange") + "\n" + Phrase(name.c_str(), name.c_str()) +
                             Phrase("ToDollars", " to Dollar");
  }
  StartExchange();
}

void ExchangeScript::StartExchange() {
  // ResetAll() takes the slot's present colour as slotStartColor, so full green is set first;
  // otherwise a restart could record a half-darkened shade from the running pulse.
  if (slotMaterial) slotMaterial->color = eng::Color(0, 1, 0, 1);
  ResetAll();
}

void ExchangeScript::ResetAll() {
  haptics = UIManager::instance ? UIManager::instance->haptics : nullptr;
  slotColorTween.Kill();
  if (slotMaterial) {
    slotStartColor = slotMaterial->color;
    eng::MeshRenderer* slot = slotMaterial;
    slotColorTween = eng::Tweens::To(
                         slot->gameObject(), [slot] { return slot->color; },
                         [slot](eng::Color c) { slot->color = c; }, darkGreen, 0.5f)
                         .SetEase(eng::Ease::InOutSine)
                         .SetLoops(-1, eng::LoopType::Yoyo);
  }
  rate = eng::Random::Range(0.75f, 1.25f);
  changingRate = false;
  cardMovement = 0;
  // A restarted attempt lets the rate drift again (a press of the last attempt no longer holds it).
  buttonClicked = false;
  DisableAllMenus();
  if (card) card->transform.localPosition = cardStartingPosition;
  ExecuteGameState(GameState::InsertCard);
  moneyCount = 0;
}

void ExchangeScript::ExecuteGameState(GameState s) {
  DisableAllMenus();
  switch (s) {
    case GameState::InsertCard:
      Show(menus[0], true);
      state = GameState::InsertCard;
      Show(buttonAnimation, false);
      break;
    case GameState::Exchange:
      slotColorTween.Kill();
      Show(buttonAnimation, true);
      Show(menus[1], true);
      state = GameState::Exchange;
      PlayButtonAnimation();
      break;
    case GameState::Complete:
      Show(menus[2], true);
      StopButtonAnimation();
      state = GameState::Complete;
      WithdrawMoney();
      break;
  }
}

void ExchangeScript::Update() {
  if (state == GameState::InsertCard) {
    auto* input = world().GetSystem<eng::Input>();
    if (input && input->held()) InsertCard();
  } else if (state == GameState::Exchange && !changingRate) {
    StartRoutine(ChangeRateAsync());
  }
}

// Adds one frame's movement while the finger is held. At 0.15 units a second the 0.23 limit is
// passed after about 1.53 seconds; lifting the finger only pauses the card, since cardMovement is
// cleared in ResetAll() alone.
void ExchangeScript::InsertCard() {
  const float dt = eng::Time::deltaTime();
  cardMovement += dt * 0.15f;
  if (card) card->transform.SetPosition(card->transform.position() + eng::Vec3(0.15f * dt, 0, 0));
  if (haptics) haptics->HapticCardEntering();
  if (cardMovement > 0.23f) {
    if (slotMaterial) slotMaterial->color = slotStartColor;
    if (haptics) haptics->HapticCardEntered();
    ExecuteGameState(GameState::Exchange);
  }
}

eng::Routine ExchangeScript::ChangeRateAsync() {
  changingRate = true;
  targetRate = eng::Random::Range(0.75f, 1.25f);
  const int level = UIManager::instance ? UIManager::instance->level : 1;
  const float s = level < 20 ? 0.005f : 0.0065f;
  for (bool first = true;; first = false) {
    // The first pass skips this test, so even a target close to the present rate gives one step
    // and a computed dollarAmount.
    if (!first && std::abs(targetRate - rate) <= 0.05f) {
      changingRate = false;
      co_return;
    }
    // Tested before the rate moves, so dollarAmount stays as it was at the press, even though
    // Update() keeps starting the routine until the state changes.
    if (buttonClicked) {
      changingRate = false;
      co_return;
    }
    rate += (targetRate > rate ? 1.f : targetRate < rate ? -1.f : 0.f) * s;
    dollarAmount = static_cast<int64_t>(std::floor(rate * static_cast<float>(euroAmount)));
    if (dollarText) {
      dollarText->text = "$" + Abbrev(static_cast<double>(dollarAmount));
      dollarText->color = rate >= 1 ? eng::Color(0, 1, 0, 1) : eng::Color(1, 0, 0, 1);
    }
    SetGauge();
    co_await eng::NextFrame();
  }
}

// Only one bar is filled at a time. The factor 4 stretches a distance of 0.25 from par to a full
// bar: a rate of 1.25 fills green, 0.75 fills red, and 0.9 fills red to 0.4.
void ExchangeScript::SetGauge() {
  if (!green || !red) return;
  if (rate > 1) {
    red->fillAmount = 0;
    green->fillAmount = (rate - 1) * 4;
  } else {
    green->fillAmount = 0;
    red->fillAmount = (1 - rate) * 4;
  }
}

void ExchangeScript::Exchange() {
  // buttonClicked keeps a second press in the waiting second from queuing another
  // DelayedExecute(), which would start a second run of WithdrawMoney() on the same moneyCount.
  if (state != GameState::Exchange || buttonClicked) return;
  Invoke("DelayedExecute", 1.f, [this] { DelayedExecute(); });
  StopButtonAnimation();
  buttonClicked = true;
  if (haptics) haptics->HapticButtonClick();
}

void ExchangeScript::WithdrawMoney() {
  if (moneyCount == 10) {
    if (GameManager::instance)
      GameManager::instance->ExchangeComplete(dollarAmount, dollarAmount - euroAmount);
    if (resultMoney) resultMoney->text = "$" + Abbrev(static_cast<double>(dollarAmount));
    return;
  }
  ++moneyCount;
  // Integer division drops the remainder while counting up: 1234 gives 123, 246 and so on to 1230,
  // and the final call above writes the full 1234.
  if (resultMoney) resultMoney->text = "$" + Abbrev(static_cast<double>(dollarAmount / 10 * moneyCount));
  eng::GameObject* note = money && dispenser ? money(dispenser) : nullptr;
  if (note) {
    // Out along world -x and up by a little more for each note, both over the same 0.25 s.
    const eng::Vec3 to =
        note->transform.position() + eng::Vec3(-0.22f, static_cast<float>(moneyCount) * 0.01f, 0);
    eng::Tweens::Move(note->transform, to, 0.25f).OnComplete([this] { WithdrawMoney(); });
  } else {
    // Without a note to move, a timer keeps the same pace, so the payout still reaches ten and
    // reports.
    Invoke("WithdrawMoney", 0.25f, [this] { WithdrawMoney(); });
  }
  if (haptics) haptics->HapticMoneyWithdraw();
}

void ExchangeScript::DisableAllMenus() {
  for (eng::GameObject* m : menus) Show(m, false);
}

void ExchangeScript::PlayButtonAnimation() {
  if (!buttonAnimation) return;
  buttonTween.Kill();
  buttonAnimation->transform.localScale = eng::Vec3(1.f);
  buttonTween = eng::Tweens::Scale(buttonAnimation->transform, 1.12f, 0.4f)
                    .SetEase(eng::Ease::InOutSine)
                    .SetLoops(-1, eng::LoopType::Yoyo);
}

void ExchangeScript::StopButtonAnimation() {
  buttonTween.Kill();
  if (buttonAnimation) buttonAnimation->transform.localScale = eng::Vec3(1.f);
}

}  // namespace tt
