/*
 * Runs three rounds of picking the most valuable of three notes. Populate shuffles a list of
 * catalogue indexes and paints its first three entries; Selection compares the tapped note with
 * Best, marks the notes and hands the result to EndGame, which either schedules the next Populate
 * or ends the level. The waiting flag ties the rounds together: EndGame sets it and Populate
 * clears it, so taps in between are ignored.
 */
#include "bonus/best_currency/BestCurrencyManager.h"

#include "core/HapticsManager.h"
#include "core/MyExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tt {

BestCurrencyManager* BestCurrencyManager::instance = nullptr;

BestCurrencyManager::BestCurrencyManager() {
  rules = {.divisor = 10,
           .onSuccess = BonusRules::Menu::AtOnce,
           .onFailure = BonusRules::Menu::AtOnce,
           .successText = "Success!",
           .failureText = "FAILED!",
           .paidDelay = 1.5f,
           .unpaidDelay = 0.5f};
}

const CurrencyCatalogue& BestCurrencyManager::Catalogue() const {
  return currencies ? *currencies : CurrencyCatalogue::Get();
}

void BestCurrencyManager::Awake() {
  BonusController::Awake();
  instance = this;
}

void BestCurrencyManager::OnDestroy() {
  BonusController::OnDestroy();
  // The check keeps a manager that is destroyed late from clearing the pointer of one that has
  // since taken its place.
  if (instance == this) instance = nullptr;
}

void BestCurrencyManager::Start() {
  BonusController::Start();
  Populate();
}

void BestCurrencyManager::StartSorting() { StartLevel(); }

int BestCurrencyManager::ShownNote(int i) const {
  return i >= 0 && static_cast<size_t>(i) < randomList.size() ? randomList[static_cast<size_t>(i)] : -1;
}

// Keeps the stored mark and both overlay objects in step, so None hides the two of them. The index
// is not checked: callers pass 0 to 2.
void BestCurrencyManager::SetMark(int i, Mark m) {
  marks[static_cast<size_t>(i)] = m;
  if (eng::GameObject* g = rightMarks[static_cast<size_t>(i)]) g->SetActive(m == Mark::Right);
  if (eng::GameObject* g = wrongMarks[static_cast<size_t>(i)]) g->SetActive(m == Mark::Wrong);
}

void BestCurrencyManager::Populate() {
  waiting = false;
  for (int i = 0; i < 3; ++i) SetMark(i, Mark::None);
  const CurrencyCatalogue& cat = Catalogue();
  // Filled once and then only reshuffled, so the stored indexes must stay valid for the catalogue
  // in use. Because the whole list is shuffled, a note can come back in a later round.
  if (randomList.empty())
    for (size_t i = 0; i < cat.items.size(); ++i) randomList.push_back(static_cast<int32_t>(i));
  MyExtensions::Shuffle(randomList);
  // With fewer than three notes the round cannot be played: Selection refuses every tap while the
  // list is this short.
  if (randomList.size() < 3) eng::Log::Error("highest value: {} notes in the catalogue, 3 needed", randomList.size());
  for (size_t i = 0; i < sprites.size() && i < randomList.size(); ++i)
    sprites[i].Paint(cat.items[static_cast<size_t>(randomList[i])]);
  if (randomList.size() >= 3) {
    auto face = [&](int i) { return cat.items[static_cast<size_t>(randomList[static_cast<size_t>(i)])].symbol +
                                     cat.items[static_cast<size_t>(randomList[static_cast<size_t>(i)])].value; };
    eng::Log::Info("highest value: pick {} shows {} {} {}", selectionCount + 1, face(0), face(1), face(2));
  }
}

int BestCurrencyManager::Best(const std::array<double, 3>& valueOrder) {
  int best = 0;
  // Ranks of 2, 5, 5 give note 1: the later 5 is not strictly greater.
  for (int i = 0; i < 3; ++i)
    if (valueOrder[static_cast<size_t>(i)] > valueOrder[static_cast<size_t>(best)]) best = i;
  return best;
}

void BestCurrencyManager::Selection(int index) {
  // Taps count once the game has started and not while a pick is shown.
  if (waiting || !IsPlaying() || index < 0 || index > 2 || randomList.size() < 3) return;
  if (auto* h = HapticsManager::instance) h->LightClick();
  NextTutorial();
  const CurrencyCatalogue& cat = Catalogue();
  std::array<double, 3> values{};
  for (size_t i = 0; i < 3; ++i) values[i] = cat.items[static_cast<size_t>(randomList[i])].valueOrder;
  const int best = Best(values);
  const bool right = index == best;
  SetMark(index, right ? Mark::Right : Mark::Wrong);
  // After a wrong tap the right answer is shown too, so two notes carry marks until the next
  // round.
  if (!right) SetMark(best, Mark::Right);
  EndGame(right);
}

void BestCurrencyManager::EndGame(bool success) {
  waiting = true;
  ++selectionCount;
  if (success) ++successCount;
  FillProgress(success, selectionCount);
  // The count has already gone up, so this is true from the third pick on. Two right picks of
  // three win, one does not. No Populate follows the last pick, which leaves waiting set and the
  // notes closed to taps.
  if (selectionCount > 2)
    EndLevel(successCount > 1);
  else
    Invoke("Populate", kNextDelay, [this] { Populate(); });
  eng::Log::Info("Success {}", success ? "True" : "False");
}

void BestCurrencyManager::FillProgress(bool success, int count) {
  if (count < 1 || count > kPicks) return;
  // The count starts at 1 and the array at 0: the second pick fills entry 1.
  const auto i = static_cast<size_t>(count - 1);
  if (progressFills[i]) progressFills[i]->color = success ? kRight : kWrong;
  if (progressGlyphs[i]) progressGlyphs[i]->text = success ? "\u2714" : "\u2718";
}

void BestCurrencyManager::NextTutorial() {
  // The first pick shows the player has it: the finger goes.
  ++tutorialIndex;
  if (finger) finger->SetActive(false);
}

}  // namespace tt
