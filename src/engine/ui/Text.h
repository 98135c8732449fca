#pragma once
// A label: a string drawn through the canvas's TextProvider at pixel size fontSize * canvas
// scale, so it stays crisp on every screen. Placed inside its rect by a 9-way alignment; lines
// wrap at the rect's width when asked; best fit shrinks the size (between minSize and maxSize)
// until the text fits the rect. Text that does not fit otherwise overflows the rect.
// Texts do not catch touches unless raycastTarget is set (a tap on a button's label reaches
// the button).
#include <string>

#include "engine/render/TextProvider.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Rows top to bottom, columns left to right (the order matters: row = value / 3).
enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 52;  // design units
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = false;  // break lines at the rect's width
  bool bestFit = false;
  float minSize = 24, maxSize = 52;  // best fit range, design units

  // Readability on busy backgrounds: an outline (drawn as offset copies) and a drop shadow.
  Color outlineColor = Color::Black();
  float outlineWidth = 0;              // design units; 0 = none
  Color shadowColor = Color::Clear();  // alpha 0 = none
  Vec2 shadowOffset{3.f, -3.f};        // design units, y up

  // The size used when last drawn or measured (best fit's pick), design units.
  float resolvedFontSize() const { return resolvedSize_; }
  // Size of the text's image in design units at the last draw (0 before, or without provider).
  Vec2 renderedSize() const { return renderedSize_; }

  void Populate(UIGeometry& geo, const GraphicContext& ctx) override;

 private:
  float FitSize(TextProvider& tp, const Rect& rect, float scale);
  void FillKey(float size, const Rect& rect, float scale);

  TextKey key_;  // reused, so a steady label costs no allocation per frame
  float resolvedSize_ = 0;
  Vec2 renderedSize_{0.f};
  // Best-fit memo: the inputs of the last search and its answer.
  std::string fitText_;
  float fitW_ = -1, fitH_ = -1, fitScale_ = -1, fitMin_ = -1, fitMax_ = -1, fitSize_ = 0;
  bool fitBold_ = false, fitWrap_ = false;
};

}  // namespace eng
