/*
 * Builds the shared pieces of a flat, front-on scene: camera, light, picture cards and coins. The
 * camera looks along +z from negative z, so a smaller z is nearer to the viewer, and the cards and
 * coins layer their parts by that rule. Each function adds its objects to the given world and
 * keeps no state.
 */
#include "scenes/CurrencyScenery.h"

#include <cmath>

#include "bonus/shell/SpriteClick.h"
#include "core/Theme.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/ModelKit.h"

namespace tt::currency_scenery {
using namespace eng;

void FrontCamera(World& w, float y, float width, Color top, Color bottom) {
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 40;
  camera->fitAspect = 9.f / 16.f;  // taller phones see more above and below, never less across
  camera->nearClip = 0.5f;
  camera->clearTop = top;
  camera->clearBottom = bottom;
  // Half the vertical field of view in radians; the 40 repeats fieldOfView above and must change
  // with it.
  const float halfV = 40.f / 2 * 3.14159265f / 180;
  // Solves for the distance at which the plane z = 0 is `width` across at 9:16. For width = 3: 1.5
  // / (0.364 * 0.5625) is about 7.33.
  const float distance = width / 2 / (std::tan(halfV) * camera->fitAspect);
  cam->transform.localPosition = {0, y, -distance};
}

void WarmLight(World& w) {
  GameObject* lightObj = w.Create("Room Light");
  auto* light = lightObj->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 0.75f;
  light->ambient = Color(0.5f, 0.47f, 0.44f, 1);
  lightObj->transform.SetLocalEulerAngles({28, 18, 0});
}

GameObject* PictureCard(World& w, const std::string& name, GameObject* parent, Vec3 at, Vec2 size, Color shadow,
                        SpriteClick** relay) {
  GameObject* card = ModelKit::Group(w, name, parent, at);
  const float border = 0.05f, depth = 0.04f;
  const Vec3 outer{size.x + 2 * border, size.y + 2 * border, depth};
  // The size is built into the mesh and the scale stays 1, so the corner radius isn't stretched.
  // Centred at depth / 2, the card has its face at z = 0.
  ModelKit::Part(w, "Border", card, Primitives::RoundedBox(outer, 0.03f), Color::White(), {0, 0, depth / 2}, Vec3(1));
  // Centred at 0.06, the shadow starts at z = 0.04, just where the card's back ends.
  ModelKit::Part(w, "Shadow", card, Primitives::RoundedBox(outer, 0.04f), shadow, {0.05f, -0.07f, depth + 0.02f},
                 Vec3(1));
  card->AddComponent<BoxCollider>(Vec3(0, 0, depth / 2), outer);
  SpriteClick* r = card->AddComponent<SpriteClick>();
  // The click component is added either way; a caller that doesn't need it passes null.
  if (relay) *relay = r;
  return card;
}

void Coin(World& w, GameObject* parent, Vec3 at, float d) {
  ModelKit::Part(w, "Coin", parent, Primitives::Cylinder(20), theme::kGold, at, {d, 0.05f, d}, {-90, 0, 0});
  // The smaller disc reaches z = -0.032 while the coin's face is at -0.025, so it stands out
  // towards the camera.
  ModelKit::Part(w, "CoinRim", parent, Primitives::Cylinder(20), Color::Hex(0xE0A526), at + Vec3(0, 0, -0.027f),
                 {d * 0.74f, 0.01f, d * 0.74f}, {-90, 0, 0});
}

void CoinStack(World& w, GameObject* parent, Vec3 base, int coins) {
  // The step equals a coin's height, so the coins touch; the sine shifts them sideways by at most
  // 0.015, the same on each run. A count of zero or less adds nothing.
  for (int i = 0; i < coins; ++i)
    ModelKit::Part(w, "StackCoin", parent, Primitives::Cylinder(20), i % 2 ? theme::kGold : Color::Hex(0xF2B632),
                   base + Vec3(std::sin(i * 1.7f) * 0.015f, 0.04f + i * 0.075f, 0), {0.36f, 0.075f, 0.36f});
}

}  // namespace tt::currency_scenery
