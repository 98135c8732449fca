/*
 * Converts between rotations, Euler angles and directions, and packs and blends colours. EulerDeg
 * and ToEulerDeg must keep the same y * x * z product, because the second reads its angles from
 * matrix entries that this order defines. Zero-length axes or directions give the identity or 0
 * instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace eng {

uint32_t Color::PackRGBA8() const {
  // Adding 0.5 before the cast rounds to nearest, so a channel of 0.5 becomes 127.5 + 0.5 = 128.
  auto b8 = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return b8(r) | (b8(g) << 8) | (b8(b) << 16) | (b8(a) << 24);
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

Quat EulerDeg(const Vec3& d) {
  const Vec3 r = glm::radians(d);
  // z first, then x, then y: q = qy * qx * qz
  return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 ToEulerDeg(const Quat& q) {
  // Rotation matrix of Ry*Rx*Rz; m[col][row] in glm.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Row 1, column 2 of R = -sin(x)
  float sx = -m[2][1];
  // Rounding can push the sine just past 1, where asin would return NaN.
  sx = std::clamp(sx, -1.f, 1.f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: put everything in y
    // With x at 90 or -90 degrees, y and z turn about the same line, so only their combination is
    // known. Taking z as 0 leaves the first column as (cos y, 0, -sin y).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.f);
    if (deg < 0) deg += 360.f;
    // Without this, a tiny negative angle such as -0.0001 would come out near 360.
    if (deg >= 359.9995f) deg = 0;
    return deg;
  };
  return Vec3(wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z)));
}

float DeltaAngle(float a, float b) {
  // From 350 to 10: -340 is below -180, so adding 360 gives 20.
  float d = std::fmod(b - a, 360.f);
  if (d < -180.f) d += 360.f;
  if (d >= 180.f) d -= 360.f;
  return d;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float alen = glm::length(axis);
  if (alen <= 0.f) return 0.f;
  const Vec3 n = axis / alen;
  const Vec3 a = from - n * glm::dot(from, n);
  const Vec3 b = to - n * glm::dot(to, n);
  constexpr float kTiny = 1e-12f;
  if (glm::dot(a, a) < kTiny || glm::dot(b, b) < kTiny) return 0.f;
  // Same sense as AngleAxis: SignedAngle(v, AngleAxis(d, n) * v, n) == d.
  const float sin = glm::dot(glm::cross(a, b), n);
  const float cos = glm::dot(a, b);
  return glm::degrees(std::atan2(sin, cos));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const float len = glm::length(axis);
  if (len <= 0.f) return Quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Vec3 RotateAbout(const Vec3& v, const Vec3& axis, float degrees) { return AngleAxis(degrees, axis) * v; }

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const float fl = glm::length(from), tl = glm::length(to);
  if (fl <= 0.f || tl <= 0.f) return Quat(1, 0, 0, 0);
  const Vec3 a = from / fl, b = to / tl;
  const float c = glm::dot(a, b);
  if (c < -0.999999f) {
    // Opposite: half a turn about any axis normal to `from`.
    Vec3 ortho = glm::cross(a, kRight);
    // When `from` lies along kRight the first cross product vanishes, but the one with kUp then
    // cannot.
    if (glm::dot(ortho, ortho) < 1e-6f) ortho = glm::cross(a, kUp);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(ortho));
  }
  return glm::rotation(a, b);
}

}  // namespace eng
