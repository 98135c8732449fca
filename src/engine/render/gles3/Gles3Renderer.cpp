/*
 * Draws a frame from three helper passes (meshes, UI, world canvases) and two cached layers.
 * Render first separates what stood still from what moves and hashes the still part into keys, by
 * which the layers choose between capturing, reusing and drawing directly. The local shown carries
 * the outcome onwards: once the still picture is on the screen, the clear and the still draws are
 * skipped. Render and ReadPixels do nothing before Open succeeds, or between ReleaseGpu and a
 * successful RestoreGpu.
 */
#include "engine/render/gles3/Gles3Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/gles3/GlesCanvasCache.h"
#include "engine/render/gles3/GlesMeshPass.h"
#include "engine/render/gles3/GlesUiPass.h"
#include "engine/render/gles3/GlTally.h"

namespace eng {

Gles3Renderer::Gles3Renderer(std::string fontDir)
    : text_(std::move(fontDir)),
      ui_(std::make_unique<GlesUiPass>()),
      meshes_(std::make_unique<GlesMeshPass>()),
      canvases_(std::make_unique<GlesCanvasCache>()) {}

// GL objects are not deleted here: they go with the context (which may already be gone).
Gles3Renderer::~Gles3Renderer() = default;

// Repeated calls return at once after a success. open_ is set last, so after a failure Render
// stays inert and Open can be called again.
bool Gles3Renderer::Open(std::string& err) {
  if (open_) return true;
  if (!text_.Open(err)) return false;
  if (!CreateGpu(err)) return false;
  const char* gpu = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  cache_ = CachePolicy::Enabled(std::getenv("ENGINE_RENDER_CACHE"), gpu ? gpu : "");
  Log::Info("renderer: {} / {}; cached still pictures {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            gpu ? gpu : "?", cache_ ? "on" : "off");
  open_ = true;
  return true;
}

// Both passes or neither: if one fails, whatever the other created is released too. Open and
// RestoreGpu share this.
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
  ui_->BeginFrame();
  const GlesUiPass::TextureLookup textures = [this](TextureId id) { return GLuint(text_.Resolve(id)); };

  // Canvas targets first, so the screen's framebuffer is bound once and drawn in one go.
  if (frame.has3D)
    canvases_->Update(frame.worldCanvases, *ui_, textures, canvasTextures_, canvasVersions_);
  else
    canvasTextures_.clear(), canvasVersions_.clear();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableW, drawableH);
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys both the scissor test and the depth mask, so state left by an earlier pass would
  // keep the clear below from covering the whole screen and its depth.
  glDepthMask(GL_TRUE);
  const int w = drawableW, h = drawableH;
  const bool has3D = frame.has3D;
  const bool gradient = has3D && frame.camera.clearGradient;
  // A camera without a gradient clears to its top colour.
  const Color& c = has3D ? frame.camera.clearTop : frame.clearColor;

