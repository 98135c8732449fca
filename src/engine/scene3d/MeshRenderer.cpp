/*
 * Queues one draw for an active renderer that has a mesh, using the matrix for the frame's pass,
 * and builds objects that draw a chosen primitive.
 */
#include "engine/scene3d/MeshRenderer.h"

#include "engine/core/World.h"

namespace eng {

void MeshRenderer::Collect(FrameData& frame) {
  if (!mesh || !isActiveAndEnabled()) return;
  frame.meshes.push_back(MeshDraw{mesh, transform().PassMatrix(frame.pass), color, emission, blend, drawId});
}

GameObject* MakePrimitive(World& world, const std::string& name, PrimitiveKind kind, Color color,
                          GameObject* parent) {
  GameObject* g = world.Create(name, parent);
  g->AddComponent<MeshRenderer>(Primitives::Get(kind), color);
  return g;
}

}  // namespace eng
