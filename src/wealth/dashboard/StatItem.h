#pragma once
// One row of the stats panel: count, value and earnings of one rentable kind (or of the
// bitcoin held), filled in each time the panel is shown.
#include <string>

#include "engine/core/Component.h"
#include "wealth/shop/Ownership.h"

namespace eng {
class Text;
}

namespace tt {

class DashboardManager;

class StatItem : public eng::Component {
 public:
  DashboardManager* dashboardManager = nullptr;
  std::string title;  // phrase name and fallback of the row's title
  Consts::RentableItemType rentType = Consts::RentableItemType::None;
  eng::Text* titleText = nullptr;
  eng::Text* amountText = nullptr;
  eng::Text* valueText = nullptr;
  eng::Text* earningsText = nullptr;

  void OnEnable() override;
};

}  // namespace tt
