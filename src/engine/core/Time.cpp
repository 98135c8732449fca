/*
 * Forwards the calls to the time state of World::Current(), so code can read the clocks without
 * being handed a world.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace eng::Time {
float deltaTime() { return World::Current().time.deltaTime; }
float unscaledDeltaTime() { return World::Current().time.unscaledDeltaTime; }
double time() { return World::Current().time.time; }
double unscaledTime() { return World::Current().time.unscaledTime; }
float timeScale() { return World::Current().time.timeScale; }
// Negative scales become 0: game time can stop but not run backwards.
void SetTimeScale(float s) { World::Current().time.timeScale = s < 0 ? 0 : s; }
float fixedDeltaTime() { return World::Current().time.fixedDeltaTime; }
int64_t frameCount() { return World::Current().time.frameCount; }
}  // namespace eng::Time
