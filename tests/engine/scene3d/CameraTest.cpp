#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/FrameData.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Primitives.h"

using namespace eng;

namespace {
constexpr int kW = 1080, kH = 1920;

Camera* MakeCamera(World& w, Vec3 pos, Vec3 euler = Vec3(0.f)) {
  GameObject* g = w.Create("Camera");
  g->transform.localPosition = pos;
  g->transform.SetLocalEulerAngles(euler);
  return g->AddComponent<Camera>();
}

void ExpectNear(const Vec3& got, const Vec3& want, float eps = 1e-3f) {
  EXPECT_NEAR(glm::distance(got, want), 0.f, eps) << got.x << "," << got.y << "," << got.z;
}
}  // namespace

TEST(Scene3DCamera, ProjectsLeftHandedWithYUpAndPixelsFromTheTopLeft) {
  World w;
  struct Case {
    const char* name;
    Vec3 euler, point;
    int dx, dy;  // sign of the offset from the screen centre in pixels (y down)
  } cases[] = {
      {"straight ahead", {0, 0, 0}, {0, 0, 5}, 0, 0},
      {"+x is right", {0, 0, 0}, {1, 0, 5}, 1, 0},
      {"+y is above", {0, 0, 0}, {0, 1, 5}, 0, -1},
      // Euler y 90 turns forward +z into +x: the camera now looks along +x, with -z on its right
      {"yawed 90 looks along +x", {0, 90, 0}, {5, 0, 0}, 0, 0},
      {"yawed 90 has -z on the right", {0, 90, 0}, {5, 0, -1}, 1, 0},
      // Euler x 30 pitches the view down
      {"pitched down sees below", {30, 0, 0}, {0, -std::tan(glm::radians(30.f)) * 5, 5}, 0, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* cam = MakeCamera(w, Vec3(0.f), c.euler);
    // One unit sideways at depth 5 is a clear offset: with the 60 degree vertical view, 1 / (5 *
    // tan 30) * 960 is about 333 pixels.
    Vec3 s = cam->WorldToScreenPoint(c.point, kW, kH);
    auto sign = [](float v) { return std::abs(v) < 0.5f ? 0 : (v > 0 ? 1 : -1); };
    EXPECT_EQ(sign(s.x - kW / 2.f), c.dx);
    EXPECT_EQ(sign(s.y - kH / 2.f), c.dy);
    EXPECT_GT(s.z, 0.f);
    // The World is shared by the cases, so each camera goes before the next is made; the
    // zero-length step completes the removal without moving time on.
    w.Destroy(cam->gameObject());
    w.Step(0);
  }
}

TEST(Scene3DCamera, ScreenRaysGoThroughTheirPixels) {
  World w;
  Camera* cam = MakeCamera(w, {1, 2, -6}, {20, 30, 0});
  Ray centre = cam->ScreenPointToRay({kW / 2.f, kH / 2.f}, kW, kH);
  ExpectNear(centre.direction, cam->transform().forward());
  // the ray starts on the near plane
  EXPECT_NEAR(glm::dot(centre.origin - cam->transform().position(), cam->transform().forward()),
              cam->nearClip, 1e-3f);
  // Round trip from pixel to ray to a point 7 units along it and back; the corners are included
  // because an error in aspect or a flipped y shows most there.
  for (Vec2 px : {Vec2(0, 0), Vec2(kW, kH), Vec2(100, 1700), Vec2(900, 40)}) {
    Ray r = cam->ScreenPointToRay(px, kW, kH);
    Vec3 back = cam->WorldToScreenPoint(r.GetPoint(7.f), kW, kH);
    EXPECT_NEAR(back.x, px.x, 0.05f);
    EXPECT_NEAR(back.y, px.y, 0.05f);
  }
  // a vertical field of view of 60 degrees: the top edge of the screen is 30 degrees up
  Camera* straight = MakeCamera(w, Vec3(0.f));
  // x is centred and the camera is unrotated, so the direction has no x part and atan2 of y and z
  // gives its elevation.
  Ray top = straight->ScreenPointToRay({kW / 2.f, 0}, kW, kH);
  EXPECT_NEAR(glm::degrees(std::atan2(top.direction.y, top.direction.z)), 30.f, 1e-2f);
  // behind the camera the depth is negative
  EXPECT_LT(straight->WorldToScreenPoint({0, 0, -3}, kW, kH).z, 0.f);
}

TEST(Scene3DCamera, FrontFacesAreClockwiseOnScreen) {
  // The renderer culls with glFrontFace(GL_CW): every triangle of a mesh that faces the camera
  // must run clockwise in normalised device coordinates (y up).
  World w;
  Camera* cam = MakeCamera(w, {0.7f, 1.1f, -3}, {15, -10, 0});
  Mat4 vp = cam->ProjectionMatrix(float(kW) / kH) * cam->ViewMatrix();
  for (MeshPtr mesh : {Primitives::Box(), Primitives::Sphere(), Primitives::Quad()}) {
    int front = 0, wrong = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      Vec2 p[3];
      Vec3 c(0.f);
      for (int k = 0; k < 3; ++k) {
        const Vertex3D& v = mesh->vertices[mesh->indices[i + k]];
        Vec4 clip = vp * Vec4(v.pos, 1.f);
        // The divide needs no near clipping: the shapes lie within a unit of the origin and the
        // camera is about three away, so w stays positive.
        p[k] = Vec2(clip) / clip.w;
        c += v.pos / 3.f;
      }
      const Vec3 n = mesh->vertices[mesh->indices[i]].normal;
      // Facing is judged from the triangle's centre to the camera position, not by the view
      // direction, because perspective makes the two differ away from the screen centre.
      if (glm::dot(n, cam->transform().position() - c) <= 0.f) continue;
      ++front;
      // Twice the signed area, negative for clockwise: (0,0), (0,1), (1,0) gives 0 * 0 - 1 * 1 =
      // -1. Zero area counts as wrong too.
      float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
      wrong += area >= 0.f;
    }
    EXPECT_GT(front, 0);
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Scene3DCamera, MainCameraFillsTheFrameWithTheScreenAspect) {
  World w;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* side = MakeCamera(w, {5, 0, 0});
  side->isMain = false;
  Camera* first = MakeCamera(w, {0, 0, -10});
  Camera* second = MakeCamera(w, {0, 0, -20});
  // side was created earlier but has isMain off; of the two candidates left, the one created first
  // wins.
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  second->gameObject()->SetActive(false);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // first has to be main again for Collect to write the frame below; second stays inactive.
  first->gameObject()->SetActive(true);

  FrameData frame;
  frame.screenUI.targetW = 1000;
  frame.screenUI.targetH = 500;
  side->Collect(frame);
  EXPECT_FALSE(frame.has3D);  // only the main camera draws
  first->clearTop = Color::Hex(0x112233);
  first->Collect(frame);
  EXPECT_TRUE(frame.has3D);
  EXPECT_EQ(frame.camera.clearTop, Color::Hex(0x112233));
  ExpectNear(frame.camera.position, {0, 0, -10});
  EXPECT_EQ(frame.camera.proj, first->ProjectionMatrix(2.f));
  frame.screenUI.targetW = 0;  // no screen size: the camera's own aspect
  first->Collect(frame);
  EXPECT_EQ(frame.camera.proj, first->ProjectionMatrix(first->aspect));
}

TEST(Scene3DRender, MeshRendererAndLightFillTheFrame) {
  World w;
  GameObject* parent = w.Create("Desk");
  parent->transform.localPosition = {0, 1, 0};
  GameObject* box = MakePrimitive(w, "Drawer", PrimitiveKind::Box, Color::Hex(0xB98A5E), parent);
  box->transform.localPosition = {2, 0, 0};
  auto* mr = box->GetComponent<MeshRenderer>();
  ASSERT_NE(mr, nullptr);
  mr->emission = 0.5f;
  EXPECT_EQ(mr->mesh, Primitives::Box());

  GameObject* sun = w.Create("Sun");
  sun->transform.SetLocalEulerAngles({50, -30, 0});
  auto* light = sun->AddComponent<Light>();
  light->intensity = 1.2f;

  FrameData frame;
  mr->Collect(frame);
  light->Collect(frame);
  ASSERT_EQ(frame.meshes.size(), 1u);
  EXPECT_EQ(frame.meshes[0].color, Color::Hex(0xB98A5E));
  EXPECT_EQ(frame.meshes[0].emission, 0.5f);
  ExpectNear(Vec3(frame.meshes[0].model * Vec4(0, 0, 0, 1)), {2, 1, 0});
  ExpectNear(frame.light.direction, sun->transform.forward());
  EXPECT_LT(frame.light.direction.y, 0.f);  // pitched down: it shines downwards
  EXPECT_EQ(frame.light.intensity, 1.2f);

  // Three separate reasons to add no mesh: disabled component, inactive parent, null mesh. The
  // first two are undone before the next is tried, so that only one applies at a time.
  frame.Clear();
  mr->SetEnabled(false);
  mr->Collect(frame);
  mr->SetEnabled(true);
  parent->SetActive(false);
  mr->Collect(frame);
  parent->SetActive(true);
  mr->mesh = nullptr;
  mr->Collect(frame);
  EXPECT_TRUE(frame.meshes.empty());
}

TEST(Scene3DCamera, FitAspectKeepsTheWidthOnNarrowScreensAndTheHeightOnWideOnes) {
  World w;
  Camera* cam = MakeCamera(w, {0, 0, 0});
  cam->fieldOfView = 60;
  cam->fitAspect = 0.5f;
  // A point on the right edge of a 1:2 screen (the shape the field was chosen for).
  const float halfW = std::tan(glm::radians(30.f)) * 0.5f * 10;
  struct Case {
    const char* name;
    int w, h;
    float wantX;  // where that point lands, as a share of the width
  } cases[] = {
      {"the shape itself", 1080, 2160, 1},
      {"taller: still the right edge", 1080, 2400, 1},
      {"much taller", 720, 2400, 1},
      // Wider screens keep the height, so the point moves in from the edge.
      {"wider: height kept", 1080, 1080, 0.5f + 0.5f * 0.5f},
  };
  for (const Case& c : cases) {
    const Vec3 p = cam->WorldToScreenPoint({halfW, 0, 10}, c.w, c.h);
    EXPECT_NEAR(p.x / float(c.w), c.wantX, 1e-3f) << c.name;
    // A ray back through that pixel meets the same point (presses follow the picture).
    const Ray r = cam->ScreenPointToRay({p.x, p.y}, c.w, c.h);
    const Vec3 at = r.origin + r.direction * ((10 - r.origin.z) / r.direction.z);
    ExpectNear(at, {halfW, 0, 10});
  }
  cam->fitAspect = 0;  // off: the vertical field never changes
  EXPECT_FLOAT_EQ(cam->VerticalFov(0.3f), 60);
  EXPECT_FLOAT_EQ(cam->VerticalFov(2.f), 60);
}

TEST(Scene3DCamera, PointOnAPlaneStaysUnderTheFingerWhileDragging) {
  World w;
  struct Pose {
    Vec3 pos, euler;
    Vec3 planePoint, planeNormal;
  } poses[] = {
      {{0, 0, -10}, {0, 0, 0}, {0, 0, 0}, kForward},                  // facing a wall plane
      {{0, 8, -6}, {50, 0, 0}, {0, 0, 0}, kUp},                       // looking down on a table
      {{3, 4, -7}, {25, -20, 0}, {0, 0, 1}, glm::normalize(Vec3(0.2f, 0, -1))},  // oblique
  };
  const Vec2 drag[] = {{540, 960}, {560, 940}, {700, 1200}, {300, 700}, {540, 1500}};
  for (const Pose& p : poses) {
    Camera* cam = MakeCamera(w, p.pos, p.euler);
    for (Vec2 px : drag) {
      Vec3 onPlane;
      ASSERT_TRUE(cam->ScreenPointToPlane(px, kW, kH, p.planePoint, p.planeNormal, onPlane));
      EXPECT_NEAR(glm::dot(onPlane - p.planePoint, p.planeNormal), 0.f, 1e-3f) << "on the plane";
      const Vec3 back = cam->WorldToScreenPoint(onPlane, kW, kH);
      EXPECT_NEAR(back.x, px.x, 0.05f);
      EXPECT_NEAR(back.y, px.y, 0.05f);
      EXPECT_GT(back.z, 0.f);
    }
    w.Destroy(cam->gameObject());
  }
  // A plane behind the camera or edge-on is not under any finger.
  Camera* cam = MakeCamera(w, {0, 0, 0});
  Vec3 out;
  EXPECT_FALSE(cam->ScreenPointToPlane({540, 960}, kW, kH, {0, 0, -5}, kForward, out));
  EXPECT_FALSE(cam->ScreenPointToPlane({540, 960}, kW, kH, {0, 2, 5}, kUp, out));
}
