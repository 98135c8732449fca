/*
 * Keeps rendered pictures in offscreen framebuffers so that a frame whose key and size match can
 * show the stored picture again. The gate's Decide picks Off, Reuse or Capture for a frame. A
 * capture runs BeginCapture, the caller's draws, then EndCapture, which hands the picture's key to
 * the gate; BeginCapture and Release invalidate it, so a half-drawn or freed picture does not
 * count. The still layer holds colour and depth, and CopyToScreen blits both to the default
 * framebuffer. The overlay layer holds colour with alpha in a texture and has no copy step here.
 */
#include "engine/render/gles3/GlesStillLayer.h"

#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng {
namespace {
// The depth(-stencil) format of the bound default framebuffer, 0 when it has none we can copy.
// Bits of one attachment of the bound default framebuffer (0 when it has none).
GLint ScreenBits(GLenum attachment, GLenum sizeQuery) {
  GLint type = GL_NONE, bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                        &type);
  // For a missing attachment the size query would itself raise a GL error, so it must not be
  // reached.
  if (type == GL_NONE) return 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, sizeQuery, &bits);
  return bits;
}

// The depth(-stencil) format of the bound default framebuffer, 0 when it has none we can copy.
GLenum ScreenDepthFormat() {
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  // A blit cannot write into a multisampled framebuffer, and a depth blit needs the same format on
  // both sides; hence the exact matches below.
  if (samples != 0) return 0;
  const GLint depth = ScreenBits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
  const GLint stencil = ScreenBits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
  if (depth == 24 && stencil == 8) return GL_DEPTH24_STENCIL8;
  if (depth == 24 && stencil == 0) return GL_DEPTH_COMPONENT24;
  if (depth == 16 && stencil == 0) return GL_DEPTH_COMPONENT16;
  if (depth == 32 && stencil == 0) return GL_DEPTH_COMPONENT32F;
  return 0;
}
// Window framebuffers are usually BGRA inside the driver; a layer of the same order copies
// without conversion. Either order gives the same picture.
bool HasBgraTextures() {
  const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return ext && std::strstr(ext, "GL_EXT_texture_format_BGRA8888");
}
}  // namespace

// Call once per frame, since frame_ counts calls. A frame not worth a layer leaves valid_ alone,
// so the old picture can be reused later if key and size still match. The size is stored here, the
// key only when the capture ends.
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
  if (++captureStreak_ > kMaxCaptureStreak) {  // something keeps changing: draw directly for a while
    // This frame is already Off and frame_ is raised before the test. With a pause of 60 set at
    // frame 100, frames 101 to 159 stay Off and 160 may capture again.
    pausedUntil_ = frame_ + kPauseFrames;
    captureStreak_ = 0;
    valid_ = false;
    return LayerMode::Off;
  }
  return LayerMode::Capture;
}

void GlesStillLayer::Disable(const char* why) {
  Log::Info("still layer off: {}", why);
  Release();
  // Release does not reset this flag, so later BeginCapture and CopyToScreen calls keep returning
  // false.
  disabled_ = true;
}

bool GlesStillLayer::Create(int w, int h) {
  if (!checkedScreen_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    depthFormat_ = ScreenDepthFormat();
    checkedScreen_ = true;
    if (!depthFormat_) {
      Disable("the screen's depth buffer cannot be copied");
      return false;
    }
  }
  // Frees the old target on a resize and zeroes w_ and h_, which are set again only once the new
  // target proves complete.
  Release();
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  if (HasBgraTextures()) {
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, w, h, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  } else {
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  }
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, depthFormat_, w, h);
  // A packed format must be attached to both points at once; a depth-only format has no stencil
  // part to attach.
  const GLenum depthAttachment =
      depthFormat_ == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Disable("its offscreen target is incomplete");
    return false;
  }
  w_ = w;
  h_ = h;
  // A new target has its first copy checked for GL errors again.
  verified_ = false;
  return true;
}

bool GlesStillLayer::BeginCapture(int w, int h, float clearR, float clearG, float clearB) {
  if (disabled_) return false;
  // Comes before anything can fail, so CopyToScreen refuses the old picture if creation fails or
  // the capture is never ended.
  gate_.Invalidate();
  if ((!fbo_ || w != w_ || h != h_) && !Create(w, h)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w, h);
  // glClear obeys the depth mask, so with writes left off by earlier blended draws the old depth
  // would survive.
  glDepthMask(GL_TRUE);
  glClearColor(clearR, clearG, clearB, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

void GlesStillLayer::EndCapture(uint64_t key) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gate_.Captured(key);
  ++captures_;
}

bool GlesStillLayer::CopyToScreen() {
  if (!gate_.valid() || disabled_) return false;
  if (!verified_) {
    // The first copy is checked on its own; an error left by earlier calls is passed on.
    if (const GLenum before = glGetError(); before != GL_NO_ERROR)
      Log::Error("GL error 0x{:04x} before the still layer's first copy", unsigned(before));
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The layer is stored upside down; swapping the target's y bounds rights it. With h_ = 720,
  // layer row 0 lands in screen row 719.
  glBlitFramebuffer(0, 0, w_, h_, 0, h_, w_, 0, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // Only the first copy into the screen reads the error state; later ones skip the query.
  const GLenum err = verified_ ? GL_NO_ERROR : glGetError();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  verified_ = true;
  if (err != GL_NO_ERROR) {
    Disable("copying it to the screen failed");
    return false;
  }
  ++shownFrames_;
  return true;
}

void GlesStillLayer::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colorTexture_) glDeleteTextures(1, &colorTexture_);
  GLuint buffers[] = {colorBuffer_, depth_};
  // GL ignores zero names, so one call serves even when colour lives in a texture and colorBuffer_
  // is 0.
  if (colorBuffer_ || depth_) glDeleteRenderbuffers(2, buffers);
  fbo_ = colorTexture_ = colorBuffer_ = depth_ = 0;
  w_ = h_ = 0;
  gate_.Invalidate();
}

bool GlesOverlayLayer::BeginCapture(int w, int h) {
  if (disabled_) return false;
  gate_.Invalidate();
  if (!fbo_ || w != w_ || h != h_) {
    Release();
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with this single level, sampling would find
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      Log::Info("overlay layer off: its offscreen target is incomplete");
      Release();
      disabled_ = true;
      return false;
    }
    w_ = w;
    h_ = h;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w, h);
  // Starts fully transparent, so pixels that nothing draws on keep alpha 0.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  return true;
}

void GlesOverlayLayer::EndCapture(uint64_t key) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gate_.Captured(key);
  ++captures_;
}

void GlesOverlayLayer::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  fbo_ = texture_ = 0;
  w_ = h_ = 0;
  gate_.Invalidate();
}

}  // namespace eng
