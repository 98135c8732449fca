#pragma once
// The relay on a tappable picture: a press on its collider raises eventClick and gives the
// picture a short punch of its scale; every frame the pointer is over it raises eventOver.
#include <functional>

#include "engine/core/Component.h"

namespace tt {

class SpriteClick : public eng::Component {
 public:
  static constexpr float kPunch = 0.01f, kPunchTime = 1.f;

  std::function<void()> eventClick, eventOver;

  bool WantsPointer() const override { return true; }
  void OnPointerDown(const eng::PointerEvent&) override;
  void OnPointerEnter(const eng::PointerEvent&) override { over_ = true; }
  void OnPointerExit(const eng::PointerEvent&) override { over_ = false; }
  void OnDisable() override { over_ = false; }
  void Update() override;

 private:
  bool over_ = false;
};

}  // namespace tt
