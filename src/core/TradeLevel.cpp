/*
 * Five machine trade limits, where an index outside 0 to 4 gets the first, 50000.
 */
#include "core/TradeLevel.h"

namespace tt {
TradeLevel* TradeLevel::current = nullptr;

int32_t TradeLevel::TradeLimit(int index) const {
  static constexpr int32_t kLimits[] = {50000, 250000, 500000, 1000000, 5000000};
  return index >= 0 && index < 5 ? kLimits[index] : kLimits[0];
}
}  // namespace tt
