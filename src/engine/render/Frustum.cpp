#include "engine/render/Frustum.h"

namespace eng {

bool Frustum::MayShow(const Vec3& boundsMin, const Vec3& boundsMax, const Mat4& model) const {
  const Mat4 mvp = viewProj_ * model;
  // One bit per clip plane (-x, +x, -y, +y, -z, +z); a plane every corner is beyond stays set.
  unsigned allOutside = 0x3F;
  for (int k = 0; k < 8; ++k) {
    const Vec3 p((k & 1) ? boundsMax.x : boundsMin.x, (k & 2) ? boundsMax.y : boundsMin.y,
                 (k & 4) ? boundsMax.z : boundsMin.z);
    const Vec4 c = mvp * Vec4(p, 1.f);
    unsigned outside = 0;
    if (c.x < -c.w) outside |= 1;
    if (c.x > c.w) outside |= 2;
    if (c.y < -c.w) outside |= 4;
    if (c.y > c.w) outside |= 8;
    if (c.z < -c.w) outside |= 16;
    if (c.z > c.w) outside |= 32;
    allOutside &= outside;
    if (!allOutside) return true;
  }
  return false;
}

}  // namespace eng
