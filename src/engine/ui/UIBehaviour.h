#pragma once
// Base of the UI components, so the layout pass can sort an object's components with one
// cast each instead of one per component type.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class UIKind : uint8_t { RectTransform, Canvas, Graphic, CanvasGroup, RectMask, Button };

class UIBehaviour : public Component {
 public:
  virtual UIKind uiKind() const = 0;
};

}  // namespace eng
