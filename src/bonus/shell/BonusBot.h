#pragma once
// How the autoplay bot plays a bonus game: each game's scene carries one strategy component,
// which the bot asks every frame what to do with its finger. The finger is the real input path
// (platform events), so the bot plays like a player.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tt {

// The bot's finger. Positions are screen pixels (origin top-left).
class BotFinger {
 public:
  virtual ~BotFinger() = default;
  // A one-frame tap on a visible widget or an active 3D object; false when it is not on screen.
  virtual bool TapWidget(const std::string& name) = 0;
  virtual bool TapObject(const std::string& name) = 0;
  virtual bool WidgetVisible(const std::string& name) = 0;
  // The middle of a visible widget, in pixels; false when it is not on screen.
  virtual bool WidgetCenter(const std::string& name, eng::Vec2& px) = 0;
  // Where an object's origin is on screen; false when it is behind the camera or inactive.
  virtual bool ObjectOnScreen(const std::string& name, eng::Vec2& px) = 0;
  // Finger down, moved and up, for holds and drags.
  virtual void Press(eng::Vec2 px) = 0;
  virtual void MoveTo(eng::Vec2 px) = 0;
  virtual void Release() = 0;
  virtual bool IsDown() const = 0;
  virtual eng::Vec2 ScreenSize() const = 0;
};

class BonusStrategy : public eng::Component {
 public:
  // The strategy of the scene that is running, or null.
  static BonusStrategy* current;

  // Called by the bot while the game is being played (after the start step, before the end
  // menu): every frame while the finger is down, else once a quick tap's pause is over. The
  // bot presses start and Continue itself; a game with no start button is asked before its
  // start too, since its first move starts it.
  virtual void Play(BotFinger& finger) = 0;

  void Awake() override { current = this; }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }
};

}  // namespace tt
