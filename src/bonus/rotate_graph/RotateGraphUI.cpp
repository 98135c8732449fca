/*
 * Turns the start button into the beginning of a round and sets how the shell ends it. The
 * constructor fixes the texts and delays; StartSorting swaps the start menu for the hint and then
 * starts the manager, whose taps come back as NextTutorial to hide the finger.
 */
#include "bonus/rotate_graph/RotateGraphUI.h"

#include "bonus/rotate_graph/RotateGraphManager.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tt {

namespace {
void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

RotateGraphUI::RotateGraphUI() {
  rules.onSuccess = BonusRules::Menu::AtOnce;
  rules.onFailure = BonusRules::Menu::AtOnce;
  rules.successText = "Success!";
  rules.failureText = "FAILED!";
  rules.paidDelay = 2.f;
  rules.unpaidDelay = 2.f;
}

void RotateGraphUI::StartSorting() {
  // Outside the start menu phase a press changes nothing, so it cannot begin a second round
  // mid-play.
  if (phase() != Phase::StartMenu) return;
  MarkStarted();
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
  Show(startMenu, false);
  Show(startButton, false);
  Show(tutorialObject, true);
  if (tutorialText) tutorialText->text = Phrase("FlipToStayOverRedline", "Flip to stay over redline");
  Show(finger, true);
  if (tangleManager) tangleManager->BeginPlay();
  if (banner) Show(banner->gameObject(), false);
}

void RotateGraphUI::NextTutorial() { Show(finger, false); }

}  // namespace tt
