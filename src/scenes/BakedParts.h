#pragma once
// Many small boxes of fixed colours baked into one mesh, so a detailed model (a bundle of notes,
// the ticks of a dial) costs one draw call. Colours go into the vertices; draw it white.
#include "engine/core/Math.h"
#include "engine/scene3d/MeshBuilder.h"

namespace tt {

class BakedParts {
 public:
  // A box centred at `at`, of edge lengths `size`, turned by `rot` about its centre.
  static void Box(eng::MeshBuilder& b, eng::Vec3 at, eng::Vec3 size, eng::Color c,
                  const eng::Quat& rot = eng::Quat(1, 0, 0, 0));
};

}  // namespace tt
