#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/engine/render/GlesTestUtil.h"

namespace eng::test {
namespace {

using GlesStill = GlesTest;

Mat4 Place(Vec3 at, Vec3 size) { return glm::scale(glm::translate(Mat4(1.f), at), size); }

// Frame i of a small scene: a still room and props, a box that moves behind still glass and
// under a still panel, a still panel off to the side, and a label that moves across it.
FrameData Scene(int i) {
  FrameData f;
  f.has3D = true;
  f.camera = LookAt(Vec3(0, 1, -6), Vec3(0, 0.5f, 0));
  f.camera.clearTop = Color::Hex(0x7EC8F2);
  f.camera.clearBottom = Color::Hex(0xC9ECFF);
  static const auto box = UnitBox();  // one mesh for every frame, as a scene keeps its meshes
  f.meshes = {
      MeshDraw{box, Place({0, -0.6f, 1}, {6, 0.2f, 6}), Color(0.7f, 0.5f, 0.3f)},     // floor
      MeshDraw{box, Place({0, 1, 3}, {6, 4, 0.2f}), Color(0.9f, 0.85f, 0.8f)},        // wall
      MeshDraw{box, Place({-1.5f, 0, 0}, {0.8f, 1, 0.8f}), Color(0.2f, 0.6f, 0.3f)},  // crate
      // the mover, sliding left to right behind the glass
      MeshDraw{box, Place({-1.f + 0.35f * float(i), 0.3f, 1.2f}, {0.7f, 0.7f, 0.7f}),
               Color(0.9f, 0.2f, 0.2f)},
      MeshDraw{box, Place({0.3f, 0.4f, 0.2f}, {1.6f, 1.2f, 0.02f}), Color(0.6f, 0.8f, 1.f, 0.4f), 0.f,
               BlendMode::Alpha},  // glass in front of the mover's path
  };
  f.screenUI = ScreenBatch();
  AddRect(f.screenUI, 40, 40, 200, 90, Color(1, 1, 1, 0.95f), 24, 1);             // still, clear of the 3D
  AddRect(f.screenUI, 60, 60, 120, 40, Color::Hex(0x23324A));                     // still, on that panel
  AddRect(f.screenUI, 190, 380, 180, 120, Color(0.1f, 0.1f, 0.1f, 0.7f), 20, 1);  // still, over the mover
  AddRect(f.screenUI, 50.f + 20.f * float(i), 70, 30, 20, Color(1, 0.8f, 0));     // moves on the panel
  return f;
}

// The same frame drawn from scratch: a frame before it shows nothing of it, so nothing is still.
Shot Fresh(GlesStill& t, const FrameData& f, const std::function<Shot(const FrameData&)>& draw) {
  FrameData other = f;
  other.camera = LookAt(Vec3(3, 2, -5), Vec3(0.f));
  other.screenUI = ScreenBatch();
  draw(other);
  return draw(f);
}

int DifferingPixels(const Shot& a, const Shot& b) {
  int n = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) n += MaxDiff(a.at(x, y), b.at(x, y)) > 6;
  return n;
}
}  // namespace

