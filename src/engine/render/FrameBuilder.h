#pragma once
// Gathers one frame's draw data from a world: every active renderable component in hierarchy
// order, then the UI canvases.
#include "engine/render/FrameData.h"

namespace eng {

class World;

class FrameBuilder {
 public:
  // Clears frame and fills it for a drawable of w x h pixels.
  static void Build(World& world, FrameData& frame, int w, int h);
};

}  // namespace eng
