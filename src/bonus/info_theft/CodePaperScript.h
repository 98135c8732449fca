#pragma once
// The code paper: a press on its collider tells the game the paper was found.
#include "engine/core/Component.h"

namespace tt {

class CodePaperScript : public eng::Component {
 public:
  bool WantsPointer() const override { return true; }
  void OnPointerDown(const eng::PointerEvent&) override;
};

}  // namespace tt
