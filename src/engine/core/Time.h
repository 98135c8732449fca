#pragma once
// Clocks of a world: game time (scaled by timeScale) and unscaled time.
#include <cstdint>

namespace eng {

struct TimeState {
  double time = 0;            // game clock, seconds
  double unscaledTime = 0;    // real clock of the frames, seconds
  double fixedTime = 0;       // game clock of the last fixed step
  float deltaTime = 0;        // this frame, game clock
  float unscaledDeltaTime = 0;
  float timeScale = 1;        // 0 stops game time: delayed calls, routines and tweens stand still
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;  // a stalled frame never jumps the game further than this
  int64_t frameCount = 0;
  double fixedAccumulator = 0;
};

// Shorthands that read the current world's clocks.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
float timeScale();
void SetTimeScale(float s);
float fixedDeltaTime();
int64_t frameCount();
}  // namespace Time

}  // namespace eng
