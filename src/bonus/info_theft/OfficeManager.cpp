/*
 * Runs the office game from placing the paper to the end menu. SetUp makes the paper before the
 * code is drawn, so the code can be written on it; StartSearch then opens the input and starts the
 * countdown in Update. StopRotation switches play from turning the view to typing. A matching code
 * in KeyPress or a countdown at zero calls EndLevel, and OnEndLevel stops the clock and plays the
 * outcome. searchStarted gates the clock and the input, isFound the turning.
 */
#include "bonus/info_theft/OfficeManager.h"

#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "trading/rig/CameraScript.h"

namespace tt {

OfficeManager* OfficeManager::officeManager = nullptr;

namespace {
void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
HapticsManager* Haptics() { return HapticsManager::instance; }
}  // namespace

OfficeManager::OfficeManager() {
  rules.divisor = 5;
  rules.onSuccess = BonusRules::Menu::AtOnceBanner;
  rules.onFailure = BonusRules::Menu::ByGame;  // OpenDoor shows it once the door is open
  rules.successText = "Success!";
  rules.failureText = "Failed!";
  rules.paidDelay = 2.f;
  rules.unpaidDelay = 0.5f;
}

void OfficeManager::Awake() {
  BonusController::Awake();
  officeManager = this;
}

void OfficeManager::Start() {
  BonusController::Start();
  Show(startMenu, true);
  Show(finger, false);
  ChangeScreen(0);
  Show(endLevelMenu, false);
  isFound = true;
  SetUp();
}

void OfficeManager::OnDestroy() {
  BonusController::OnDestroy();
  // Clears the pointer only if it is still this game's, since another game's Awake may have taken
  // it over.
  if (officeManager == this) officeManager = nullptr;
}

void OfficeManager::SetUp() {
  if (!paperPoints.empty()) {
    eng::Transform* at = paperPoints[eng::Random::Range(0, static_cast<int>(paperPoints.size()))];
    paper = codeObject.Instantiate(world(), at ? at->gameObject() : nullptr);
    if (paper)
      if (eng::GameObject* t = paper->FindChild("CodeText")) codeText = t->GetComponent<eng::Text>();
  }
  SetUpCode();
}

void OfficeManager::SetUpCode() {
  // Draws 1000 to 9998, so the text has exactly four digits, one for each box, and no leading
  // zero.
  codeString = std::to_string(eng::Random::Range(kCodeMin, kCodeEnd));
  if (codeText) codeText->text = codeString;
  if (numpadText) numpadText->text = codeString;
  UpdatePCCode();
}

void OfficeManager::Tutorial(const char* phrase, const char* fallback) {
  if (tutorialText) tutorialText->text = Phrase(phrase, fallback);
  Show(tutorialObject, true);
}

void OfficeManager::StartSearch() {
  if (phase() != Phase::StartMenu) return;
  StartLevel();  // the light click, the start panel away, the tutorial and finger shown
  Tutorial("Rotateandfindcode", "Rotate to Find Code");
  isFound = false;
  searchStarted = true;
}

void OfficeManager::StartedRotating() {
  if (TakesInput()) Show(finger, false);
}

void OfficeManager::StopRotation() {
  // A second tap on the paper stops here, so the keypad and camera moves start only once.
  if (!TakesInput() || isFound) return;
  isFound = true;
  if (auto* h = Haptics()) h->HapticCardEntering();
  Tutorial("EnterCode", "Enter Code");
  if (camScript) camScript->RotateToCodeScreen();
  BringKeyPad();
  Show(finger, false);
}

void OfficeManager::KeyPress(int index) {
  if (!TakesInput()) return;
  // A fifth digit falls through to the code below and changes nothing. With code 4821, typing 4822
  // leaves all four boxes full until delete shortens it to 482.
  if (keyedString.size() < kCodeLength && index >= 0 && index <= 9) {
    keyedString.push_back(static_cast<char>('0' + index));
    Show(tutorialObject, false);
    UpdatePCCode();
    if (keyedString == codeString) EndLevel(true);
    return;
  }
  if (index == kDelete && !keyedString.empty()) keyedString.pop_back();
  UpdatePCCode();
}

void OfficeManager::UpdatePCCode() {
  for (size_t i = 0; i < pcCodeTexts.size(); ++i) {
    if (!pcCodeTexts[i]) continue;
    // With 48 typed the boxes read 4, 8, *, *.
    pcCodeTexts[i]->text.assign(1, i < keyedString.size() ? keyedString[i] : kHidden);
  }
}

void OfficeManager::SlideKeyPad(float z) {
  if (!keyPad) return;
  slide_.Kill();  // time up just after the paper was found: out from where it is
  slide_ = eng::Tweens::LocalMoveZ(keyPad->transform, z, kKeyPadTime);
}

void OfficeManager::BringKeyPad() { SlideKeyPad(kKeyPadIn); }
void OfficeManager::SendKeyPad() { SlideKeyPad(kKeyPadOut); }

void OfficeManager::Update() {
  if (!searchStarted) return;
  // Zero is shown first and time runs out on the next frame; OnEndLevel then clears searchStarted,
  // so this happens once.
  if (countDown <= 0) {
    TimeUp();
    return;
  }
  if (countDown == kWarnAt) {
    if (countDownText) countDownText->color = warnColor;
    if (lightAnimator) lightAnimator->SetTrigger("Alarm");
  }
  timer += world().time.deltaTime;
  if (timer > 1.f) {
    --countDown;
    if (countDown <= kTickFrom)
      if (auto* h = Haptics()) h->HapticButtonClick();
    if (countDownText) countDownText->text = std::to_string(countDown);
    // Starts from zero again, so one long frame takes off a single step at most.
    timer = 0;
  }
}

void OfficeManager::TimeUp() {
  eng::Log::Info("Time Up");
  EndLevel(false);
}

void OfficeManager::OnEndLevel(bool success) {
  searchStarted = false;
  HideTutorial();  // the finger goes with the hint
  SendKeyPad();
  if (success) {
    if (camScript) camScript->ZoomToScreen();
    ChangeScreen(1);
    if (lightAnimator) lightAnimator->SetBool("Alarm", false);
    return;
  }
  // The door waits kDoorDelay and then turns for kDoorTime, so the failure menu comes 1 + 1 = 2
  // seconds after the time is up.
  Invoke("OpenDoor", kDoorDelay, [this] { OpenDoor(); });
  if (lightAnimator) lightAnimator->SetBool("Alarm", true);
  ChangeScreen(2);
}

void OfficeManager::OpenDoor() {
  if (door) {
    // The turn may outlast this object, so its callback checks the reference before it touches the
    // game.
    eng::ObjectRef self(gameObject());
    eng::Tweens::Rotate(door->transform, {0, kDoorOpenYaw, 0}, kDoorTime).OnComplete([this, self] {
      if (self.alive()) ActivateEndMenu();
    });
  } else {
    ActivateEndMenu();
  }
  if (guard) eng::Tweens::Move(guard->transform, guardInside, kDoorTime).SetEase(eng::Ease::InOutSine);
  if (camScript) camScript->RotateToDoor();
  if (securityAnimator) securityAnimator->SetTrigger("Angry");
}

void OfficeManager::ChangeScreen(int i) {
  // All screens go off first, so an index outside the list leaves none showing.
  for (eng::GameObject* s : screens) Show(s, false);
  if (i >= 0 && i < static_cast<int>(screens.size())) Show(screens[static_cast<size_t>(i)], true);
}

}  // namespace tt
