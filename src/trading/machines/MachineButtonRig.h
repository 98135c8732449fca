#pragma once
// The 3D buy and sell buttons of the trading machines. A button sits on a surface of its model
// in a collar; it is mounted so that the press of its style (see PressStyle) pushes it straight
// into the collar, and at the deepest point it still stands a little proud of it.
#include "engine/core/GameObject.h"
#include "trading/machines/TradeMachineModel.h"

namespace tt {

class MachineButtonRig {
 public:
  enum class Cap { Square, Round };

  struct Design {
    bool buy = true;
    Cap cap = Cap::Square;
    eng::Vec2 footprint{0.2f, 0.1f};  // metres, along the surface's x and z
    eng::Color collar = eng::Color::Hex(0x2A2F3A);
  };

  // Collar height, and how far a pressed button still stands out of it, metres.
  static constexpr float kCollar = 0.012f, kProud = 0.006f;

  // `surface`: origin on the surface at the button's centre, +y its outward normal, +z the
  // direction the label's top faces. Adds a "BuyButton" or "SellButton" with a box collider,
  // its own MeshRenderer in the enabled colour, and a label on its top face.
  static MachineButtonParts Build(eng::GameObject* surface, PressStyle style, const Design& design);
  // Metres a press of this style moves a button on `surface` (the world-space style depends on
  // the world scale of the surface).
  static float Travel(PressStyle style, const eng::GameObject* surface);
};

}  // namespace tt
