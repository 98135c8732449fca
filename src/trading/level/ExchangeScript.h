#pragma once
// The cash machine of exchange levels (5, 9, 13, ...): the level's target arrives in a foreign
// currency; the player holds a finger on the screen to push the card in, watches the rate drift
// between 0.75 and 1.25, presses the exchange button, and ten banknotes pay out the dollars.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
class MeshRenderer;
class Text;
}  // namespace eng

namespace tt {

class HapticsManager;

class ExchangeScript : public eng::Component {
 public:
  enum class GameState : int32_t { InsertCard = 0, Exchange = 1, Complete = 2 };

  GameState state = GameState::InsertCard;
  std::array<eng::GameObject*, 3> menus{};  // the screen of each step
  eng::GameObject* card = nullptr;
  eng::Vec3 cardStartingPosition{0.f};  // local; taken from the card when the object wakes
  float cardMovement = 0;
  eng::MeshRenderer* slotMaterial = nullptr;
  eng::Color darkGreen = eng::Color::Hex(0x0E5E2E), slotStartColor = eng::Color(0, 1, 0, 1);
  eng::Tween slotColorTween;
  eng::GameObject* buttonAnimation = nullptr;  // the exchange button, pulsing for attention
  eng::Tween buttonTween;
  // A new banknote in the dispenser (the template's copy), at local position 0.
  std::function<eng::GameObject*(eng::GameObject* dispenser)> money;
  eng::GameObject* dispenser = nullptr;
  eng::Text* euroText = nullptr;
  eng::Text* dollarText = nullptr;
  eng::Text* resultMoney = nullptr;
  eng::Text* exchangeTypeText = nullptr;
  eng::Text* signText = nullptr;  // the sign on top of the machine: the day's currency to dollars
  int32_t currency = 0;           // index into moneySymbols of this level's currency
  eng::Image* green = nullptr;
  eng::Image* red = nullptr;
  int64_t euroAmount = 0, dollarAmount = 0;
  float rate = 1, targetRate = 1;
  bool changingRate = false, buttonClicked = false;
  int32_t moneyCount = 0;
  HapticsManager* haptics = nullptr;
  static constexpr std::array<const char*, 5> moneySymbols{"€", "¥", "£", "₩", "₽"};
  static constexpr std::array<const char*, 5> moneyNames{"Euro", "Yen", "Pound", "Won", "Ruble"};

  void SetEuro(int64_t amount);
  const char* CurrencySymbol() const { return moneySymbols[static_cast<size_t>(currency)]; }
  // "¥ ⇄ $  EXCHANGE" for the given currency.
  static std::string SignText(int32_t currency);
  void StartExchange();
  void ResetAll();
  void ExecuteGameState(GameState s);
  void InsertCard();
  eng::Routine ChangeRateAsync();
  void SetGauge();
  void Exchange();
  void DelayedExecute() { ExecuteGameState(GameState::Complete); }
  void WithdrawMoney();
  void DisableAllMenus();
  void PlayButtonAnimation();
  void StopButtonAnimation();
  bool ButtonActive() const { return state == GameState::Exchange; }

  void Awake() override;
  void Update() override;
};

}  // namespace tt
