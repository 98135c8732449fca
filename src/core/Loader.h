#pragma once
// Start-up: picks the layout root for the screen's shape, starts the publisher and sends the
// player to the first character choice (first run) or straight to the trade desk.
#include <array>

#include "core/CoreWidgets.h"
#include "engine/core/Component.h"

namespace tt {

class Loader : public eng::Component {
 public:
  // One layout root per screen-shape class: 0 tall phones, 1 ordinary phones, 2 squarer screens.
  std::array<eng::GameObject*, 3> uis{};
  // The widgets of each root, handed to the game core for the one that is chosen.
  std::array<CoreWidgets, 3> layouts{};

  // 0 when height / width >= 2.0, 1 from 1.6 up to 2.0, 2 below 1.6.
  static int AspectClass(int width, int height);
  void CalculateAspect();
  void StartLoadingGame();
  static void OnKestrixLoadedEvent(bool success, const std::string& error) {}
  static void OnKestrixReadyEvent();

  void Awake() override;
  void Start() override;
};

}  // namespace tt
