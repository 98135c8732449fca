#pragma once
// A body moved by the world's Physics at each fixed step. Kinematic bodies (the default) move
// only by MovePosition/MoveRotation or their velocities; non-kinematic ones also fall under
// gravity. There is no collision response.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody : public Component {
 public:
  bool isKinematic = true;
  bool useGravity = true;     // non-kinematic bodies only
  Vec3 velocity{0.f};         // world units per second
  Vec3 angularVelocity{0.f};  // degrees per second about world axes (axis * speed)

  // The body reaches this world pose at the next fixed step (instead of its velocity move).
  void MovePosition(const Vec3& worldPosition);
  void MoveRotation(const Quat& worldRotation);
  bool hasPendingMove() const { return hasMovePos_ || hasMoveRot_; }

  // One fixed step of dt seconds; called by Physics.
  void Step(float dt, const Vec3& gravity);
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool hasMovePos_ = false, hasMoveRot_ = false;
  Vec3 movePos_{0.f};
  Quat moveRot_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace eng
