/*
 * Adapts the shared bonus flow to this game: the hint at the start and a timed score count at the
 * end.
 */
#include "bonus/fake_money/UIFakeMoney.h"

#include "core/Phrases.h"
#include "engine/ui/Text.h"

namespace tt {

UIFakeMoney::UIFakeMoney() { rules = BonusRules::DelayedMenu(); }

std::string UIFakeMoney::ScoreLine(int k) { return std::to_string(k) + "/" + std::to_string(kOutOf); }

void UIFakeMoney::StartLevel() {
  if (phase() != Phase::StartMenu) return;
  BonusController::StartLevel();
  if (tutorialText) tutorialText->text = Phrase("TapFakeBills", "Tap Fake Bills");
}

void UIFakeMoney::SetScore(int score) {
  // An earlier count is stopped first, as two would write to the same text.
  StopRoutine(countUp_);
  countUp_ = StartRoutine(CountUp(score));
}

eng::Routine UIFakeMoney::CountUp(int score) {
  for (int k = 1;; ++k) {
    // Written before the check, so a score of 0 still shows 1/5.
    if (scoreText) scoreText->text = ScoreLine(k);
    if (k >= score) break;
    co_await eng::Seconds(kCountStep);
  }
}

}  // namespace tt
