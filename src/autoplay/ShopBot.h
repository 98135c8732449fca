#pragma once
// The bot's weekend shopping: with money to spare it buys the cheapest item it does not own in
// one of the home's shops (cars, houses, planes, boats), and every other weekend a piece of
// jewellery or a character instead, through the store menu, the category tabs, the browsing
// arrows and the buy button, and prints one line per purchase:
//   AUTOPLAY buy car Car_Hatchback $3000
#include <cstdint>
#include <optional>
#include <string>

#include "core/Scenes.h"

namespace eng {
class World;
}

namespace tt {

class BotFinger;

class ShopBot {
 public:
  // Picks this weekend's purchase: the cheapest unowned item that costs at most half of
  // `money`, from the home's shops or, every other time, from the jewellery and character
  // shops (the other group when nothing fits). False when nothing fits.
  bool Plan(int64_t money);
  // One step in `scene`. Returns the seconds to wait before the next step, or a negative value
  // when there is nothing (more) to do here and the bot goes on as usual.
  float Step(BotFinger& finger, eng::World& world, Scenes scene);
  bool Shopping() const { return target_.has_value(); }

 private:
  struct Target {
    std::string key, asset, button;
    std::string tab;  // the jewellery category's tab, empty elsewhere
    int category = -1;
    int index = 0;
    int64_t price = 0;
    Scenes scene = Scenes::None;
  };
  std::optional<Target> target_;
  bool done_ = false;  // bought, or gave up: on the way back
  int plans_ = 0;
};

}  // namespace tt
