/*
 * Carries the race's screen from the choice of a line to the result. Start and ChoiceReady open
 * the choice buttons once all the starting prices are in; StartSorting then takes a single choice,
 * locks the buttons and hands the line to the manager. The Change methods write the investment and
 * the units, and EndRace stores the result that OnEndLevel puts on the end menu. The phase kept by
 * the base class decides whether a choice still counts.
 */
#include "bonus/graph_race/RaceGraphUI.h"

#include <fmt/format.h>

#include "bonus/graph_race/RaceGraphManager.h"
#include "core/AbbrevationUtility.h"
#include "core/HapticsManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tt {

namespace {
void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

RaceGraphUI::RaceGraphUI() {
  rules.onSuccess = BonusRules::Menu::AtOnce;
  rules.onFailure = BonusRules::Menu::AtOnce;
  rules.successText = "SUCCESS!";
  rules.failureText = "Better luck next time!";
  rules.fixedTexts = true;
  rules.paidDelay = 2.f;
  rules.unpaidDelay = 0.5f;
}

std::string RaceGraphUI::InvestmentText(int32_t amount) {
  return "Investment: " + AbbrevationUtility::AbbreviateNumber(static_cast<double>(amount));
}

// Two decimals are kept even for round values: 12.5 with the suffix "t" gives "12.50t".
std::string RaceGraphUI::UnitsText(float value, const std::string& suffix) {
  return fmt::format("{:.2f}{}", value, suffix);
}

void RaceGraphUI::Start() {
  BonusController::Start();
  if (UIManager* um = UIManager::instance) {
    um->ToggleBtcBar(false);
    um->ShowMoneyBar();
  }
  // No choice before every line has its starting price.
  for (eng::Button* b : selectionButtons)
    if (b) b->interactable = raceGraphManager && raceGraphManager->PricesReady();
}

void RaceGraphUI::ChoiceReady() {
  // The phase check keeps a late call from waking buttons that ToggleButtons has already switched
  // off.
  if (phase() != Phase::StartMenu) return;
  for (eng::Button* b : selectionButtons)
    if (b) b->interactable = true;
  Show(tutorialObject, true);
  Show(finger, true);
}

void RaceGraphUI::StartSorting(int selection) {
  if (phase() != Phase::StartMenu || !raceGraphManager || !raceGraphManager->PricesReady()) return;
  // Lines are numbered 0 to 2; a selection of 3 is dropped here, before the phase changes, so the
  // player can still choose.
  if (selection < 0 || selection >= kLines) return;
  // Leaves the start phase before anything else, so a second tap fails the check above.
  MarkStarted();
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
  Show(startMenu, false);
  Show(startButton, false);
  Show(tutorialObject, false);
  Show(finger, false);
  ToggleButtons(selection);
  if (banner) Show(banner->gameObject(), false);
  raceGraphManager->StartGame(selection);
}

void RaceGraphUI::ToggleButtons(int index) {
  for (int i = 0; i < kLines; ++i) {
    eng::Button* b = selectionButtons[static_cast<size_t>(i)];
    if (!b) continue;
    b->interactable = false;
    if (i == index) b->disabledTint = eng::Color::White();  // the chosen line stands out
  }
  for (int i = 0; i < kLines; ++i) Show(pickBadges[static_cast<size_t>(i)], i == index);
}

void RaceGraphUI::ChangeInvestmentText(int32_t amount) {
  if (investmentText) investmentText->text = InvestmentText(amount);
}

void RaceGraphUI::ChangePrice(int index, float value) {
  if (index < 0 || index >= kLines) return;
  if (eng::Text* t = priceTexts[static_cast<size_t>(index)]) t->text = UnitsText(value, units[static_cast<size_t>(index)]);
}

void RaceGraphUI::EndRace(bool success, int64_t reward) {
  // Must be set before EndLevel, because OnEndLevel copies it into rewardMoney and the menu text.
  raceReward_ = reward;
  EndLevel(success);  // the shell shows the repeat button and hides the tutorial
}

void RaceGraphUI::OnEndLevel(bool success) {
  // The race's own result, not a share of the money; a loss reads "$-1.2K".
  rewardMoney = raceReward_;
  if (rewardText) rewardText->text = success ? "Profit" : "Loss";
  if (rewardAmount) {
    rewardAmount->text = "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(raceReward_));
    rewardAmount->color = success ? gainColor : lossColor;
  }
}

}  // namespace tt
