#pragma once
// Button of the second machine: sinks to local y 0.044 and comes back to 0.
#include "trading/cues/MachineButton.h"

namespace tt {

class ClickScriptTM2 : public MachineButton {
 protected:
  void BuildPress(eng::Sequence& s) override;
};

}  // namespace tt
