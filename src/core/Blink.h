#pragma once
// Makes the text on its object blink: shown and hidden in turns, each for just over 0.5 s of
// game time.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace tt {

class Blink : public eng::Component {
 public:
  float timer = 0;            // seconds since the last toggle
  eng::Text* text = nullptr;  // the text on this object, found before the first frame

  void Start() override;
  void Update() override;
};

}  // namespace tt
