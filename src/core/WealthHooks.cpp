#include "core/WealthHooks.h"

namespace tt {

MiningClock* MiningClock::current = nullptr;

}  // namespace tt
