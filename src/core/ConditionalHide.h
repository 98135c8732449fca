#pragma once
// Hides its object for good, when the object is created, in the ChinaVersion build variant.
#include "engine/core/Component.h"

namespace tt {

class ConditionalHide : public eng::Component {
 public:
  void Awake() override;
};

}  // namespace tt
