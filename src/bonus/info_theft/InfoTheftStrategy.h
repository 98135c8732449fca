#pragma once
// How the bot plays info theft: short sideways drags turn the view one way round the room until
// the paper is well on screen, a tap on it, then the code read off the paper typed key by key
// once the keypad is in.
#include "bonus/shell/BonusBot.h"

namespace tt {

class InfoTheftStrategy : public BonusStrategy {
 public:
  static constexpr float kSwipe = 0.22f;   // of the screen width per drag
  static constexpr int kSwipeFrames = 14;  // finger moving
  static constexpr int kRestFrames = 6;    // finger still before it lifts (the turn settles)

  void Play(BotFinger& finger) override;

 private:
  int frame_ = 0;
  float startX_ = 0;
};

}  // namespace tt
