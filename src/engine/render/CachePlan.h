#pragma once
// The rules that decide which parts of a frame are drawn from a cached picture and which are
// drawn live, apart from any graphics API (the GLES backend applies them; tests run them
// without GL). A frame has three layers: still (under nothing that moves; a full-screen
// picture copied in place of the clear), overlay (unchanged widgets over moving 3D; laid over
// the scene as one texture) and live (drawn every frame).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace eng {

// A rectangle on screen in pixels, top-left origin.
struct ScreenRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

inline bool OverlapsAny(const ScreenRect& r, const std::vector<ScreenRect>& rects) {
  for (const ScreenRect& o : rects)
    if (r.Overlaps(o)) return true;
  return false;
}

// A 64-bit hash over the bytes of plain values, eight at a time: keys of what a draw shows.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (; n >= 8; n -= 8, b += 8) {
      uint64_t w;
      std::memcpy(&w, b, 8);
      Mix(w);
    }
    uint64_t tail = n;  // the length keeps "ab" apart from "ab\0"
    for (size_t i = 0; i < n; ++i) tail = tail << 8 | b[i];
    Mix(tail);
  }
  template <typename T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }

 private:
  void Mix(uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
};

// A key with the number of frames in a row it has been drawn the same way before this one.
struct KeyAge {
  uint64_t key;
  uint32_t frames;
  bool operator<(const KeyAge& o) const { return key < o.key; }
};
// Frames in a row before this one that drew key (0: new), from last frame's sorted list.
inline uint32_t FramesSeen(const std::vector<KeyAge>& sortedLast, uint64_t key) {
  auto it = std::lower_bound(sortedLast.begin(), sortedLast.end(), KeyAge{key, 0});
  return it != sortedLast.end() && it->key == key ? it->frames + 1 : 0;
}

// Whether key is in the sorted list of last frame's keys.
inline bool SeenBefore(const std::vector<uint64_t>& sortedLast, uint64_t key) {
  auto it = std::lower_bound(sortedLast.begin(), sortedLast.end(), key);
  return it != sortedLast.end() && *it == key;
}

enum class LayerMode { Off, Reuse, Capture };

// When a cached picture is kept, recaptured or left alone: reused while its key holds, captured
// when it changed, and paused for a while when it keeps changing (a capture costs more than a
// direct draw).
class CaptureGate {
 public:
  // Captures in a row before the layer pauses, and for how long.
  static constexpr int kMaxCaptureStreak = 3;
  static constexpr uint64_t kPauseFrames = 60;

  // Counts frames (call once per frame). `worth`: the layer would hold enough to pay off.
  LayerMode Decide(uint64_t key, int w, int h, bool worth);
  void Captured(uint64_t key) {
    key_ = key;
    valid_ = true;
  }
  void Invalidate() { valid_ = false; }
  bool valid() const { return valid_; }

 private:
  uint64_t key_ = 0;
  int w_ = 0, h_ = 0;
  bool valid_ = false;
  int captureStreak_ = 0;
  uint64_t frame_ = 0, pausedUntil_ = 0;
};

// Whether caching pays on this GPU. A software rasteriser spends most of a frame on fill, so a
// full-screen copy of what stood still saves most of it; a GPU (a tile-based phone GPU above
// all) fills for next to nothing and pays for every full-screen copy.
struct CachePolicy {
  // On for llvmpipe, softpipe and SwiftShader, by the GL_RENDERER string.
  static bool PaysOn(std::string_view glRenderer);
  // ENGINE_RENDER_CACHE=0|1 (env, may be null) decides; anything else leaves it to PaysOn.
  static bool Enabled(const char* env, std::string_view glRenderer);
  // The still picture is worth a copy when most of the frame's draws stand still.
  static bool StillWorth(size_t still, size_t all) { return still > 0 && still * 2 >= all; }
};

// Puts each screen widget of a frame into a layer. A widget is drawn live while it is young
// (its object appeared less than kYoungFrames ago: bills that burst out, rest a moment and fly
// off, a window that just opened), while it changes, and for a while after something moving
// crossed it; it joins the still picture when it has stood still kStillFrames with nothing
// moving under it, or the overlay after kOverlayFrames when only moving 3D lies under it.
class WidgetPlanner {
 public:
  enum class Layer : uint8_t { Live, Still, Overlay };
  static constexpr uint32_t kYoungFrames = 60;
  static constexpr uint32_t kStillFrames = 8;
  // Widgets that only pause (bills between two moves) would otherwise make the overlay recapture
  // again and again.
  static constexpr uint32_t kOverlayFrames = 45;
  // How long a still widget that moving things crossed stays live, so one they keep crossing
  // does not flip in and out of the still picture, each flip a capture of the whole layer.
  static constexpr uint32_t kHoldLiveFrames = 60;

  void BeginFrame();
  // widget: a stable id of the widget (0: unknown, never young); key: what it shows and where;
  // r: its screen rectangle; live: what moves under it or was drawn before it (the rectangles
  // of live widgets are added to it, overlay ones are kept here).
  Layer Place(uint64_t widget, uint64_t key, const ScreenRect& r, std::vector<ScreenRect>& live);
  void EndFrame();
  const std::vector<ScreenRect>& overlayRects() const { return overlayRects_; }

 private:
  struct Born {
    uint64_t widget;
    uint64_t frame;
    bool operator<(const Born& o) const { return widget < o.widget; }
  };
  uint64_t frame_ = 0;
  std::vector<KeyAge> lastKeys_, keys_;
  std::vector<KeyAge> held_, heldNext_;
  std::vector<Born> born_, bornNext_;
  std::vector<ScreenRect> overlayRects_, liveUi_;
};

}  // namespace eng
