/*
 * Makes one choice before the race by comparing the starting prices, then does nothing once the
 * game has started.
 */
#include "bonus/graph_race/RaceGraphBot.h"

#include <string>

#include "bonus/graph_race/RaceGraphManager.h"

namespace tt {

int RaceGraphBot::Choice(const RaceGraphManager& r) {
  int best = 0;
  for (int i = 1; i < RaceGraphManager::kLines; ++i)
    if (r.buyingPrices[static_cast<size_t>(i)] < r.buyingPrices[static_cast<size_t>(best)]) best = i;
  return best;
}

void RaceGraphBot::Play(BotFinger& finger) {
  if (finger.IsDown()) {
    // A finger still down is lifted first, and the choice waits for a later call.
    finger.Release();
    return;
  }
  if (!race || race->gameStarted || !race->PricesReady()) return;
  finger.TapWidget("SelectLine" + std::to_string(Choice(*race)));
}

}  // namespace tt
