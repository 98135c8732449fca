/*
 * Defines the two static `current` pointers, null until something sets them.
 */
#include "core/WealthHooks.h"

namespace tt {

MiningClock* MiningClock::current = nullptr;
MiningScreen* MiningScreen::current = nullptr;

}  // namespace tt
