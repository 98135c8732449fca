#pragma once
// The controller of the gameplay scene in which every ordinary level is played: it puts the
// chosen character and trading machine on the desk, picks the level's phase (bid, trade, tax,
// exchange), runs the phase state machine, settles the level and hands the result to the game
// core. One per gameplay scene, reachable as `instance`; it serves the core as its TradeLevel.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/TradeLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "trading/chart/ChartHost.h"

namespace eng {
class Animator;
class Image;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace eng

namespace tt {

class CameraScript;
class TutorialScript;
class ExchangeScript;
class TaxPayScript;
class Window_Graph;

enum class GameState : int32_t { Bid = 0, Trade = 1, Tax = 2, Exchange = 3, Bitcoin = 4 };

// One machine model on the desk and the parts of it the controller drives.
struct TradeMachine {
  std::string name;
  int32_t maxTradeAmount = 0;  // the scene's value; the controller uses GetTradeLimit
  eng::GameObject* machine = nullptr;
  Window_Graph* graph = nullptr;
  std::vector<eng::GameObject*> screens;  // [0] bid, [1] trade, [2] tax
  eng::RectTransform* particle = nullptr;
  float camYDelta = 0;
  eng::Text* bidMoneyText = nullptr;
  eng::Image* targetFill = nullptr;
  eng::Text* sellResult = nullptr;
  eng::Text* fillText = nullptr;
  eng::Color greenTextColor = eng::Color::Hex(0x27AE60);
  eng::Image* BackgroundImage = nullptr;
  eng::Image* axisXImage = nullptr;
  eng::Image* axisYImage = nullptr;
  eng::MeshRenderer* buyButtonRend = nullptr;
  eng::MeshRenderer* sellButtonRend = nullptr;
  eng::GameObject* controls = nullptr;  // its buy and sell buttons: the controller of the trade phase
};

struct ScreenTheme {
  std::string name;
  eng::Color backgroundColor, lineColor, particleColor;
};

class GameManager : public eng::Component, public TradeLevel, public ChartHost {
 public:
  static GameManager* instance;
  static constexpr const char* SELECTED = "selected";
  static constexpr const char* CHAR = "char";
  static constexpr const char* PC = "pc";

  // Scene content, set by the scene builder.
  std::vector<TradeMachine> tradeMachines;
  std::vector<ScreenTheme> screenThemes;
  std::vector<eng::Animator*> animator;      // one per character model
  std::vector<eng::GameObject*> characters;  // the models those animators drive
  CameraScript* cameraScript = nullptr;
  TutorialScript* tutorial = nullptr;  // level 1's finger tutorial (its object starts hidden)
  ExchangeScript* exchangeScript = nullptr;
  eng::GameObject* controller = nullptr;  // on for the trade phase (the active machine's controls)
  eng::ParticleSystem* confetti = nullptr;
  eng::ParticleSystem* confettiDesk = nullptr;
  eng::ParticleSystem* confettiAtm = nullptr;
  std::vector<eng::ParticleSystem*> purchaseConfetties;
  eng::GameObject* showroom = nullptr;       // the plinth the upgrade view frames (starts hidden)
  eng::GameObject* showroomPoint = nullptr;  // where the new machine's display copy stands
  // The machine shop's screen and controller, built by the scene on its first opening.
  std::function<eng::GameObject*()> buildMachineShop;
  eng::GameObject* machineShop = nullptr;
  // The gift showcase: the gift turns where the machine stands while the desk is cleared.
  eng::GameObject* giftHolder = nullptr;
  eng::ParticleSystem* giftConfetti = nullptr;
  eng::GameObject* giftCanvas = nullptr;
  eng::Text* giftTitle = nullptr;           // "FREE CAR!" or "FREE BOAT!"
  eng::GameObject* sceneObjects = nullptr;  // cleared from the stage during a showcase
  eng::GameObject* computers = nullptr;     // the machines
  float giftSize = 0.9f;                    // the gift's longest side, in giftHolder's units
  static constexpr float kGiftTurnTime = 3.f;
  eng::Color disabledGreen = eng::Color::Hex(0x6F9C80), disabledRed = eng::Color::Hex(0xA07A76);

