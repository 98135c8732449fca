#pragma once
// Buy or sell button of the first machine: pushed 0.03 into the case along local z and back.
#include "trading/cues/MachineButton.h"

namespace tt {

class ClickScript : public MachineButton {
 protected:
  void BuildPress(eng::Sequence& s) override;
};

}  // namespace tt
