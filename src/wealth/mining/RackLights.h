#pragma once
// The activity lights on a rack of miners: each flickers at its own pace, as a busy machine's
// lights do. The pattern comes from a hash of the light and the time, not the game's random
// numbers, so it changes nothing a seed decides.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class MeshRenderer;
}

namespace tt {

class RackLights : public eng::Component {
 public:
  // A light to flicker; its colour now is its lit colour.
  void Add(eng::MeshRenderer* light);
  void Update() override;

  // Whether light i is lit at time t (seconds): lit about three times in four, changing
  // between six and ten times a second.
  static bool Lit(size_t i, float t);

 private:
  struct Led {
    eng::MeshRenderer* renderer;
    eng::Color lit;
  };
  std::vector<Led> leds_;
  float time_ = 0;
};

}  // namespace tt
