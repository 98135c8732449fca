#pragma once
// The shine that sweeps across a button: each time its object is shown, after 1 s, its local
// X moves linearly to (its world X at that moment + moveAmount) over `duration` seconds, and
// again from the start, without end. On a widget, X is the rect's anchored position and the
// world X is its pivot's X in canvas design units, so moveAmount is tuned per button in the
// scene with that in mind. Hiding the object stops the sweep where it is.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class ButtonShineMover : public eng::Component {
 public:
  static constexpr float kStartDelay = 1.f;  // seconds before the first sweep
  float moveAmount = 0;                      // added to the world X to give the end of a sweep
  float duration = 1;                        // seconds per sweep
  eng::Tween myTween;                        // the running sweep

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tt
