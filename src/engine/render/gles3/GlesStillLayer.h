#pragma once
// A copy of the part of the 3D picture that did not change: the opaque meshes that stood
// still since the last frame, drawn once into an offscreen colour + depth target and copied
// back into the screen's framebuffer on the following frames. Moving meshes are then drawn on
// top with the restored depth, so a still room behind an animated figure costs one copy
// instead of its whole fill (a CPU rasteriser spends most of a frame on that fill).
//
// The target's formats match the default framebuffer's so depth can be copied with a blit;
// when they cannot match (multisampled screen, a failed blit) the layer switches itself off
// and the pass draws everything every frame, as before.
//
// The picture is stored upside down and flipped back by the copy: drivers that keep window
// framebuffers top row first (Mesa does) can then copy rows as they are instead of running a
// shader over every pixel. Whoever draws into the layer flips y (and so the face winding).
#include <GLES3/gl3.h>

#include <cstdint>

namespace eng {

class GlesStillLayer {
 public:
  bool enabled() const { return !disabled_; }
  // The stored picture shows exactly `key` at w x h.
  bool Holds(uint64_t key, int w, int h) const { return valid_ && key == key_ && w == w_ && h == h_; }

  // Binds the offscreen target (created or resized on demand) and clears it to clear.
  // False (nothing bound) when the target cannot be made.
  bool BeginCapture(int w, int h, float clearR, float clearG, float clearB);
  // Marks the captured picture as `key` and binds the default framebuffer again.
  void EndCapture(uint64_t key);
  // Copies colour and depth into the default framebuffer. False when the copy failed (the
  // layer is then off for good).
  bool CopyToScreen();
  void Invalidate() { valid_ = false; }
  void Release();

 private:
  bool Create(int w, int h);
  void Disable(const char* why);

  GLuint fbo_ = 0, colorTexture_ = 0, colorBuffer_ = 0, depth_ = 0;
  int w_ = 0, h_ = 0;
  uint64_t key_ = 0;
  bool valid_ = false, disabled_ = false, checkedScreen_ = false, verified_ = false;
  GLenum depthFormat_ = 0;
};

}  // namespace eng
