/*
 * Packs the light's settings and forward direction into frame.light, replacing whatever an earlier
 * light stored.
 */
#include "engine/scene3d/Light.h"

#include "engine/core/GameObject.h"

namespace eng {

LightData Light::Data() const { return LightData{transform().forward(), color, intensity, ambient}; }

void Light::Collect(FrameData& frame) {
  if (isActiveAndEnabled()) frame.light = Data();
}

}  // namespace eng
