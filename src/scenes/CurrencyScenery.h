#pragma once
// What the two banknote scenes share: a straight-on camera that keeps the same width on every
// phone, the warm light, and the picture card (a white-bordered card with a drop shadow, a
// collider and the press relay) that a flag or a note is drawn on.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace tt {
class SpriteClick;
}

namespace tt::currency_scenery {

// The camera at (0, y, -distance) looking along +z, showing `width` metres across.
void FrontCamera(eng::World& w, float y, float width, eng::Color top, eng::Color bottom);
void WarmLight(eng::World& w);
// A card of `size` (the picture's size) with its face at z = 0 of `at`; the picture goes on
// its face at local z = kFace.
inline constexpr float kFace = -0.012f;
eng::GameObject* PictureCard(eng::World& w, const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                             eng::Vec2 size, eng::Color shadow, SpriteClick** relay);
// A coin lying face to the camera, and a stack of coins standing on `base`.
void Coin(eng::World& w, eng::GameObject* parent, eng::Vec3 at, float d);
void CoinStack(eng::World& w, eng::GameObject* parent, eng::Vec3 base, int coins);

}  // namespace tt::currency_scenery
