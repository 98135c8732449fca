/*
 * Copies an active light's direction, colour, intensity and ambient into the frame; a tween writes
 * the same intensity field, so later collects pick up the fade.
 */
#include "engine/scene3d/Light.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace eng {

LightData Light::Data() const { return LightData{transform().forward(), color, intensity, ambient}; }

Tween Light::TweenIntensity(float to, float duration) {
  return Tweens::To(gameObject(), [this] { return intensity; }, [this](float v) { intensity = v; }, to, duration);
}

void Light::Collect(FrameData& frame) {
  if (isActiveAndEnabled()) frame.light = Data();
}

}  // namespace eng
