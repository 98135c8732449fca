#pragma once
// How the bot plays sort money: it looks at the board, finds the fewest moves that sort it (a
// breadth-first search; the board is tiny) and plays the first one as two taps on the trays,
// pausing between taps as a player watching the bundle land would.
#include <utility>
#include <vector>

#include "bonus/shell/BonusBot.h"

namespace tt {

class SortManager;

class SortMoneyStrategy : public BonusStrategy {
 public:
  static constexpr double kTapGap = 0.6;  // seconds between two taps

  // A board: per slot, the colour codes from the bottom up.
  using Board = std::vector<std::vector<int>>;
  // The moves (from, to) that sort the board soonest; empty when it is sorted or cannot be.
  static std::vector<std::pair<int, int>> Solve(const Board& start, int height);
  static Board Read(const SortManager& game);

  void Play(BotFinger& finger) override;

 private:
  double lastTap_ = -1e9;
  int dropTo_ = -1;
};

}  // namespace tt
