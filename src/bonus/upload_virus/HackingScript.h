#pragma once
// Upload virus: a character types a virus into a computer against a 20 s countdown. The player
// taps to keep the gauge's needle near the centre; the nearer the centre, the faster the typing.
// The whole code typed, a 2 s upload wins; the countdown at 0 sets off the alarm, a guard
// comes in and the game is lost.
//
//   auto* hack = w.Create("HackingScript")->AddComponent<HackingScript>();
//   hack->hackString = kVirusCode; hack->arrow = needle; hack->gauge = gaugePanel; ...
//   BonusUI::Build(w, hack, {...}, [hack] { hack->StartTyping(); });
#include <cstdint>
#include <string>
#include <vector>

#include "bonus/shell/BonusController.h"

namespace eng {
class Animator;
class Input;
class Light;
class RectTransform;
}  // namespace eng

namespace tt {

class CameraScript;

class HackingScript : public BonusController {
 public:
  static constexpr float kArrowMin = -340, kArrowMax = 340;
  static constexpr float kSinkPerFrame = 4;  // at 60 frames a second; scaled by the frame time
  static constexpr float kTapPush = 125;
  static constexpr float kFrameAt60 = 1.f / 60;
  static constexpr float kFingerHideX = -150;  // the needle past here: the player has got it
  static constexpr int32_t kCountDown = 20;
  static constexpr int32_t kWarnAt = 5;        // red and the alarm from here
  static constexpr float kUploadRate = 0.5f;   // of the bar per second: a 2 s upload
  static constexpr float kGuardHeight = 1.3f;  // the guard's world height once in

  // The interval between two typed characters at a typing speed.
  static float TypingInterval(float speed) { return 1.f / (2.f * speed); }

  // Scene data and widgets (any widget may be null).
  std::string hackString;  // the code to type
  // The code typed so far, a line a widget from the top; once they are full it scrolls. One
  // widget a line, so a key redraws only its own line's text.
  std::vector<eng::Text*> textScreen;
  eng::Image* codeFiller = nullptr;        // typing progress
  eng::Image* uploadFiller = nullptr;      // upload progress
  eng::Text* uploadPercent = nullptr;      // the same as "47%"
  eng::RectTransform* arrow = nullptr;     // the gauge's needle; only its x moves
  eng::Animator* charAnimator = nullptr;   // the typing character
  eng::GameObject* securityGuy = nullptr;  // the guard who comes in on failure
  std::vector<eng::GameObject*> screens;   // 0 typing, 1 uploading, 2 caught, 3 done
  CameraScript* camScript = nullptr;
  eng::GameObject* gauge = nullptr;
  eng::Text* countDownText = nullptr;
  eng::Animator* lightAnimator = nullptr;  // the room light, parameter "Alarm"
  eng::Light* alarmLight = nullptr;        // the alarm lamp's light (scene reference)
  eng::Color warnColor = eng::Color::Hex(0xFF4D4D);

  int32_t stringLength = 0;
  bool codingStarted = false;
  bool uploading = false;
  int32_t countDown = kCountDown;
  int32_t index = 0;
  float timer = 0;
  float arrowTarget = kArrowMin;
  int32_t letterTyped = 0;
  float speed = 1;
  float hapticTimer = 0;
  float countDownTimer = 0;
  float uploadProgress = 0;

  HackingScript();

  // The start button.
  void StartTyping();
  void SetArrow(float amount);
  void ChangeScreen(int i);
  void CountDown();
  void TimeUp();
  void StartUploadingVirus();

  void Start() override;
  void Update() override;

 protected:
  void OnEndLevel(bool success) override;

 private:
  void TypingStep(float dt, bool pressed);
  void UploadStep(float dt);
  void ShowTypedCode(bool wholeScreen);
  eng::Input* input_ = nullptr;
  std::vector<int32_t> lineStarts_;  // where each line of the code begins
  int32_t line_ = 0;                 // the line being typed
};

}  // namespace tt
