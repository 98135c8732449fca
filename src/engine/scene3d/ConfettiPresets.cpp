/*
 * Sets up confetti emitters on new objects turned along the aim. The burst starts from the rain's
 * settings and overrides those that make it a single fountain, so a change to the rain also
 * reaches the burst wherever it is not overridden.
 */
#include "engine/scene3d/ConfettiPresets.h"

namespace eng {

ParticleSystem* ConfettiRain(World& w, const std::string& name, Vec3 position, Vec3 aim,
                             const std::vector<Color>& palette) {
  GameObject* g = w.Create(name);
  g->transform.localPosition = position;
  g->transform.LookAt(position + aim);
  auto* p = g->AddComponent<ParticleSystem>();
  p->renderMode = ParticleRender::Confetti;
  p->simulationSpace = ParticleSpace::World;
  p->blend = BlendMode::Opaque;
  p->emission = 0.35f;
  p->palette = palette;
  p->startRotation = {0, 360};
  p->spinSpeed = {-540, 540};
  p->maxParticles = 220;
  return p;
}

ParticleSystem* ConfettiBurst(World& w, const std::string& name, Vec3 position, Vec3 aim, float radius,
                              int count, float rise, float size, const std::vector<Color>& palette) {
  ParticleSystem* p = ConfettiRain(w, name, position, aim, palette);
  p->looping = false;
  p->playOnAwake = false;
  p->duration = 0.25f;
  p->rateOverTime = 0;
  p->bursts = {{0, count}};
  p->shape = ParticleShape::Cone;
  p->radius = radius;
  p->coneAngle = 28;
  // With this much drag a piece thrown at v climbs about v / drag.
  p->drag = 2.2f;
  // For rise 2 the speeds run from 2.64 to 4.4, so pieces climb about 1.2 to 2 before gravity
  // takes its share.
  p->startSpeed = {rise * 2.2f * 0.6f, rise * 2.2f};
  p->startLifetime = {2.2f, 3.0f};
  p->startSize = {size * 0.7f, size};
  p->gravity = Vec3(0, -3.5f, 0);
  p->alphaOverLifetime = {1, 0.7f};
  return p;
}

}  // namespace eng
