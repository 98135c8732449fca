#pragma once
// Turns one laid-out canvas into a UIBatch. Widgets are drawn in hierarchy order, but a widget
// may move earlier past widgets it does not overlap, so runs of the same texture and clip can
// share one draw command (a screen of panels and labels becomes a handful of draws rather than
// one per widget). Overlapping widgets always keep their order.
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/ui/Rect.h"

namespace eng {

class Graphic;
class TextProvider;
class UITree;
struct UICanvasPass;

class UIBatcher {
 public:
  // Appends the pass's widgets to `out` (texts only when text is non-null), in draw commands
  // of their own, so canvases stack in the order they are built.
  void Build(const UITree& tree, const UICanvasPass& pass, TextProvider* text, UIBatch& out);

 private:
  struct Element {
    uint32_t firstIndex, indexCount;  // in scratch_
    TextureId texture;
    int clip;
    Rect bounds;  // pixels
    int depth;
    uint64_t widget;  // see UIBatch::pieceWidgets
  };
  void ComputeDepths(int targetW, int targetH);
  // The graphic's object id, told apart from other graphics on the same object.
  static uint64_t WidgetId(const Graphic& g);

  static constexpr int kGrid = 16;  // overlap tests only among widgets sharing a grid cell
  std::vector<Element> elements_;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<uint32_t> seen_;
  std::vector<uint32_t> scratch_;
  std::vector<uint32_t> order_;
  std::vector<Rect> pixelClips_;
};

}  // namespace eng
