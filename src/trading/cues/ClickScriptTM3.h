#pragma once
// Button of the third machine: pushed to local z 0 and back out to 0.022.
#include "trading/cues/MachineButton.h"

namespace tt {

class ClickScriptTM3 : public MachineButton {
 protected:
  void BuildPress(eng::Sequence& s) override;
};

}  // namespace tt
