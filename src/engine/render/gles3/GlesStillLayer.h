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

#include <cstdint>

#include "engine/render/CachePlan.h"

namespace eng {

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

}  // namespace eng
