#pragma once
// One pointer model for mouse and touch. The app feeds platform (or scripted) events; at the
// start of each frame they are turned into pointer state and delivered: first to the UI, and
// when the UI does not take a press, to the collider under the pointer.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Platform.h"

namespace eng {

class Input : public System {
 public:
  // Queues an event for the next frame (pointer events in drawable pixels).
  void Feed(const PlatformEvent& e);
  // Size of the drawable the pixels refer to.
  void SetViewport(int w, int h) {
    viewW_ = w;
    viewH_ = h;
  }
  int viewportW() const { return viewW_; }
  int viewportH() const { return viewH_; }

  // Keys that went down this frame (codes of engine/input/Keys.h).
  bool keyPressed(int key) const;
  // Mouse wheel notches this frame (positive: up / away), and where the pointer was.
  float wheelDelta() const { return wheel_; }
  Vec2 wheelPosition() const { return wheelPos_; }

  // Pointer state of this frame.
  bool pressedThisFrame() const { return pressed_; }
  bool held() const { return held_; }
  bool releasedThisFrame() const { return released_; }
  Vec2 position() const { return pos_; }
  // Object a press on the 3D world went down on (null when the UI took it or it hit nothing).
  GameObject* pressedObject() const { return pressObj_.get(); }
  // The latest press went down on a widget (a screen or world canvas took it).
  bool pressOnUI() const { return pressOnUI_; }
  // A press this frame that no widget took: a press on the game itself ("tap anywhere").
  bool pressedOnGame() const { return pressed_ && !pressOnUI_; }
  // The pointer in screen design units (pixels / the screen canvas scale, origin top-left,
  // y down), and how far it moved this frame in them: the same drag gives the same numbers on
  // every screen size.
  Vec2 designPosition() const { return pos_ / designScale_; }
  Vec2 designDelta() const { return frameDelta_ / designScale_; }

  // The world point under the pointer on a plane, seen through the main camera (drags that must
  // stay under the finger); false without a main camera or when the plane is not in view.
  bool PointerOnPlane(const Vec3& planePoint, const Vec3& planeNormal, Vec3& out) const;

  void EarlyUpdate(World& w) override;
  void OnSceneUnloaded(World&) override;

 private:
  void Down(World& w, const PlatformEvent& e);
  void Move(World& w, const PlatformEvent& e);
  void Up(World& w, const PlatformEvent& e);
  GameObject* WorldTarget(World& w, Vec2 px) const;
  // The nearest world canvas the pointer ray meets before any collider, and where.
  class Canvas* CanvasUnder(World& w, Vec2 px, Vec2& canvasPoint) const;
  bool CanvasPoint(Vec2 px, Vec2& canvasPoint) const;
  void SetHover(GameObject* g, const PointerEvent& ev);
  PointerEvent MakeEvent(const PlatformEvent& e) const;

  static constexpr int kMaxKeys = 8;  // keys per frame beyond this are dropped

  std::vector<PlatformEvent> queue_;
  std::vector<PlatformEvent> events_;  // the events being delivered this frame
  std::array<int, kMaxKeys> keys_{};
  int keyCount_ = 0;
  float wheel_ = 0;
  Vec2 wheelPos_{0.f};
  int viewW_ = 540, viewH_ = 960;
  bool pressed_ = false, held_ = false, released_ = false;
  Vec2 pos_{0.f}, pressPos_{0.f};
  int activePointer_ = -1;  // the one pointer we follow; other fingers are ignored
  bool activeTouch_ = false;
  bool uiHasPress_ = false;
  bool pressOnUI_ = false;
  float designScale_ = 1;
  Vec2 frameDelta_{0.f};
  ObjectRef pressObj_, hoverObj_;
  ObjectRef pressCanvas_;  // the world canvas that took the press
  mutable std::vector<class Canvas*> canvasScratch_;
};

}  // namespace eng
