/*
 * Keeps a picture of the unchanging part of a frame in an offscreen target and reuses it instead
 * of drawing it again. For both layers BeginCapture binds and clears the target, the caller draws,
 * and EndCapture stores the key that makes the picture valid. The still layer then starts later
 * frames with CopyToScreen, a flipped blit of colour and depth, and finishes them with Present
 * when they went through the frame target. The overlay layer hands out a texture to be blended
 * instead. A size change rebuilds the targets, and Release drops the picture with them.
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
  // Both keep these start values when a query raises a GL error, so a failed query reads as 0
  // bits.
  GLint type = GL_NONE, bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                        &type);
  // Asking for the size of an attachment of type GL_NONE is itself a GL error, so the type is read
  // first.
  if (type == GL_NONE) return 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, sizeQuery, &bits);
  return bits;
}

// The depth(-stencil) format of the bound default framebuffer, 0 when no renderbuffer format
// matches it (a blit of depth needs the same format on both sides).
GLenum ScreenDepthFormat() {
  // GL_DEPTH and GL_STENCIL name attachments of the default framebuffer; with an offscreen one
  // bound these queries fail.
  const GLint depth = ScreenBits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
  const GLint stencil = ScreenBits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
  if (depth == 24 && stencil == 8) return GL_DEPTH24_STENCIL8;
  if (depth == 24 && stencil == 0) return GL_DEPTH_COMPONENT24;
  if (depth == 16 && stencil == 0) return GL_DEPTH_COMPONENT16;
  if (depth == 32 && stencil == 0) {
    // X servers' 32-bit depth is often fixed point, which has no renderbuffer format in ES.
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
    if (type == GL_FLOAT) return GL_DEPTH_COMPONENT32F;
  }
  // Other pairs, such as 0 and 0 bits, end here too, and Create then goes through a frame target.
  return 0;
}
// Create gives up on such a screen because an ES 3.0 blit cannot write into a multisampled
// framebuffer.
bool ScreenMultisampled() {
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  return samples != 0;
}
// Window framebuffers are usually BGRA inside the driver; a layer of the same order copies
// without conversion. Either order gives the same picture.
bool HasBgraTextures() {
  const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return ext && std::strstr(ext, "GL_EXT_texture_format_BGRA8888");
}
}  // namespace

// Nothing here sets disabled_ back, so this is final for the object: BeginCapture and CopyToScreen
// return false from then on.
void GlesStillLayer::Disable(const char* why) {
  Log::Info("still layer off: {}", why);
  Release();
  disabled_ = true;
}

bool GlesStillLayer::Create(int w, int h) {
  // The screen is inspected once. viaFrame_ then stays as found here, or as CopyToScreen sets it
  // later, through each rebuild.
  if (!checkedScreen_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    checkedScreen_ = true;
    if (ScreenMultisampled()) {
      Disable("the screen is multisampled");
      return false;
    }
    depthFormat_ = ScreenDepthFormat();
    viaFrame_ = depthFormat_ == 0;
  }
  // Both offscreen targets get this format, so depth can be copied between them whatever the
  // screen has. It also replaces a screen format whose copy failed.
  if (viaFrame_) depthFormat_ = GL_DEPTH_COMPONENT24;
  // Frees the targets of the old size before the glGen calls below overwrite their names.
  Release();
  const GLenum depthAttachment =
      depthFormat_ == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  if (HasBgraTextures()) {
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    // If the driver will not render into this format, the completeness check below switches the
    // layer off.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, w, h, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  } else {
    colorBuffer_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, w, h);
  }
  depth_ = AttachRenderbuffer(depthAttachment, depthFormat_, w, h);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete && viaFrame_) {
    // The frame is drawn here on top of the copy and then copied to the screen without depth.
    glGenFramebuffers(1, &frameFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    frameColor_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, w, h);
    frameDepth_ = AttachRenderbuffer(depthAttachment, depthFormat_, w, h);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Disable("its offscreen target is incomplete");
    return false;
  }
  w_ = w;
  h_ = h;
  // The targets are new, so the next CopyToScreen checks its blit for errors again.
  verified_ = false;
  return true;
}

GLuint GlesStillLayer::AttachRenderbuffer(GLenum attachment, GLenum format, int w, int h) {
  GLuint rb = 0;
  glGenRenderbuffers(1, &rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb);
  glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, rb);
  return rb;
}

bool GlesStillLayer::BeginCapture(int w, int h, float clearR, float clearG, float clearB) {
  if (disabled_) return false;
  // The old picture is dropped first, so if Create fails CopyToScreen refuses instead of showing a
  // stale picture.
  gate_.Invalidate();
  if ((!fbo_ || w != w_ || h != h_) && !Create(w, h)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w, h);
  // glClear honours the depth mask, and GlesUiPass leaves it off after drawing; the old depth
  // would then survive the clear.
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
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, viaFrame_ ? frameFbo_ : 0);
  // Source rows 0 to h_ land on rows h_ to 0, which turns the picture upright: with h_ = 600,
  // source row 0 becomes row 599. GL allows depth to be blitted with GL_NEAREST only.
  glBlitFramebuffer(0, 0, w_, h_, 0, h_, w_, 0, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // Only the first blit after Create is asked for its error; the formats and sizes stay the same
  // until the next Create.
  const GLenum err = verified_ ? GL_NO_ERROR : glGetError();
  glBindFramebuffer(GL_FRAMEBUFFER, viaFrame_ ? frameFbo_ : 0);
  verified_ = true;
  if (err != GL_NO_ERROR) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (viaFrame_) {
      Disable("copying it to its frame target failed");
    } else {
      // The screen's depth took no copy after all: go through a frame target from now on.
      Log::Info("still layer: the screen's depth takes no copy; drawing frames through a target of its own");
      Release();
      // Release leaves fbo_ at 0, so the next BeginCapture builds both targets. The current frame
      // has no picture to start from and must be drawn in full.
      viaFrame_ = true;
    }
    return false;
  }
  presentPending_ = viaFrame_;
  ++shownFrames_;
  return true;
}

void GlesStillLayer::Present() {
  if (!presentPending_) return;
  presentPending_ = false;
  // Blits honour the scissor test, so a clip left on would cut the copy to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // No flip here: CopyToScreen already turned the picture upright in the frame target.
  glBlitFramebuffer(0, 0, w_, h_, 0, 0, w_, h_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Leaves disabled_, checkedScreen_ and viaFrame_ as they are, so what was learnt about the screen
// outlives the targets. The GL context must be current.
void GlesStillLayer::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
  if (colorTexture_) glDeleteTextures(1, &colorTexture_);
  for (GLuint* rb : {&colorBuffer_, &depth_, &frameColor_, &frameDepth_})
    if (*rb) glDeleteRenderbuffers(1, rb);
  fbo_ = frameFbo_ = colorTexture_ = colorBuffer_ = depth_ = frameColor_ = frameDepth_ = 0;
  w_ = h_ = 0;
  presentPending_ = false;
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
    // Alpha has to be stored because the overlay is blended by it. No depth is attached, so
    // drawing into this target cannot be depth tested.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and sample as black.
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
  // Pixels that no widget touches keep alpha 0 and leave the scene below unchanged when the
  // texture is blended over it.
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
