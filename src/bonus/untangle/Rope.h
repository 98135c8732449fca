#pragma once
// One rope of the untangle board, on its loose end (a kinematic body with a collider). The rope
// runs from its start pin through bend points (anchors) to the end; every physics step it drops
// the last anchor once the way round it is clear and adds one where a pin blocks the straight
// line, then draws itself with pieces lent by a pool made once at start.
//
// The rope lies in a plane (through its start, normal `planeNormal`); the end moves only in it
// and follows the finger on screen while dragged.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"

namespace eng {
class GameObject;
}

namespace tt {

class TangleManager;

class Rope : public eng::Component {
 public:
  static constexpr int kPoolSize = 100;
  static constexpr float kRayInset = 0.01f;  // rays stop this short of their target point
  static constexpr float kPushOut = 0.01f;   // an anchor sits this share of the way out of its pin
  static constexpr float kSweepStep = 3.f;   // degrees between the corner's swept rays, at most

  // Scene data.
  TangleManager* tangleManager = nullptr;
  eng::GameObject* p0 = nullptr;  // the start pin (its origin lies inside its collider)
  float speed = 1;                // the end moves this many times the finger's move on the plane
  eng::Prefab ropePiece;          // a cylinder 1 unit tall along its up axis, centred
  eng::GameObject* pieceParent = nullptr;  // where the pool's pieces live (world space)
  float ropeWidth = 0.2f, thickness = 0.2f;
  uint32_t layerMask = 0xFFFFFFFFu;  // layers whose colliders bend the rope
  eng::Vec3 planeNormal{0, 0, -1};

  // State.
  std::vector<eng::Vec3> points;  // p0, anchors 1 .. index, the loose end
  std::vector<eng::GameObject*> ropePieces;  // piece k spans point k + 1 to point k + 2
  eng::ObjectPool ropePool;
  int index = 0;
  bool holding = false;
  eng::Vec3 touch0{0.f};  // the finger on the rope plane at the press
  eng::Vec3 pos{0.f};     // the end at the press

  // Straight again from the start pin to where the end is now (the deal calls it).
  void Restart();
  // One physics step of bending: unwrap, wrap, pieces.
  void RayLogic();
  // Something still stands in the corner between the last anchor, the one before and the end.
  bool ObjectInBetween() const;
  void CreateRope();
  // The drag: follow the finger while held, snap on release.
  void MoveSphere();
  // A press on the end: starts the drag when the game takes input.
  void Press();

  int anchors() const { return index; }
  eng::Vec3 end() const;

  bool WantsPointer() const override { return true; }
  void OnPointerDown(const eng::PointerEvent&) override { Press(); }
  void Start() override;
  void Update() override { MoveSphere(); }
  void FixedUpdate() override { RayLogic(); }

 private:
  void PoolRope();
  void Span(eng::GameObject* piece, const eng::Vec3& a, const eng::Vec3& b) const;
  bool InPlane(eng::Vec3& v) const;  // drops v's part along the normal; false when v is ~zero
  bool started_ = false;
  bool touchOk_ = false;
};

}  // namespace tt
