#include "tools/model_sheet/TileFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sheet {
namespace {

// One screen axis: the corners' offsets along it (p) and their depths (z) relative to the
// bounds centre. A corner lands inside [lo, hi] (already times the tangent of the half field)
// when lo * (z + D) <= p - shift <= hi * (z + D). The smallest distance D that lets some shift
// satisfy every corner, and the shift in the middle of what is allowed at a given D.
struct AxisFit {
  float maxAbove = -std::numeric_limits<float>::max();  // max(p - hi z)
  float minBelow = std::numeric_limits<float>::max();   // min(p - lo z)
  float lo, hi;
  AxisFit(float lo_, float hi_) : lo(lo_), hi(hi_) {}
  void Add(float p, float z) {
    maxAbove = std::max(maxAbove, p - hi * z);
    minBelow = std::min(minBelow, p - lo * z);
  }
  float Distance() const { return (maxAbove - minBelow) / (hi - lo); }
  float Shift(float d) const { return 0.5f * ((maxAbove - hi * d) + (minBelow - lo * d)); }
};

}  // namespace

TileView FrameBounds(const eng::Bounds3& bounds, const ViewAngles& angles, const ViewRegion& region) {
  eng::Bounds3 b = bounds;
  if (b.empty) b = {.min = eng::Vec3(-0.5f, 0.f, -0.5f), .max = eng::Vec3(0.5f, 1.f, 0.5f), .empty = false};
  const float yaw = glm::radians(angles.yawDeg), pitch = glm::radians(angles.pitchDeg);
  // Left-handed, y up: the camera stands at -x (left) and -z (in front of the model), above it.
  const eng::Vec3 forward(std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw));
  const eng::Vec3 right = glm::normalize(glm::cross(eng::kUp, forward));
  const eng::Vec3 up = glm::cross(forward, right);

  const float ty = std::tan(glm::radians(angles.fovDeg) * 0.5f);
  const float tx = ty * (angles.aspect > 0 ? angles.aspect : 1.f);
  AxisFit fx(region.left * tx, region.right * tx), fy(region.bottom * ty, region.top * ty);
  const eng::Vec3 c = b.Center();
  float minZ = std::numeric_limits<float>::max(), maxZ = -minZ;
  for (int corner = 0; corner < 8; ++corner) {
    const eng::Vec3 p = eng::Vec3(corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                  corner & 4 ? b.max.z : b.min.z) -
                        c;
    const float z = glm::dot(p, forward);
    fx.Add(glm::dot(p, right), z);
    fy.Add(glm::dot(p, up), z);
    minZ = std::min(minZ, z);
    maxZ = std::max(maxZ, z);
  }
  // Never closer than the nearest corner allows (a flat model seen edge-on needs no distance).
  const float extent = std::max(glm::length(b.Size()), 1e-4f);
  const float d = std::max({fx.Distance(), fy.Distance(), -minZ + 0.05f * extent});

  TileView v;
  v.position = c - forward * d + right * fx.Shift(d) + up * fy.Shift(d);
  v.rotation = glm::quat_cast(glm::mat3(right, up, forward));
  v.nearClip = 0.5f * (d + minZ);
  v.farClip = 2.f * (d + maxZ);
  return v;
}

}  // namespace sheet
