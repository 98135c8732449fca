#pragma once
// Named easing curves. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in
// between. The curves themselves come from tweeny; this enum is what engine and game code use.
#include <cstdint>

namespace eng {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
  Custom,  // a curve given as a function; evaluated by the tween, linear here
};

// The eased fraction of the named curve at t; t outside 0..1 is clamped.
float EaseValue(Ease ease, float t);

}  // namespace eng
