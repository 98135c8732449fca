/*
 * Keeps a list of enabled cameras, picks the main one from it, and converts between world space
 * and screen pixels. Collect, the ray and the projection of points all build on ViewMatrix and
 * ProjectionMatrix, so picking agrees with the rendered view as long as the same aspect is used.
 */
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// Enabled cameras of every live world, in the order they were enabled.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cams;
  return cams;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
  auto& v = Enabled();
  // The list holds raw pointers, so a camera must leave it before it is destroyed.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Camera* Camera::main() {
  if (!World::HasCurrent()) return nullptr;
  World* w = &World::Current();
  // The list spans worlds, hence the world test; among several main cameras the one enabled first
  // wins.
  for (Camera* c : Enabled())
    if (c->isMain && &c->world() == w && c->isActiveAndEnabled() && !c->gameObject()->destroyed()) return c;
  return nullptr;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  Vec3 pos = t.position();
  return glm::lookAtLH(pos, pos + t.forward(), t.up());
}

float Camera::VerticalFov(float a) const {
  const float fov = std::clamp(fieldOfView, 1.f, 179.f);
  if (fitAspect <= 0 || a <= 0 || a >= fitAspect) return fov;
  // Keeps the horizontal extent: with 60 degrees chosen for aspect 1, a screen of aspect 0.5
  // doubles the half-angle's tangent from 0.577 to 1.155, giving about 98 degrees.
  const float half = std::atan(std::tan(glm::radians(fov) * 0.5f) * fitAspect / a);
  return std::clamp(glm::degrees(2.f * half), 1.f, 179.f);
}

Mat4 Camera::ProjectionMatrix(float a) const {
  float n = std::max(nearClip, 1e-4f);
  // Far stays beyond near, since equal planes would divide by zero in the projection.
  float f = std::max(farClip, n * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(VerticalFov(a)), a > 0 ? a : 1.f, n, f);
}

CameraData Camera::Data(float a) const {
  CameraData d;
  d.view = ViewMatrix();
  d.proj = ProjectionMatrix(a);
  d.position = transform().position();
  d.clearTop = clearTop;
  d.clearBottom = clearBottom;
  d.clearGradient = clearGradient;
  return d;
}

Ray Camera::ScreenPointToRay(const Vec2& pixel, int w, int h) const {
  w = std::max(w, 1);
  h = std::max(h, 1);
  Mat4 inv = glm::inverse(ProjectionMatrix(float(w) / float(h)) * ViewMatrix());
  // Pixels to clip range -1..1 with y flipped: on a 100 x 200 screen, pixel (50, 50) becomes (0,
  // 0.5). Depths -1 and 1 below are the near and far planes.
  float x = 2.f * pixel.x / float(w) - 1.f, y = 1.f - 2.f * pixel.y / float(h);
  Vec4 nearP = inv * Vec4(x, y, -1.f, 1.f), farP = inv * Vec4(x, y, 1.f, 1.f);
  Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
  return Ray(a, b - a);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, int w, int h) const {
  Vec4 viewP = ViewMatrix() * Vec4(world, 1.f);
  Vec4 clip = ProjectionMatrix(float(std::max(w, 1)) / float(std::max(h, 1))) * viewP;
  // Behind the eye the division mirrors the point; callers check the depth.
  float iw = std::abs(clip.w) > 1e-8f ? 1.f / clip.w : 0.f;
  // For a point level with the eye iw is 0, which yields the screen centre instead of a division
  // by zero.
  return Vec3((clip.x * iw + 1.f) * 0.5f * float(w), (1.f - clip.y * iw) * 0.5f * float(h), viewP.z);
}

void Camera::Collect(FrameData& frame) {
  // Several cameras may be collected, but just the one main() picks writes the frame.
  if (main() != this) return;
  const UIBatch& ui = frame.screenUI;
  float a = (ui.targetW > 0 && ui.targetH > 0) ? float(ui.targetW) / float(ui.targetH) : aspect;
  frame.camera = Data(a);
  frame.has3D = true;
}

}  // namespace eng
