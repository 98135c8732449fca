#pragma once
// The tax screen of levels 3, 7, 11, ...: a marker sweeps over 0 % to 50 % and the player stops
// it; the level's target profit is taxed at that rate and counted up on the result view.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace tt {

class TaxPayScript : public eng::Component {
 public:
  eng::RectTransform* arrow = nullptr;
  std::array<eng::GameObject*, 2> menus{};  // [0] the meter, [1] the result
  eng::Text* beforeTaxText = nullptr;
  eng::Text* taxAmountText = nullptr;
  eng::Text* balanceText = nullptr;
  eng::Text* buttonText = nullptr;
  // Speed factor over the marker position 0..1 from level 20: slow at the ends, quick in the
  // middle, so a low rate stays reachable but asks for a sharp eye.
  std::function<float(float)> curve = DefaultCurve;
  int64_t moneyAmount = 0, taxAmount = 0, balanceAmount = 0;
  bool stop = false;
  float time = 0;
  int32_t direction = 1;

  void Stop();
  void SetMoneyAmount(int64_t amount) { moneyAmount = amount; }
  void SetResultTexts();
  void CallEnd();
  eng::Routine RunningNumbers(eng::Text* text, int64_t amount);

  static float DefaultCurve(float t);

  void OnEnable() override;
  void Update() override;
};

}  // namespace tt
