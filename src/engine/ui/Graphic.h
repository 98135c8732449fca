#pragma once
// Base of every drawn widget: a colour, whether it catches touches, and the geometry it emits.
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class TextProvider;
class UIGeometry;

// What a graphic needs to know to emit its geometry.
struct GraphicContext {
  Rect rect;                     // the widget's rect in local design units
  float pixelScale = 1;          // target pixels per design unit of the canvas
  TextProvider* text = nullptr;  // null: texts are laid out but not drawn
};

class Graphic : public UIBehaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // touches stop here (and reach the pointer receivers above)

  // Emits this widget's geometry (the geometry already maps local units to pixels).
  virtual void Populate(UIGeometry& geo, const GraphicContext& ctx) = 0;
  // Multiplier set by a controlling widget (a Button's pressed or disabled look).
  void SetStateTint(Color c) { stateTint_ = c; }
  Color stateTint() const { return stateTint_; }

  UIKind uiKind() const override { return UIKind::Graphic; }

 private:
  Color stateTint_ = Color::White();
};

}  // namespace eng
