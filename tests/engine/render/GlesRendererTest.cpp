#include <gtest/gtest.h>

#include "engine/scene3d/Primitives.h"
#include "tests/engine/render/GlesTestUtil.h"

namespace eng::test {
namespace {

using GlesRenderer = GlesTest;

const Color kBackground(0.9f, 0.9f, 0.9f);

FrameData Flat(const Color& clear = kBackground) {
  FrameData f;
  f.clearColor = clear;
  f.screenUI = ScreenBatch();
  return f;
}

FrameData With3D(const Vec3& eye, const Vec3& target = Vec3(0.f)) {
  FrameData f = Flat();
  f.has3D = true;
  f.camera = LookAt(eye, target);
  return f;
}

TEST_F(GlesRenderer, ClearsToGradientUnderCameraElseToClearColour) {
  FrameData f = With3D(Vec3(0, 0, -5));
  f.camera.clearTop = Color::Hex(0xFF2000);
  f.camera.clearBottom = Color::Hex(0x0020FF);
  Shot s = Draw(f);
  EXPECT_LE(MaxDiff(s.at(270, 0), Bytes(f.camera.clearTop)), 3);
  EXPECT_LE(MaxDiff(s.at(270, kH - 1), Bytes(f.camera.clearBottom)), 3);
  const Rgba mid = s.at(10, kH / 2);
  EXPECT_NEAR(mid.r, 128, 6);
  EXPECT_NEAR(mid.b, 128, 6);

  // A camera without a gradient fills with its top colour, top to bottom.
  f.camera.clearGradient = false;
  f.camera.clearTop = Color::Hex(0x10A040);
  s = Draw(f);
  EXPECT_LE(MaxDiff(s.at(270, 0), Bytes(f.camera.clearTop)), 1);
  EXPECT_LE(MaxDiff(s.at(270, kH - 1), Bytes(f.camera.clearTop)), 1);
  f.clearColor = Color::Hex(0x10A040);

  f.has3D = false;
  f.camera.clearGradient = true;
  s = Draw(f);
  EXPECT_LE(MaxDiff(s.at(270, 0), Bytes(f.clearColor)), 1);
}

// Seen from above-right-front, the top, front (-z) and right (+x) faces are visible; each
// must show its own Lambert shade, which also proves back faces are culled, not front ones.
TEST_F(GlesRenderer, BoxFacesAreCulledDepthTestedAndLitPerFace) {
  FrameData f = With3D(Vec3(2.5f, 3, -4));
  f.light.direction = Vec3(0.3f, -1, 0.5f);
  f.light.intensity = 0.8f;
  f.light.ambient = Color(0.45f, 0.45f, 0.5f);
  const Color red(0.6f, 0.1f, 0.1f);
  MeshDraw box{UnitBox(), Mat4(1.f), red};
  // A green box hidden behind the red one, listed first: depth, not order, decides.
  MeshDraw hidden{UnitBox(),
                  glm::translate(Mat4(1.f), Vec3(-0.1f, -0.1f, 1.2f)) * glm::scale(Mat4(1.f), Vec3(0.5f)),
                  Color(0.1f, 0.8f, 0.1f)};
  f.meshes = {hidden, box};
  Shot s = Draw(f);

  const Rgba centre = s.at(kW / 2, kH / 2);
  EXPECT_GT(centre.r, centre.g + 40);
  EXPECT_GT(centre.r, centre.b + 40);

  const Vec3 toLight = -glm::normalize(f.light.direction);
  struct Face {
    const char* name;
    Vec3 normal;
  };
  for (const Face& face : {Face{"top", {0, 1, 0}}, Face{"front", {0, 0, -1}}, Face{"right", {1, 0, 0}}}) {
    SCOPED_TRACE(face.name);
    const float shade = 0.45f + 0.8f * std::max(glm::dot(face.normal, toLight), 0.f);
    const auto [x, y] = Project(f.camera, face.normal * 0.5f);
    const Rgba got = s.at(x, y);
    EXPECT_NEAR(got.r, Bytes(Color(red.r * shade, 0, 0)).r, 4);
    EXPECT_LT(got.g, got.r);
  }
}

// A part too small to cover a pixel or two is left out; anything larger is drawn.
TEST_F(GlesRenderer, PartsTooSmallToSeeAreLeftOut) {
  struct Case {
    float size;
    bool drawn;
  } cases[] = {{0.004f, false}, {0.05f, true}, {1.f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    FrameData f = With3D(Vec3(0, 0, -5));
    f.camera.clearGradient = false;
    f.camera.clearTop = Color(0, 0, 0);
    f.meshes = {MeshDraw{UnitBox(), glm::scale(Mat4(1.f), Vec3(c.size)), Color(1, 1, 1), 1.f}};
    const Shot s = Draw(f);
    int lit = 0;
    for (int y = kH / 2 - 40; y < kH / 2 + 40; ++y)
      for (int x = kW / 2 - 40; x < kW / 2 + 40; ++x) lit += s.at(x, y).r > 60;
    EXPECT_EQ(lit > 0, c.drawn) << lit << " pixels";
  }
}

// A round part drawn small uses its lighter stand-in, smaller still the lightest; up close,
// its own facets.
TEST_F(GlesRenderer, SmallRoundPartsAreDrawnWithTheirLighterStandIn) {
  const MeshPtr sphere = Primitives::Sphere(12, 8);
  ASSERT_TRUE(sphere->coarser);
  EXPECT_LT(sphere->coarser->indices.size(), sphere->indices.size() / 2);
  ASSERT_TRUE(sphere->coarser->coarser) << "and a last one for when it is smaller still";
  EXPECT_LT(sphere->coarser->coarser->indices.size(), sphere->coarser->indices.size());
  EXPECT_FALSE(Primitives::Sphere(6, 4)->coarser) << "already as light as it gets";
  struct Case {
    float size;
    const Mesh* drawn;
  } cases[] = {{2.f, sphere.get()}, {0.05f, sphere->coarser.get()}, {0.025f, sphere->coarser->coarser.get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    FrameData f = With3D(Vec3(0, 0, -5));
    f.meshes = {MeshDraw{sphere, glm::scale(Mat4(1.f), Vec3(c.size)), Color(1, 1, 1)}};
    Draw(f);
    // The batch holds the triangles of the mesh drawn (the GPU leaves out the back faces).
    EXPECT_EQ(renderer().batchTriangles(), c.drawn->indices.size() / 3);
  }
}

// Faces turned away from the camera do not show, however the part is turned, scaled or
// mirrored (a mirrored transform winds its triangles the other way round), still or moving.
TEST_F(GlesRenderer, OnlyFacesTurnedToTheCameraShow) {
  struct Case {
    const char* name;
    Mat4 model;
    bool shows;
  } cases[] = {
      {"facing the camera", Mat4(1.f), true},
      {"turned away", glm::rotate(Mat4(1.f), glm::radians(180.f), Vec3(0, 1, 0)), false},
      // Mirroring winds the triangles the other way round; the front stays the front.
      {"mirrored", glm::scale(Mat4(1.f), Vec3(-1, 1, 1)), true},
      {"mirrored and turned away",
       glm::rotate(Mat4(1.f), glm::radians(180.f), Vec3(0, 1, 0)) * glm::scale(Mat4(1.f), Vec3(-1, 1, 1)), false},
      {"mirrored twice", glm::scale(Mat4(1.f), Vec3(-1, -1, 1)), true},
      {"turned a little", glm::rotate(Mat4(1.f), glm::radians(60.f), Vec3(1, 1, 0)), true},
      {"large and close, facing", glm::scale(Mat4(1.f), Vec3(40.f)), true},
      {"large and close, turned away",
       glm::rotate(Mat4(1.f), glm::radians(180.f), Vec3(0, 1, 0)) * glm::scale(Mat4(1.f), Vec3(40.f)), false},
  };
  for (bool moving : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (moving ? ", moving" : ", still"));
      FrameData f = With3D(Vec3(0, 0, -3));
      f.camera.clearGradient = false;
      f.camera.clearTop = Color(0, 0, 0);
      // A moving part is drawn from its own space: its transform changes a little every frame.
      const uint64_t id = Mesh::NewId();
      Shot s;
      for (int frame = 0; frame < (moving ? 3 : 1); ++frame) {
        const Mat4 nudge = glm::translate(Mat4(1.f), Vec3(0.f, 0.001f * float(frame), 0.f));
        f.meshes = {MeshDraw{Primitives::Quad(), nudge * c.model, Color(1, 1, 1), 1.f, BlendMode::Opaque, id}};
        s = Draw(f);
      }
      EXPECT_EQ(s.at(kW / 2, kH / 2).r > 200, c.shows);
    }
  }
}

// Parts that stand still keep their vertices in the buffer between frames: one that moves is
// drawn where it is now, one added later beside them too, and so are all of them when a large
// mesh makes the buffer grow.
TEST_F(GlesRenderer, StillPartsStayDrawnWhereTheyAreAsOthersMoveAndTheBufferGrows) {
  FrameData f = With3D(Vec3(0, 0, -6));
  f.camera.clearGradient = false;
  f.camera.clearTop = Color(0, 0, 0);
  const Vec3 left(-1.2f, 1.f, 0), right(1.2f, 1.f, 0), below(0, -1.5f, 0);
  const std::shared_ptr<Mesh> cube = UnitBox();  // one mesh for all, as primitives share theirs
  auto box = [&](const Vec3& at, const Color& c) {
    return MeshDraw{cube, glm::translate(Mat4(1.f), at) * glm::scale(Mat4(1.f), Vec3(0.8f)), c, 1.f};
  };
  auto red = [&](const Shot& s, const Vec3& p) {
    const auto [x, y] = Project(f.camera, p);
    return s.at(x, y).r > 200 && s.at(x, y).g < 50;
  };
  auto green = [&](const Shot& s, const Vec3& p) {
    const auto [x, y] = Project(f.camera, p);
    return s.at(x, y).g > 200 && s.at(x, y).r < 50;
  };
  const Color kRed(1, 0, 0), kGreen(0, 1, 0);
  f.meshes = {box(left, kRed), box(below, kGreen)};
  for (int i = 0; i < 3; ++i) Draw(f);
  f.meshes[0] = box(right, kRed);  // moved; the green one stays
  Shot s = Draw(f);
  EXPECT_TRUE(red(s, right));
  EXPECT_FALSE(red(s, left));
  EXPECT_TRUE(green(s, below));

  f.meshes.push_back(box(left, kGreen));
  for (int i = 0; i < 3; ++i) s = Draw(f);
  EXPECT_TRUE(red(s, right));
  EXPECT_TRUE(green(s, left));
  EXPECT_TRUE(green(s, below));

  // Far more vertices than the buffer has room for, drawn small in a corner.
  const Vec3 corner(-1.5f, -3.f, 0);
  f.meshes.push_back(MeshDraw{Primitives::Sphere(240, 120),
                              glm::translate(Mat4(1.f), corner) * glm::scale(Mat4(1.f), Vec3(0.6f)),
                              Color(0, 0, 1), 1.f});
  for (int i = 0; i < 2; ++i) {
    s = Draw(f);
    EXPECT_TRUE(red(s, right));
    EXPECT_TRUE(green(s, left));
    EXPECT_TRUE(green(s, below));
    const auto [x, y] = Project(f.camera, corner);
    EXPECT_GT(s.at(x, y).b, 200);
  }
}

// Kept vertices carry their lighting: a part that stood still is lit again when the light
// changes.
TEST_F(GlesRenderer, StillPartsAreLitAgainWhenTheLightChanges) {
  FrameData f = With3D(Vec3(0, 0, -3));
  f.light.direction = Vec3(0, 0, 1);  // straight onto the face in view
  f.light.ambient = Color(0.2f, 0.2f, 0.2f);
  f.meshes = {MeshDraw{UnitBox(), Mat4(1.f), Color::White()}};
  for (int i = 0; i < 3; ++i) Draw(f);
  EXPECT_GT(Draw(f).at(kW / 2, kH / 2).r, 240);
  f.light.intensity = 0.f;
  EXPECT_NEAR(Draw(f).at(kW / 2, kH / 2).r, Bytes(Color(0.2f, 0.2f, 0.2f)).r, 2);
}

TEST_F(GlesRenderer, MeshIsUploadedAgainWhenItsVersionChanges) {
  FrameData f = With3D(Vec3(0, 0, -3));
  auto mesh = UnitBox();
  f.meshes = {MeshDraw{mesh, Mat4(1.f), Color::White(), 1.f}};
  EXPECT_GT(Draw(f).at(kW / 2, kH / 2).r, 240);

  auto edited = std::make_shared<Mesh>(*mesh);  // same id, next version, blue vertices
  edited->version++;
  for (Vertex3D& v : edited->vertices) v.color = Color(0, 0, 1).PackRGBA8();
  f.meshes[0].mesh = edited;
  const Rgba got = Draw(f).at(kW / 2, kH / 2);
  EXPECT_LT(got.r, 10);
  EXPECT_GT(got.b, 240);
}

// Two half-transparent quads listed near first: drawn back to front, the near red one ends
// on top. The particle-style dynamic quad is wound the other way and still shows.
TEST_F(GlesRenderer, BlendedDrawsGoBackToFrontOverOpaqueOnes) {
  FrameData f = With3D(Vec3(0, 0, -4));
  f.camera.clearGradient = false;
  f.camera.clearTop = Color::Black();
  auto quad = UnitBox();
  const auto at = [](float z) {
    return glm::translate(Mat4(1.f), Vec3(0, 0, z)) * glm::scale(Mat4(1.f), Vec3(1, 1, 0.01f));
  };
  f.meshes = {MeshDraw{quad, at(-1), Color(1, 0, 0, 0.5f), 1.f, BlendMode::Alpha},
              MeshDraw{quad, at(0), Color(0, 0, 1, 0.5f), 1.f, BlendMode::Alpha}};
  Shot s = Draw(f);
  const Rgba mixed = s.at(kW / 2, kH / 2);
  EXPECT_NEAR(mixed.r, 128, 4);
  EXPECT_NEAR(mixed.b, 64, 4);

  f.meshes.clear();
  DynamicDraw d;
  const uint32_t green = Color(0, 1, 0, 0.5f).PackRGBA8();
  for (Vec3 p : {Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0)})
    d.vertices.push_back({p, Vec3(0.f), green});
  d.indices = {0, 1, 2, 0, 2, 3};  // counter-clockwise on screen
  f.dynamic = {d};
  f.meshes = {MeshDraw{UnitBox(), glm::translate(Mat4(1.f), Vec3(0, 0, 1)), Color(1, 0, 0), 1.f}};
  const Rgba over = Draw(f).at(kW / 2, kH / 2);
  EXPECT_NEAR(over.r, 128, 4);
  EXPECT_NEAR(over.g, 128, 4);
}

TEST_F(GlesRenderer, RoundedPanelWithSoftShadow) {
  FrameData f = Flat();
  const Color blue(0.2f, 0.4f, 1.f);
  // The top edge sits on a pixel centre, so the 1 px softness shows there as half coverage.
  AddRect(f.screenUI, 100, 110.5f, 300, 200, Color(0, 0, 0, 0.5f), 40, 24);  // shadow, 10 px lower
  AddRect(f.screenUI, 100, 100.5f, 300, 200, blue, 40, 1);
  Shot s = Draw(f);
  const Rgba bg = Bytes(kBackground);
  EXPECT_LE(MaxDiff(s.at(250, 200), Bytes(blue)), 2) << "centre";
  EXPECT_LE(MaxDiff(s.at(102, 102), bg), 2) << "outside the rounded corner";
  EXPECT_LE(MaxDiff(s.at(130, 130), Bytes(blue)), 2) << "inside the rounded corner";
  EXPECT_LT(s.at(250, 304).r, bg.r - 40) << "shadow under the bottom edge";
  EXPECT_GT(s.at(250, 316).r, s.at(250, 304).r) << "shadow fades out";
  EXPECT_LE(MaxDiff(s.at(250, 330), bg), 1) << "beyond the shadow";
  const Rgba edge = s.at(250, 100);
  EXPECT_NEAR(edge.r, (Bytes(blue).r + bg.r) / 2, 12) << "antialiased edge";
}

TEST_F(GlesRenderer, ScissorClipsInTopLeftPixels) {
  FrameData f = Flat();
  AddRect(f.screenUI, 0, 0, kW, kH, Color(0, 1, 0));
  UIDrawCmd& cmd = f.screenUI.cmds.back();
  cmd.scissor = true;
  cmd.sx = 100, cmd.sy = 200, cmd.sw = 50, cmd.sh = 60;
  Shot s = Draw(f);
  EXPECT_GT(s.at(120, 230).g, 250);
  for (auto [x, y] : {std::pair{120, 190}, {120, 262}, {98, 230}, {152, 230}, {120, 730}})
    EXPECT_LE(MaxDiff(s.at(x, y), Bytes(kBackground)), 1) << x << "," << y;
}

// A screen that did not change sends nothing; one that changed in a few widgets sends those
// runs alone, and still shows every change; one that grew sends everything again.
TEST_F(GlesRenderer, ScreenUiSendsOnlyWhatChanged) {
  auto screen = [](int rects, std::vector<std::pair<int, Color>> recolour) {
    FrameData f = Flat();
    for (int i = 0; i < rects; ++i) {
      Color c(0.1f, 0.2f, 0.3f + 0.01f * float(i % 40));
      for (auto& [k, to] : recolour)
        if (k == i) c = to;
      AddRect(f.screenUI, 10.f + 50.f * float(i % 10), 10.f + 60.f * float(i / 10), 40, 40, c);
    }
    return f;
  };
  const Color red(1, 0, 0), green(0, 1, 0);
  const size_t rectBytes = 4 * sizeof(UIVertex);
  Draw(screen(40, {}));
  Draw(screen(40, {}));
  EXPECT_EQ(renderer().lastFrameStats().uploadBytes, 0u);

  Shot s = Draw(screen(40, {{20, red}}));
  EXPECT_LE(renderer().lastFrameStats().uploadBytes, rectBytes);
  EXPECT_GT(s.at(30, 150).r, 250) << "rect 20";
  // Two far apart: two runs, not the span between them.
  s = Draw(screen(40, {{1, green}, {38, green}}));
  EXPECT_LE(renderer().lastFrameStats().uploadBytes, 3 * rectBytes);
  EXPECT_GT(s.at(80, 30).g, 250) << "rect 1";
  EXPECT_GT(s.at(430, 210).g, 250) << "rect 38";
  EXPECT_LT(s.at(30, 150).r, 100) << "rect 20 is back to its own colour";

  // Ten more: the new ones (vertices and indices) and the two recoloured back, not the rest.
  s = Draw(screen(50, {}));
  const size_t rectIndexBytes = 6 * sizeof(uint32_t);
  EXPECT_GE(renderer().lastFrameStats().uploadBytes, 10 * (rectBytes + rectIndexBytes));
  EXPECT_LE(renderer().lastFrameStats().uploadBytes, 13 * (rectBytes + rectIndexBytes));
  EXPECT_LT(s.at(30, 270).r, 60);
  EXPECT_GT(s.at(30, 270).b, 60) << "the added rects are drawn";
}

int CountNear(const Shot& s, int x0, int y0, int w, int h, const Rgba& want, int tolerance) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += MaxDiff(s.at(x, y), want) <= tolerance;
  return n;
}

