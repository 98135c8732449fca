#include "core/TradeLevel.h"

namespace tt {
TradeLevel* TradeLevel::current = nullptr;
}  // namespace tt
