#pragma once
// Clips everything below this object to its rect, drawing and touches alike. The clip is the
// axis-aligned bounds of the rect in canvas space (a rotated mask clips to its bounding box);
// the masking object's own graphic is not clipped, so its drop shadow survives.
#include "engine/ui/UIBehaviour.h"

namespace eng {

class RectMask : public UIBehaviour {
 public:
  UIKind uiKind() const override { return UIKind::RectMask; }
};

}  // namespace eng
