/*
 * Flattens the live canvases of a world into node, clip and pass lists. Build clears the lists and
 * searches down from the roots; each canvas found writes its own node, then Walk adds its
 * descendants, passing rect, map, alpha, raycast blocking and clip down by argument. Nested
 * canvases wait in a queue, so one pass's nodes stay contiguous. Sorting comes last and moves the
 * passes alone, since they refer to nodes by index. Pointers from Find and PassOf hold until the
 * next Build.
 */
#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
// Tests the object's own flag; inactive parents are covered because the descent stops at them.
bool Live(const GameObject* g) { return g->activeSelf() && !g->destroyed(); }
}  // namespace

UIBehaviour* UITree::AsUI(Component* c) { return asUI_(c); }

// A disabled canvas is passed over, so the search can continue to canvases below it.
Canvas* UITree::CanvasOf(const GameObject* g) {
  for (auto& c : g->components())
    if (UIBehaviour* ui = AsUI(c.get()); ui && ui->uiKind() == UIKind::Canvas && ui->enabled())
      return static_cast<Canvas*>(ui);
  return nullptr;
}

// Sorts the UI components in a single pass, keeping the first of each kind. Disabled ones are
// skipped except for the RectTransform, which places the object regardless.
UITree::Parts UITree::PartsOf(const GameObject* g) {
  Parts p;
  for (auto& c : g->components()) {
    UIBehaviour* ui = AsUI(c.get());
    if (!ui) continue;
    switch (ui->uiKind()) {
      case UIKind::RectTransform:
        if (!p.rect) p.rect = static_cast<RectTransform*>(ui);
        break;
      case UIKind::Canvas:
        if (!p.canvas && ui->enabled()) p.canvas = static_cast<Canvas*>(ui);
        break;
      case UIKind::Graphic:
        if (!p.graphic && ui->enabled()) p.graphic = static_cast<Graphic*>(ui);
        break;
      case UIKind::CanvasGroup:
        if (!p.group && ui->enabled()) p.group = static_cast<CanvasGroup*>(ui);
        break;
      case UIKind::RectMask:
        if (!p.mask && ui->enabled()) p.mask = static_cast<RectMask*>(ui);
        break;
      case UIKind::Button:
        if (!p.button && ui->enabled()) p.button = static_cast<Button*>(ui);
        break;
    }
  }
  return p;
}

void UITree::Build(World& world, int screenW, int screenH) {
  nodes_.clear();
  clips_.clear();
  canvases_.clear();
  screenW_ = std::max(1, screenW);
  screenH_ = std::max(1, screenH);
  for (GameObject* root : world.roots()) Discover(root);
  // Back to front; world canvases after the screen ones, in hierarchy order. An insertion
  // sort: stable like std::stable_sort without its scratch buffer every frame, and there are
  // only a handful of canvases.
  auto before = [](const UICanvasPass& a, const UICanvasPass& b) {
    // Screen orders 5, 1, 1 and a world canvas end as 1, 1, 5, world. Two world canvases compare
    // as equal, so they keep hierarchy order.
    if (a.canvas->isWorld() != b.canvas->isWorld()) return !a.canvas->isWorld();
    return !a.canvas->isWorld() && a.canvas->sortOrder < b.canvas->sortOrder;
  };
  for (size_t i = 1; i < canvases_.size(); ++i)
    for (size_t j = i; j > 0 && before(canvases_[j], canvases_[j - 1]); --j)
      std::swap(canvases_[j], canvases_[j - 1]);
}

void UITree::Discover(GameObject* g) {
  if (!Live(g)) return;
  if (Canvas* c = CanvasOf(g)) {
    // Walk may queue further canvases while this runs and during the loop below, which is why that
    // loop uses an index and reads the size again each time; an iterator could dangle when nested_
    // grows.
    AddCanvas(c, g);
    // Canvases met inside it get passes of their own, after it, so node ranges stay whole.
    for (size_t i = 0; i < nested_.size(); ++i) AddCanvas(nested_[i].first, nested_[i].second);
    nested_.clear();
    return;
  }
  for (Transform* t : g->transform.children()) Discover(t->gameObject());
}

