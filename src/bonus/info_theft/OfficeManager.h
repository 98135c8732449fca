#pragma once
// Info theft: 20 seconds in a dark office to find the paper with the computer's four-digit code
// and type it on the keypad. The view turns by dragging (PlayerSlideRotate), a tap on the paper
// brings the keypad in, the right code unlocks the computer; time out sets off the alarm, opens
// the door and lets in an angry guard.
//
// Input counts only while the search runs: after the start button and before the game is
// decided. Paper taps and keys outside that window change nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bonus/shell/BonusController.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"

namespace eng {
class Animator;
class GameObject;
class Light;
class Text;
class Transform;
}  // namespace eng

namespace tt {

class CameraScript;

class OfficeManager : public BonusController {
 public:
  static OfficeManager* officeManager;  // the running game

  static constexpr int kCodeLength = 4;
  static constexpr int kCodeMin = 1000, kCodeEnd = 9999;  // drawn in [kCodeMin, kCodeEnd)
  static constexpr int32_t kSeconds = 20;
  static constexpr int32_t kWarnAt = 5;     // red and the alarm from here
  static constexpr int32_t kTickFrom = 4;   // a haptic at every step from here down
  static constexpr int kDelete = -1;        // KeyPress index of the delete key
  static constexpr float kKeyPadIn = 0, kKeyPadOut = -5, kKeyPadTime = 0.5f;
  static constexpr float kDoorDelay = 1, kDoorTime = 1;
  static constexpr float kDoorOpenYaw = 75;
  static constexpr char kHidden = '*';  // a code box with no digit typed

  // Scene data.
  std::vector<eng::Transform*> paperPoints;   // where the code paper may lie
  std::array<eng::Text*, kCodeLength> pcCodeTexts{};
  std::vector<eng::GameObject*> screens;      // 0 locked, 1 unlocked, 2 caught
  eng::Prefab codeObject;                     // the paper; its code text is named "CodeText"
  CameraScript* camScript = nullptr;
  eng::GameObject* keyPad = nullptr;          // slides along its local z
  eng::Text* countDownText = nullptr;
  eng::Text* numpadText = nullptr;
  eng::Animator* lightAnimator = nullptr;     // "Alarm" bool and trigger
  eng::Animator* securityAnimator = nullptr;  // the guard; "Angry" trigger
  eng::Light* alarmLight = nullptr;
  eng::GameObject* door = nullptr;
  eng::GameObject* guard = nullptr;           // walks in once the door is open (may be null)
  eng::Vec3 guardInside{0.f};                 // where it walks to, world
  eng::Color warnColor = eng::Color::Hex(0xFF4D4D);

  // State.
  eng::GameObject* paper = nullptr;  // the paper made for this game
  eng::Text* codeText = nullptr;
  bool isFound = true;  // the view may not turn (before the start, after the paper is found)
  bool searchStarted = false;
  int32_t countDown = kSeconds;
  std::string codeString;
  float timer = 0;
  std::string keyedString;

  OfficeManager();

  // The start button.
  void StartSearch();
  // The first real turn of the view.
  void StartedRotating();
  // The paper was tapped.
  void StopRotation();
  // One key: 0-9 a digit, kDelete removes the last one, anything else nothing.
  void KeyPress(int index);
  void UpdatePCCode();
  void BringKeyPad();
  void SendKeyPad();
  bool IsFound() const { return isFound; }
  // Paper taps and keys count only now.
  bool TakesInput() const { return searchStarted && IsPlaying(); }
  void TimeUp();
  void OpenDoor();
  void ChangeScreen(int i);

  // Before the first frame: the paper at one of its places, then the code.
  void SetUp();
  // Draws the code and writes it on the paper and the keypad.
  void SetUpCode();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnEndLevel(bool success) override;

 private:
  void SlideKeyPad(float z);
  void Tutorial(const char* phrase, const char* fallback);

  eng::Tween slide_;  // the keypad's slide in or out; a new one replaces it
};

}  // namespace tt