// Frames that start from the still layer (and, once the panel over the mover has stood still
// long enough, from the overlay layer too) show what drawing everything shows: moving parts stay
// behind still glass and under still panels, and a label moving over a still panel stays on top.
TEST_F(GlesStill, LayerGivesThePictureOfAFullDraw) {
  auto draw = [this](const FrameData& f) { return Draw(f); };
  Fresh(*this, Scene(0), draw);  // start from a known history
  constexpr int kFrames = 60, kCompared = 6;
  std::vector<Shot> withLayer;
  const uint64_t framesBefore = renderer().stillFrames(), capturesBefore = renderer().stillCaptures();
  const uint64_t overlaysBefore = renderer().overlayFrames();
  for (int i = 0; i < kFrames; ++i) {
    Shot shot = Draw(Scene(i % 12));
    if (i >= kFrames - kCompared) withLayer.push_back(std::move(shot));
  }
  EXPECT_GE(renderer().stillFrames() - framesBefore, 40u) << "the still layer was not used";
  EXPECT_LE(renderer().stillCaptures() - capturesBefore, 2u) << "an unchanged still part was captured again";
  EXPECT_GE(renderer().overlayFrames() - overlaysBefore, uint64_t(kCompared)) << "the overlay was not used";
  EXPECT_LE(renderer().overlayCaptures(), 2u);
  for (int i = 0; i < kCompared; ++i) {
    SCOPED_TRACE(i);
    const Shot fresh = Fresh(*this, Scene((kFrames - kCompared + i) % 12), draw);
    EXPECT_LE(DifferingPixels(withLayer[size_t(i)], fresh), 40);  // a few edge pixels round the other way
  }
  // The mover really passes behind the glass and under the dark panel in those pictures.
  const Shot first = Draw(Scene(0)), last = Draw(Scene(5));
  auto [gx, gy] = Project(Scene(0).camera, Vec3(0.3f, 0.4f, 0.2f));
  int underPanel = 0, underGlass = 0;
  for (int y = 380; y < 500; ++y)
    for (int x = 190; x < 370; ++x) underPanel += MaxDiff(first.at(x, y), last.at(x, y)) > 10;
  for (int y = gy - 30; y < gy + 30; ++y)
    for (int x = gx - 30; x < gx + 30; ++x) underGlass += MaxDiff(first.at(x, y), last.at(x, y)) > 10;
  EXPECT_GT(underPanel, 500);
  EXPECT_GT(underGlass, 500);
}

// Anything new in the still part recaptures the layer; a picture that never settles turns the
// layer off for a while instead of capturing it every frame.
TEST_F(GlesStill, ChangesRecaptureAndRestlessPicturesPauseTheLayer) {
  auto draw = [this](const FrameData& f) { return Draw(f); };
  FrameData f = Scene(0);
  Fresh(*this, f, draw);
  Draw(f);
  uint64_t captures = renderer().stillCaptures();
  Draw(f);
  EXPECT_EQ(renderer().stillCaptures(), captures) << "nothing changed";
  f.meshes[2].color = Color(0.2f, 0.3f, 0.9f);  // the crate turns blue and stays so
  Draw(f);
  Draw(f);
  const Shot after = Draw(f);
  EXPECT_LE(renderer().stillCaptures(), captures + 2) << "drawn live once, then still again";
  const auto [cx, cy] = Project(f.camera, Vec3(-1.5f, 0, -0.4f));
  EXPECT_GT(after.at(cx, cy).b, after.at(cx, cy).r + 40) << "the layer shows the old crate";

  // Each change holds for two frames: steady on the second, so the still part keeps changing.
  captures = renderer().stillCaptures();
  for (int i = 0; i < 40; ++i) {
    f.meshes[2].color = Color(0.1f + 0.02f * float(i / 2), 0.3f, 0.9f);
    Draw(f);
  }
  EXPECT_LE(renderer().stillCaptures() - captures, 8u);
}

