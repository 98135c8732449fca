/*
 * Finds where a widget lies by walking up the object tree. ResolveObject recurses to the nearest
 * enabled canvas, or to the root, and on the way back Resolve turns each parent rect into a child
 * rect and a map that is multiplied onto the parent's. Rect and corner queries repeat this walk on
 * every call and cache nothing, so they follow changed fields at once but cost more the deeper the
 * widget sits.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {
// A disabled canvas counts as none, so walks go on past it to the parents.
Canvas* CanvasOn(const GameObject* g) {
  Canvas* c = g->GetComponent<Canvas>();
  return c && c->enabled() ? c : nullptr;
}
}  // namespace

void RectTransform::Resolve(const Rect& parentRect, Rect& localRect, Affine2& toParent) const {
  const Vec2 pmin = parentRect.min(), psize = parentRect.size();
  const Vec2 aMin = pmin + anchorMin * psize;
  const Vec2 aMax = pmin + anchorMax * psize;
  const Vec2 size = (aMax - aMin) + sizeDelta;
  const Vec2 pivotPoint = aMin + (aMax - aMin) * pivot + anchoredPosition;
  localRect = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  const Transform& tf = transform();
  // Upper-left 2x2 of the rotation: the z angle exactly, other axes projected onto the plane.
  const glm::mat3 r = glm::mat3_cast(tf.localRotation);
  const float sx = tf.localScale.x * feedbackScale, sy = tf.localScale.y * feedbackScale;
  // glm stores columns, so r[0] is the turned x axis: 60 degrees about y gives r[0][0] = 0.5, half
  // the width.
  toParent.ax = Vec2(r[0][0], r[0][1]) * sx;
  toParent.ay = Vec2(r[1][0], r[1][1]) * sy;
  toParent.t = pivotPoint;
}

void RectTransform::ResolveObject(const GameObject* g, Rect& rect, Affine2& toCanvas) {
  if (Canvas* c = CanvasOn(g)) {
    rect = Rect{0, 0, c->size().x, c->size().y};
    toCanvas = Affine2{};
    return;
  }
  Rect parentRect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  Affine2 parentToCanvas;
  if (const GameObject* p = g->parent()) ResolveObject(p, parentRect, parentToCanvas);
  if (const RectTransform* rt = g->GetComponent<RectTransform>()) {
    Affine2 local;
    rt->Resolve(parentRect, rect, local);
    toCanvas = parentToCanvas * local;
  } else {
    rect = parentRect;
    toCanvas = parentToCanvas;
  }
}

Rect RectTransform::rect() const {
  Rect r;
  Affine2 m;
  ResolveObject(gameObject(), r, m);
  return r;
}

Rect RectTransform::RectInParent() const {
  Rect parentRect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  Affine2 unused;
  if (const GameObject* p = gameObject()->parent()) ResolveObject(p, parentRect, unused);
  Rect local;
  Affine2 toParent;
  Resolve(parentRect, local, toParent);
  return Rect{toParent.t.x + local.x, toParent.t.y + local.y, local.w, local.h};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  Rect r;
  Affine2 m;
  ResolveObject(gameObject(), r, m);
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.yMax()});
  out[2] = m.Apply({r.xMax(), r.yMax()});
  out[3] = m.Apply({r.xMax(), r.y});
}

Canvas* RectTransform::canvas() const {
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (Canvas* c = CanvasOn(g)) return c;
  return nullptr;
}

void RectTransform::SetSize(Vec2 size) {
  Rect parentRect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  Affine2 unused;
  if (const GameObject* p = gameObject()->parent()) ResolveObject(p, parentRect, unused);
  // Stretched anchors already supply part of the size: with anchors 0 to 1 in a parent 1000 wide,
  // asking for 300 stores -700.
  sizeDelta = size - (anchorMax - anchorMin) * parentRect.size();
}

void RectTransform::SetInsets(float left, float right, float top, float bottom) {
  anchorMin = {0.f, 0.f};
  anchorMax = {1.f, 1.f};
  // With left 30, right 10 and pivot 0.5 in a parent 1000 wide, the width is 960 around x = 510,
  // so it spans 30 to 990.
  sizeDelta = {-(left + right), -(top + bottom)};
  // Pivot point placed so the insets hold whatever the pivot is.
  anchoredPosition = {left * (1.f - pivot.x) - right * pivot.x, bottom * (1.f - pivot.y) - top * pivot.y};
}

}  // namespace eng
