#pragma once
// What one frame asked of the GPU, counted by the renderer backend itself.
#include <cstdint>

namespace eng {

struct RenderStats {
  uint64_t drawCalls = 0;
  uint64_t triangles = 0;
  uint64_t uploadBytes = 0;   // vertex, index and texture data sent to the GPU
  uint64_t cachedFrames = 0;  // frames that started from a cached picture of what stood still
};

}  // namespace eng
