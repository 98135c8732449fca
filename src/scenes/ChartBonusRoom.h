#pragma once
// The office of the two chart bonus games: the trade level's office, the chosen character
// behind the desk, machine 0 on it (a display copy: its screen shows the game's caption), a
// soft sun and the camera on the desk view.
#include <string>

#include "engine/core/World.h"
#include "trading/chart/ChartScreenBuilder.h"
#include "trading/office/OfficeBuilder.h"

namespace eng {
class ParticleSystem;
}

namespace tt {

struct ChartBonusRoom {
  OfficeBuilder::Office office;
  eng::GameObject* camera = nullptr;  // "Main Camera"
  eng::GameObject* figure = nullptr;

  static ChartBonusRoom Build(eng::World& w, const std::string& machineCaption);
  // The chart screens of these games: a deep blue face, tight room for labels `size` big.
  static ChartScreenStyle ScreenStyle(float left, float margin, float labelSize, float radius);
  // The win's confetti over the character.
  eng::ParticleSystem* Celebration(eng::World& w) const;
};

}  // namespace tt