  // State of the level.
  int32_t themeIndex = 0;
  GameState gameState = GameState::Bid;
  int64_t biddingAmount = 0, bidToSetAfterAd = 0, taxPayedAmount = 0, exchangeBalance = 0;
  int32_t charIndex = 0;
  int32_t maxTradeAmount = 50000;
  int32_t activeMachine = 0;
  eng::GameObject* showpiece = nullptr;  // built on the first upgrade view
  eng::Prefab giftObject;
  eng::GameObject* instantiated = nullptr;
  eng::Color greenStart = eng::Color::Hex(0x2ECC71), redStart = eng::Color::Hex(0xE74C3C);

  // Copied from the active machine.
  Window_Graph* window_Graph = nullptr;
  TaxPayScript* taxPayScript = nullptr;

  void ToggleMachine(int index);
  void StartGame() override;
  void ChangeState(GameState state);
  void LateStartTrade();
  void BidComplete(int64_t bid);
  void SetBidBeforeAd(int64_t amount) { bidToSetAfterAd = amount; }
  void AllInAdResult(bool state) override;
  Phase CurrentPhase() const override { return static_cast<Phase>(gameState); }
  int64_t BiddingAmount() const override { return biddingAmount; }
  int64_t TaxPayedAmount() const override { return taxPayedAmount; }
  int64_t ExchangeBalance() const override { return exchangeBalance; }
  std::string ExchangeCurrencySymbol() const override;
  void TaxComplete(int64_t amount, int64_t taxAmount);
  void ExchangeComplete(int64_t amount, int64_t balance);
  void ResetExchangeReward();
  void TradeComplete() override;
  void DelayTradeComplete();
  void FinishGame(bool success) override;
  void TaxStopButton() override;
  void UpgradeMachine() override;
  // Puts a display copy of the active machine in the showroom and frames it.
  void MoveToUpgradeMachinePosition() override;
  void LeaveUpgradeMachinePosition() override;
  // The machine shop: the plinth, the camera on it, and the shop's screen.
  void OpenMachineShop() override;
  // A display copy of machine `model` on the plinth, with its trade limit on its screen and,
  // for a machine just unlocked, "NEW" over it.
  void ShowOnPlinth(int model, bool isNew);
  void CelebrateNewPurchases();
  // The showcase of gift 0 (a car) or 1 (a boat): false when every one of that kind is owned.
  bool CreateGift(int index) override;
  void ToggleSceneObjects(bool state);
  void CompleteGiftShowcase();
  void ToggleConfetti(bool on) override;
  void ShowTutorial(bool on) override;
  void StartTutorial() override;
  void NextTutorial() override;
  // Level 1 goes on to the next tutorial step when the player did what step `step` asked:
  // 0 watch the chart (the tip is over), 1 buy, 2 sell; step 3 closes by itself.
  void TutorialDone(int step);

  // The machine's look.
  void ToggleButtons() override;
  void ToggleBuyButton(bool state) override;
  void PaletteChanged() override;
  void SetBidText(int64_t amount) override;
  void SetFillAmount(float f) override;
  void SetFillText(const std::string& text) override;
  void SetSellProfit(int64_t amount) override;
  void HideSellResult();
  void SetRedline() override;
  void RemoveRedline() override;

  // What the chart asks of the level (ChartHost).
  int32_t GetLevel() const override { return Level(); }
  bool IsBought() const override;
  void SetBuyPrice(int32_t value) override;
  void SetSellPrice(int32_t value) override;
  void Sell() override;
  bool IsGameOver() const override;
  void SetParticlePosition(eng::Vec2 position) override;
  void LightClick() override;

  // Queries.
  int32_t GetMaxY() const override;
  eng::Color GetTextColor() const override;
  eng::Vec3 GetCamYDelta() const;
  GameState GetGameState() const { return gameState; }
  bool IsGameplay() const override { return gameState == GameState::Trade; }
  int64_t GetBiddingAmount() const { return biddingAmount; }
  int64_t GetTaxPayedAmount() const { return taxPayedAmount; }
  int64_t GetExchangeBalance() const { return exchangeBalance; }
  int32_t GetMaxTradeAmount() const { return maxTradeAmount; }
  int32_t MaxTradeAmount() const override { return maxTradeAmount; }
  static int32_t GetTradeLimit(int index);
  int32_t TradeLimit(int index) const override { return GetTradeLimit(index); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  const TradeMachine* Active() const;
  void HideScreens();
  static void Show(eng::GameObject* o, bool on);
  int32_t Level() const;
};

}  // namespace tt
