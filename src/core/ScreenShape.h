#pragma once
// Keeps the screen-shape layout right while the window is resized: when the surface crosses
// into another shape class (tall, ordinary, squarer), the layout root of that class takes
// over, showing what the old one showed. Lives on the persistent game core canvas.
#include <array>

#include "core/CoreWidgets.h"
#include "engine/core/Component.h"

namespace tt {

class ScreenShapeWatcher : public eng::Component {
 public:
  // The widgets of each shape's layout root (as the loader has them).
  std::array<CoreWidgets, 3> layouts{};
  // The class in use; the loader's choice at start-up.
  int current = 1;

  // Shows the state of one layout tree on another built alike: which objects are active,
  // texts, colours and fills, and which buttons take presses. Children are paired by name.
  static void Mirror(const eng::GameObject& from, eng::GameObject& to);
  // Hands the game core the layout of `shape` (0..2) with the state of the current one.
  void SwitchTo(int shape);

  void Start() override;  // takes the loader's choice
  void Update() override;
};

}  // namespace tt
