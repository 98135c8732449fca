/*
 * Switches its own object off in Awake when the variant flag is set.
 */
#include "core/ConditionalHide.h"

#include "core/BuildVariant.h"
#include "engine/core/GameObject.h"

namespace tt {

void ConditionalHide::Awake() {
  if (BuildVariant::chinaVersion) gameObject()->SetActive(false);
}

}  // namespace tt
