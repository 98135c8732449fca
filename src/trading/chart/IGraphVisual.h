#pragma once
// The drawing side of a price chart: the chart asks for one visual object per point and moves
// those objects as prices change. Shared by the trade chart and the bonus-game charts.
#include <string_view>

#include "engine/core/Math.h"
#include "trading/chart/IGraphVisualObject.h"

namespace tt {

class IGraphVisual {
 public:
  virtual ~IGraphVisual() = default;
  // The object of a new point at graphPosition. It belongs to the layer and stays valid until
  // its CleanUp (the layer may hand the same object out again after its own next CleanUp).
  virtual IGraphVisualObject* CreateGraphVisualObject(eng::Vec2 graphPosition, float graphPositionWidth,
                                                      std::string_view tooltipText) = 0;
  // Forgets per-drawing state before a full redraw.
  virtual void CleanUp() = 0;
  // Colour of the connections created afterwards.
  virtual void SetLineColor(eng::Color color) = 0;
};

}  // namespace tt
