#pragma once
// A perspective camera looking along its object's forward (+z) axis, up along its up axis.
// View and projection are left-handed (camera space x right, y up, z ahead) with GL depth -1..1.
#include "engine/core/Component.h"
#include "engine/render/FrameData.h"
#include "engine/render/Renderable.h"
#include "engine/scene3d/Ray.h"

namespace eng {

class Camera : public Component, public Renderable {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Color clearTop = Color::Hex(0x7EC8F2), clearBottom = Color::Hex(0xC9ECFF);
  bool clearGradient = true;
  // Only a main camera fills the frame and answers Camera::main().
  bool isMain = true;
  // Width / height used when the frame does not carry the screen size (screenUI.targetW/H).
  float aspect = 9.f / 16.f;
  // Width / height that fieldOfView was chosen for (0: none). A narrower screen widens the
  // vertical field so the horizontal one stays (the view fits the width); a wider one keeps the
  // vertical field (the view fills the height).
  float fitAspect = 0;

  // The vertical field of view used on a screen of this width / height.
  float VerticalFov(float aspect) const;

  // The first active and enabled main camera of the current world, or null.
  static Camera* main();

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  CameraData Data(float aspect) const;
  // Ray from the near plane through a pixel (origin top-left, y down) of a w x h screen.
  Ray ScreenPointToRay(const Vec2& pixel, int w, int h) const;
  // The world point under a pixel on a plane (a perspective camera has no "screen point at a
  // depth" that stays under the finger); false when the plane is behind or edge-on.
  bool ScreenPointToPlane(const Vec2& pixel, int w, int h, const Vec3& planePoint, const Vec3& planeNormal,
                          Vec3& out) const {
    return IntersectPlane(ScreenPointToRay(pixel, w, h), planePoint, planeNormal, out);
  }
  // Pixel x, y (origin top-left) of a world point and its depth along the view axis
  // (negative behind the camera).
  Vec3 WorldToScreenPoint(const Vec3& world, int w, int h) const;

  // The main camera fills frame.camera and sets has3D.
  void Collect(FrameData& frame) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
