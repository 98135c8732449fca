#pragma once
// Small helpers of the machine tests: a probe camera for the gameplay views, and the world-space
// corners of a drawn part.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/Canvas.h"

namespace tt::test {

// A screen of w x h pixels and the camera rig's shape index for it.
struct Screen {
  int w, h, shape;
};
inline constexpr Screen kScreens[] = {{1080, 2160, 0}, {1080, 1920, 1}, {1080, 1728, 1}, {1080, 1620, 2}};

class ViewProbe {
 public:
  explicit ViewProbe(eng::Camera* camera) : camera_(camera) {}
  void Aim(const eng::Vec3& position, const eng::Vec3& euler, float fov, Screen screen) {
    camera_->transform().localPosition = position;
    camera_->transform().SetLocalEulerAngles(euler);
    camera_->fieldOfView = fov;
    screen_ = screen;
  }
  // Pixel (origin top-left) and depth.
  eng::Vec3 Seen(const eng::Vec3& world) const {
    return camera_->WorldToScreenPoint(world, screen_.w, screen_.h);
  }
  // Inside the picture with `margin` (a share of the width) to spare on every side.
  bool OnScreen(const eng::Vec3& world, float margin = 0) const {
    const eng::Vec3 s = Seen(world);
    const float m = margin * float(screen_.w);
    return s.z > 0 && s.x >= m && s.x <= float(screen_.w) - m && s.y >= m && s.y <= float(screen_.h) - m;
  }
  eng::Ray RayAt(const eng::Vec3& world) const {
    const eng::Vec3 s = Seen(world);
    return camera_->ScreenPointToRay({s.x, s.y}, screen_.w, screen_.h);
  }
  const Screen& screen() const { return screen_; }

 private:
  eng::Camera* camera_;
  Screen screen_{1080, 1920, 1};
};

// The four corners of a world canvas's quad.
inline std::array<eng::Vec3, 4> Corners(const eng::Canvas* c) {
  const eng::Vec2 s = c->size();
  return {c->CanvasToWorldPoint({0, 0}), c->CanvasToWorldPoint({s.x, 0}), c->CanvasToWorldPoint({0, s.y}),
          c->CanvasToWorldPoint(s)};
}

// The eight world-space corners of a drawn part's mesh bounds.
inline std::array<eng::Vec3, 8> Corners(const eng::MeshRenderer* r) {
  const eng::Vec3 lo = r->mesh->boundsMin, hi = r->mesh->boundsMax;
  std::array<eng::Vec3, 8> out;
  for (int i = 0; i < 8; ++i)
    out[size_t(i)] =
        r->transform().TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
  return out;
}

// The furthest reach of a part's mesh along a world direction.
inline float Reach(const eng::MeshRenderer* r, const eng::Vec3& direction) {
  float best = -1e9f;
  for (const eng::Vec3& p : Corners(r)) best = std::max(best, glm::dot(p, direction));
  return best;
}

}  // namespace tt::test
