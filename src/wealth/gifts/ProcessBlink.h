#pragma once
// A blinking decoration: the object's colour turns green and back, forever, each half taking
// a random 0.5 to 1 s drawn once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class MeshRenderer;
}

namespace tt {

class ProcessBlink : public eng::Component {
 public:
  eng::MeshRenderer* rend = nullptr;
  eng::Color startColor = eng::Color::White();
  float waitDuration = 0.75f;

  void Start() override;

 private:
  eng::Routine Blink();
};

}  // namespace tt
