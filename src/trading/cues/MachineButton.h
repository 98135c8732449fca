#pragma once
// Base of the 3D buy and sell buttons of the trading machines: a press on the button's own
// collider goes to UIManager::ClickButton(index), and only a press the game takes plays the
// model's press animation (each machine model moves its buttons its own way).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace tt {

class MachineButton : public eng::Component {
 public:
  static constexpr float kStepTime = 0.15f;  // each half of the press, linear

  int32_t index = 0;  // 0 = buy, 1 = sell

  bool WantsPointer() const override { return true; }
  void OnPointerDown(const eng::PointerEvent&) override;
  // The press as if tapped: true when the game took it (and the button moved).
  bool Press();

 protected:
  // Builds the press-and-return steps into an empty sequence; the button is at rest.
  virtual void BuildPress(eng::Sequence& s) = 0;

 private:
  eng::Sequence press_;
};

}  // namespace tt
