#pragma once
// Where a widget sits inside its parent's rect, in design units with y up (anchor (0,0) is the
// bottom-left of the parent rect, (1,1) its top-right).
//
//   size          = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot point   = lerp(anchorMin point, anchorMax point, pivot) + anchoredPosition
//   local rect    = (-pivot * size, size), drawn around the pivot point
//
// The object's Transform adds localScale (x, y) and localRotation (its z angle; other angles
// project onto the plane, so a y-rotation squashes like a card flip) around the pivot, so scale,
// punch and rotation tweens act on widgets. Transform::localPosition is not used by UI layout.
// An object under a canvas without a RectTransform takes its parent's rect unchanged.
#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Canvas;

class RectTransform : public UIBehaviour {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.f, 0.f};
  Vec2 sizeDelta{100.f, 100.f};
  // Extra uniform scale on top of the transform's, owned by press feedback (Button), so it
  // never fights a scale tween.
  float feedbackScale = 1;

  // Both anchors at one point of the parent (e.g. (0,1) = top-left corner).
  void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Sets sizeDelta so that the rect has this size with the current anchors and parent.
  void SetSize(Vec2 size);
  // Stretches over the parent with these insets in design units (positive = inwards).
  void SetInsets(float left, float right, float top, float bottom);

  // Size of the rect, resolved against the current parent (and the canvas's last laid-out size).
  Vec2 size() const { return rect().size(); }
  // The rect in local space, around the pivot point.
  Rect rect() const;
  // The rect in the parent's local space, before scale and rotation.
  Rect RectInParent() const;
  // Corners in canvas design units (y up): bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec2 out[4]) const;
  // The canvas this widget belongs to (nearest Canvas above or on this object), or null.
  Canvas* canvas() const;

  // The layout rule: resolves this element inside a parent rect given in the parent's local
  // space; returns its local rect and the map from its local space into the parent's.
  void Resolve(const Rect& parentRect, Rect& localRect, Affine2& toParent) const;
  // Rect and local-to-canvas map of any object, walking up to its canvas (an object outside
  // every canvas resolves against the 1080 x 1920 reference rect).
  static void ResolveObject(const GameObject* g, Rect& rect, Affine2& toCanvas);

  UIKind uiKind() const override { return UIKind::RectTransform; }
};

}  // namespace eng
