#pragma once
// How the bot cracks the safe: it presses in the middle of the screen and slides the finger to
// the side the number lies on, further while it is far and closer in as the dial nears it, so
// the dial slows down onto the number; after each number it lifts and presses again.
#include "bonus/shell/BonusBot.h"

namespace tt {

class SafeCrackStrategy : public BonusStrategy {
 public:
  static constexpr float kGain = 6;         // design units of offset per degree still to turn
  static constexpr float kMinOffset = 60;   // so the last degrees still go by quickly
  static constexpr float kMaxOffset = 420;

  // The finger's offset from its press, in design units, for the dial this far from the number.
  static float Offset(float degreesToGo);

  void Play(BotFinger& finger) override;

 private:
  bool wasClicked_ = false;
  int waitFrames_ = 0;
};

}  // namespace tt
