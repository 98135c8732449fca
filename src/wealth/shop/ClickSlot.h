#pragma once
// Makes a 3D object tappable: a press on its collider runs the callbacks bound in the scene.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace tt {

class ClickSlot : public eng::Component {
 public:
  using Event = std::vector<std::function<void()>>;
  std::shared_ptr<Event> clickEvent;  // created empty when the scene sets none

  void Awake() override;
  void OnPointerDown(const eng::PointerEvent&) override;
  bool WantsPointer() const override { return true; }
};

}  // namespace tt
