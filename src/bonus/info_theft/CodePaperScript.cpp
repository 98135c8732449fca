/*
 * Forwards a press on the paper to the running game, if any.
 */
#include "bonus/info_theft/CodePaperScript.h"

#include "bonus/info_theft/OfficeManager.h"

namespace tt {

void CodePaperScript::OnPointerDown(const eng::PointerEvent&) {
  if (OfficeManager::officeManager) OfficeManager::officeManager->StopRotation();
}

}  // namespace tt
