#pragma once
// A new root object posed in the world, for the collider tests.
#include "engine/core/World.h"

namespace eng::testing {

inline GameObject* Place(World& w, const char* name, Vec3 pos, Vec3 euler = Vec3(0.f),
                         Vec3 scale = Vec3(1.f)) {
  GameObject* g = w.Create(name);
  g->transform.localPosition = pos;
  g->transform.SetLocalEulerAngles(euler);
  g->transform.localScale = scale;
  return g;
}

}  // namespace eng::testing
