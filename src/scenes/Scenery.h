#pragma once
// Pieces of outdoor scenery the 3D scenes share: slabs of ground, marker points, trees and the
// sky wall.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace tt::scenery {

// A box of `size` centred on `center`.
eng::GameObject* Slab(eng::World& w, const char* name, eng::GameObject* parent, eng::Color c, eng::Vec3 center,
                      eng::Vec3 size);
// An empty object at `pos`, turned `yaw` degrees.
eng::GameObject* Point(eng::World& w, const std::string& name, eng::GameObject* parent, eng::Vec3 pos,
                       float yaw = 0);
// A round-topped tree, or a tall cone of a pine, about `h` metres high.
void Tree(eng::World& w, eng::GameObject* parent, eng::Vec3 at, float h, bool pine);
// A palm: a leaning trunk and a crown of fronds, about `h` metres high.
void Palm(eng::World& w, eng::GameObject* parent, eng::Vec3 at, float h, float lean);
// A box of ground from (x0, z0) to (x1, z1) with its top at `top`.
void Tile(eng::World& w, eng::GameObject* g, const char* name, eng::Color c, float x0, float x1, float z0, float z1,
          float top);
// Low green hills along the horizon from x0 to x1 at depth z, then the sky wall behind them;
// `scale` 1 suits a place a few hundred metres across.
void Horizon(eng::World& w, eng::GameObject* g, float x0, float x1, float z, float scale);
// The sky: a full-bright wall at depth z from x0 to x1, `top` at its top edge and `horizon` at
// the ground. Drawn only where nothing stands in front of it (a full-screen gradient would
// shade every pixel).
void SkyWall(eng::World& w, eng::GameObject* parent, float x0, float x1, float z, float height, eng::Color top,
             eng::Color horizon);

}  // namespace tt::scenery
