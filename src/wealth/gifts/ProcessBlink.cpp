/*
 * Switches a mesh between green and its starting colour in an endless routine, which Start
 * launches only if the object has a MeshRenderer.
 */
#include "wealth/gifts/ProcessBlink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene3d/MeshRenderer.h"

namespace tt {

void ProcessBlink::Start() {
  rend = gameObject()->GetComponent<eng::MeshRenderer>();
  if (!rend) return;
  // Must be read before Blink first overwrites it.
  startColor = rend->color;
  waitDuration = eng::Random::Range(0.5f, 1.f);
  StartRoutine(Blink());
}

eng::Routine ProcessBlink::Blink() {
  for (;;) {
    rend->color = eng::Color(0, 1, 0, 1);
    co_await eng::Seconds(waitDuration);
    rend->color = startColor;
    co_await eng::Seconds(waitDuration);
  }
}

}  // namespace tt
