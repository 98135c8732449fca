#pragma once
// Vector, quaternion and colour types of the engine, and the Euler convention:
// world space is left-handed, y up, +z forward; Euler angles are degrees applied z, then x, then y.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  // 0xRRGGBB with a separate alpha in 0..1.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1.f) {
    return Color(((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha);
  }
  constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
  constexpr bool operator==(const Color&) const = default;
  uint32_t PackRGBA8() const;  // bytes r,g,b,a in memory order
  static Color Lerp(const Color& a, const Color& b, float t);
  static constexpr Color White() { return Color(1, 1, 1, 1); }
  static constexpr Color Black() { return Color(0, 0, 0, 1); }
  static constexpr Color Clear() { return Color(0, 0, 0, 0); }
};

// Rotation from Euler angles in degrees (applied z, x, y).
Quat EulerDeg(const Vec3& degrees);
// Euler angles in degrees (x, y, z each in [0, 360)) of a rotation, inverse of EulerDeg.
Vec3 ToEulerDeg(const Quat& q);

// Angles in degrees. The shortest signed step from a to b, in [-180, 180).
float DeltaAngle(float a, float b);
// The signed angle in degrees that turns `from` onto `to` about `axis`, both projected onto the
// plane normal to the axis; positive is the rotation sense of AngleAxis about that axis.
// 0 when either projection is (nearly) zero.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// The rotation of `degrees` about `axis` (any non-zero length).
Quat AngleAxis(float degrees, const Vec3& axis);
// `v` turned by `degrees` about `axis`.
Vec3 RotateAbout(const Vec3& v, const Vec3& axis, float degrees);
// The shortest rotation taking the direction `from` onto `to`; identity for a zero vector.
Quat FromToRotation(const Vec3& from, const Vec3& to);

constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};

}  // namespace eng
