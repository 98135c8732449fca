#pragma once
// Draws a mesh with the object's world matrix in a flat material colour.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Renderable.h"
#include "engine/scene3d/Primitives.h"

namespace eng {

class GameObject;
class World;

class MeshRenderer : public Component, public Renderable {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr m, Color c = Color::White()) : mesh(std::move(m)), color(c) {}

  MeshPtr mesh;
  Color color = Color::White();  // multiplies the vertex colours
  float emission = 0;            // 0 = lit by the scene light, 1 = full-bright colour
  BlendMode blend = BlendMode::Opaque;

  // Tells this renderer's draws apart from frame to frame (what moves, what stands still).
  const uint64_t drawId = Mesh::NewId();

  // Adds one MeshDraw while active and enabled and a mesh is set.
  void Collect(FrameData& frame) override;
};

// A new object carrying a MeshRenderer with the default primitive of this kind.
GameObject* MakePrimitive(World& world, const std::string& name, PrimitiveKind kind,
                          Color color = Color::White(), GameObject* parent = nullptr);

}  // namespace eng
