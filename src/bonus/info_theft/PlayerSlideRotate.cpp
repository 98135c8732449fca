#include "bonus/info_theft/PlayerSlideRotate.h"

#include <cmath>

#include "bonus/info_theft/OfficeManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace tt {

namespace {
constexpr float kSnap = 0.01f;     // delta jumps to the finger once this close
constexpr float kStarted = 0.02f;  // the first real turn
}  // namespace

void PlayerSlideRotate::Update() {
  const eng::Input* in = world().GetSystem<eng::Input>();
  if (!in) return;
  if (in->pressedOnGame()) screenWidth = static_cast<float>(in->viewportW());
  Step(in->pressedOnGame(), in->held(), in->releasedThisFrame(), in->position().x, world().time.deltaTime);
}

void PlayerSlideRotate::Step(bool pressed, bool held, bool released, float x, float dt) {
  OfficeManager* game = OfficeManager::officeManager;
  // Locked before the start, once the paper is found and once the game is decided.
  if (!game || game->IsFound() || !game->TakesInput()) {
    clicked = false;
    return;
  }
  if (pressed) {
    clicked = true;
    clickPoint = x;
    delta = 0;
  }
  if (held && clicked && screenWidth > 0) {
    const float b = (x - clickPoint) * 2 / screenWidth;
    delta += deltaSpeed * dt * (b - delta);
    if (std::abs(delta - b) < kSnap) delta = b;
    // About the world's up axis: the pitch and roll stay as they are, only the yaw grows.
    const float turn = dt * rotationSpeed * (b - delta);
    transform().localRotation = glm::angleAxis(glm::radians(turn), eng::kUp) * transform().localRotation;
    if (!rotationStarted && std::abs(delta) > kStarted) {
      rotationStarted = true;
      game->StartedRotating();
    }
  }
  if (released) clicked = false;
}

}  // namespace tt
