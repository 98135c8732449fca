/*
 * Opens the level straight from Start, with no button, and lets the board take input. The first
 * press hides only the finger through NextTutorial; the end of the level hides the tutorial.
 */
#include "bonus/untangle/UntangleUI.h"

#include "bonus/untangle/TangleManager.h"
#include "core/Phrases.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace tt {

UntangleUI::UntangleUI() {
  rules.divisor = 5;
  rules.onSuccess = BonusRules::Menu::AtOnceBanner;
  rules.onFailure = BonusRules::Menu::AtOnceBanner;  // never lost
  rules.successText = "SUCCESS!";
  rules.failureText = "FAILED!";
  rules.paidDelay = 2.f;
  rules.unpaidDelay = 0.5f;
}

void UntangleUI::Start() {
  BonusController::Start();
  StartSorting();
}

void UntangleUI::StartSorting() {
  // Works only from the start menu phase, so a late call can't start a running level again.
  if (phase() != Phase::StartMenu) return;
  StartLevel();  // the light click, the start panel away, the tutorial and the finger shown
  if (tutorialText) tutorialText->text = Phrase("Dragendstountangle", "Drag ends to untangle");
  if (tangleManager) tangleManager->SetGameStarted();
}

void UntangleUI::NextTutorial() {
  if (finger) finger->SetActive(false);
}

void UntangleUI::OnEndLevel(bool) { HideTutorial(); }

}  // namespace tt
