#pragma once
// The home scene's controller: shows the selected house with the selected car at its parking
// place, the other owned cars, characters and planes on their display points and the owned
// boats on the water, sways the camera, plays the happy-weekend banner on the first visit after
// a week has closed, and runs the store menu that leads to the shops.
//
// The scene keeps nothing of its own: it is rebuilt from the store every time it opens.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Scenes.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "wealth/catalog/Item.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace tt {

struct TransformList {
  std::vector<eng::Transform*> points;
};

class HomeManager : public eng::Component {
 public:
  // Scene data.
  eng::RectTransform* storeMenu = nullptr;   // moved by its vertical anchored position
  std::vector<eng::Transform*> parkingLots;  // one per house: where that house's car parks
  eng::Transform* happyWeekend = nullptr;    // the weekend banner
  std::array<eng::GameObject*, 4> exclamations{};
  std::vector<eng::GameObject*> houses;                       // one per position of "house"
  std::vector<Item> cars, planes, chars;                      // catalogues in ownership-string order
  std::vector<TransformList> carPointArray, planePointArray;  // only entry 0 is used
  std::vector<TransformList> charPointArray;                  // one per house
  std::vector<eng::GameObject*> boats;                        // one per position of "boat"
  eng::Transform* cameraHolder = nullptr;                     // carries the camera and sways
  bool parkedCarRollsOut = true;                              // the car at the house pulls out of its space

  // Read from the store at start.
  int32_t houseIndex = 0, carIndex = -1, charIndex = 0;
  std::string houseString, planeString, carString, boatString;

  // Store menu resting places (anchored y): in view and out of view below the screen.
  static constexpr float kMenuShown = 30.f, kMenuHidden = -962.f;
  // The camera sway: so far to the right and to this yaw, each 10 s one way.
  static constexpr float kSwayDistance = 20.f, kSwayYaw = -21.f, kSwaySeconds = 10.f;

  void Start() override;
  void OnDestroy() override;

  void CreateBoughtItems();
  void OpenStoreMenu();
  void CloseStore();
  void GoBack();
  void GoCarShop();
  void GoHouseShop();
  void GoPlaneShop();
  void GoBlingShop();
  void GoBoatShop();
  void GoCharShop();

  // The copies CreateBoughtItems and the opening placed, for tests and the celebration.
  eng::GameObject* parkedCar() const { return parkedCar_; }

 private:
  void RotateCamera();
  void ShowHappyWeekend();
  void CloseHappyWeekend();
  void UpdateExclamation();
  void Go(Scenes scene);
  // Places a copy of `item` on the next free point of `list`; false when the points ran out.
  bool PlaceOnNext(const Item& item, const TransformList* list, size_t& next);

  eng::GameObject* parkedCar_ = nullptr;
};

}  // namespace tt
