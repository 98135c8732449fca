#pragma once
// Everything of one built trading machine model that the trade level's scripts drive: the 3D
// model, its chart screen, its three phase screens and its 3D buy and sell buttons. Made by
// TradeMachineBuilder; every pointer is set.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tt {

// How a model's buttons move when pressed, named after the press script that belongs on them.
enum class PressStyle {
  ClickScript,      // local z - 0.03 and back
  ClickScriptTM2,   // local y to 0.044 and back to 0
  ClickScriptTM2a,  // world position - 0.033 x its up direction, and back
  ClickScriptTM3,   // local z to 0 and back to its rest at 0.022
};

// One 3D machine button. The press script goes on `object`, which carries the box collider and
// the MeshRenderer whose colour shows enabled or disabled.
struct MachineButtonParts {
  eng::GameObject* object = nullptr;      // "BuyButton" / "SellButton"
  eng::MeshRenderer* renderer = nullptr;  // its own colour, starting as `enabledColor`
  eng::GameObject* housing = nullptr;     // the fixed collar it sinks into
  eng::Color enabledColor, disabledColor;
};

struct TradeMachineModel {
  int model = 0;
  std::string name;
  int32_t maxTradeAmount = 0;          // trade limit of the model, dollars
  float camYDelta = 0;                 // world units the bid and trade views rise for this model
  eng::GameObject* machine = nullptr;  // root "TradeMachine<model>", front towards its -z

  // --- the chart screen (a world canvas); the chart component goes on `chart` ---
  eng::Canvas* chartCanvas = nullptr;         // "ChartScreen"
  eng::GameObject* chart = nullptr;           // "Window_Graph", parent of the drawing area
  eng::RectTransform* tradeWindow = nullptr;  // "TradeWindow", the drawing area
  eng::Image* backgroundImage = nullptr;      // "BackgroundImage", theme backgroundColor
  eng::Image* axisXImage = nullptr;           // "axisXImage", theme lineColor
  eng::Image* axisYImage = nullptr;           // "axisYImage", theme lineColor
  eng::Text* labelTemplateX = nullptr;        // inactive; copied to (x, -7)
  eng::Text* labelTemplateY = nullptr;        // inactive; copied to (-7, y)
  // In a layer over the drawing area with the same rect, so chart coordinates place them and
  // they stay on top of the line the chart draws.
  eng::RectTransform* redLine = nullptr;   // "RedLine", the buy marker; hidden; its y is set
  eng::RectTransform* particle = nullptr;  // "particle", its anchored position is the point
  eng::Image* particleImage = nullptr;     // the glow, theme particleColor
  eng::GameObject* tutorialTip = nullptr;  // "TutorialTip", the level-1 tip; hidden

  // [0] bid screen "BidScreen", [1] trade screen "TradeScreen", [2] tax screen "TaxScreen".
  std::array<eng::GameObject*, 3> screens{};

  // --- bid screen: the bid script goes on screens[0] ---
  std::array<eng::Button*, 3> bidButtons{};  // "BidQuarter", "BidHalf", "BidAllIn"
  // [0] quarter amount, [1] half amount, [2] caption of the third choice, [3] full amount.
  std::array<eng::Text*, 4> texts{};
  eng::GameObject* allInRv = nullptr;    // "AllInRv": the third choice with a video badge
  eng::GameObject* allInNoRv = nullptr;  // "AllInNoRv": its plain look
  eng::Button* allInButton = nullptr;    // == bidButtons[2]; greys out through allInRv

  // --- trade screen ---
  eng::Text* bidMoneyText = nullptr;  // "BidMoneyText", the trading balance
  eng::Image* targetFill = nullptr;   // "TargetFill", horizontal fill from the left, 0 at start
  eng::Text* fillText = nullptr;      // "FillText", beside the bar
  eng::Text* sellResult = nullptr;    // "SellResult", empty until a sale; pivot in its centre
  eng::Color greenTextColor;          // colour of a positive pop-up on this screen

  // --- tax screen: the tax script goes on screens[2] ---
  std::array<eng::GameObject*, 2> menus{};  // [0] "TaxMeter", [1] "TaxResult" (hidden)
  // The sweeping marker; its anchored position (5 + t * 390, -21.8), t in 0..1, runs along
  // the 0 % .. 50 % scale.
  eng::RectTransform* arrow = nullptr;   // "TaxArrow"
  eng::Text* buttonText = nullptr;       // "TaxRateText", the rate on the meter
  eng::Button* taxStopButton = nullptr;  // "TaxStopButton"
  eng::Text* beforeTaxText = nullptr;    // "BeforeTaxText"
  eng::Text* taxAmountText = nullptr;    // "TaxAmountText"
  eng::Text* balanceText = nullptr;      // "BalanceText"

  // --- the 3D buttons ---
  PressStyle pressStyle = PressStyle::ClickScript;
  MachineButtonParts buy, sell;
  eng::GameObject* controls = nullptr;  // "Controls": both buttons and their housings
};

}  // namespace tt
