#pragma once
// The flying bills of every payout: 25 bills burst out of this widget one per frame, then fly
// one per frame to the target (the money pill) and are removed 1.5 s after the last set off.
//
//   auto* fx = effectNode->AddComponent<MoneyCollectScript>();
//   fx->sprites = {green, teal};    // the looks a bill picks from (colours of its face)
//   fx->target = moneyPillCoin;
//   fx->CollectMoney();
#include <vector>

#include "core/WealthHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace tt {

class MoneyCollectScript : public eng::Component, public MoneyEffect {
 public:
  static constexpr int kBills = 25;

  eng::Vec2 billSize{150.f, 78.f};  // design units; each bill is a banknote made of UI shapes
  std::vector<eng::Color> sprites;  // bill looks (face colours); empty: the classic green
  std::vector<eng::GameObject*> moneyBits;
  eng::Vec2 zeroPosition{0.f};        // where the bills burst out, in this widget's space
  eng::GameObject* target = nullptr;  // the widget the bills fly to

  void CollectMoney() override;
  void OnDestroy() override;

 private:
  eng::Routine Burst();
  eng::Routine FlyAll();
  void Clear();
  eng::GameObject* MakeBill();
  // The target's centre in this widget's space.
  eng::Vec2 TargetPoint() const;
};

}  // namespace tt
