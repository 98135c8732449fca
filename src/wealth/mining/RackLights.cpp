/*
 * Remembers each light's colour when it is added, then on every update shows it in full or at
 * quarter brightness, as a hash of its index and the elapsed time decides.
 */
#include "wealth/mining/RackLights.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/scene3d/MeshRenderer.h"

namespace tt {

void RackLights::Add(eng::MeshRenderer* light) { leds_.push_back({light, light->color}); }

bool RackLights::Lit(size_t i, float t) {
  const auto step = uint64_t(std::floor(std::max(t, 0.f) * float(6 + i % 5)));
  uint64_t h = (uint64_t(i) * 0x9E3779B97F4A7C15ull) ^ (step * 0xBF58476D1CE4E5B9ull);
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return (h & 3) != 0;
}

void RackLights::Update() {
  time_ += eng::Time::deltaTime();
  for (size_t i = 0; i < leds_.size(); ++i) {
    // Dimming starts from the stored colour, so it never compounds.
    const eng::Color& c = leds_[i].lit;
    leds_[i].renderer->color = Lit(i, time_) ? c : eng::Color(c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, c.a);
  }
}

}  // namespace tt
