#pragma once
// The step-by-step finger tutorial of level 1: each step shows its text and moves a pulsing
// finger to its point; the game core starts a step (StartTutorial) and closes it
// (NextTutorial). After step 3 closes, the closing text (text 4) shows for a second.
// A finger on a canvas moves over the canvas to the point's pivot (the point should be a
// widget of the same canvas); any other finger moves to the point's world position.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
}

namespace tt {

class TutorialScript : public eng::Component {
 public:
  static constexpr float kMoveTime = 0.5f;
  static constexpr float kPulseScale = 0.75f;
  static constexpr float kPulseTime = 0.5f;
  static constexpr int kLastStep = 3;  // closing it shows the closing text
  static constexpr int kClosingText = 4;

  std::vector<eng::GameObject*> tutorialTexts;  // one per step, then the closing text
  eng::GameObject* finger = nullptr;
  std::vector<eng::GameObject*> points;  // where the finger points, one per step
  eng::Tween scaleTween;                 // the finger's pulse, made on first use
  int32_t index = 0;                     // current step, from 0

  void StartTutorial();
  void MoveFinger();
  void ScaleFinger();
  void NextTutorial();
  void FinishTutorial();
  void KillTutorial();

 private:
  eng::Tween move_;
};

}  // namespace tt
