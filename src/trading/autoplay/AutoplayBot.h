#pragma once
// Plays the game by itself with the player's own input: taps on widgets and 3D buttons and a
// held finger on the cash machine, fed into the input system as a finger would be. It picks
// the man on the first run, presses play, bids half, buys near lows and sells near highs,
// stops the tax meter low, waits for a good exchange rate, collects the rent on pay day and
// spends each weekend at home for a moment (buying the cheapest thing it can spare the money
// for in one of the home's shops), collects and upgrades on the bitcoin farm every few levels,
// and plays each bonus game with that game's own
// strategy. One line per level decided; after `levels` decisions it asks the app to quit. A run
// that completes no level for two minutes of game time says where it is stuck and fails.
#include <deque>
#include <functional>
#include <string>

#include "bonus/shell/BonusBot.h"
#include "trading/autoplay/ShopBot.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tt {

class AutoplayBot : public eng::Component, public BotFinger {
 public:
  static constexpr double kStuckAfter = 120;  // seconds of game time without a level completed

  int levels = 1;              // decisions to play before quitting
  std::function<void()> quit;  // asks the app to stop
  std::function<void()> fail;  // asks the app to stop with a failure
  int decided = 0;
  int weekends = 0;  // visits home the bot has made

  void Update() override;

  // --- the finger, for the bonus games' strategies ---
  // A finger down on a widget or a 3D object this frame (lifted on the next); false when the
  // target is not on screen.
  bool TapWidget(const std::string& name) override;
  bool TapObject(const std::string& name) override;
  bool WidgetVisible(const std::string& name) override;
  bool WidgetCenter(const std::string& name, eng::Vec2& px) override;
  bool ObjectOnScreen(const std::string& name, eng::Vec2& px) override;
  void Press(eng::Vec2 px) override;
  void MoveTo(eng::Vec2 px) override;
  void Release() override;
  bool IsDown() const override { return hold_ != Hold::None; }
  eng::Vec2 ScreenSize() const override;

 private:
  enum class Hold { None, Tap, Card, Strategy };
  // The gift window: one spin per full bar when a video is there, now and then a boost.
  bool PlayGiftWindow(bool watch);
  void Feed(int type, eng::Vec2 px);
  void Down(eng::Vec2 px);
  void Up();
  void Trade();
  void Report(bool won);
  // A bonus level: start, the game's strategy, the end menu; one line once it is left.
  void PlayBonus();
  void ReportBonus(const char* result);
  // Now and then at the start menu: the stats panel, then the farm (true while on the way).
  bool VisitMining();
  // On the farm: the tutorial, collecting, the affordable upgrades, then back to the desk.
  void PlayMining();
  // A widget on screen that a tap would reach.
  bool WidgetEnabled(const std::string& name);
  // Fails the run when no level was completed for kStuckAfter seconds of game time.
  bool CheckStuck();

  Hold hold_ = Hold::None;
  bool spun_ = false;  // spun in the gift window on screen
  eng::Vec2 fingerAt_{0.f};
  float cooldown_ = 0;
  bool atHome_ = false;
  int homeLevel_ = -1;  // the level of the weekend last counted (a shop's way back is no new one)
  int shoppedWeekend_ = 0;
  ShopBot shop_;
  static constexpr float kWeekendLook = 1.f;  // seconds at home before going back
  bool reported_ = false;
  int miningVisit_ = 0;  // levels decided at the last farm visit
  static constexpr int kMiningEvery = 4;
  int menuSeen_ = -1;
  int64_t boughtAt_ = 0;
  std::deque<int64_t> prices_;
  std::string phase_;
  // The bonus level being played: its decision, waiting to be reported once it is left.
  int bonusLevel_ = 0;
  std::string bonusScene_;
  const char* bonusResult_ = nullptr;
  int64_t bonusReward_ = 0;
  int lastLevel_ = -1, lastDecided_ = 0;
  double lastProgress_ = 0;  // game time of the last level change
};

}  // namespace tt