TEST_F(GlesRenderer, TextDrawsTintedGlyphsInItsRect) {
  FrameData f = Flat(Color::Hex(0x202020));
  TextImage hello = renderer().text().Get(TextKey{"Hello", 48});
  TextImage euro = renderer().text().Get(TextKey{"€", 64, true});
  ASSERT_NE(hello.texture, 0u);
  ASSERT_NE(euro.texture, 0u);
  AddRect(f.screenUI, 40, 400, float(hello.w), float(hello.h), Color::White(), -1, 0, hello.texture);
  const Color gold = Color::Hex(0xFFC83D);
  AddRect(f.screenUI, 300, 400, float(euro.w), float(euro.h), gold, -1, 0, euro.texture);
  Shot s = Draw(f);
  EXPECT_GT(CountNear(s, 40, 400, hello.w, hello.h, Rgba{255, 255, 255}, 30), 150);
  EXPECT_GT(CountNear(s, 300, 400, euro.w, euro.h, Bytes(gold), 20), 100);
  EXPECT_EQ(CountNear(s, 0, 300, kW, 90, Bytes(Color::Hex(0x202020)), 0), kW * 90)
      << "nothing above the texts";
}

FrameData CanvasFrame(const Color& corner) {
  FrameData f = With3D(Vec3(0, 0, -3));
  WorldCanvasDraw c;
  c.key = 7;
  c.texW = c.texH = 128;
  c.batch.targetW = c.batch.targetH = 128;
  c.background = Color::White();
  c.model = glm::scale(Mat4(1.f), Vec3(2, 2, 1));
  AddRect(c.batch, 0, 0, 128, 128, Color(0, 0.8f, 0));
  AddRect(c.batch, 0, 0, 64, 64, corner);  // the canvas's top-left quarter
  f.worldCanvases = {c};
  return f;
}

