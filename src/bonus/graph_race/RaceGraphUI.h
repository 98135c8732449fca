#pragma once
// The graph race's bonus controller: the choice of a line is its start step, the race's result
// (a gain or a loss, in dollars) is its reward, and the end menu shows "Profit" or "Loss" at once.
#include <array>
#include <cstdint>
#include <string>

#include "bonus/shell/BonusController.h"

namespace eng {
class Button;
}

namespace tt {

class RaceGraphManager;

class RaceGraphUI : public BonusController {
 public:
  static constexpr int kLines = 3;

  RaceGraphManager* raceGraphManager = nullptr;
  std::array<eng::Button*, kLines> selectionButtons{};
  std::array<eng::Text*, kLines> priceTexts{};
  std::array<eng::GameObject*, kLines> pickBadges{};  // "your pick" on the chosen line's card
  eng::Text* investmentText = nullptr;
  eng::Text* rewardText = nullptr;  // "Profit" or "Loss" over the result
  std::array<std::string, kLines> units{"t", "t", "G"};
  eng::Color gainColor = eng::Color(0, 1, 0, 1);
  eng::Color lossColor = eng::Color(1, 0, 0, 1);

  RaceGraphUI();

  // "Investment: " and the abbreviated amount (no dollar sign).
  static std::string InvestmentText(int32_t amount);
  // The units with two decimals and the line's suffix.
  static std::string UnitsText(float units, const std::string& suffix);

  // The choice of line `selection`: the race's start step. Refused until all three starting
  // prices are in, and after the first choice.
  void StartSorting(int selection);
  void ToggleButtons(int index);
  void ChangeInvestmentText(int32_t amount);
  void ChangePrice(int index, float units);
  // The three prices are in: the choice buttons come alive and the finger shows them.
  void ChoiceReady();
  // The race is over with this result.
  void EndRace(bool success, int64_t reward);

  void Start() override;

 protected:
  void OnEndLevel(bool success) override;

 private:
  int64_t raceReward_ = 0;
};

}  // namespace tt
