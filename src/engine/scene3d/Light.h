#pragma once
// The scene's directional light: shines along its object's forward (+z) axis.
#include "engine/core/Component.h"
#include "engine/render/FrameData.h"
#include "engine/render/Renderable.h"
#include "engine/tween/Tween.h"

namespace eng {

class Light : public Component, public Renderable {
 public:
  Color color = Color::White();
  float intensity = 1;
  Color ambient = Color(0.45f, 0.45f, 0.5f, 1);  // added to every lit surface

  // Fades intensity to `to` over `duration` seconds (out-quad unless the handle says
  // otherwise); the tween dies with the light's object.
  Tween TweenIntensity(float to, float duration);

  // The light as the renderer takes it.
  LightData Data() const;
  // Fills frame.light (the last light collected wins).
  void Collect(FrameData& frame) override;
};

}  // namespace eng