TEST_F(GlesRenderer, WorldCanvasShowsItsUiUprightAndRedrawsOnlyOnChange) {
  FrameData f = CanvasFrame(Color(1, 0, 0));
  const uint64_t before = renderer().canvasRedraws();
  Shot s = Draw(f);
  auto [gx, gy] = Project(f.camera, Vec3(0.5f, -0.5f, 0));
  auto [rx, ry] = Project(f.camera, Vec3(-0.5f, 0.5f, 0));
  EXPECT_LE(MaxDiff(s.at(gx, gy), Rgba{0, 204, 0}), 2) << "green body";
  EXPECT_LE(MaxDiff(s.at(rx, ry), Rgba{255, 0, 0}), 2) << "red top-left corner, seen from the front";
  EXPECT_LE(MaxDiff(s.at(5, 5), Bytes(f.camera.clearTop)), 3) << "gradient around the quad";
  EXPECT_EQ(renderer().canvasRedraws(), before + 1);

  Draw(f);
  EXPECT_EQ(renderer().canvasRedraws(), before + 1) << "unchanged canvas is not drawn again";
  f = CanvasFrame(Color(0, 0, 1));
  s = Draw(f);
  EXPECT_EQ(renderer().canvasRedraws(), before + 2);
  EXPECT_GT(s.at(rx, ry).b, 250);
}

