#include "wealth/shop/ClickSlot.h"

namespace tt {

void ClickSlot::Awake() {
  if (!clickEvent) clickEvent = std::make_shared<Event>();
}

void ClickSlot::OnPointerDown(const eng::PointerEvent&) {
  if (!clickEvent) return;
  // A copy: a callback may rebind the event (or destroy this object) while it runs.
  const Event callbacks = *clickEvent;
  for (const auto& fn : callbacks)
    if (fn) fn();
}

}  // namespace tt
