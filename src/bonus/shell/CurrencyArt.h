#pragma once
// Flags and banknotes drawn from shapes and text on world canvases, so a player knows them at a
// glance: stripes, crosses, discs, stars and a wheel for the flags; a tinted note with its
// value, symbol, medallion and name. The canvases carry no touch targets: a press goes through
// to the collider of the card the game puts behind them.
//
//   CurrencyArt::Flag flag = CurrencyArt::BuildFlag(w, card, "Flag", {1.2f, 0.8f});
//   flag.Paint(Country::Japan);
#include <string>

#include "bonus/shell/Currency.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace eng {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace tt {

class CurrencyArt {
 public:
  static constexpr eng::Vec2 kFlagDesign{360, 240};  // 3:2
  static constexpr eng::Vec2 kNoteDesign{600, 300};  // 2:1

  struct Flag {
    eng::Canvas* canvas = nullptr;
    eng::GameObject* shapes = nullptr;  // the painted shapes; a new paint replaces them
    void Paint(Country c);
  };
  struct Note {
    eng::Canvas* canvas = nullptr;
    eng::Image *frame = nullptr, *medallion = nullptr, *band = nullptr;
    eng::Text *symbol = nullptr, *value = nullptr, *name = nullptr;
    void Paint(const Currency& c);
  };

  // On a canvas of worldSize metres, facing -z, at the parent's origin.
  static Flag BuildFlag(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 worldSize);
  static Note BuildNote(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 worldSize);
};

}  // namespace tt
