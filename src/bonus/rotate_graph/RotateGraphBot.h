#pragma once
// How the autoplay bot plays the rotate graph: like a player watching the colour, it taps to flip
// whenever the line is on the losing side and no flip is under way, never faster than a thumb.
#include "bonus/shell/BonusBot.h"

namespace tt {

class RotateGraphManager;

class RotateGraphBot : public BonusStrategy {
 public:
  static constexpr float kTapGap = 0.35f;  // seconds between two taps

  RotateGraphManager* game = nullptr;

  void Play(BotFinger& finger) override;

 private:
  double lastTap_ = -1e9;
};

}  // namespace tt
