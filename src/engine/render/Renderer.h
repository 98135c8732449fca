#pragma once
// A renderer backend draws FrameData into the current surface.
#include <cstdint>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextProvider.h"

namespace eng {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const FrameData& frame, int drawableW, int drawableH) = 0;
  // RGBA8 rows top to bottom of the last rendered frame; false when there is nothing to read.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
  virtual TextProvider& text() = 0;
  // The GL context was lost (app sent to the background on a phone) / is back: drop or
  // recreate every GPU object.
  virtual void ReleaseGpu() {}
  virtual bool RestoreGpu() { return true; }
  // Waits until the GPU has finished the frame (startup timing, screenshots).
  virtual void Finish() {}
  // What the last rendered frame asked of the GPU (what was uploaded between two frames
  // counts towards the later one).
  virtual RenderStats lastFrameStats() const { return {}; }
  virtual const char* name() const = 0;
};

}  // namespace eng
