#include "engine/render/gles3/Gles3Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/gles3/GlesCanvasCache.h"
#include "engine/render/gles3/GlesMeshPass.h"
#include "engine/render/gles3/GlesUiPass.h"

namespace eng {

Gles3Renderer::Gles3Renderer(std::string fontDir)
    : text_(std::move(fontDir)),
      ui_(std::make_unique<GlesUiPass>()),
      meshes_(std::make_unique<GlesMeshPass>()),
      canvases_(std::make_unique<GlesCanvasCache>()) {}

// GL objects are not deleted here: they go with the context (which may already be gone).
Gles3Renderer::~Gles3Renderer() = default;

bool Gles3Renderer::Open(std::string& err) {
  if (open_) return true;
  if (!text_.Open(err)) return false;
  if (!CreateGpu(err)) return false;
  Log::Info("renderer: {} / {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  open_ = true;
  return true;
}

bool Gles3Renderer::CreateGpu(std::string& err) {
  if (!ui_->Create(err) || !meshes_->Create(err)) {
    ui_->Release();
    meshes_->Release();
    return false;
  }
  return true;
}

void Gles3Renderer::Render(const FrameData& frame, int drawableW, int drawableH) {
  if (!open_ || released_ || drawableW <= 0 || drawableH <= 0) return;
  Throttle();
  const GlesUiPass::TextureLookup textures = [this](TextureId id) { return GLuint(text_.Resolve(id)); };

  // Canvas targets first, so the screen's framebuffer is bound once and drawn in one go.
  if (frame.has3D)
    canvases_->Update(frame.worldCanvases, *ui_, textures, canvasTextures_);
  else
    canvasTextures_.clear();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableW, drawableH);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const bool gradient = frame.has3D && frame.camera.clearGradient;
  // A camera without a gradient clears to its top colour.
  const Color& c = frame.has3D ? frame.camera.clearTop : frame.clearColor;
  const auto clear = [&] {
    glClearColor(c.r, c.g, c.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  };
  if (!frame.has3D) {
    clear();
  } else {
    // The backdrop goes after the opaque geometry so it only shades what stays uncovered.
    std::function<void(bool)> backdrop;
    if (gradient)
      backdrop = [&](bool upsideDown) {
        const Color& top = frame.camera.clearTop;
        const Color& bottom = frame.camera.clearBottom;
        ui_->DrawGradient(upsideDown ? bottom : top, upsideDown ? top : bottom, true);
      };
    // The 3D pass clears only when its still layer does not cover the screen: a clear makes a
    // CPU rasteriser touch every pixel once more.
    meshes_->Draw(frame, drawableW, drawableH, canvasTextures_, clear, backdrop);
  }
  ui_->Draw(frame.screenUI, drawableW, drawableH, textures);
  CheckErrors();
  fences_[frameCount_ % kFramesInFlight] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  ++frameCount_;

  meshes_->EndFrame();
  canvases_->EndFrame();
  lastW_ = drawableW;
  lastH_ = drawableH;
}

bool Gles3Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
  if (!open_ || released_ || lastW_ <= 0 || lastH_ <= 0) return false;
  w = lastW_;
  h = lastH_;
  const size_t row = size_t(w) * 4;
  rgba.resize(row * size_t(h));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows run bottom to top.
  std::vector<uint8_t> tmp(row);
  for (int y = 0; y < h / 2; ++y) {
    uint8_t* a = rgba.data() + size_t(y) * row;
    uint8_t* b = rgba.data() + size_t(h - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  // The screen is opaque whatever alpha the blending left in the back buffer.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  CheckErrors();
  return true;
}

// Without a swap that blocks (offscreen, vsync off) a CPU rasteriser would queue frames
// without bound, each holding its own copy of the frame's geometry.
void Gles3Renderer::Throttle() {
  void*& oldest = fences_[frameCount_ % kFramesInFlight];
  if (!oldest) return;
  GLsync sync = static_cast<GLsync>(oldest);
  glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
  glDeleteSync(sync);
  oldest = nullptr;
}

void Gles3Renderer::DropFences() {
  for (void*& f : fences_) {
    if (f) glDeleteSync(static_cast<GLsync>(f));
    f = nullptr;
  }
}

void Gles3Renderer::ReleaseGpu() {
  if (!open_ || released_) return;
  DropFences();
  canvases_->Release();
  meshes_->Release();
  ui_->Release();
  text_.ReleaseGpu();
  canvasTextures_.clear();
  released_ = true;
}

bool Gles3Renderer::RestoreGpu() {
  if (!open_ || !released_) return open_;
  std::string err;
  if (!CreateGpu(err)) {
    Log::Error("renderer could not restore: {}", err);
    return false;
  }
  text_.RestoreGpu();
  released_ = false;
  return true;
}

void Gles3Renderer::CheckErrors() {
  for (int i = 0; i < 8; ++i) {
    const GLenum e = glGetError();
    if (e == GL_NO_ERROR) return;
    if (std::find(loggedErrors_.begin(), loggedErrors_.end(), e) != loggedErrors_.end()) continue;
    loggedErrors_.push_back(e);
    Log::Error("GL error 0x{:04x} (logged once)", unsigned(e));
  }
}

uint64_t Gles3Renderer::stillFrames() const { return meshes_->stillFrames(); }
uint64_t Gles3Renderer::stillCaptures() const { return meshes_->stillCaptures(); }
size_t Gles3Renderer::cachedCanvases() const { return canvases_->size(); }
uint64_t Gles3Renderer::canvasRedraws() const { return canvases_->redraws(); }

}  // namespace eng
