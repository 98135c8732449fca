#pragma once
// The bid screen of even levels from 4: the player takes a quarter, half or all of the money
// the machine accepts into the trade. From level 8 the all-in choice asks for a rewarded video.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace tt {

class AdButtonActivator;

class BidScript : public eng::Component {
 public:
  float bidAmount = 0;
  // [0] quarter amount, [1] half amount, [2] caption of the third choice, [3] full amount.
  std::array<eng::Text*, 4> texts{};
  eng::GameObject* allInRv = nullptr;
  eng::GameObject* allInNoRv = nullptr;
  eng::Button* allInButton = nullptr;
  AdButtonActivator* allInActivator = nullptr;  // on the all-in choice, enabled from level 8
  int64_t money = 0, maxMoney = 0;

  void SetTexts();
  void ChooseBid(int index);

  void OnEnable() override;
};

}  // namespace tt
