#include "autoplay/ShopBot.h"

#include <cstdio>

#include "bonus/shell/BonusBot.h"
#include "core/GamePrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/Ownership.h"
#include "wealth/shop/ShopScript.h"

namespace tt {
namespace {
constexpr float kMenuSlide = 0.8f, kSceneChange = 1.2f, kCameraMove = 0.6f;

struct ShopKind {
  const char* key;
  const char* button;
  Scenes scene;
};
constexpr ShopKind kShops[] = {{Consts::CAR, "CarShopButton", Scenes::CarShop},
                               {Consts::HOUSE, "HouseShopButton", Scenes::HouseShop},
                               {Consts::PLANE, "PlaneShopButton", Scenes::PlaneShop},
                               {Consts::BOAT, "BoatShopButton", Scenes::BoatShop}};
}  // namespace

bool ShopBot::Plan(int64_t money) {
  target_.reset();
  done_ = false;
  for (const ShopKind& k : kShops) {
    const Catalogue& cat = Catalogues::Get(k.key);
    const std::string owned = Prefs().GetString(k.key, "");
    for (size_t i = 0; i < cat.items.size(); ++i) {
      const Item& it = cat.items[i];
      const int p = static_cast<int>(i);
      if (ownership::IsOwned(owned, p) || it.price > money / 2) continue;
      if (!target_ || it.price < target_->price)
        target_ = Target{k.key, it.assetName, k.button, p, it.price, k.scene};
    }
  }
  return target_.has_value();
}

float ShopBot::Step(BotFinger& finger, eng::World& world, Scenes scene) {
  if (!target_) return -1;
  const Target& t = *target_;
  if (scene == Scenes::Home) {
    if (done_) {  // back from the car or house shop: the weekend goes on as usual
      target_.reset();
      return -1;
    }
    if (finger.TapWidget(t.button)) return kSceneChange;
    return finger.TapWidget("OpenStore") ? kMenuSlide : -1;
  }
  if (scene != t.scene) {
    if (done_) target_.reset();  // planes and boats lead back to the desk
    return -1;
  }
  if (done_) return finger.TapWidget("BackButton") ? kSceneChange : kCameraMove;
  eng::GameObject* manager = world.Find("ShopManager");
  auto* shop = manager ? manager->GetComponent<ItemShop>() : nullptr;
  if (!shop) return kCameraMove;
  if (shop->currentIndex != t.index) {
    finger.TapWidget("NextButton");
    return kCameraMove;
  }
  done_ = true;
  // The price was affordable when planned; a button that still says no means no purchase.
  if (!shop->IsBought(t.index) && shop->buyButton && shop->buyButton->interactable && finger.TapWidget("buyButton")) {
    std::printf("AUTOPLAY buy %s %s $%lld\n", t.key.c_str(), t.asset.c_str(), static_cast<long long>(t.price));
    std::fflush(stdout);
  }
  return kCameraMove;
}

}  // namespace tt
