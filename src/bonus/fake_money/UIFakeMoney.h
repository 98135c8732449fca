#pragma once
// The fake money game's bonus controller: the shell's end flow with no start button (the game
// starts itself once the camera has arrived), the "Tap Fake Bills" hint, and the score count-up
// ("1/5", "2/5", ...) on the end menu.
#include <string>

#include "bonus/shell/BonusController.h"

namespace eng {
class Text;
}

namespace tt {

class UIFakeMoney : public BonusController {
 public:
  static constexpr int kOutOf = 5;
  static constexpr float kCountStep = 0.1f;  // seconds between two steps of the count-up

  eng::Text* scoreText = nullptr;

  UIFakeMoney();

  // "k/5".
  static std::string ScoreLine(int k);

  void StartLevel() override;
  void StartedClicking() override { HideTutorial(); }
  // Counts the score text up from 1/5 to this score, a step every 0.1 s (at least 1/5).
  void SetScore(int score);

 private:
  eng::Routine CountUp(int score);
  eng::RoutineId countUp_ = 0;
};

}  // namespace tt
