#pragma once
// The cash machine's 3D exchange button. A press on its collider counts only while the cash
// machine waits in its Exchange step: then the scene's listeners run (the exchange itself) and
// the button dips 0.044 along local y and comes back, 0.15 s each way, linear.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace tt {

class Click3DButton : public eng::Component {
 public:
  static constexpr float kDepth = 0.044f;
  static constexpr float kStepTime = 0.15f;

  // Listeners of a taken press, in the order bound; none bound is an empty event.
  std::vector<std::function<void()>> onPress;
  // True while the cash machine is in its Exchange step; unset refuses every press.
  std::function<bool()> inExchangeStep;

  bool WantsPointer() const override { return true; }
  void OnPointerDown(const eng::PointerEvent&) override;
  // The press as if tapped: true when it counted.
  bool Press();

 private:
  eng::Sequence press_;
};

}  // namespace tt
