#pragma once
// Shop screens. ShopScript is the base every shop shares (money label, haptics, back, camera,
// purchase event, confetti); ItemShop adds the standard browse-and-buy behaviour over one
// catalogue and one ownership string, which the concrete shops follow and adjust.
//
//   auto* shop = scene->AddComponent<ItemShop>();
//   shop->MY_KEY = "car"; shop->items = Catalogues::Get("car").items; shop->itemTransforms = points;
//   shop->cameraScript = cam; shop->priceText = ...;  // before the first frame
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "wealth/catalog/Item.h"

namespace eng {
class Button;
class ParticleSystem;
class Text;
class Transform;
}  // namespace eng

namespace tt {

class ShopCamera;

class ShopScript : public eng::Component {
 public:
  ShopCamera* cameraScript = nullptr;
  eng::Text* myMoneyText = nullptr;
  eng::Text* priceText = nullptr;
  eng::Text* nameText = nullptr;
  eng::Button* buyButton = nullptr;
  eng::Text* buyText = nullptr;
  eng::ParticleSystem* ps = nullptr;
  std::string MY_KEY;

  void Start() override { Opening(); }
  // The shared tail of a purchase: haptic, then the dashboard recomputes.
  virtual void Buy();
  // Haptic click, then the home scene.
  virtual void GoBack();
  void Celebrate();

 protected:
  // The money label; every shop's opening calls it first.
  virtual void Opening();
  virtual void CamToItem(const eng::Vec3& pos);
  // "Buy:" + MY_KEY + ":" + itemName.
  virtual void RegisterDesignEvent(const std::string& itemName);
  void ShowMoney();
};

class ItemShop : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  std::vector<Item> items;
  std::vector<eng::Transform*> itemTransforms;
  int32_t myItemIndex = -1;
  int32_t currentIndex = 0;
  eng::Vec3 delta{0.f};
  std::string boughtItems;

  // Previous (-1) or next (+1) item, wrapping around.
  virtual void NextPlane(int i);
  void Buy() override;
  // The name, price and button of the item on show, and the money label.
  virtual void UpdateTexts();
  bool IsBought(int index) const;
  virtual void SetBoughtItem(int index);

 protected:
  void Opening() override;
  // The string a shop uses while none is stored: '1' then '0's, or all '0'.
  virtual bool FirstOwnedByDefault() const { return false; }
  // The camera to the item on show.
  virtual void ShowCurrent();
  const Item* Current() const;
  int64_t Money() const;
  // The selection key written and the button shown as "Selected".
  void ShowSelected();
};

}  // namespace tt
