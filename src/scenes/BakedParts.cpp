/*
 * Appends one coloured box to a mesh builder as six quads, each with its own turned normal.
 */
#include "scenes/BakedParts.h"

namespace tt {

void BakedParts::Box(eng::MeshBuilder& b, eng::Vec3 at, eng::Vec3 size, eng::Color c, const eng::Quat& rot) {
  b.color = c.PackRGBA8();
  const eng::Vec3 h = size * 0.5f;
  // Takes a corner as signs, scales it by the half size, turns it, then moves it: with size (2, 4,
  // 6) and no turn, p(1, -1, 1) is at + (1, -2, 3).
  auto p = [&](float x, float y, float z) { return at + rot * eng::Vec3(x * h.x, y * h.y, z * h.z); };
  const eng::Vec3 n[6] = {rot * eng::Vec3(1, 0, 0), rot * eng::Vec3(-1, 0, 0), rot * eng::Vec3(0, 1, 0),
                          rot * eng::Vec3(0, -1, 0), rot * eng::Vec3(0, 0, 1), rot * eng::Vec3(0, 0, -1)};
  b.QuadFacing(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), n[0]);
  b.QuadFacing(p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), p(-1, -1, 1), n[1]);
  b.QuadFacing(p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1), n[2]);
  b.QuadFacing(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), n[3]);
  b.QuadFacing(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), n[4]);
  b.QuadFacing(p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1), n[5]);
}

}  // namespace tt
