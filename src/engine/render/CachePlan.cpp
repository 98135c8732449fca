/*
 * Decides for each frame whether a cached picture is reused, recaptured or skipped, and which
 * widgets may go into one. The planner needs BeginFrame, then Place in drawing order, since each
 * call tests against rectangles left by earlier ones, then EndFrame, which sorts this frame's
 * records and swaps them in for the next frame's binary searches.
 */
#include "engine/render/CachePlan.h"

#include <cctype>
#include <string>

namespace eng {

LayerMode CaptureGate::Decide(uint64_t key, int w, int h, bool worth) {
  ++frame_;
  if (frame_ < pausedUntil_ || !worth) {
    captureStreak_ = 0;
    return LayerMode::Off;
  }
  if (valid_ && key == key_ && w == w_ && h == h_) {
    captureStreak_ = 0;
    return LayerMode::Reuse;
  }
  w_ = w;
  h_ = h;
  // A fourth capture in a row, say at frame 10, sets pausedUntil_ to 70, so frames 10 to 69 are
  // drawn directly.
  if (++captureStreak_ > kMaxCaptureStreak) {  // something keeps changing: draw directly for a while
    pausedUntil_ = frame_ + kPauseFrames;
    captureStreak_ = 0;
    valid_ = false;
    return LayerMode::Off;
  }
  return LayerMode::Capture;
}

bool CachePolicy::PaysOn(std::string_view glRenderer) {
  std::string lower(glRenderer);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const char* soft : {"llvmpipe", "softpipe", "swiftshader"})
    if (lower.find(soft) != std::string::npos) return true;
  return false;
}

bool CachePolicy::Enabled(const char* env, std::string_view glRenderer) {
  if (env && std::string_view(env) == "0") return false;
  if (env && std::string_view(env) == "1") return true;
  return PaysOn(glRenderer);
}

void WidgetPlanner::BeginFrame() {
  ++frame_;
  keys_.clear();
  heldNext_.clear();
  bornNext_.clear();
  overlayRects_.clear();
  liveUi_.clear();
}

WidgetPlanner::Layer WidgetPlanner::Place(uint64_t widget, uint64_t key, const ScreenRect& r,
                                          std::vector<ScreenRect>& live) {
  const uint32_t seen = FramesSeen(lastKeys_, key);
  keys_.push_back({key, seen});
  bool young = false;
  if (widget != 0) {
    auto it = std::lower_bound(born_.begin(), born_.end(), Born{widget, 0});
    // A widget that is not placed for one frame loses its entry and counts as newborn when it
    // returns.
    const uint64_t born = it != born_.end() && it->widget == widget ? it->frame : frame_;
    bornNext_.push_back({widget, born});
    young = frame_ - born < kYoungFrames;
  }
  const bool same = seen >= kStillFrames && !young;
  const bool area = r.x0 < r.x1 && r.y0 < r.y1;
  const bool crossed = same && (OverlapsAny(r, live) || OverlapsAny(r, overlayRects_));
  // A crossing gives 60 and stores 58, read back as 59 next frame, so the widget stays out of the
  // still layer for 60 frames, the crossing included.
  const uint32_t hold = crossed ? kHoldLiveFrames : FramesSeen(held_, key);
  if (hold > 1) heldNext_.push_back({key, hold - 2});  // FramesSeen adds one back
  if (same && !crossed && hold == 0) return Layer::Still;
  if (seen >= kOverlayFrames && !young && !OverlapsAny(r, liveUi_)) {
    // Overlaps can hold for a zero-width rectangle inside another, so empty ones must stay out of
    // the lists.
    if (area) overlayRects_.push_back(r);
    return Layer::Overlay;
  }
  if (area) {
    live.push_back(r);
    liveUi_.push_back(r);
  }
  return Layer::Live;
}

void WidgetPlanner::EndFrame() {
  std::sort(keys_.begin(), keys_.end());
  lastKeys_.swap(keys_);
  std::sort(heldNext_.begin(), heldNext_.end());
  held_.swap(heldNext_);
  std::sort(bornNext_.begin(), bornNext_.end());
  // Duplicates share one birth frame, as born_ does not change between Place calls, so either may
  // survive.
  bornNext_.erase(std::unique(bornNext_.begin(), bornNext_.end(),
                              [](const Born& a, const Born& b) { return a.widget == b.widget; }),
                  bornNext_.end());
  born_.swap(bornNext_);
}

}  // namespace eng
