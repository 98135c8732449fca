#pragma once
// A flat shape: solid rect, rounded rect, circle or vertical gradient, with an optional drop
// shadow, a solid bottom edge (the raised-button look), an outline, and a fill that reveals
// only part of the shape (progress bars, radial timers).
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  enum class Shape : uint8_t { Solid, Rounded, Circle, VerticalGradient };
  enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
  // Horizontal fills from the Right when set so, else from the left; Vertical from the Top,
  // else from the bottom; Radial360 starts its sweep at the named side of the centre.
  enum class FillOrigin : uint8_t { Bottom, Right, Top, Left };

  struct Shadow {
    Color color = Color::Clear();  // alpha 0: no shadow
    Vec2 offset{0.f, -10.f};       // design units, y up
    float blur = 24;               // design units
    float spread = 0;              // grows the shadow's box, design units
  };
  struct Edge {
    Color color = Color::Clear();  // alpha 0 or height 0: no edge
    float height = 0;              // design units shown below the shape
  };
  struct Outline {
    Color color = Color::Clear();  // alpha 0 or width 0: no outline
    float width = 0;               // design units around the shape (and its edge)
  };

  Shape shape = Shape::Solid;
  float cornerRadius = 0;  // Rounded and VerticalGradient; clamped to half the shorter side
  Color gradientTop = Color::White(), gradientBottom = Color::White();  // times color
  Shadow shadow;
  Edge edge;
  Outline outline;

  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;  // Radial360, as seen on screen
  float fillAmount = 1;       // 0..1; shadow, edge and outline are only drawn without a fill

  void Populate(UIGeometry& geo, const GraphicContext& ctx) override;

 private:
  void PopulateRadial(UIGeometry& geo, const Rect& box, float radius, float soft, Color bottom,
                      Color top) const;
};

}  // namespace eng