void UITree::AddCanvas(Canvas* c, GameObject* g) {
  UICanvasPass pass;
  pass.canvas = c;
  if (c->isWorld()) {
    pass.size = c->worldCanvasSize;
    pass.scale = c->pixelsPerUnit;
    pass.targetW = c->textureWidth();
    pass.targetH = c->textureHeight();
  } else {
    pass.scale = Canvas::ExpandScale(screenW_, screenH_);
    pass.size = Vec2(screenW_, screenH_) / pass.scale;
    pass.targetW = screenW_;
    pass.targetH = screenH_;
    // Stores the computed size and scale on the canvas, so code that asks the canvas itself agrees
    // with this pass.
    c->SetScreenLayout(pass.size, pass.scale);
  }
  pass.firstNode = nodes_.size();
  const Rect canvasRect{0, 0, pass.size.x, pass.size.y};
  // The canvas object is the first node: its rect is the canvas rect, whatever its transform.
  const Parts parts = PartsOf(g);
  UINode root;
  root.object = g;
  root.graphic = parts.graphic;
  root.button = parts.button;
  root.rect = canvasRect;
  root.alpha = parts.group ? std::clamp(parts.group->alpha, 0.f, 1.f) : 1.f;
  root.blocksRaycasts = !parts.group || parts.group->blocksRaycasts;
  nodes_.push_back(root);
  int clip = -1;
  // The mask applies to descendants; the root node was already stored unclipped.
  if (parts.mask) {
    clips_.push_back(canvasRect);
    clip = static_cast<int>(clips_.size()) - 1;
  }
  for (Transform* t : g->transform.children())
    Walk(t->gameObject(), canvasRect, Affine2{}, root.alpha, root.blocksRaycasts, clip, 1);
  // Valid because deferred canvases add no nodes during the walk.
  pass.nodeCount = nodes_.size() - pass.firstNode;
  canvases_.push_back(pass);
}

void UITree::Walk(GameObject* g, const Rect& parentRect, const Affine2& parentToCanvas, float alpha,
                  bool blocks, int clip, int depth) {
  if (!Live(g)) return;
  const Parts parts = PartsOf(g);
  // Queued before any node is written, so the nested canvas inherits no alpha, clip or blocking
  // from here.
  if (parts.canvas) {
    nested_.emplace_back(parts.canvas, g);
    return;
  }
  UINode n;
  n.object = g;
  n.graphic = parts.graphic;
  n.button = parts.button;
  if (parts.rect) {
    Affine2 local;
    parts.rect->Resolve(parentRect, n.rect, local);
    // The local map is applied first, then the parent's, taking local points straight to canvas
    // units.
    n.toCanvas = parentToCanvas * local;
  } else {
    n.rect = parentRect;
    n.toCanvas = parentToCanvas;
  }
  if (parts.group) {
    // Groups multiply: 0.5 inside 0.5 gives 0.25. Blocking is combined with and, so an inner group
    // cannot turn it back on once an outer one has turned it off.
    alpha *= std::clamp(parts.group->alpha, 0.f, 1.f);
    blocks = blocks && parts.group->blocksRaycasts;
  }
  n.alpha = alpha;
  n.blocksRaycasts = blocks;
  n.clip = clip;
  n.depth = depth;
  nodes_.push_back(n);
  int childClip = clip;
  if (parts.mask) {
    // Axis-aligned bounds of the rect in canvas space, inside any outer mask.
    Vec2 lo(INFINITY), hi(-INFINITY);
    // A rotated mask clips to its bounding box: a 100 x 100 square turned by 45 degrees clips to
    // about 141 x 141.
    for (Vec2 p :
         {n.rect.min(), Vec2(n.rect.xMax(), n.rect.y), n.rect.max(), Vec2(n.rect.x, n.rect.yMax())}) {
      Vec2 q = n.toCanvas.Apply(p);
      lo = glm::min(lo, q);
      hi = glm::max(hi, q);
    }
    Rect r = Rect::FromMinMax(lo, hi);
    // Intersecting with the outer clip lets each node carry one index that already covers the
    // masks above it.
    if (clip >= 0) r = r.Intersect(clips_[static_cast<size_t>(clip)]);
    clips_.push_back(r);
    childClip = static_cast<int>(clips_.size()) - 1;
  }
  // Copy the rect and map: the recursion may grow nodes_ and move n.
  const Rect rect = n.rect;
  const Affine2 toCanvas = n.toCanvas;
  for (Transform* t : g->transform.children())
    Walk(t->gameObject(), rect, toCanvas, alpha, blocks, childClip, depth + 1);
}

// A linear scan, so its cost grows with the number of nodes laid out.
const UINode* UITree::Find(const GameObject* g) const {
  for (const UINode& n : nodes_)
    if (n.object == g) return &n;
  return nullptr;
}

const UICanvasPass* UITree::PassOf(const Canvas* c) const {
  for (const UICanvasPass& p : canvases_)
    if (p.canvas == c) return &p;
  return nullptr;
}

}  // namespace eng
