#pragma once
// The line look of a chart: each point is an invisible marker ("dot") and each pair of
// neighbouring points is joined by a straight bar ("dotConnection"), both engine UI images
// placed in the drawing area with anchors at its lower-left corner.
//
//   auto visual = std::make_shared<LineGraphVisual>(area, Image::Shape::Circle, lineColor, lineColor);
//   IGraphVisualObject* a = visual->CreateGraphVisualObject({30, 40}, 30, "$40");
//   IGraphVisualObject* b = visual->CreateGraphVisualObject({60, 80}, 30, "$80");  // bar a -> b
//   b->SetGraphVisualObjectInfo({60, 90}, 30, "$90");  // re-lays its bar (and the next one's)
//
// When the drawing area carries a ChartObjectPool, markers and bars come from it and go back
// to it; otherwise they are created and destroyed. Objects handed out are owned by the layer.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "trading/chart/ChartObjectPool.h"
#include "trading/chart/IGraphVisual.h"
#include "trading/chart/LineGraphVisualObject.h"

namespace eng {
class RectTransform;
}

namespace tt {

class LineGraphVisual final : public IGraphVisual {
 public:
  static constexpr float kDotSize = 11;
  // Thickness of a bar as created, before its point is placed.
  static constexpr float kNewBarThickness = 3;

  // How the bars are drawn beyond their colour: a soft glow of the line colour around them.
  struct BarStyle {
    float glowAlpha = 0.4f;  // 0: no glow
    float glowBlur = 16;     // design units
    float glowSpread = 1;
  };

  LineGraphVisual(eng::RectTransform* graphContainer, eng::Image::Shape dotSprite, eng::Color dotColor,
                  eng::Color dotConnectionColor);
  ~LineGraphVisual() override;
  LineGraphVisual(const LineGraphVisual&) = delete;
  LineGraphVisual& operator=(const LineGraphVisual&) = delete;

  IGraphVisualObject* CreateGraphVisualObject(eng::Vec2 graphPosition, float graphPositionWidth,
                                              std::string_view tooltipText) override;
  // The next point starts a new chain, without a bar.
  void CleanUp() override;
  void SetLineColor(eng::Color color) override { dotConnectionColor = color; }

  eng::RectTransform* graphContainer() const { return graphContainer_; }
  LineGraphVisualObject* lastLineGraphVisualObject() const { return last_; }

  eng::Image::Shape dotSprite;
  eng::Color dotColor;            // stored; markers are drawn fully transparent
  eng::Color dotConnectionColor;  // colour of bars created afterwards
  BarStyle barStyle;

 private:
  friend class LineGraphVisualObject;
  // A marker named "dot" at anchoredPosition.
  ChartObjectPool::Item CreateDot(eng::Vec2 anchoredPosition);
  // A bar named "dotConnection" from a to b.
  ChartObjectPool::Item CreateDotConnection(eng::Vec2 dotPositionA, eng::Vec2 dotPositionB);
  // Called by an object's CleanUp: gives its marker and bar back and keeps the object for reuse.
  void Discard(LineGraphVisualObject* object);

  eng::RectTransform* graphContainer_;
  ChartObjectPool* pool_;
  LineGraphVisualObject* last_ = nullptr;
  std::vector<std::unique_ptr<LineGraphVisualObject>> objects_;
  std::vector<LineGraphVisualObject*> spare_;      // free for the next drawing
  std::vector<LineGraphVisualObject*> discarded_;  // cleaned up in this drawing
};

}  // namespace tt
