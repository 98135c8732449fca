#pragma once
// Highest-value currency: three banknotes of different currencies; the player taps the one
// worth the most. Three picks, each marked right or wrong on the notes and in a progress mark;
// two or more right win a tenth of the money, fewer lose.
//
//   auto* game = w.Create("BestCurrencyManager")->AddComponent<BestCurrencyManager>();
//   game->sprites[i] = CurrencyArt::BuildNote(...); game->rightMarks[i] = ...;
//   BonusUI::Build(w, game, {...}, [game] { game->StartSorting(); });
#include <array>
#include <cstdint>
#include <vector>

#include "bonus/shell/BonusController.h"
#include "bonus/shell/CurrencyArt.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace tt {

class BestCurrencyManager : public BonusController {
 public:
  static BestCurrencyManager* instance;

  static constexpr int kPicks = 3;
  static constexpr float kNextDelay = 1.f;
  static constexpr eng::Color kRight = eng::Color::Hex(0x27AE60), kWrong = eng::Color::Hex(0xE74C3C);
  static constexpr eng::Color kEmpty = eng::Color::Hex(0xFFFFFF, 0.55f);

  enum class Mark { None, Wrong, Right };

  // Scene data.
  const CurrencyCatalogue* currencies = nullptr;  // null: the game's catalogue
  std::array<CurrencyArt::Note, 3> sprites;
  // The right/wrong mark over each note: one object each, shown as the mark says.
  std::array<eng::GameObject*, 3> rightMarks{}, wrongMarks{};
  std::array<eng::Image*, kPicks> progressFills{};
  std::array<eng::Text*, kPicks> progressGlyphs{};  // ✔ / ✘ in the marks, so colour is not alone

  // State.
  std::vector<int32_t> randomList;
  int32_t selectionCount = 0;
  bool waiting = false;
  int32_t successCount = 0;
  std::array<Mark, 3> marks{};

  BestCurrencyManager();

  const CurrencyCatalogue& Catalogue() const;
  // The start button.
  void StartSorting();
  // Three notes drawn afresh from the whole catalogue; the marks cleared.
  void Populate();
  // The player tapped note index (0-2).
  void Selection(int index);
  void EndGame(bool success);
  void FillProgress(bool success, int count);
  void NextTutorial();
  void StartedClicking() override {}

  // The best of three ranks: the first strictly greater from note 0 (ties: the earlier note).
  static int Best(const std::array<double, 3>& valueOrder);
  // The catalogue index shown on note i.
  int ShownNote(int i) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetMark(int i, Mark m);
};

}  // namespace tt
