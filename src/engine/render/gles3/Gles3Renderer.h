#pragma once
#include <cstdlib>
// The OpenGL ES 3.0 renderer. Draws a frame in this order: world-canvas textures (only the
// ones that changed), the clear, the opaque 3D draws, the vertical gradient of a 3D camera
// where no geometry covers it, the blended 3D draws, then the screen UI on top. Needs the GL
// context current on the calling thread. At most two frames are in flight: Render waits for
// the one before the last, so a rasteriser that never blocks on swap cannot queue up frames.
//
// The app ends the text provider's frame itself (text().EndFrame(), once per frame).
// ReadPixels reads the back buffer: call it after Render and before the buffers are swapped
// (an offscreen pbuffer keeps it after a swap; a real window's back buffer is undefined then).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gles3/GlesStillLayer.h"
#include "engine/render/gles3/GlesTextProvider.h"

namespace eng {

class GlesUiPass;
class GlesMeshPass;
class GlesCanvasCache;

class Gles3Renderer final : public Renderer {
 public:
  // fontDir as for GlesTextProvider.
  explicit Gles3Renderer(std::string fontDir = "");
  Gles3Renderer(const Gles3Renderer&) = delete;
  Gles3Renderer& operator=(const Gles3Renderer&) = delete;
  ~Gles3Renderer() override;

  // Compiles the shaders and finds the fonts; false with one line in err on failure.
  bool Open(std::string& err);

  void Render(const FrameData& frame, int drawableW, int drawableH) override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;
  TextProvider& text() override { return text_; }
  GlesTextProvider& glesText() { return text_; }
  // Drops every GL object (shaders, buffers, textures, canvas targets); Render draws nothing
  // until RestoreGpu, which rebuilds the shaders — the rest comes back as frames use it.
  void ReleaseGpu() override;
  bool RestoreGpu() override;
  const char* name() const override { return "gles3"; }
  RenderStats lastFrameStats() const override { return lastStats_; }

  // For tests and diagnostics.
  // Frames that started from the still layer, and captures of it.
  uint64_t stillFrames() const;
  uint64_t stillCaptures() const;
  uint64_t overlayCaptures() const;
  uint64_t overlayFrames() const { return overlayFrames_; }
  size_t cachedCanvases() const;
  uint64_t canvasRedraws() const;
  // Triangles the last frame's 3D batch held.
  size_t batchTriangles() const;
  bool released() const { return released_; }
  // Whether frames may start from cached pictures (see CachePolicy).
  bool caching() const { return cache_; }

 private:
  // Frames the GPU may still be working on when the next one starts.
  static constexpr int kFramesInFlight = 2;

  bool CreateGpu(std::string& err);
  void CheckErrors();
  void Throttle();
  void DropFences();

  GlesTextProvider text_;
  std::unique_ptr<GlesUiPass> ui_;
  std::unique_ptr<GlesMeshPass> meshes_;
  std::unique_ptr<GlesCanvasCache> canvases_;
  std::vector<unsigned> canvasTextures_;
  std::vector<uint64_t> canvasVersions_;  // what each canvas texture shows, see GlesCanvasCache
  GlesStillLayer still_;
  GlesOverlayLayer overlay_;
  uint64_t overlayFrames_ = 0;
  std::vector<ScreenRect> live_;  // scratch: screen rectangles of what moves this frame
  bool open_ = false, released_ = false, cache_ = true;
  int lastW_ = 0, lastH_ = 0;
  void* fences_[kFramesInFlight] = {};  // GLsync of the last frames
  uint64_t frameCount_ = 0;
  RenderStats lastStats_;
  // ENGINE_RENDER_STATS=1 logs what the still layer kept, once a second.
  bool stats_ = std::getenv("ENGINE_RENDER_STATS") != nullptr;
  std::vector<unsigned> loggedErrors_;
};

}  // namespace eng
