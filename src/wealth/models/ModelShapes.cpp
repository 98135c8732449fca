/*
 * Builds a block from eight corners, its base fixed and its top set by the caller, and keeps each
 * mesh in a static cache so later calls share it.
 */
#include "wealth/models/ModelShapes.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/scene3d/MeshBuilder.h"

namespace tt {

using eng::MeshPtr;
using eng::Vec3;

MeshPtr TaperedBlock(float topWidth, float topFront, float topBack) {
  static std::mutex mutex;
  static std::map<std::array<int, 3>, MeshPtr> cache;
  // Rounding to thousandths lets nearly equal floats share an entry: 0.55 and 0.5501 both give
  // 550, so the second caller gets the first one's mesh.
  const std::array<int, 3> key{int(std::lround(topWidth * 1000)), int(std::lround(topFront * 1000)),
                               int(std::lround(topBack * 1000))};
  std::lock_guard lock(mutex);
  // A miss inserts a null pointer that the build below fills through this reference; the lock is
  // held until return, so no other thread sees the empty entry or builds the shape twice.
  MeshPtr& mesh = cache[key];
  if (mesh) return mesh;
  const float tx = topWidth / 2;
  const Vec3 b0(-0.5f, -0.5f, -0.5f), b1(0.5f, -0.5f, -0.5f), b2(0.5f, -0.5f, 0.5f), b3(-0.5f, -0.5f, 0.5f);
  const Vec3 t0(-tx, 0.5f, topFront), t1(tx, 0.5f, topFront), t2(tx, 0.5f, topBack), t3(-tx, 0.5f, topBack);
  const Vec3 inside = (b0 + b1 + b2 + b3 + t0 + t1 + t2 + t3) / 8.f;
  eng::MeshBuilder b;
  // Each face is turned to face away from the middle.
  auto face = [&](Vec3 p, Vec3 q, Vec3 r, Vec3 s) {
    b.QuadFacing(p, q, r, s, (p + q + r + s) / 4.f - inside);
  };
  face(b0, b1, b2, b3);
  face(t0, t1, t2, t3);
  face(b0, b1, t1, t0);
  face(b3, b2, t2, t3);
  face(b0, b3, t3, t0);
  face(b1, b2, t2, t1);
  mesh = MeshPtr(b.Build());
  return mesh;
}

}  // namespace tt
