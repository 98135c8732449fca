#pragma once
// How the autoplay bot plays the graph race: once the units show, it picks the line where the
// investment buys the most (the lowest starting price has the most room to rise), then watches.
#include "bonus/shell/BonusBot.h"

namespace tt {

class RaceGraphManager;

class RaceGraphBot : public BonusStrategy {
 public:
  RaceGraphManager* race = nullptr;

  // The line with the lowest starting price (the first of equals).
  static int Choice(const RaceGraphManager& race);
  void Play(BotFinger& finger) override;
};

}  // namespace tt
