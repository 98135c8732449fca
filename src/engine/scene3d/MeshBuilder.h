#pragma once
// Builds flat-shaded triangle meshes: every face gets its own vertices and face normal.
//
// Winding: a triangle (a, b, c) faces the side its normal cross(b - a, c - a) points to. Seen
// from that side through the engine's left-handed camera, its corners run clockwise on screen,
// so the renderer culls with glFrontFace(GL_CW) + glCullFace(GL_BACK).
#include <memory>

#include "engine/render/FrameData.h"

namespace eng {

class MeshBuilder {
 public:
  // RGBA8 colour given to the vertices added from now on.
  uint32_t color = 0xFFFFFFFF;

  // One flat triangle, clockwise seen from its front. Degenerate (zero-area) triangles are dropped.
  void Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
  // A quad a, b, c, d clockwise seen from its front; planar quads share four vertices, bent
  // ones become two facets, and a quad collapsed to a triangle (at a pole) keeps one.
  void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
  // The same, turned to face `out` whichever way round the corners came: reversed as
  // (a, d, c, b), so the split along a-c stays. The facing is taken across the diagonals, which
  // also holds for a quad collapsed to a triangle.
  void QuadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& out);
  void TriangleFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& out);

  size_t vertexCount() const { return mesh_.vertices.size(); }
  size_t triangleCount() const { return mesh_.indices.size() / 3; }
  // The finished mesh with a fresh id and its bounds; the builder is empty afterwards.
  std::shared_ptr<Mesh> Build();

 private:
  Mesh mesh_;
};

}  // namespace eng
