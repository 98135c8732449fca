/*
 * Plays each round by ranking the shown notes with the same Best the game judges by, so both
 * settle ties alike.
 */
#include "bonus/best_currency/BestCurrencyStrategy.h"

#include "bonus/best_currency/BestCurrencyManager.h"

namespace tt {

void BestCurrencyStrategy::Play(BotFinger& finger) {
  BestCurrencyManager* game = BestCurrencyManager::instance;
  // The size check also keeps ShownNote from returning -1, which would be cast to a huge catalogue
  // index below.
  if (!game || game->waiting || !game->IsPlaying() || game->randomList.size() < 3) return;
  const CurrencyCatalogue& cat = game->Catalogue();
  std::array<double, 3> values{};
  for (int i = 0; i < 3; ++i) values[static_cast<size_t>(i)] = cat.items[static_cast<size_t>(game->ShownNote(i))].valueOrder;
  finger.TapObject(NoteName(BestCurrencyManager::Best(values)));
}

}  // namespace tt
