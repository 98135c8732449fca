/*
 * Holds the pointer through which the running scene's strategy is found.
 */
#include "bonus/shell/BonusBot.h"

namespace tt {

BonusStrategy* BonusStrategy::current = nullptr;

}  // namespace tt
