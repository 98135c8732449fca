#pragma once
// Writes the vertices of one canvas's widgets in target pixels. A graphic emits quads and fans
// in its local design units; the geometry maps them through the current widget's transform,
// applies the colour multiplier (canvas-group alpha and state tint), and records the signed-
// distance shape the renderer cuts them to (see UIVertex).
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"

namespace eng {

// A rounded box the renderer keeps the pixels inside of, in local design units.
struct UIShape {
  Rect box;
  float radius = -1;   // design units; < 0: no shape test (plain quad)
  float softness = 1;  // pixels over which the edge fades (anti-aliasing, or a shadow's blur)
};

class UIGeometry {
 public:
  UIGeometry(std::vector<UIVertex>& vertices, std::vector<uint32_t>& indices)
      : vertices_(vertices), indices_(indices) {}

  // Starts a widget: its local-to-pixel map and colour multiplier.
  void Begin(const Affine2& toPixels, Color multiply);
  // Texture of the widget's geometry (one per widget; 0 = plain white).
  void SetTexture(TextureId t) { texture_ = t; }
  TextureId texture() const { return texture_; }
  // Pixel bounds of everything emitted since Begin (empty when nothing was).
  Rect bounds() const;

  // The part `area` of a shape, coloured bottom to top across the shape's box.
  void ShapeQuad(const Rect& area, const UIShape& shape, Color bottom, Color top);
  // A triangle fan (points[0] is the hub) cut to a shape.
  void ShapeFan(const Vec2* points, int count, const UIShape& shape, Color bottom, Color top);
  // A textured quad; uv (0,0) is the image's top-left.
  void ImageQuad(const Rect& area, Color color, Vec2 uv0 = {0.f, 0.f}, Vec2 uv1 = {1.f, 1.f});

  // Pixels per local design unit along the widget's x and y axes.
  float pixelsX() const { return lenX_; }
  float pixelsY() const { return lenY_; }
  const Affine2& toPixels() const { return m_; }

 private:
  void Push(Vec2 local, Vec2 uv, uint32_t color, const UIShape* shape);
  // The part cell of area, cut to shape (plain when null), coloured over colors.box.
  void Quad(const Rect& cell, const Rect& area, const UIShape* shape, const UIShape& colors, Color bottom,
            Color top);
  uint32_t PackColor(Color c) const;
  Color ColorAt(float y, const UIShape& shape, Color bottom, Color top) const;

  std::vector<UIVertex>& vertices_;
  std::vector<uint32_t>& indices_;
  Affine2 m_;
  Color mul_;
  float lenX_ = 1, lenY_ = 1;
  TextureId texture_ = 0;
  float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  bool any_ = false;
};

}  // namespace eng
