/*
 * Keeps a collider listed in its world's Physics while enabled; removal never creates a Physics.
 */
#include "engine/scene3d/Collider.h"

#include "engine/core/World.h"
#include "engine/scene3d/Physics.h"

namespace eng {

void Collider::OnEnable() { Physics::Get(world()).Add(this); }

void Collider::OnDisable() {
  if (auto* p = world().GetSystem<Physics>()) p->Remove(this);
}

}  // namespace eng
