#pragma once
// The colour themes of the trading machines' chart screens (the trade controller changes theme
// every 25 levels): a dark background, a bright line and axis colour that reads on it, and the
// colour of the glowing particle on the line.
#include <vector>

#include "trading/level/GameManager.h"  // ScreenTheme, the trade controller's record

namespace tt {

std::vector<ScreenTheme> DefaultScreenThemes();

}  // namespace tt
