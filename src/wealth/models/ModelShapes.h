#pragma once
// Meshes of our own that several model families build with.
#include "engine/scene3d/Primitives.h"

namespace tt {

// Bottom face 1 x 1 at y = -0.5 (x and z in [-0.5, 0.5]); top face at y = 0.5 spanning x in
// +-topWidth / 2 and z from topFront to topBack. Equal topFront and topBack give a wedge: raked
// cabins, noses, spoilers, wings and fins. One mesh per distinct shape, made on first use.
eng::MeshPtr TaperedBlock(float topWidth, float topFront, float topBack);

}  // namespace tt
