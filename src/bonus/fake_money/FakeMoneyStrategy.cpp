#include "bonus/fake_money/FakeMoneyStrategy.h"

#include "bonus/fake_money/FakeMoneyChanger.h"
#include "bonus/fake_money/FakeMoneyManager.h"
#include "engine/core/GameObject.h"

namespace tt {

void FakeMoneyStrategy::Play(BotFinger& finger) {
  const FakeMoneyManager* game = FakeMoneyManager::instance;
  if (!game || !game->TakesPresses()) return;
  if (finger.IsDown()) finger.Release();
  // Only what a player sees: a note showing the mark.
  for (const FakeMoneyChanger* note : game->moneyList)
    if (note->look() == 1) {
      finger.TapObject(note->gameObject()->name);
      return;
    }
}

}  // namespace tt
