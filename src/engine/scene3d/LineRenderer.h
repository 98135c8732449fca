#pragma once
// A polyline drawn as a flat ribbon: two vertices per point, facing the main camera or lying
// in a fixed plane (a chart on a screen). Width and colour run from start to end by length.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/FrameData.h"
#include "engine/render/Renderable.h"

namespace eng {

class LineRenderer : public Component, public Renderable {
 public:
  enum class Alignment { View, Plane };

  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // false: positions (and planeNormal) are in the object's local space
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();
  Alignment alignment = Alignment::View;
  Vec3 planeNormal = -kForward;  // Plane alignment: the side the ribbon faces (towards the viewer)
  BlendMode blend = BlendMode::Alpha;
  float emission = 1;

  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  int positionCount() const { return static_cast<int>(positions.size()); }
  float WidthAt(float t01) const { return startWidth + (endWidth - startWidth) * t01; }

  // The ribbon in world space for a viewer at eye (used by View alignment).
  void BuildDraw(DynamicDraw& out, const Vec3& eye) const;
  // One DynamicDraw when there are two or more points, facing Camera::main().
  void Collect(FrameData& frame) override;
};

}  // namespace eng
