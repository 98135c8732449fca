#pragma once
// The UI of a world: layout, drawing, hit tests, pointer events and inspection.
// Register it with world.AddSystem<UISystem>(world) (or AddSystem<UISystem>() for the current
// world). Layout is not a frame step of its own:
// every entry point below lays the UI out afresh (after whatever tweens and scripts did this
// frame), and the frame builder's Collect, after LateUpdate, produces the batches.
//
// Coordinates: screen pixels have their origin top-left, y down, over the drawable; screen
// design units are screen pixels / the screen canvas scale, origin top-left, y down (the
// script runner's space). Canvas design units (RectTransform, world-canvas points) are y up.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/FrameData.h"
#include "engine/ui/UIBatcher.h"
#include "engine/ui/UIPointerRouter.h"
#include "engine/ui/UITree.h"
#include "engine/ui/WidgetInfo.h"

namespace eng {

class Canvas;
class Graphic;
class TextProvider;

class UISystem : public System {
 public:
  // world -> screen pixels; false when the point is behind the camera.
  using Projector = std::function<bool(Vec3 world, Vec2& screenPx)>;

  UISystem();  // for World::Current()
  explicit UISystem(World& world) : world_(world) {}

  // Where texts are rasterised (the renderer's); null lays texts out without drawing them.
  void SetTextProvider(TextProvider* provider) { text_ = provider; }
  TextProvider* textProvider() const { return text_; }
  // Drawable size in pixels for hit tests and inspection; Collect updates it too.
  void SetViewport(int w, int h);
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  // Pixels per design unit of the screen canvases.
  float screenScale() const;
  Vec2 DesignToPixels(Vec2 design) const { return design * screenScale(); }
  Vec2 PixelsToDesign(Vec2 px) const { return px / screenScale(); }
  // Lets inspection place world-canvas widgets on screen.
  void SetWorldProjector(Projector p) { projector_ = std::move(p); }

  // Lays out, then appends to frame.screenUI (every screen canvas, back to front) and adds one
  // frame.worldCanvases entry per world canvas. The caller clears the frame first.
  void Collect(FrameData& frame, int drawableW, int drawableH);
  // Draw commands of the last Collect, all canvases together (for tests and stats).
  size_t lastDrawCalls() const { return lastDrawCalls_; }

  // Top-most raycast-target graphic under a screen pixel over every screen canvas, or null.
  Graphic* Raycast(Vec2 screenPx);
  // The same on one world canvas, at a point in its canvas design units (y up). The 3D input
  // code finds that point with Canvas::RayToCanvasPoint or Canvas::WorldToCanvasPoint.
  Graphic* RaycastWorldCanvas(Canvas* canvas, Vec2 canvasPoint);

  // Pointer events from the input system, in screen pixels. PointerDown returns true when the
  // press landed on the UI (so the 3D world must not get it).
  bool PointerDown(Vec2 screenPx, int pointerId);
  void PointerMove(Vec2 screenPx, int pointerId);
  void PointerUp(Vec2 screenPx, int pointerId);
  // The same for a world canvas, at canvas design points; use these for the whole gesture.
  // The callbacks' PointerEvent positions are then in the canvas texture's pixels.
  bool WorldCanvasPointerDown(Canvas* canvas, Vec2 canvasPoint, int pointerId);
  void WorldCanvasPointerMove(Canvas* canvas, Vec2 canvasPoint, int pointerId);
  void WorldCanvasPointerUp(Canvas* canvas, Vec2 canvasPoint, int pointerId);

  // Every visible widget (objects with a Graphic or a Button), screen canvases back to front
  // and then world canvases, each in hierarchy order.
  void ListWidgets(std::vector<WidgetInfo>& out);
  // The first widget with this name, hidden ones too (then visible is false); false when no
  // object of that name carries a Graphic or a Button.
  bool FindWidget(const std::string& name, WidgetInfo& out);

  void OnSceneUnloaded(World&) override { router_.Clear(); }

 private:
  void Layout() { tree_.Build(world_, screenW_, screenH_); }
  GameObject* HitScreen(Vec2 screenPx);
  GameObject* HitCanvas(const UICanvasPass& pass, Vec2 canvasPoint) const;
  GameObject* HitWorld(Canvas* canvas, Vec2 canvasPoint);
  Vec2 WorldEventPosition(Canvas* canvas, Vec2 canvasPoint) const;
  bool Describe(const UINode* node, const UICanvasPass* pass, GameObject* g, WidgetInfo& out) const;

  World& world_;
  TextProvider* text_ = nullptr;
  int screenW_ = 1080, screenH_ = 1920;
  void SeenResolution(const Canvas& c, int& texW, int& texH) const;
  Projector projector_;
  UITree tree_;
  UIBatcher batcher_;
  UIPointerRouter router_;
  size_t lastDrawCalls_ = 0;
};

}  // namespace eng
