#pragma once
// The cash machine of the exchange phase, as CashMachineBuilder makes it: every part its script
// and the trade controller drive. Every pointer is set.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tt {

struct CashMachine {
  eng::GameObject* root = nullptr;  // "CashMachine", front towards its -z
  eng::Canvas* screen = nullptr;    // "AtmScreen", a world canvas
  // The screen of each step: "InsertCardScreen", "ExchangeScreen", "CompleteScreen"; the first
  // is shown, the others hidden.
  std::array<eng::GameObject*, 3> menus{};
  // "Card", lying in the reader's slot, sticking out towards the viewer; holding pushes it
  // along world +x, which is into the slot, and 0.23 world units later it is in.
  eng::GameObject* card = nullptr;
  // "SlotGlow": the light over the slot; pure green at the start, pulsing towards darkGreen.
  eng::MeshRenderer* slot = nullptr;
  eng::Color darkGreen;
  // "ExchangeButton": a box collider and its own MeshRenderer; the press dips its local y.
  eng::GameObject* exchangeButton = nullptr;
  eng::MeshRenderer* exchangeButtonRenderer = nullptr;
  // "ExchangeHint": a glowing ring and a bobbing arrow at the button, hidden until the exchange
  // step (the button's attention animation plays on it).
  eng::GameObject* buttonAttention = nullptr;
  // "Dispenser": notes are put at its origin and slide out along world -x, towards the viewer.
  eng::GameObject* dispenser = nullptr;
  eng::GameObject* money = nullptr;       // "Banknote", the inactive template note in the dispenser
  eng::Text* euroText = nullptr;          // "EuroText", the foreign amount
  eng::Text* dollarText = nullptr;        // "DollarText", its value in dollars now
  eng::Text* resultMoney = nullptr;       // "ResultMoney", the paid-out amount
  eng::Text* exchangeTypeText = nullptr;  // "ExchangeTypeText", two lines of caption
  eng::Text* signText = nullptr;          // the sign on top: "€ ⇄ $  EXCHANGE"
  // The rate gauge: "GaugeRed" fills leftwards from the middle (rate below 1), "GaugeGreen"
  // rightwards (rate above 1); both empty at the start.
  eng::Image* red = nullptr;
  eng::Image* green = nullptr;
};

}  // namespace tt
