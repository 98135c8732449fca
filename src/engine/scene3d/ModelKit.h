#pragma once
// Small helpers for models assembled from shared primitive meshes: a part (a child drawing one
// mesh in a flat colour), a group (an empty pivot) and the bounds of a whole model.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Primitives.h"

namespace eng {

struct Bounds3 {
  Vec3 min{0.f}, max{0.f};
  bool empty = true;
  Vec3 Size() const { return empty ? Vec3(0.f) : max - min; }
  Vec3 Center() const { return empty ? Vec3(0.f) : (min + max) * 0.5f; }
};

class ModelKit {
 public:
  // A child object drawing `mesh` in colour `c`, placed, scaled and turned (Euler degrees).
  static GameObject* Part(World& world, const std::string& name, GameObject* parent, MeshPtr mesh, Color c,
                          Vec3 position, Vec3 scale = Vec3(1), Vec3 euler = Vec3(0));
  // An empty child object.
  static GameObject* Group(World& world, const std::string& name, GameObject* parent, Vec3 position,
                           Vec3 euler = Vec3(0));
  // World-space bounds of every active mesh under `root` (the root included).
  static Bounds3 WorldBounds(const GameObject* root);
};

}  // namespace eng
