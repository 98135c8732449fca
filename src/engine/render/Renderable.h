#pragma once
// Components that draw something add it to the frame here. The frame builder calls Collect
// on every active and enabled renderable after LateUpdate.

namespace eng {

struct FrameData;

class Renderable {
 public:
  virtual ~Renderable() = default;
  virtual void Collect(FrameData& frame) = 0;
};

}  // namespace eng