  // What stood still since the last frame goes into (or comes from) the still layer.
  live_.clear();
  size_t steady = 0, meshes = 0;
  // The key covers what a still picture depends on: the kind of scene, the clear colour, the mesh
  // pass's key and the still widgets' key. A change in one of them changes the key handed to
  // Decide.
  Hasher key;
  key.Add(has3D);
  key.Add(c);
  uint64_t meshKey = 0;
  if (has3D)
    key.Add(meshKey = meshes_->Prepare(frame, w, h, canvasTextures_, canvasVersions_, live_, steady, meshes));
  // Mesh rectangles come first in live_ and UI ones are appended after them; this index is the
  // boundary the statistics below rely on.
  const size_t liveMeshes = live_.size();
  const GlesUiPass::Layers ui =
      cache_ ? ui_->Prepare(frame.screenUI, w, h, textures, live_) : GlesUiPass::Layers{};
  key.Add(ui.stillKey);
  const size_t stillCmds = ui.still, cmds = ui.total;
  // Widgets in the overlay cost one textured quad, not a draw of their own.
  const size_t still = steady + stillCmds + ui.overlay, all = meshes + cmds;
  // Worth a full-screen copy only when most of the picture stands still.
  GlesStillLayer::Mode mode = cache_ ? still_.Decide(key.h, w, h, CachePolicy::StillWorth(still, all))
                                     : GlesStillLayer::Mode::Off;
  // Still widgets over moving 3D: drawn into their own layer first, then laid over the scene.
  GLuint overlay = 0;
  const LayerMode overlayMode = cache_ ? overlay_.Decide(ui.overlayKey, w, h, ui.overlay > 0) : LayerMode::Off;
  if (overlayMode == LayerMode::Capture && overlay_.BeginCapture(w, h)) {
    ui_->Draw(frame.screenUI, w, h, textures, GlesUiPass::Part::Overlay);
    overlay_.EndCapture(ui.overlayKey);
    // The capture draws into its own target, so the screen's viewport is set again afterwards.
    glViewport(0, 0, w, h);
  }
  if (overlayMode != LayerMode::Off) overlay = overlay_.texture();
  if (stats_ && frameCount_ % 60 == 0) {
    float area[2] = {0, 0};
    for (size_t i = 0; i < live_.size(); ++i) {
      const ScreenRect& r = live_[i];
      // The comparison serves as the index: 0 sums meshes, 1 sums UI. Rectangles are clipped to
      // the screen, so one from x -100 to 50 counts as 50 wide; overlapping ones count twice.
      area[i >= liveMeshes] += std::max(0.f, std::min(r.x1, float(w)) - std::max(r.x0, 0.f)) *
                               std::max(0.f, std::min(r.y1, float(h)) - std::max(r.y0, 0.f));
    }
    for (size_t i = liveMeshes; i < live_.size(); ++i)
      if ((live_[i].x1 - live_[i].x0) * (live_[i].y1 - live_[i].y0) > 0.2f * float(w * h))
        Log::Info("render: big live ui rect {} {} {} {}", live_[i].x0, live_[i].y0, live_[i].x1, live_[i].y1);
    Log::Info("render: live area (screens) meshes {:.2f}, ui {:.2f}; {} triangles in the last batch",
              area[0] / float(w * h), area[1] / float(w * h), meshes_->batchTriangles());
    Log::Info(
        "render: mode {} still {}/{} (meshes {}/{}, ui {}/{}), overlay {} ({} widgets), live pieces {}, "
        "canvas redraws {}",
        int(mode), still, all, steady, meshes, stillCmds, cmds, int(overlayMode), ui.overlay, live_.size(),
        canvases_->redraws());
  }
  bool shown = false;
  // If the copy fails the mode falls back to Off, and the frame is drawn in full as if there were
  // no still picture.
  if (mode == GlesStillLayer::Mode::Reuse && !(shown = still_.CopyToScreen()))
    mode = GlesStillLayer::Mode::Off;
  // The mode must be settled by now: Reuse here means the still picture has really reached the
  // screen, and only then is the flag false.
  if (has3D) meshes_->Build(frame, mode != GlesStillLayer::Mode::Reuse);
  // A capture draws the still content into the layer and then copies it to the screen like a
  // reused one. If it cannot begin, shown stays false and the same content is drawn directly
  // below.
  if (mode == GlesStillLayer::Mode::Capture && still_.BeginCapture(w, h, c.r, c.g, c.b)) {
    if (has3D) {
      std::function<void()> backdrop;
      if (gradient)
        backdrop = [&] { ui_->DrawGradient(frame.camera.clearTop, frame.camera.clearBottom, true, true); };
      meshes_->DrawSteady(frame, canvasTextures_, backdrop);
    }
    ui_->Draw(frame.screenUI, w, h, textures, GlesUiPass::Part::Still, true);
    still_.EndCapture(key.h);
    glViewport(0, 0, w, h);
    shown = still_.CopyToScreen();
  }
  if (!shown) {
    glClearColor(c.r, c.g, c.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (has3D) {
    // The backdrop goes after the opaque geometry so it only shades what stays uncovered.
    std::function<void()> backdrop;
    if (gradient)
      backdrop = [&] { ui_->DrawGradient(frame.camera.clearTop, frame.camera.clearBottom, true); };
    meshes_->DrawRest(frame, shown, canvasTextures_, backdrop);
  }
  if (!cache_) {
    ui_->Draw(frame.screenUI, w, h, textures, GlesUiPass::Part::All);
  } else {
    // Still widgets are already part of a shown picture, so drawing them again would blend
    // translucent ones twice. The rest follows in the order overlay, then live; without an overlay
    // texture those widgets are drawn one by one with the live ones.
    if (!shown) ui_->Draw(frame.screenUI, w, h, textures, GlesUiPass::Part::Still);
    if (overlay) {
      ui_->DrawOverlay(overlay, w, h);
      ++overlayFrames_;
      ui_->Draw(frame.screenUI, w, h, textures, GlesUiPass::Part::Live);
    } else {
      ui_->Draw(frame.screenUI, w, h, textures, GlesUiPass::Part::OverlayAndLive);
    }
  }
  still_.Present();
  CheckErrors();
  // Throttle emptied this slot at the start of the frame, so no fence is overwritten and leaked.
  fences_[frameCount_ % kFramesInFlight] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  ++frameCount_;

  canvases_->EndFrame();
  lastStats_ = gltally::Take();
  // A frame that has just captured the still layer also has shown set, so it counts as cached too.
  lastStats_.cachedFrames = shown ? 1 : 0;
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
  // Swaps rows from the outside in. With h = 5, rows 0 and 4 and rows 1 and 3 change places, and
  // row 2 stays.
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
  // The slot about to be reused holds the fence from two frames ago: frame 5 uses slot 1, filled
  // by frame 3.
  void*& oldest = fences_[frameCount_ % kFramesInFlight];
  if (!oldest) return;
  GLsync sync = static_cast<GLsync>(oldest);
  // The flush bit makes sure the fence reaches the GPU, or the wait might never be satisfied. The
  // limit is one second in nanoseconds; after it the frame goes ahead regardless.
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

// Needs the context still current, as it deletes GL objects. open_ stays true, which is how
// RestoreGpu tells a released renderer from one never opened.
void Gles3Renderer::ReleaseGpu() {
  if (!open_ || released_) return;
  DropFences();
  still_.Release();
  overlay_.Release();
  canvases_->Release();
  meshes_->Release();
  ui_->Release();
  text_.ReleaseGpu();
  canvasTextures_.clear();
  released_ = true;
}

bool Gles3Renderer::RestoreGpu() {
  // Nothing to restore: true if the renderer is open and working, false if it was never opened.
  if (!open_ || !released_) return open_;
  std::string err;
  // On failure released_ stays true, so Render keeps drawing nothing and a later call can try
  // again.
  if (!CreateGpu(err)) {
    Log::Error("renderer could not restore: {}", err);
    return false;
  }
  text_.RestoreGpu();
  released_ = false;
  return true;
}

void Gles3Renderer::CheckErrors() {
  // GL can hold several error flags, and each call takes one. The bound keeps the loop finite
  // should glGetError go on reporting errors.
  for (int i = 0; i < 8; ++i) {
    const GLenum e = glGetError();
    if (e == GL_NO_ERROR) return;
    if (std::find(loggedErrors_.begin(), loggedErrors_.end(), e) != loggedErrors_.end()) continue;
    loggedErrors_.push_back(e);
    Log::Error("GL error 0x{:04x} (logged once)", unsigned(e));
  }
}

uint64_t Gles3Renderer::stillFrames() const { return still_.frames(); }
uint64_t Gles3Renderer::stillCaptures() const { return still_.captures(); }
uint64_t Gles3Renderer::overlayCaptures() const { return overlay_.captures(); }
size_t Gles3Renderer::cachedCanvases() const { return canvases_->size(); }
size_t Gles3Renderer::batchTriangles() const { return meshes_ ? meshes_->batchTriangles() : 0; }
uint64_t Gles3Renderer::canvasRedraws() const { return canvases_->redraws(); }

}  // namespace eng
