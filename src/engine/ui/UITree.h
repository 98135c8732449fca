#pragma once
// One layout pass over a world: finds the active canvases and lays out every active object
// under them, in hierarchy order (parent before children, siblings in order). The result is a
// flat list of nodes per canvas that drawing, hit testing and inspection all read. Rebuilt on
// demand; vectors are reused between passes. A canvas below another canvas starts a tree of
// its own (its own sort order or world quad), like a root canvas.
#include <utility>
#include <vector>

#include "engine/core/CastMemo.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"

namespace eng {

class Button;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectMask;
class RectTransform;
class UIBehaviour;
class World;

struct UINode {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;  // first enabled graphic on the object
  Button* button = nullptr;    // enabled button on the object
  Rect rect;                   // local design units
  Affine2 toCanvas;            // local units to canvas design units (y up)
  float alpha = 1;             // product of the canvas-group alphas above and on the object
  bool blocksRaycasts = true;  // every canvas group above lets touches land
  int clip = -1;               // index into UITree::clips(), -1 = unclipped
  int depth = 0;               // levels below the canvas object
};

struct UICanvasPass {
  Canvas* canvas = nullptr;
  size_t firstNode = 0, nodeCount = 0;
  Vec2 size{0.f};   // design units
  float scale = 1;  // target pixels per design unit
  int targetW = 0, targetH = 0;
};

class UITree {
 public:
  // Lays out every canvas; screen canvases are sized for a w x h pixel drawable.
  void Build(World& world, int screenW, int screenH);
  const std::vector<UINode>& nodes() const { return nodes_; }
  // Clip rects in canvas design units.
  const std::vector<Rect>& clips() const { return clips_; }
  // Screen canvases back to front (sortOrder, then hierarchy order), then world canvases.
  const std::vector<UICanvasPass>& canvases() const { return canvases_; }
  // Node of an object, or null when it was not laid out (inactive, or outside any canvas).
  const UINode* Find(const GameObject* g) const;
  const UICanvasPass* PassOf(const Canvas* c) const;

 private:
  // The UI components of one object.
  struct Parts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Button* button = nullptr;
  };
  UIBehaviour* AsUI(Component* c);
  // The object's first enabled canvas.
  Canvas* CanvasOf(const GameObject* g);
  Parts PartsOf(const GameObject* g);
  void Discover(GameObject* g);
  void AddCanvas(Canvas* c, GameObject* g);
  void Walk(GameObject* g, const Rect& parentRect, const Affine2& parentToCanvas, float alpha, bool blocks,
            int clip, int depth);

  std::vector<UINode> nodes_;
  std::vector<Rect> clips_;
  std::vector<UICanvasPass> canvases_;
  std::vector<std::pair<Canvas*, GameObject*>> nested_;
  CastMemo<UIBehaviour> asUI_;
  int screenW_ = 0, screenH_ = 0;
};

}  // namespace eng
