#pragma once
// The frame every bonus game runs in: the start panel, the tutorial panel, and the end flow
// (the reward, the end menu, Continue, the triple for a video, the skip and going on to the
// next level). A game's controller derives from it, sets its `rules` and calls EndLevel once
// when the game is decided.
//
//   class HackingScript : public BonusController {
//     HackingScript() { rules = {.onFailure = BonusRules::Menu::Delayed, ...}; }
//     void OnEndLevel(bool success) override { /* the game's own additions */ }
//   };
#include <cstdint>

#include "bonus/shell/BonusRules.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace eng

namespace tt {

class BonusController : public eng::Component {
 public:
  // The bonus game of the scene that is running, or null.
  static BonusController* current;

  enum class Phase { StartMenu, Playing, Decided, Paying };

  BonusRules rules;

  // Widgets of the shell (the bonus UI kit fills them; any may be null).
  eng::GameObject* startMenu = nullptr;
  eng::GameObject* tutorialObject = nullptr;
  eng::Text* tutorialText = nullptr;
  eng::GameObject* finger = nullptr;
  eng::GameObject* endLevelMenu = nullptr;
  eng::Text* rewardAmount = nullptr;
  eng::GameObject* startButton = nullptr;
  eng::Text* levelResultText = nullptr;
  eng::Image* banner = nullptr;
  eng::Color orange = eng::Color::Hex(0xF39C12);
  eng::GameObject* button3x = nullptr;
  eng::GameObject* skipLevelButton = nullptr;
  eng::ParticleSystem* ps = nullptr;

  int64_t rewardMoney = 0;
  int32_t tutorialIndex = 0;
  bool moneyAdded = false;
  bool startMenuClosed = false;
  bool gameStarted = false;

  // A fifth (or 1/divisor) of the money, toward zero, at most 250,000 in single precision.
  static int64_t Reward(int64_t money, int divisor);

  Phase phase() const { return phase_; }
  // After the start step and before the game is decided or skipped: the only time game input
  // counts.
  bool IsPlaying() const;
  bool IsDecided() const { return phase_ == Phase::Decided || phase_ == Phase::Paying; }
  bool Won() const { return won_; }

  // The start step of the games that start on a button: start menu and button hidden, the
  // tutorial panel and finger shown (UIBonus's StartLevel). Games with their own start step
  // call MarkStarted instead.
  virtual void StartLevel();
  void MarkStarted();
  // The player's first move.
  virtual void StartedClicking() { HideTutorial(); }
  void HideTutorial();

  // The game is decided. Runs once: a second call (or one before the start) does nothing and
  // returns false.
  bool EndLevel(bool success);
  void SuccessMenu();
  void FailMenu();
  void ActivateEndMenu();
  void Continue();
  void GoBack();
  void Get3XReward();
  void FinishRewarded(int64_t money);
  void ActivateSkipButton();
  void WatchAdToSkip();

  void Awake() override;
  // Subclasses that override these call the base first.
  void Start() override;
  void OnDestroy() override;

 protected:
  // The game's own part of EndLevel, after the reward and the result texts are set.
  virtual void OnEndLevel(bool success) {}

 private:
  Phase phase_ = Phase::StartMenu;
  bool won_ = false;
};

}  // namespace tt
