/*
 * Carries out one planned purchase as a small state machine driven by the scene on screen. Plan
 * fixes the target from the catalogues and the saved ownership strings; Step then makes one move
 * per call, reading the shop through Look before it browses or buys. Between calls Step relies on
 * just the target and done_, so a browsing tap that did not land is tried again on a later call.
 * Once done_ is set, Step heads back and clears the target on the way out.
 */
#include "autoplay/ShopBot.h"

#include <cstdio>

#include "bonus/shell/BonusBot.h"
#include "core/GamePrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/Ownership.h"
#include "wealth/shop/BlingShopUI.h"
#include "wealth/shop/ShopScript.h"

namespace tt {
namespace {
constexpr float kMenuSlide = 0.8f, kSceneChange = 1.2f, kCameraMove = 0.6f;

// One row per catalogue the bot can buy from. Rows without a category keep -1, the value Look
// reports for an ItemShop, so Step never looks for a tab there.
struct ShopKind {
  const char* key;
  const char* button;
  Scenes scene;
  const char* tab = "";  // jewellery: the category's tab
  int category = -1;
};
constexpr ShopKind kHomeShops[] = {{Consts::CAR, "CarShopButton", Scenes::CarShop},
                                   {Consts::HOUSE, "HouseShopButton", Scenes::HouseShop},
                                   {Consts::PLANE, "PlaneShopButton", Scenes::PlaneShop},
                                   {Consts::BOAT, "BoatShopButton", Scenes::BoatShop}};
constexpr ShopKind kTreats[] = {{Consts::CHAR, "CharShopButton", Scenes::CharShop},
                                {"watch", "BlingShopButton", Scenes::BlingShop, "TabWatches", 0},
                                {"necklace", "BlingShopButton", Scenes::BlingShop, "TabNecklaces", 1},
                                {"ring", "BlingShopButton", Scenes::BlingShop, "TabRings", 2},
                                {"glass", "BlingShopButton", Scenes::BlingShop, "TabGlasses", 3}};

// What the shop on screen shows: its position, whether that is owned, and whether the buy
// button takes a tap. False while the scene has no shop (yet).
struct ShopView {
  int category = -1, index = 0;
  bool owned = false, buyable = false;
};
bool Look(eng::World& world, ShopView& v) {
  eng::GameObject* manager = world.Find("ShopManager");
  if (!manager) return false;
  if (auto* shop = manager->GetComponent<ItemShop>()) {
    v = {-1, shop->currentIndex, shop->IsBought(shop->currentIndex),
         shop->buyButton && shop->buyButton->interactable};
    return true;
  }
  if (auto* bling = manager->GetComponent<BlingShopUI>()) {
    v = {bling->currentBling, bling->currentIndex, bling->IsBought(bling->currentIndex),
         bling->buyButton && bling->buyButton->interactable};
    return true;
  }
  return false;
}
}  // namespace

bool ShopBot::Plan(int64_t money) {
  target_.reset();
  done_ = false;
  // The counter starts at 0: the first plan tries the home shops, the second the treats, the third
  // the home shops again.
  const bool treat = plans_++ % 2 == 1;
  auto pick = [&](const auto& shops) {
    for (const ShopKind& k : shops) {
    const Catalogue& cat = Catalogues::Get(k.key);
    const std::string owned = Prefs().GetString(k.key, "");
    for (size_t i = 0; i < cat.items.size(); ++i) {
      const Item& it = cat.items[i];
      const int p = static_cast<int>(i);
      // Half is a whole-number division: with 7001 in hand an item at 3500 fits and one at 3501
      // does not.
      if (ownership::IsOwned(owned, p) || it.price > money / 2) continue;
      // Only a strictly lower price replaces the target, so among equal prices the first one found
      // stays.
      if (!target_ || it.price < target_->price)
        target_ = Target{k.key, it.assetName, k.button, k.tab, k.category, p, it.price, k.scene};
    }
    }
  };
  if (treat) pick(kTreats); else pick(kHomeShops);
  if (!target_) {
    if (treat) pick(kHomeShops); else pick(kTreats);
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
    // Until the shop's own button takes the tap, the bot opens the store menu and the next call
    // tries again.
    if (finger.TapWidget(t.button)) return kSceneChange;
    return finger.TapWidget("OpenStore") ? kMenuSlide : -1;
  }
  if (scene != t.scene) {
    if (done_) target_.reset();  // planes and boats lead back to the desk
    return -1;
  }
  if (done_) return finger.TapWidget("BackButton") ? kSceneChange : kCameraMove;
  ShopView v;
  if (!Look(world, v)) return kCameraMove;
  // The target's index is a position within one category's catalogue, so the tab has to be right
  // before the indexes can be compared.
  if (v.category != t.category) {
    finger.TapWidget(t.tab);
    return kCameraMove;
  }
  if (v.index != t.index) {
    finger.TapWidget("NextButton");
    return kCameraMove;
  }
  // Set before the buy tap, so the bot tries once and turns back whether or not the purchase went
  // through.
  done_ = true;
  // The price was affordable when planned; a button that still says no means no purchase.
  if (!v.owned && v.buyable && finger.TapWidget("buyButton")) {
    std::printf("AUTOPLAY buy %s %s $%lld\n", t.key.c_str(), t.asset.c_str(), static_cast<long long>(t.price));
    std::fflush(stdout);
  }
  return kCameraMove;
}

}  // namespace tt
