#pragma once
// One drawn price point of a chart's visual layer. Positions are in the drawing area's units:
// x to the right and y up from its lower-left corner.
#include <string_view>

#include "engine/core/Math.h"

namespace tt {

class IGraphVisualObject {
 public:
  virtual ~IGraphVisualObject() = default;
  // Moves the point. graphPositionWidth is the point spacing, tooltipText the point's label.
  virtual void SetGraphVisualObjectInfo(eng::Vec2 graphPosition, float graphPositionWidth,
                                        std::string_view tooltipText) = 0;
  // Removes what the object drew; the object must not be used afterwards.
  virtual void CleanUp() = 0;
};

}  // namespace tt