// A canvas redrawn every frame beside a screen UI: each batch keeps buffers of its own, so a
// frame sends the canvas's one changed rect, not both batches over each other.
TEST_F(GlesRenderer, CanvasAndScreenUiEachSendOnlyWhatChanged) {
  auto frame = [](const Color& corner) {
    FrameData f = CanvasFrame(corner);
    for (int i = 0; i < 30; ++i) AddRect(f.screenUI, 10.f + 20.f * float(i % 10), 10.f + 20.f * float(i / 10), 16, 16,
                                         Color(0.2f, 0.3f, 0.4f));
    return f;
  };
  Draw(frame(Color(1, 0, 0)));
  Draw(frame(Color(0, 0, 1)));
  const Shot s = Draw(frame(Color(1, 0, 0)));
  auto [rx, ry] = Project(frame(Color(1, 0, 0)).camera, Vec3(-0.5f, 0.5f, 0));
  EXPECT_GT(s.at(rx, ry).r, 250) << "the canvas shows this frame's corner";
  EXPECT_LE(renderer().lastFrameStats().uploadBytes, 2 * 4 * sizeof(UIVertex));
}

TEST_F(GlesRenderer, WorldCanvasTurnedAwayStillShowsItsPictureFromBehind) {
  // Turned half a turn about its horizontal axis: seen from behind, upside down.
  FrameData f = CanvasFrame(Color(1, 0, 0));
  f.worldCanvases[0].model = glm::rotate(Mat4(1.f), glm::pi<float>(), Vec3(1, 0, 0)) * f.worldCanvases[0].model;
  Shot s = Draw(f);
  auto [gx, gy] = Project(f.camera, Vec3(0.5f, 0.5f, 0));
  auto [rx, ry] = Project(f.camera, Vec3(-0.5f, -0.5f, 0));
  EXPECT_LE(MaxDiff(s.at(gx, gy), Rgba{0, 204, 0}), 2) << "green body";
  EXPECT_LE(MaxDiff(s.at(rx, ry), Rgba{255, 0, 0}), 2) << "the red corner, now bottom-left";
}

