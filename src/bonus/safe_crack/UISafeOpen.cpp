#include "bonus/safe_crack/UISafeOpen.h"

#include "core/Phrases.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace tt {

UISafeOpen::UISafeOpen() { rules = BonusRules::DelayedMenu(); }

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
