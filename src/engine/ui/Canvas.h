#pragma once
// The root of a UI tree. A screen canvas covers the drawable: it keeps the whole 1080 x 1920
// reference area visible ("expand": scale = min(w / 1080, h / 1920)), so its rect is
// w / scale x h / scale design units and grows on tall or wide screens. A world canvas has a
// fixed size in design units, is drawn into a texture of size * pixelsPerUnit pixels, and that
// texture is shown on a quad placed by this object's Transform:
//   quad = WorldMatrix() * scale(worldSize.x, worldSize.y, 1) applied to [-0.5, 0.5]^2, facing -z,
// with the canvas's bottom-left at quad (-0.5, -0.5) and its top-right at (0.5, 0.5).
// Canvas space: origin bottom-left of the canvas rect, y up, design units.
#include "engine/ui/UIBehaviour.h"

namespace eng {

enum class CanvasMode : uint8_t { Screen, World };

class Canvas : public UIBehaviour {
 public:
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

  CanvasMode mode = CanvasMode::Screen;
  int sortOrder = 0;  // screen canvases: higher draws on top and takes touches first

  // World canvases only.
  Vec2 worldCanvasSize{1080.f, 1920.f};  // design units
  float pixelsPerUnit = 1;               // texture resolution
  Vec2 worldSize{1.08f, 1.92f};          // metres of the quad in the world
  Color background = Color::Clear();     // fill of the texture under the widgets
  // The texture follows the size the quad is seen at on screen (never above pixelsPerUnit,
  // in steps of an eighth of a texel per unit), so a far or small screen costs little and a
  // big window stays sharp. Needs the UI system's world projector.
  bool matchScreenResolution = false;

  // The expand rule for a drawable of w x h pixels.
  static float ExpandScale(int w, int h);
  bool isWorld() const { return mode == CanvasMode::World; }
  // Canvas rect size in design units (screen canvases: as of the last layout, the reference
  // size before the first).
  Vec2 size() const { return isWorld() ? worldCanvasSize : screenSize_; }
  // Target pixels per design unit.
  float scale() const { return isWorld() ? pixelsPerUnit : screenScale_; }
  // Texture size of a world canvas.
  int textureWidth() const;
  int textureHeight() const;

  // World canvases: the quad's model matrix (see above).
  Mat4 QuadMatrix() const;
  // Canvas design point of a world-space point on (or near) the quad; false when it falls
  // outside the canvas rect.
  bool WorldToCanvasPoint(const Vec3& world, Vec2& design) const;
  Vec3 CanvasToWorldPoint(Vec2 design) const;
  // Where a world ray meets the quad, in canvas design units; false when it misses.
  bool RayToCanvasPoint(const Vec3& origin, const Vec3& direction, Vec2& design) const;

  // Set by the layout pass for screen canvases.
  void SetScreenLayout(Vec2 size, float scale) {
    screenSize_ = size;
    screenScale_ = scale;
  }

  UIKind uiKind() const override { return UIKind::Canvas; }

 private:
  Vec2 screenSize_{kReferenceWidth, kReferenceHeight};
  float screenScale_ = 1;
};

}  // namespace eng
