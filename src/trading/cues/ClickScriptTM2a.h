#pragma once
// Button of the tilted second machine: pushed 0.033 along its own down direction in world
// space, and back to where it stood before the first frame.
#include "engine/core/Math.h"
#include "trading/cues/MachineButton.h"

namespace tt {

class ClickScriptTM2a : public MachineButton {
 public:
  eng::Vec3 startPoint{0.f};  // world rest position, taken before the first frame

  void Start() override;

 protected:
  void BuildPress(eng::Sequence& s) override;
};

}  // namespace tt
