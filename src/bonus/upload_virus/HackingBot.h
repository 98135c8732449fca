#pragma once
// How the autoplay bot plays Upload virus: like a player watching the gauge, it taps the room
// whenever the needle has sunk left of the centre, never faster than a quick thumb.
#include "bonus/shell/BonusBot.h"

namespace tt {

class HackingScript;

class HackingBot : public BonusStrategy {
 public:
  static constexpr float kTapBelow = -60;  // needle x that asks for a tap
  static constexpr float kTapGap = 0.3f;   // seconds between two taps

  HackingScript* game = nullptr;

  void Play(BotFinger& finger) override;

 private:
  double lastTap_ = -1e9;
};

}  // namespace tt
