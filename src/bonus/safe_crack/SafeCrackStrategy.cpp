#include "bonus/safe_crack/SafeCrackStrategy.h"

#include <algorithm>
#include <cmath>

#include "bonus/safe_crack/SafeCrack.h"

namespace tt {

float SafeCrackStrategy::Offset(float degreesToGo) {
  const float mag = std::clamp(std::fabs(degreesToGo) * kGain, kMinOffset, kMaxOffset);
  return degreesToGo < 0 ? -mag : mag;
}

void SafeCrackStrategy::Play(BotFinger& finger) {
  SafeCrack* game = SafeCrack::instance;
  if (!game || game->gameOver) {
    if (finger.IsDown()) finger.Release();
    return;
  }
  const eng::Vec2 screen = finger.ScreenSize();
  const float scale = screen.x / 1080.f;  // design units to pixels
  const eng::Vec2 home{screen.x * 0.5f, screen.y * 0.62f};
  if (!finger.IsDown()) {
    finger.Press(home);
    return;
  }
  if (!game->clicked) {
    // Lift once a number has been found, or when the press was not taken within a few frames.
    if (wasClicked_ || ++waitFrames_ > 4) {
      finger.Release();
      wasClicked_ = false;
      waitFrames_ = 0;
    }
    return;
  }
  wasClicked_ = true;
  waitFrames_ = 0;
  const float toGo = eng::DeltaAngle(game->angle, static_cast<float>(game->combination));
  finger.MoveTo({home.x + Offset(toGo) * scale, home.y});
}

}  // namespace tt
