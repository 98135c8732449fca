#pragma once
// A pile of money in the sort-money game: only carries which colour it is.
#include "engine/core/Component.h"

namespace tt {

class StackObject : public eng::Component {
 public:
  int colorCode = 0;  // which pile of the sort-money game this stack belongs to
};

}  // namespace tt
