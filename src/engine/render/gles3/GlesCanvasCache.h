#pragma once
// Render targets of the world canvases: a colour texture and framebuffer per canvas key,
// redrawn only when the canvas's batch, size or background changed since it was last drawn.
// The textures hold premultiplied alpha.
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/gles3/GlesUiPass.h"

namespace eng {

class GlesCanvasCache {
 public:
  // A canvas not drawn for this many frames gives its texture back.
  static constexpr uint64_t kEvictAfterFrames = 120;
  static constexpr int kMaxSize = 4096;

  // Brings every canvas up to date and fills out with their textures in the same order
  // (0 for a canvas that cannot be drawn) and versions with what each texture shows (it
  // changes whenever the texture is drawn again). Leaves the default framebuffer bound.
  void Update(const std::vector<WorldCanvasDraw>& canvases, GlesUiPass& ui,
              const GlesUiPass::TextureLookup& textures, std::vector<GLuint>& out,
              std::vector<uint64_t>& versions);
  void EndFrame();
  void Release();
  size_t size() const { return targets_.size(); }
  // Canvas renders so far (a canvas that did not change is not rendered again).
  uint64_t redraws() const { return redraws_; }

 private:
  struct Target {
    GLuint fbo = 0, texture = 0;
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
    bool drawn = false;
    uint64_t version = 0;  // the redraw that made its picture
    Color background;
    UIBatch batch;  // what the texture shows
  };

  static bool Shows(const Target& t, const WorldCanvasDraw& c);
  static void Free(Target& t);
  bool Resize(Target& t, int w, int h);

  std::unordered_map<uint64_t, Target> targets_;
  uint64_t frame_ = 1, redraws_ = 0;
};

}  // namespace eng
