#pragma once
// One key of the keypad. A press on its collider plays a click, raises the key's event (the
// scene binds the digit keys to KeyPress(digit) and delete to KeyPress(-1)) and dips the key
// 1.5 along its local y and back, 0.15 s each way. Presses while the game takes no keys are
// refused whole: no click, no event, no dip.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace tt {

class NumPadButton : public eng::Component {
 public:
  static constexpr float kDepth = 1.5f, kStepTime = 0.15f;

  // The key's event; none bound is an empty event.
  std::vector<std::function<void()>> onPress;

  bool WantsPointer() const override { return true; }
  void OnPointerDown(const eng::PointerEvent&) override;
  // The press as if tapped: true when it counted.
  bool Press();

 private:
  eng::Sequence dip_;
};

}  // namespace tt
