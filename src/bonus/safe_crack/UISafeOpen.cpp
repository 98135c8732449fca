#include "bonus/safe_crack/UISafeOpen.h"

#include "core/Phrases.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace tt {

UISafeOpen::UISafeOpen() {
  rules.divisor = 5;
  rules.onSuccess = BonusRules::Menu::Delayed;
  rules.onFailure = BonusRules::Menu::Delayed;
  rules.successText = "SUCCESS!";
  rules.failureText = "FAILED!";
  rules.successHaptic = true;
  rules.paidDelay = 2.f;
  rules.unpaidDelay = 0.5f;
}

void UISafeOpen::Start() {
  BonusController::Start();
  // Only the end menu starts hidden: the hint is up while the camera flies in.
  if (tutorialObject) tutorialObject->SetActive(true);
}

void UISafeOpen::StartLevel() {
  if (phase() != Phase::StartMenu) return;
  BonusController::StartLevel();
  if (tutorialText) tutorialText->text = Phrase("SlidetoRotateDial", "Slide to Rotate Dial");
}

}  // namespace tt
