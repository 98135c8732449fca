#pragma once
// The GLES3 backend's counts of draw calls, triangles and uploaded bytes, added to where the
// calls are made and taken once per frame by the renderer.
#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/RenderStats.h"

namespace eng::gltally {

inline RenderStats& Current() {
  static RenderStats stats;
  return stats;
}

inline void Draw(GLenum mode, GLsizei count) {
  RenderStats& s = Current();
  ++s.drawCalls;
  if (mode == GL_TRIANGLES)
    s.triangles += uint64_t(count) / 3;
  else if ((mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) && count >= 3)
    s.triangles += uint64_t(count) - 2;
}

inline void Upload(size_t bytes) { Current().uploadBytes += bytes; }

// The counts since the last call, starting again from zero.
inline RenderStats Take() {
  RenderStats s = Current();
  Current() = {};
  return s;
}

}  // namespace eng::gltally