// Widgets that come one per frame, rest a moment and leave (flying coins) are drawn live while
// they are young: the cached layers never notice them. Without ids the renderer cannot tell
// their age, and each one that comes to rest changes the cached picture.
TEST_F(GlesStill, YoungWidgetsLeaveTheCachedLayersAlone) {
  auto frame = [](int coins, bool withIds) {
    FrameData f = Scene(0);
    for (uint32_t c = 0; c < f.screenUI.cmds.size(); ++c) {
      f.screenUI.pieces.push_back(f.screenUI.cmds[c].firstIndex);
      f.screenUI.pieceWidgets.push_back(withIds ? 1 + c : 0);
    }
    for (int k = 0; k < coins; ++k) {
      AddRect(f.screenUI, 30.f + 14.f * float(k % 12), 300.f + 14.f * float(k / 12), 10, 10,
              Color(0, 0.8f, 0.2f));
      f.screenUI.pieces.push_back(f.screenUI.cmds.back().firstIndex);
      f.screenUI.pieceWidgets.push_back(withIds ? 100 + uint64_t(k) : 0);
    }
    return f;
  };
  for (bool withIds : {true, false}) {
    SCOPED_TRACE(withIds ? "with ids" : "without ids");
    auto draw = [this](const FrameData& f) { return Draw(f); };
    Fresh(*this, frame(0, withIds), draw);
    for (int i = 0; i < 90; ++i) Draw(frame(0, withIds));  // everything settled, and old
    const uint64_t captures = renderer().stillCaptures();
    Shot last;
    for (int i = 1; i <= 40; ++i) last = Draw(frame(std::min(i, 25), withIds));
    if (withIds)
      EXPECT_EQ(renderer().stillCaptures(), captures);
    else
      EXPECT_GT(renderer().stillCaptures(), captures);
    EXPECT_GT(last.at(35, 305).g, 150) << "the first coin is on screen";
  }
}

// A still panel that something moving keeps crossing stays live for a while after each crossing
// instead of joining the still picture in between, each join a capture of the whole layer.
TEST_F(GlesStill, APanelThatMovingThingsKeepCrossingStaysLive) {
  auto frame = [](int i) {
    FrameData f = Scene(0);
    // Drawn before the panel, so the panel is drawn over it: jiggling all the time, under the
    // panel and away from it for ten frames each.
    const float x = ((i / 10) % 2 ? 120.f : 400.f) + float(i % 2);
    AddRect(f.screenUI, x, 610, 40, 40, Color(0.9f, 0.1f, 0.6f));
    AddRect(f.screenUI, 100, 600, 200, 100, Color::Hex(0x3D8BFD), 20, 1);
    return f;
  };
  auto draw = [this](const FrameData& f) { return Draw(f); };
  Fresh(*this, frame(0), draw);
  for (int i = 0; i < 60; ++i) Draw(frame(0));  // settled, the mover out of the way
  const uint64_t captures = renderer().stillCaptures();
  Shot last;
  for (int i = 10; i < 130; ++i) last = Draw(frame(i));
  EXPECT_LE(renderer().stillCaptures() - captures, 3u) << "the panel flipped in and out of the layer";
  // The picture is still right: the panel over the mover where they cross, the mover elsewhere.
  FrameData f = frame(129);
  EXPECT_LT(DifferingPixels(last, Fresh(*this, f, draw)), 40);
}

// Still widgets far apart over a moving camera's picture are laid over it box by box; two that overlap share
// one box, so the translucent one is not blended twice where they meet.
TEST_F(GlesStill, OverlayBoxesApartAndOverlappingGiveTheFullDrawsPicture) {
  auto frame = [](int i) {
    FrameData f = Scene(i % 12);
    f.camera = LookAt(Vec3(-1.f + 0.05f * float(i), 1, -6), Vec3(0, 0.5f, 0));  // a swaying camera
    // Over the mover's path at the bottom, and another pair near the top, one over the other.
    AddRect(f.screenUI, 150, 700, 160, 90, Color(0.1f, 0.1f, 0.1f, 0.6f), 20, 1);
    AddRect(f.screenUI, 300, 200, 160, 160, Color(0.95f, 0.3f, 0.2f, 0.5f), 16, 1);
    AddRect(f.screenUI, 380, 280, 120, 120, Color(0.2f, 0.3f, 0.95f, 0.5f), 16, 1);
    return f;
  };
  auto draw = [this](const FrameData& f) { return Draw(f); };
  Fresh(*this, frame(0), draw);
  const uint64_t overlaysBefore = renderer().overlayFrames();
  Shot last;
  for (int i = 0; i < 80; ++i) last = Draw(frame(i));
  EXPECT_GE(renderer().overlayFrames() - overlaysBefore, 20u) << "the overlay was not used";
  EXPECT_LE(DifferingPixels(last, Fresh(*this, frame(79), draw)), 40);
}

}  // namespace eng::test