TEST_F(GlesRenderer, ReleaseAndRestoreRenderTheSamePixels) {
  FrameData f = CanvasFrame(Color(1, 0.5f, 0));
  f.meshes = {MeshDraw{UnitBox(), glm::translate(Mat4(1.f), Vec3(0.8f, 1.2f, -1)), Color(0.9f, 0.3f, 0.2f)}};
  TextImage label = renderer().text().Get(TextKey{"Score 1,234 ¥", 40});
  AddRect(f.screenUI, 60, 80, 420, 90, Color(1, 1, 1, 0.96f), 36, 1);
  AddRect(f.screenUI, 80, 100, float(label.w), float(label.h), Color::Hex(0x23324A), -1, 0, label.texture);
  const Shot before = Draw(f);

  renderer().ReleaseGpu();
  EXPECT_TRUE(renderer().released());
  std::vector<uint8_t> px;
  int w, h;
  EXPECT_FALSE(renderer().ReadPixels(px, w, h));
  renderer().Render(f, kW, kH);  // while released: draws nothing, must not crash
  ASSERT_TRUE(renderer().RestoreGpu());
  const Shot after = Draw(f);  // same frame, same (now stale) text id
  ASSERT_EQ(after.px.size(), before.px.size());
  int differing = 0;
  for (size_t i = 0; i < before.px.size(); ++i) differing += before.px[i] != after.px[i];
  EXPECT_EQ(differing, 0);
}

TEST_F(GlesRenderer, ReadPixelsReturnsOpaqueTopDownRows) {
  FrameData f = Flat(Color::Black());
  AddRect(f.screenUI, 0, 0, kW, 10, Color(1, 0, 0, 0.5f));
  Shot s = Draw(f);
  EXPECT_EQ(s.w, kW);
  EXPECT_EQ(s.h, kH);
  EXPECT_NEAR(s.at(0, 0).r, 128, 2);
  EXPECT_EQ(s.at(0, 0).a, 255);
  EXPECT_EQ(s.at(0, kH - 1).r, 0);
}

}  // namespace
}  // namespace eng::test
