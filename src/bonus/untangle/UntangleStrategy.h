#pragma once
// How the bot plays untangle: it plans the fewest moves to put the ends in order (each move takes
// one end to the free pin), then drags that end there in an arc over the row of end pins, waiting
// for each end to settle on its pin before the next drag.
#include <utility>
#include <vector>

#include "bonus/shell/BonusBot.h"

namespace tt {

class UntangleStrategy : public BonusStrategy {
 public:
  static constexpr int kDragFrames = 24;  // finger moving
  static constexpr int kRestFrames = 4;   // finger still over the pin before it lifts
  static constexpr float kLift = 0.08f;   // the arc's height, of the screen height

  // The first move (rope, pin) of a shortest way from these pins to rope order, where every move
  // takes one end to a free pin of `pinCount`; (-1, -1) when already in order or out of reach.
  static std::pair<int, int> NextMove(const std::vector<int>& pairs, int pinCount);

  void Play(BotFinger& finger) override;

 private:
  int frame_ = 0;
  eng::Vec2 from_{0.f}, to_{0.f};
};

}  // namespace tt
