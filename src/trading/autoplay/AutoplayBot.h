#pragma once
// Plays the game by itself with the player's own input: taps on widgets and 3D buttons and a
// held finger on the cash machine, fed into the input system as a finger would be. It picks
// the man on the first run, presses play, bids half, buys near lows and sells near highs,
// stops the tax meter low, waits for a good exchange rate, collects the rent on pay day and
// spends each weekend at home for a moment. One line per level decided; after
// `levels` decisions it asks the app to quit.
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tt {

class AutoplayBot : public eng::Component {
 public:
  int levels = 1;              // decisions to play before quitting
  std::function<void()> quit;  // asks the app to stop
  int decided = 0;
  int weekends = 0;  // visits home the bot has made

  void Update() override;

 private:
  enum class Hold { None, Tap, Card };
  // A finger down on a widget or a 3D object this frame (lifted on the next); false when the
  // target is not on screen.
  bool TapWidget(const std::string& name);
  bool TapObject(const std::string& name);
  bool WidgetVisible(const std::string& name);
  // The gift window: one spin per full bar when a video is there, now and then a boost.
  bool PlayGiftWindow(bool watch);
  void Feed(int type, eng::Vec2 px);
  void Down(eng::Vec2 px);
  void Up();
  void Trade();
  void Report(bool won);

  Hold hold_ = Hold::None;
  bool spun_ = false;  // spun in the gift window on screen
  eng::Vec2 fingerAt_{0.f};
  float cooldown_ = 0;
  bool atHome_ = false;
  static constexpr float kWeekendLook = 1.f;  // seconds at home before going back
  bool reported_ = false;
  int menuSeen_ = -1;
  int64_t boughtAt_ = 0;
  std::deque<int64_t> prices_;
  std::string phase_;
};

}  // namespace tt
