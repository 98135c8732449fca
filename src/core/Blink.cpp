/*
 * Adds up frame time and flips the text's enabled state past 0.5 s, then restarts from zero,
 * dropping the overshoot.
 */
#include "core/Blink.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace tt {

void Blink::Start() { text = gameObject()->GetComponent<eng::Text>(); }

void Blink::Update() {
  timer += world().time.deltaTime;
  if (timer > 0.5f) {
    if (text) text->SetEnabled(!text->enabled());
    timer = 0;
  }
}

}  // namespace tt
