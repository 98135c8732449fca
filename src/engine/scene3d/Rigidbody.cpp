/*
 * Moves one body per fixed step. A queued move replaces the velocity's displacement for that step
 * and is then cleared, with position and rotation decided separately.
 */
#include "engine/scene3d/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/scene3d/Physics.h"

namespace eng {

void Rigidbody::MovePosition(const Vec3& p) {
  movePos_ = p;
  hasMovePos_ = true;
}

void Rigidbody::MoveRotation(const Quat& q) {
  moveRot_ = glm::normalize(q);
  hasMoveRot_ = true;
}

void Rigidbody::Step(float dt, const Vec3& gravity) {
  Transform& t = transform();
  // Gravity comes first, so this step's displacement already includes it; velocity keeps growing
  // even while a queued move sets the position.
  if (!isKinematic && useGravity) velocity += gravity * dt;
  if (hasMovePos_) {
    t.SetPosition(movePos_);
    hasMovePos_ = false;
  } else if (velocity != Vec3(0.f)) {
    t.SetPosition(t.position() + velocity * dt);
  }
  if (hasMoveRot_) {
    t.SetRotation(moveRot_);
    hasMoveRot_ = false;
  } else if (float speed = glm::length(angularVelocity); speed > 0.f) {
    // Multiplying on the left turns about world axes.
    Quat turn = glm::angleAxis(glm::radians(speed * dt), angularVelocity / speed);
    t.SetRotation(glm::normalize(turn * t.rotation()));
  }
}

void Rigidbody::OnEnable() { Physics::Get(world()).Add(this); }

void Rigidbody::OnDisable() {
  if (auto* p = world().GetSystem<Physics>()) p->Remove(this);
}

}  // namespace eng
