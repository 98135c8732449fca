/*
 * Drives a world's UI from one flat node list that is rebuilt on nearly every entry: drawing, hit
 * tests and inspection each call Layout first and then read the same tree. Collect turns the
 * canvas passes into batches, in the order the tree lists them. Pointer calls find the object
 * under a point and pass it to the router, which keeps the state of each press. Inspection maps a
 * widget's corners to screen design units and works out whether it can be seen and tapped. Node
 * and pass pointers point into the tree's vectors, so they must not be kept across another Layout.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {
// Gives the component only when it exists and is enabled, so callers need a single null test for
// both cases.
template <class T>
T* Enabled(const GameObject* g) {
  T* t = g->GetComponent<T>();
  return t && t->enabled() ? t : nullptr;
}
}  // namespace

UISystem::UISystem() : world_(World::Current()) {}

// Sizes below 1 are raised to 1, so a 0 x 0 drawable is laid out as 1 x 1. Collect still writes
// the raw size into the batch as its target.
void UISystem::SetViewport(int w, int h) {
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
}

float UISystem::screenScale() const { return Canvas::ExpandScale(screenW_, screenH_); }

// Screen canvases all append to one shared batch, while each world canvas fills a batch of its
// own. The viewport is set before Layout because the tree is built for that size.
void UISystem::Collect(FrameData& frame, int drawableW, int drawableH) {
  SetViewport(drawableW, drawableH);
  Layout();
  UIBatch& screen = frame.screenUI;
  screen.targetW = drawableW;
  screen.targetH = drawableH;
  // The batch may already hold commands, so only those added after this point count towards
  // lastDrawCalls_.
  const size_t cmdsBefore = screen.cmds.size();
  lastDrawCalls_ = 0;
  for (const UICanvasPass& pass : tree_.canvases()) {
    if (!pass.canvas->isWorld()) {
      batcher_.Build(tree_, pass, text_, screen);
      continue;
    }
    WorldCanvasDraw& d = frame.AddWorldCanvas();
    d.key = pass.canvas->gameObject()->id();
    d.model = pass.canvas->QuadMatrix();
    d.texW = pass.targetW;
    d.texH = pass.targetH;
    // Only the texture size changes here; the batch below is still built from the pass, in the
    // pass's own pixels.
    if (pass.canvas->matchScreenResolution) SeenResolution(*pass.canvas, d.texW, d.texH);
    d.background = pass.canvas->background;
    batcher_.Build(tree_, pass, text_, d.batch);
    lastDrawCalls_ += d.batch.cmds.size();
  }
  lastDrawCalls_ += screen.cmds.size() - cmdsBefore;
}

// The texture size at which a world canvas shows texel for pixel where the main camera sees
// it; the batch keeps its own pixel space and is scaled into it.
void UISystem::SeenResolution(const Canvas& c, int& texW, int& texH) const {
  // On this return, and when a corner cannot be projected, texW and texH keep the pass's target
  // size.
  if (!projector_) return;
  const Vec2 size = c.size();
  Vec2 px[3];
  const Vec2 corners[3] = {{0.f, 0.f}, {size.x, 0.f}, {0.f, size.y}};
  for (int i = 0; i < 3; ++i)
    if (!projector_(c.CanvasToWorldPoint(corners[i]), px[i])) return;
  // Projected length of the bottom and left edges over their design length, taking the denser axis
  // so that neither is undersampled.
  const float seen = std::max(glm::length(px[1] - px[0]) / size.x, glm::length(px[2] - px[0]) / size.y);
  // Rounding up to eighths keeps the texture size steady under small camera moves. A 400 unit wide
  // canvas seen 260 pixels wide gives 0.65, which becomes 0.75 and so 300 texels, provided
  // pixelsPerUnit is at least 0.75; the canvas's own density is the upper limit.
  const float ppu = std::clamp(std::ceil(seen * 8.f) / 8.f, 0.125f, std::max(c.pixelsPerUnit, 0.125f));
  texW = std::max(1, static_cast<int>(std::ceil(size.x * ppu)));
  texH = std::max(1, static_cast<int>(std::ceil(size.y * ppu)));
}

GameObject* UISystem::HitCanvas(const UICanvasPass& pass, Vec2 p) const {
  const auto& nodes = tree_.nodes();
  const auto& clips = tree_.clips();
  // Walks backwards because later nodes are drawn over earlier ones, so the first match is the
  // top-most. The decrement inside the condition keeps the unsigned index from running below
  // firstNode.
  for (size_t i = pass.firstNode + pass.nodeCount; i-- > pass.firstNode;) {
    const UINode& n = nodes[i];
    if (!n.graphic || !n.graphic->raycastTarget || !n.blocksRaycasts || n.rect.empty()) continue;
    // Clip rects are in canvas units, so the point is tested before it is mapped into the widget's
    // local space.
    if (n.clip >= 0 && !clips[static_cast<size_t>(n.clip)].Contains(p)) continue;
    Affine2 inv;
    // A transform that cannot be inverted, such as one scaled to zero, covers no area and cannot
    // be hit.
    if (!n.toCanvas.Invert(inv)) continue;
    if (n.rect.Contains(inv.Apply(p))) return n.object;
  }
  return nullptr;
}

GameObject* UISystem::HitScreen(Vec2 px) {
  Layout();
  const auto& passes = tree_.canvases();
  for (size_t i = passes.size(); i-- > 0;) {
    const UICanvasPass& pass = passes[i];
    if (pass.canvas->isWorld()) continue;
    // Pixels are y down and canvas units y up, hence the flip. With scale 2 and a canvas 960 units
    // high, pixel (100, 300) becomes (50, 810).
    const Vec2 p(px.x / pass.scale, pass.size.y - px.y / pass.scale);
    if (GameObject* g = HitCanvas(pass, p)) return g;
  }
  return nullptr;
}

GameObject* UISystem::HitWorld(Canvas* canvas, Vec2 canvasPoint) {
  Layout();
  const UICanvasPass* pass = tree_.PassOf(canvas);
  return pass && canvas->isWorld() ? HitCanvas(*pass, canvasPoint) : nullptr;
}

Graphic* UISystem::Raycast(Vec2 screenPx) {
  GameObject* g = HitScreen(screenPx);
  const UINode* n = g ? tree_.Find(g) : nullptr;
  return n ? n->graphic : nullptr;
}

Graphic* UISystem::RaycastWorldCanvas(Canvas* canvas, Vec2 canvasPoint) {
  GameObject* g = HitWorld(canvas, canvasPoint);
  const UINode* n = g ? tree_.Find(g) : nullptr;
  return n ? n->graphic : nullptr;
}

// A press that misses the UI never reaches the router, and the false result leaves it to the
// caller. Moves and releases are forwarded even with a null hit, so a gesture that slides off the
// UI can still be followed and ended.
bool UISystem::PointerDown(Vec2 px, int pointerId) {
  GameObject* hit = HitScreen(px);
  if (!hit) return false;
  router_.Down(hit, px, pointerId);
  return true;
}

void UISystem::PointerMove(Vec2 px, int pointerId) { router_.Move(HitScreen(px), px, pointerId); }

void UISystem::PointerUp(Vec2 px, int pointerId) { router_.Up(HitScreen(px), px, pointerId); }

// Flips y and scales by the canvas's full pixelsPerUnit, so a texture shrunk by SeenResolution
// does not shift event positions. At 2 pixels per unit and height 100, point (10, 30) becomes (20,
// 140).
Vec2 UISystem::WorldEventPosition(Canvas* canvas, Vec2 p) const {
  const float s = canvas ? canvas->pixelsPerUnit : 1.f;
  const float h = canvas ? canvas->worldCanvasSize.y : 0.f;
  return Vec2(p.x * s, (h - p.y) * s);
}

bool UISystem::WorldCanvasPointerDown(Canvas* canvas, Vec2 p, int pointerId) {
  GameObject* hit = HitWorld(canvas, p);
  if (!hit) return false;
  router_.Down(hit, WorldEventPosition(canvas, p), pointerId);
  return true;
}

void UISystem::WorldCanvasPointerMove(Canvas* canvas, Vec2 p, int pointerId) {
  router_.Move(HitWorld(canvas, p), WorldEventPosition(canvas, p), pointerId);
}

void UISystem::WorldCanvasPointerUp(Canvas* canvas, Vec2 p, int pointerId) {
  router_.Up(HitWorld(canvas, p), WorldEventPosition(canvas, p), pointerId);
}

// With a node, everything comes from the current layout. Without one, the object was not laid out:
// its rect is resolved directly, and visible and interactable stay false.
bool UISystem::Describe(const UINode* node, const UICanvasPass* pass, GameObject* g, WidgetInfo& out) const {
  Graphic* graphic = node ? node->graphic : Enabled<Graphic>(g);
  Button* button = node ? node->button : Enabled<Button>(g);
  // A named container (a rect with no graphic of its own: a window's root, a panel group) is
  // found and listed too, visible while it is laid out on screen.
  if (!graphic && !button && !g->GetComponent<RectTransform>()) return false;
  // Callers reuse one WidgetInfo for many nodes, so values from the previous widget must be wiped.
  out = WidgetInfo{};
  out.name = g->name;
  out.object = g;
  out.isButton = button != nullptr;
  out.depth = node ? node->depth : 0;
  if (auto* t = dynamic_cast<Text*>(graphic)) {
    out.text = t->text;
  } else if (button) {
    if (Text* t = g->GetComponentInChildren<Text>()) out.text = t->text;
  }
  Canvas* canvas = pass ? pass->canvas : nullptr;
  Rect rect;
  Affine2 m;
  if (node) {
    rect = node->rect;
    m = node->toCanvas;
  } else {
    RectTransform::ResolveObject(g, rect, m);
    // Takes the nearest enabled canvas, starting at the object itself.
    for (GameObject* p = g; p && !canvas; p = p->parent()) canvas = Enabled<Canvas>(p);
  }
  if (!canvas) return true;  // outside every canvas: nothing to place
  out.canvas = canvas->gameObject()->name;
  out.worldCanvas = canvas->isWorld();
  const Vec2 size = canvas->size();

  // Corners in canvas design units, then in screen design units (top-left, y down).
  const Vec2 local[4] = {rect.min(), {rect.xMax(), rect.y}, rect.max(), {rect.x, rect.yMax()}};
  // Starting from infinities lets the first corner set both limits. clo and chi collect canvas
  // units, lo and hi screen units.
  Vec2 lo(INFINITY), hi(-INFINITY), clo(INFINITY), chi(-INFINITY);
  out.projected = !out.worldCanvas || static_cast<bool>(projector_);
  for (const Vec2& l : local) {
    const Vec2 c = m.Apply(l);
    clo = glm::min(clo, c);
    chi = glm::max(chi, c);
    Vec2 s(c.x, size.y - c.y);
    if (out.worldCanvas && out.projected) {
      Vec2 px;
      if (projector_(canvas->CanvasToWorldPoint(c), px))
        s = px / screenScale();
      else
        out.projected = false;
    }
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  // One failed corner clears projected, which leaves lo and hi mixing two spaces, so both are
  // rebuilt from the canvas bounds.
  if (out.worldCanvas && !out.projected) {  // canvas-local rect for every corner
    lo = Vec2(clo.x, size.y - chi.y);
    hi = Vec2(chi.x, size.y - clo.y);
  }
  out.x = lo.x;
  out.y = lo.y;
  out.w = hi.x - lo.x;
  out.h = hi.y - lo.y;
  if (!node) return true;

  const Rect canvasBounds = Rect::FromMinMax(clo, chi);
  Rect shown = canvasBounds.Intersect(Rect{0, 0, size.x, size.y});
  if (node->clip >= 0) shown = shown.Intersect(tree_.clips()[static_cast<size_t>(node->clip)]);
  float bodyAlpha = graphic ? graphic->color.a : 1.f;
  // A button drawn as its label alone (a clear body) shows as much as its label does.
  if (button && bodyAlpha <= 0)
    if (Text* label = g->GetComponentInChildren<Text>()) bodyAlpha = label->color.a;
  const float alpha = node->alpha * bodyAlpha;
  bool onScreen = !shown.empty();
  if (out.worldCanvas && out.projected) {
    const Vec2 screen = Vec2(screenW_, screenH_) / screenScale();
    onScreen =
        onScreen && !Rect{out.x, out.y, out.w, out.h}.Intersect(Rect{0, 0, screen.x, screen.y}).empty();
  }
  // Visible needs all of these: some opacity, a rect with area, a transform that does not collapse
  // it, and a part left after clipping.
  out.visible = alpha > 0 && !rect.empty() && m.Determinant() != 0 && onScreen;

  if (node->blocksRaycasts) {
    if (button) {
      out.interactable = button->IsInteractable();
    } else if (graphic && graphic->raycastTarget && UIPointerRouter::HasReceiver(g)) {
      GameObject* r = UIPointerRouter::Receiver(g);
      Button* b = Enabled<Button>(r);
      // A receiver without an enabled Button still counts as interactable, since it takes pointer
      // events itself.
      out.interactable = !b || b->IsInteractable();
    }
  }
  return true;
}

void UISystem::ListWidgets(std::vector<WidgetInfo>& out) {
  out.clear();
  Layout();
  WidgetInfo info;
  for (const UICanvasPass& pass : tree_.canvases())
    for (size_t i = pass.firstNode; i < pass.firstNode + pass.nodeCount; ++i) {
      const UINode& n = tree_.nodes()[i];
      if (Describe(&n, &pass, n.object, info) && info.visible) out.push_back(info);
    }
}

bool UISystem::FindWidget(const std::string& name, WidgetInfo& out) {
  Layout();
  // A visible match ends the search at once. Otherwise the first hidden match is kept in out while
  // the search goes on, so a hidden duplicate earlier in the order does not mask a visible one.
  bool found = false;
  WidgetInfo info;
  for (const UICanvasPass& pass : tree_.canvases())
    for (size_t i = pass.firstNode; i < pass.firstNode + pass.nodeCount; ++i) {
      const UINode& n = tree_.nodes()[i];
      if (n.object->name != name || !Describe(&n, &pass, n.object, info)) continue;
      if (info.visible) {
        out = info;
        return true;
      }
      if (!found) out = info;
      found = true;
    }
  if (found) return true;
  // Not laid out: inactive, or under an inactive canvas.
  GameObject* g = world_.Find(name, true);
  return g && Describe(nullptr, nullptr, g, out);
}

}  // namespace eng
