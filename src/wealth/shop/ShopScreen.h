#pragma once
// The screen every shop shows over its 3D place, built once for all of them: the money pill,
// the item's name card (with the rent line for things that pay rent), the price, the buy/select
// button, the previous/next arrows, the back button, and the confetti of a purchase, which
// rides with the camera so it bursts in view wherever the camera stands.
//
//   ShopScreen screen = BuildShopScreen(canvas->gameObject(), shop, {.title = "CARS", .rentLine = false});
//   shop->ps = ShopConfetti(world, cameraObject);
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class ParticleSystem;
class Text;
class World;
}  // namespace eng

namespace tt {

class ItemShop;
class ShopScript;

struct ShopScreenOptions {
  std::string title;                          // the shop's name on its tab, e.g. "CARS"
  eng::Color accent = eng::Color::Hex(0x3D8BFD);  // the tab's and the arrows' colour
  bool rentLine = false;                       // a line for the weekly rent under the name
  std::string buyLabel = "Buy";                // the button's first label
  const char* pillGlyph = "$";                 // on the coin of the money pill (a star for levels)
};

struct ShopScreen {
  eng::GameObject* root = nullptr;  // the whole screen, for showing and hiding it together
  eng::Text* rentIncome = nullptr;  // null without a rent line
  eng::Button* previous = nullptr;
  eng::Button* next = nullptr;
  eng::Button* back = nullptr;
};

// Builds the screen under `parent` (a full-screen canvas node) and wires it to `shop`: its
// texts, its button, and the arrows and back bound to NextPlane(-1/+1) and GoBack.
ShopScreen BuildShopScreen(eng::GameObject* parent, ItemShop* shop, const ShopScreenOptions& options);
// The same for a shop that browses its own way: the arrows call `browse` with -1 and +1.
ShopScreen BuildShopScreen(eng::GameObject* parent, ShopScript* shop, const ShopScreenOptions& options,
                           std::function<void(int)> browse);
// A one-shot confetti burst `ahead` metres in front of the camera, thrown up into its view.
eng::ParticleSystem* ShopConfetti(eng::World& w, eng::GameObject* camera, float ahead = 6.f);

}  // namespace tt
