#pragma once
// A copy of the part of the picture that did not change since the last frame: the opaque 3D
// meshes that stood still, the backdrop, and the screen UI commands that stood still and lie
// clear of everything that moves. It is drawn once into an offscreen colour + depth target
// and copied into the screen's framebuffer on the following frames (the copy replaces the
// clear). Moving meshes are drawn on top with the copied depth, then the UI that moved, so a
// still room and menu around an animated figure cost one copy instead of their whole fill (a
// CPU rasteriser spends most of a frame on fill).
//
// The target's formats match the default framebuffer's so depth can be copied with a blit.
// When no format matches the screen's depth (an X server's 32-bit fixed-point depth), or such
// a copy fails, frames that start from the layer are drawn into a frame target of the layer's
// own formats and its colour alone is copied to the screen. Only a multisampled screen, or
// targets that cannot be made, switch the layer off.
//
// The picture is stored upside down and flipped back by the copy: drivers that keep window
// framebuffers top row first (Mesa does) can then copy rows as they are instead of running a
// shader over every pixel. Whoever draws into the layer flips y (and so the face winding).
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

class GlesStillLayer {
 public:
  using Mode = LayerMode;

  // What to do this frame for the still picture `key` at w x h; worth says most of the
  // picture stands still. Counts frames (call once per frame).
  Mode Decide(uint64_t key, int w, int h, bool worth) {
    return disabled_ ? Mode::Off : gate_.Decide(key, w, h, worth);
  }

  // Binds the offscreen target (created or resized on demand) and clears it to the colour.
  // False (nothing bound) when the target cannot be made.
  bool BeginCapture(int w, int h, float clearR, float clearG, float clearB);
  // Marks the captured picture as `key` and binds the default framebuffer again.
  void EndCapture(uint64_t key);
  // Copies colour and depth over the whole frame and leaves bound what the rest of the frame
  // is drawn into: the default framebuffer, or the frame target. False when the copy failed.
  bool CopyToScreen();
  // After the frame's last draw: the frame target's colour onto the screen, when it was used.
  void Present();
  void Release();

  bool enabled() const { return !disabled_; }
  // Frames go through the frame target (the screen's depth takes no copy).
  bool viaFrame() const { return viaFrame_; }
  uint64_t frames() const { return shownFrames_; }
  uint64_t captures() const { return captures_; }

 private:
  bool Create(int w, int h);
  void Disable(const char* why);
  // A renderbuffer of that format and size, attached to the bound framebuffer.
  static GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int w, int h);

  CaptureGate gate_;
  GLuint fbo_ = 0, colorTexture_ = 0, colorBuffer_ = 0, depth_ = 0;
  GLuint frameFbo_ = 0, frameColor_ = 0, frameDepth_ = 0;
  int w_ = 0, h_ = 0;
  bool disabled_ = false, checkedScreen_ = false, verified_ = false;
  bool viaFrame_ = false, presentPending_ = false;
  GLenum depthFormat_ = 0;
  uint64_t shownFrames_ = 0, captures_ = 0;
};

// Still screen widgets that lie over moving 3D (a window over an animated scene): drawn once
// into a colour texture with premultiplied alpha and laid over the scene each frame as one
// textured quad, instead of shading every widget again.
class GlesOverlayLayer {
 public:
  LayerMode Decide(uint64_t key, int w, int h, bool worth) {
    return disabled_ ? LayerMode::Off : gate_.Decide(key, w, h, worth);
  }
  // Binds the target (made or resized on demand), cleared to transparent black; false when it
  // cannot be made (the layer is then off for good).
  bool BeginCapture(int w, int h);
  void EndCapture(uint64_t key);
  // The texture to lay over the screen, 0 when it holds no picture.
  GLuint texture() const { return gate_.valid() ? texture_ : 0; }
  void Release();
  uint64_t captures() const { return captures_; }

 private:
  CaptureGate gate_;
  GLuint fbo_ = 0, texture_ = 0;
  int w_ = 0, h_ = 0;
  bool disabled_ = false;
  uint64_t captures_ = 0;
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

}  // namespace eng
