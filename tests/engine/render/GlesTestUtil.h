/*
 * Lets a GL test draw a hand-built FrameData and inspect the resulting pixels. A test fills a
 * frame using ScreenBatch, AddRect, UnitBox and LookAt, passes it to the fixture's Draw, and
 * checks the returned Shot, with Project telling where a world point lands. The window and
 * renderer are created on first use and live until the process ends, so renderer state carries
 * over from one test to the next.
 */
#pragma once
// One offscreen 540x960 window with a GLES renderer, shared by every GL test of the process,
// plus small builders for hand-made frames.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/FrameData.h"
#include "engine/render/gles3/Gles3Renderer.h"

namespace eng::test {

// Rendering, UI batches, the camera's aspect and Project all use this size, so they stay in step.
constexpr int kW = 540, kH = 960;

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

inline Rgba Bytes(const Color& c) {
  auto b = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return Rgba{b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Alpha is left out: (10, 20, 30) against (12, 15, 30) gives 5 whatever the alphas are.
inline int MaxDiff(const Rgba& a, const Rgba& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct Shot {
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  Rgba at(int x, int y) const {
    // Four bytes per pixel in packed rows: at 540 wide, at(2, 1) starts at byte (540 + 2) * 4 =
    // 2168. x and y must lie inside the shot.
    const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
  }
};

class GlesWindow {
 public:
  static GlesWindow& Get() {
    static GlesWindow window;
    return window;
  }
  bool ok = false;
  std::string error;
  SdlPlatform platform;
  std::unique_ptr<Gles3Renderer> renderer;

 private:
  GlesWindow() {
    Log::SetQuiet(true);
    WindowOptions opt;
    opt.offscreen = true;  // no display needed
    opt.vsync = false;
    // On failure ok stays false and renderer null, while error keeps the reason for SetUp to
    // print.
    if (!platform.Open(opt, error)) return;
    renderer = std::make_unique<Gles3Renderer>();
    ok = renderer->Open(error);
  }
  ~GlesWindow() {
    // This body runs before the members are destroyed, so without the reset the renderer would
    // outlive the closed platform.
    renderer.reset();
    platform.Close();
  }
};

class GlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so renderer() is not reached with a
    // null pointer.
    if (!GlesWindow::Get().ok) FAIL() << "no offscreen GL window: " << GlesWindow::Get().error;
  }
  Gles3Renderer& renderer() { return *GlesWindow::Get().renderer; }
  Shot Draw(const FrameData& frame) {
    Shot s;
    renderer().Render(frame, kW, kH);
    EXPECT_TRUE(renderer().ReadPixels(s.px, s.w, s.h));
    return s;
  }
};

// A rectangle x, y, w, h in pixels as one draw command. radius >= 0 makes it a rounded
// shape whose quad reaches softness/2 beyond it.
inline void AddRect(UIBatch& b, float x, float y, float w, float h, const Color& c, float radius = -1,
                    float softness = 0, TextureId tex = 0) {
  // Radius 24 with softness 1 grows the quad by 1.5 px per side, while the half sizes in the
  // vertices stay those of the ungrown rectangle.
  const float grow = radius >= 0 ? softness * 0.5f + 1 : 0;
  const float cx = x + w / 2, cy = y + h / 2;
  const float x0 = x - grow, y0 = y - grow, x1 = x + w + grow, y1 = y + h + grow;
  const uint32_t first = uint32_t(b.vertices.size());
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i)
    b.vertices.push_back(UIVertex{xs[i], ys[i], us[i], vs[i], c.PackRGBA8(), xs[i] - cx, ys[i] - cy, w / 2,
                                  h / 2, radius, softness});
  UIDrawCmd cmd;
  cmd.texture = tex;
  cmd.firstIndex = uint32_t(b.indices.size());
  cmd.indexCount = 6;
  // Indices count from the start of the whole batch, hence the offset by first.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) b.indices.push_back(first + i);
  b.cmds.push_back(cmd);
}

inline UIBatch ScreenBatch() {
  UIBatch b;
  b.targetW = kW;
  b.targetH = kH;
  return b;
}

// A unit box around the origin, flat faces, white vertices; each triangle (a, b, c) faces
// where cross(b - a, c - a) points.
inline std::shared_ptr<Mesh> UnitBox() {
  auto m = std::make_shared<Mesh>();
  m->id = Mesh::NewId();
  // Rows are normal, u, v with u x v = normal; that order gives both triangles of a face their
  // outward winding. Faces share no corners because their normals differ, which makes 24 vertices
  // and 36 indices.
  const Vec3 axes[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                           {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                           {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
  for (const auto& [n, u, v] : axes) {
    const uint32_t base = uint32_t(m->vertices.size());
    for (auto [s, t] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
      m->vertices.push_back(Vertex3D{n * 0.5f + u * (0.5f * s) + v * (0.5f * t), n, 0xFFFFFFFF});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);
  }
  m->boundsMin = Vec3(-0.5f);
  m->boundsMax = Vec3(0.5f);
  return m;
}

inline CameraData LookAt(const Vec3& eye, const Vec3& target) {
  CameraData c;
  c.position = eye;
  c.view = glm::lookAtLH(eye, target, Vec3(0, 1, 0));
  c.proj = glm::perspectiveLH_NO(glm::radians(60.f), float(kW) / float(kH), 0.3f, 100.f);
  return c;
}

// Pixel (origin top-left) where a world point lands.
inline std::pair<int, int> Project(const CameraData& cam, const Vec3& p) {
  const Vec4 clip = cam.proj * cam.view * Vec4(p, 1.f);
  const float x = clip.x / clip.w, y = clip.y / clip.w;
  // Clip y points up and pixel y down, hence 1 - y; a point on the view axis lands at (270, 480).
  // The point must be in front of the camera.
  return {int((x + 1) * 0.5f * kW), int((1 - y) * 0.5f * kH)};
}

}  // namespace eng::test
