#pragma once
// Ready-made confetti emitters: a steady rain and a one-shot fountain.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene3d/ParticleSystem.h"

namespace eng {

// Flat tumbling pieces in the palette's colours, emitted from `position` along `aim`, playing
// on awake as a slow rain (about 0.35 per second of emission).
ParticleSystem* ConfettiRain(World& w, const std::string& name, Vec3 position, Vec3 aim,
                             const std::vector<Color>& palette);
// A one-shot fountain from a disc of `radius` metres, thrown along `aim`: it rises about `rise`
// metres, then flutters down slowly, so it stays in the view that looks at it. Waits for Play.
ParticleSystem* ConfettiBurst(World& w, const std::string& name, Vec3 position, Vec3 aim, float radius,
                              int count, float rise, float size, const std::vector<Color>& palette);

}  // namespace eng
