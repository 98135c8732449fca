#pragma once
// How the bot plays fake money: like a player, it watches the notes and taps one the moment it
// shows the fake's mark under the lamp; real notes are never tapped.
#include "bonus/shell/BonusBot.h"

namespace tt {

class FakeMoneyStrategy : public BonusStrategy {
 public:
  void Play(BotFinger& finger) override;
};

}  // namespace tt
