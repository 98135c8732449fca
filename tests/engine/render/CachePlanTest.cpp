// The cache rules without GL: which widgets go into which layer, when a cached picture is
// reused, recaptured or paused, and on which GPUs caching is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/CachePlan.h"

namespace eng {
namespace {

using Layer = WidgetPlanner::Layer;

// One widget's layer, frame after frame, while `live` (what moves under it) stays the same.
std::vector<Layer> Layers(WidgetPlanner& p, uint64_t widget, uint64_t key, ScreenRect r,
                          const std::vector<ScreenRect>& under, int frames) {
  std::vector<Layer> out;
  for (int i = 0; i < frames; ++i) {
    std::vector<ScreenRect> live = under;
    p.BeginFrame();
    out.push_back(p.Place(widget, key, r, live));
    p.EndFrame();
  }
  return out;
}

// The first frame a widget leaves the live layer, when it goes to `want` (else -1).
int FirstOutOfLive(const std::vector<Layer>& layers, Layer want) {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] != Layer::Live) return layers[i] == want ? int(i) : -1;
  return -1;
}

TEST(WidgetPlanner, WidgetsJoinALayerOnceStillOldAndUncrossed) {
  const ScreenRect panel{10, 10, 110, 60};
  const ScreenRect under{50, 20, 70, 40};  // something moving in 3D beneath the panel
  struct Case {
    const char* name;
    uint64_t widget;
    std::vector<ScreenRect> live;
    Layer layer;
    int frame;
  } cases[] = {
      // No id: only how long it stood still counts.
      {"unknown widget, nothing under it", 0, {}, Layer::Still, int(WidgetPlanner::kStillFrames)},
      // A new object waits until it is no longer young, however still it stands.
      {"new widget, nothing under it", 7, {}, Layer::Still, int(WidgetPlanner::kYoungFrames)},
      {"unknown widget over moving 3D", 0, {under}, Layer::Overlay, int(WidgetPlanner::kOverlayFrames)},
      {"new widget over moving 3D", 7, {under}, Layer::Overlay, int(WidgetPlanner::kYoungFrames)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetPlanner p;
    const auto layers = Layers(p, c.widget, 42, panel, c.live, 100);
    EXPECT_EQ(FirstOutOfLive(layers, c.layer), c.frame);
    EXPECT_EQ(layers.back(), c.layer);
  }
}

TEST(WidgetPlanner, AWidgetThatChangesOrIsCrossedStaysLive) {
  const ScreenRect panel{10, 10, 110, 60};
  WidgetPlanner p;
  Layers(p, 3, 1, panel, {}, 80);
  // A label counting up: a new key every 4 frames never stands still long enough.
  for (int i = 0; i < 40; ++i) {
    std::vector<ScreenRect> live;
    p.BeginFrame();
    EXPECT_EQ(p.Place(3, 100 + uint64_t(i / 4), panel, live), Layer::Live) << i;
    EXPECT_EQ(live.size(), 1u) << "its rectangle is live for what is drawn over it";
    p.EndFrame();
  }
  // Still again, then crossed once by something drawn before it: out of the still picture for
  // the hold (in the overlay, being unchanged), then still again.
  auto still = Layers(p, 3, 5, panel, {}, 60);
  ASSERT_EQ(still.back(), Layer::Still);
  Layers(p, 3, 5, panel, {{0, 0, 20, 20}}, 1);
  const auto after = Layers(p, 3, 5, panel, {}, 80);
  const auto firstStill = std::find(after.begin(), after.end(), Layer::Still) - after.begin();
  EXPECT_EQ(firstStill, int(WidgetPlanner::kHoldLiveFrames) - 1);
  EXPECT_EQ(after.front(), Layer::Overlay);
}

TEST(CaptureGate, ReusesRecapturesAndPausesWhenThePictureKeepsChanging) {
  CaptureGate g;
  EXPECT_EQ(g.Decide(1, 100, 100, false), LayerMode::Off) << "not worth it";
  EXPECT_EQ(g.Decide(1, 100, 100, true), LayerMode::Capture);
  g.Captured(1);
  EXPECT_EQ(g.Decide(1, 100, 100, true), LayerMode::Reuse);
  EXPECT_EQ(g.Decide(1, 120, 100, true), LayerMode::Capture) << "the screen's size changed";
  g.Captured(1);
  EXPECT_EQ(g.Decide(1, 120, 100, true), LayerMode::Reuse);
  // Every frame a new picture: a few captures, then drawn directly for the pause.
  int captures = 0, off = 0;
  for (uint64_t k = 10; k < 10 + CaptureGate::kPauseFrames; ++k) {
    const LayerMode m = g.Decide(k, 120, 100, true);
    if (m == LayerMode::Capture) ++captures, g.Captured(k);
    off += m == LayerMode::Off;
  }
  EXPECT_EQ(captures, CaptureGate::kMaxCaptureStreak);
  EXPECT_GT(off, int(CaptureGate::kPauseFrames) - 5);
}

TEST(CachePolicy, OnForSoftwareRasterisersUnlessTheEnvironmentSays) {
  struct Case {
    const char* env;
    const char* renderer;
    bool on;
  } cases[] = {
      {nullptr, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {nullptr, "softpipe", true},
      {nullptr, "Google SwiftShader", true},
      {nullptr, "Mali-G78", false},
      {nullptr, "Adreno (TM) 650", false},
      {nullptr, "", false},
      {"0", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
      {"1", "Mali-G78", true},
      {"yes", "Mali-G78", false},  // not a switch: the renderer decides
  };
  for (const Case& c : cases)
    EXPECT_EQ(CachePolicy::Enabled(c.env, c.renderer), c.on) << (c.env ? c.env : "-") << " " << c.renderer;
  EXPECT_TRUE(CachePolicy::StillWorth(5, 10));
  EXPECT_FALSE(CachePolicy::StillWorth(4, 10));
  EXPECT_FALSE(CachePolicy::StillWorth(0, 0));
}

}  // namespace
}  // namespace eng
