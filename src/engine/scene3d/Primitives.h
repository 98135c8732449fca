#pragma once
// Low-poly primitive meshes, flat-shaded, white vertices, bounds filled, winding as MeshBuilder
// documents (clockwise on screen seen from outside). Each call with the same parameters returns
// the same shared mesh, so a thousand boxes upload one mesh.
//
// Unit conventions (local space, y up):
//   Box, RoundedBox  size 1 x 1 x 1 (or the given size) centred at the origin
//   Cylinder, Cone   radius 0.5, height 1 along y, from y = -0.5 to 0.5 (cone apex at the top)
//   Sphere           radius 0.5 at the origin
//   Capsule          radius 0.5, total height `height` (default 2) along y, centred
//   Plane            1 x 1 in the xz plane at y = 0, facing +y
//   Quad             1 x 1 in the xy plane at z = 0, facing -z (towards a camera looking +z)
//   Torus            ring around y in the xz plane, outer radius 0.5, tube radius `tube`
#include <memory>

#include "engine/render/FrameData.h"

namespace eng {

using MeshPtr = std::shared_ptr<const Mesh>;

enum class PrimitiveKind { Box, RoundedBox, Cylinder, Sphere, Capsule, Cone, Plane, Quad, Torus };

class Primitives {
 public:
  static MeshPtr Box();
  // Box of this size with its edges rounded by `radius` (clamped to half the smallest side);
  // each rounded edge shows 2 * segments flat facets.
  static MeshPtr RoundedBox(const Vec3& size = Vec3(1.f), float radius = 0.1f, int segments = 2);
  // segments >= 3 facets around.
  static MeshPtr Cylinder(int segments = 16);
  // longitude >= 3 facets around, latitude >= 2 bands from pole to pole.
  static MeshPtr Sphere(int longitude = 12, int latitude = 8);
  // height is clamped to at least 1 (two touching hemispheres); capRings >= 1 bands per cap.
  static MeshPtr Capsule(float height = 2.f, int segments = 12, int capRings = 3);
  static MeshPtr Cone(int segments = 16);
  static MeshPtr Plane();
  static MeshPtr Quad();
  // tube in (0, 0.25]; major >= 3 segments around the ring, minor >= 3 around the tube.
  static MeshPtr Torus(float tube = 0.15f, int major = 16, int minor = 8);
  // The primitive of this kind with default parameters.
  static MeshPtr Get(PrimitiveKind kind);
  // Number of distinct meshes made so far (the cache size).
  static size_t cachedCount();
};

}  // namespace eng
