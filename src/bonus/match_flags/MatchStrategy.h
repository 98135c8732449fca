#pragma once
// How the autoplay bot plays Match flags to currency: like a player who knows the notes, it
// presses the first flag without its right line, drags over a few frames to that country's
// note and lifts.
#include <string>

#include "bonus/shell/BonusBot.h"

namespace tt {

class MatchStrategy : public BonusStrategy {
 public:
  static constexpr int kDragFrames = 14;  // a quick but visible drag
  static constexpr int kRestFrames = 3;   // on the note before lifting

  // The name of picture p's object in the scene.
  static std::string PictureName(int p) { return "MatchPicture" + std::to_string(p); }

  void Play(BotFinger& finger) override;

 private:
  int frame_ = 0;
  eng::Vec2 from_{0.f}, to_{0.f};
};

}  // namespace tt
