/*
 * Rebuilds the home scene from saved preferences: Start reads the indices and ownership strings
 * first, because the house choice decides which parking lot and character points the later steps
 * use. CreateBoughtItems then fills the display points from those strings, and RotateCamera starts
 * endless tweens that OnDestroy has to end. The banner and the store menu run on tweens plus a
 * delayed hide. The shop buttons all leave through Go, which kills running tweens before it asks
 * UIManager for the next scene.
 */
#include "wealth/home/HomeManager.h"

#include <cmath>

#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "wealth/home/CarLeaveParking.h"
#include "wealth/shop/Ownership.h"

namespace tt {
namespace {

template <class T>
T* At(const std::vector<T*>& v, int32_t i) {
  // The sign test comes first, so -1 (no car chosen) gives null instead of turning into a huge
  // size_t index.
  return i >= 0 && i < static_cast<int32_t>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
}

const TransformList* ListAt(const std::vector<TransformList>& v, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// A copy of the item's model standing on `point`, in its pose.
eng::GameObject* PlaceCopy(eng::World& w, const Item& item, eng::Transform* point) {
  if (!point) return nullptr;
  return item.itemObject.Instantiate(w, point->gameObject());
}

}  // namespace

void HomeManager::Start() {
  houseIndex = static_cast<int32_t>(Prefs().GetInt("houseselected", 0));
  carIndex = static_cast<int32_t>(Prefs().GetInt("carselected", -1));
  charIndex = static_cast<int32_t>(Prefs().GetInt("charselected", 0));
  houseString = Prefs().GetString("house", "");
  planeString = Prefs().GetString("plane", "");
  carString = Prefs().GetString("car", "");
  boatString = Prefs().GetString("boat", "");
  // A selection edited out of range shows the first house rather than none.
  if (!At(houses, houseIndex)) {
    // An empty house list gets index 0 without a warning, since no stored value could have fitted
    // it.
    if (!houses.empty())
      eng::Log::Warn("stored house {} is outside the scene's houses; showing 0", houseIndex);
    houseIndex = 0;
  }
  for (size_t i = 0; i < houses.size(); ++i)
    if (houses[i]) houses[i]->SetActive(static_cast<int32_t>(i) == houseIndex);
  // A player without a selected car has -1 here and gets no parked car. The lot follows
  // houseIndex, so this has to come after the range check above.
  if (carIndex >= 0 && carIndex < static_cast<int32_t>(cars.size()))
    parkedCar_ = PlaceCopy(world(), cars[static_cast<size_t>(carIndex)], At(parkingLots, houseIndex));
  if (parkedCar_ && parkedCarRollsOut) parkedCar_->AddComponent<CarLeaveParking>();

  CreateBoughtItems();
  RotateCamera();

  // Hidden before the weekend test, so the banner shows only when ShowHappyWeekend turns it on.
  if (happyWeekend) happyWeekend->gameObject()->SetActive(false);
  UIManager* core = UIManager::instance;
  if (core && core->isWeekend) ShowHappyWeekend();
  if (core) {
    core->ShowMoneyBar();
    core->ShowFreeMoneyRewardButton(true);
  }
}

void HomeManager::OnDestroy() {
  // Leaving the scene ends the endless sway and any menu move still running.
  if (auto* tm = world().GetSystem<eng::TweenManager>()) {
    if (cameraHolder) tm->Kill(cameraHolder->gameObject());
    // The menu tweens read and write through a raw RectTransform pointer, so they must not outlive
    // the menu.
    if (storeMenu) tm->Kill(storeMenu->gameObject());
    if (happyWeekend) tm->Kill(happyWeekend->gameObject());
  }
}

// A null point still uses up its turn: next moves on, no copy is made and the result is true.
bool HomeManager::PlaceOnNext(const Item& item, const TransformList* list, size_t& next) {
  if (!list || next >= list->points.size()) return false;
  PlaceCopy(world(), item, list->points[next++]);
  return true;
}

// Ownership strings hold one character per catalogue position, '1' for owned, and owned items are
// packed onto points without gaps. With carString "1011" and carIndex 2, car 0 takes point 0 and
// car 3 takes point 1.
void HomeManager::CreateBoughtItems() {
  const TransformList* carPoints = ListAt(carPointArray, 0);
  size_t next = 0;
  // Bounded by both lengths, so a string shorter or longer than the catalogue is read only where
  // the two overlap.
  for (size_t p = 0; p < carString.size() && p < cars.size(); ++p) {
    if (static_cast<int32_t>(p) == carIndex || carString[p] != '1') continue;
    if (!PlaceOnNext(cars[p], carPoints, next)) break;
  }

  const TransformList* charPoints = ListAt(charPointArray, houseIndex);
  if (charIndex >= 0 && charIndex < static_cast<int32_t>(chars.size()) && charPoints &&
      !charPoints->points.empty())
    PlaceCopy(world(), chars[static_cast<size_t>(charIndex)], charPoints->points[0]);
  const std::string charString = Prefs().GetString("char", "");
  // Point 0 belongs to the selected character, so the others start at 1 even if no one was placed
  // there.
  next = 1;
  for (size_t p = 0; p < charString.size() && p < chars.size(); ++p) {
    if (static_cast<int32_t>(p) == charIndex || charString[p] != '1') continue;
    if (!PlaceOnNext(chars[p], charPoints, next)) break;
  }

  const TransformList* planePoints = ListAt(planePointArray, 0);
  next = 0;
  for (size_t p = 0; p < planeString.size() && p < planes.size(); ++p) {
    if (planeString[p] != '1') continue;
    if (!PlaceOnNext(planes[p], planePoints, next)) break;
  }

  // Boats are scene objects switched on or off in place, so they need no display points and none
  // can run out.
  for (size_t i = 0; i < boats.size(); ++i)
    if (boats[i]) boats[i]->SetActive(ownership::IsOwned(boatString, static_cast<int>(i)));
}

void HomeManager::RotateCamera() {
  if (!cameraHolder) return;
  // The target is measured from this component's transform, not from the holder. The move and the
  // turn share duration and easing, so they stay in step, and a full there-and-back cycle takes 20
  // s.
  const eng::Vec3 to = transform().position() + kSwayDistance * transform().right();
  eng::Tweens::Move(*cameraHolder, to, kSwaySeconds)
      .SetEase(eng::Ease::InOutSine)
      .SetLoops(-1, eng::LoopType::Yoyo);
  eng::Tweens::Rotate(*cameraHolder, eng::Vec3(0, kSwayYaw, 0), kSwaySeconds)
      .SetEase(eng::Ease::InOutSine)
      .SetLoops(-1, eng::LoopType::Yoyo);
}

void HomeManager::ShowHappyWeekend() {
  if (UIManager::instance) UIManager::instance->SetWeekendOff();  // once per closed week
  if (happyWeekend) {
    // Shrunk to nothing before it is activated, so it never flashes at full size.
    happyWeekend->localScale = eng::Vec3(0);
    happyWeekend->gameObject()->SetActive(true);
    // Growing takes 1 s and its completion schedules a hide 2 s later, at 3 s. The hide scheduled
    // by OpenStoreMenu below is due at 2 s, so the later one finds the banner already hidden.
    eng::Tweens::Scale(*happyWeekend, 1.f, 1.f).SetEase(eng::Ease::OutBounce).OnComplete([this] {
      CloseHappyWeekend();
    });
  }
  OpenStoreMenu();
}

void HomeManager::CloseHappyWeekend() {
  // Every call schedules its own hide; the first one due (from the store menu's opening, as the
  // banner begins to grow) is the one the player sees.
  Invoke("HideHappyWeekend", 2.f, [this] {
    if (happyWeekend) happyWeekend->gameObject()->SetActive(false);
  });
}

void HomeManager::OpenStoreMenu() {
  UpdateExclamation();
  CloseHappyWeekend();
  if (!storeMenu) return;
  eng::RectTransform* rt = storeMenu;
  // OutBack overshoots 30 before settling; rounding keeps the menu on whole units throughout.
  eng::Tweens::To(
      rt->gameObject(), [rt] { return rt->anchoredPosition.y; },
      [rt](float y) { rt->anchoredPosition.y = std::round(y); }, kMenuShown, 0.5f)
      .SetEase(eng::Ease::OutBack);
}

void HomeManager::CloseStore() {
  if (!storeMenu) return;
  eng::RectTransform* rt = storeMenu;
  eng::Tweens::To(
      rt->gameObject(), [rt] { return rt->anchoredPosition.y; },
      [rt](float y) { rt->anchoredPosition.y = y; }, kMenuHidden, 0.5f)
      .SetEase(eng::Ease::OutBack);
}

void HomeManager::UpdateExclamation() {
  UIManager* core = UIManager::instance;
  auto affordable = [core](int list) { return core && core->CheckAvaialblePurchase(list); };
  // The order matches the exclamations array, and entry 1 lights up for either of two lists.
  // Without a UIManager all four are false, so the marks are hidden.
  const bool shown[4] = {affordable(8), affordable(6) || affordable(7), affordable(4), affordable(5)};
  for (size_t i = 0; i < exclamations.size(); ++i)
    if (exclamations[i]) exclamations[i]->SetActive(shown[i]);
}

void HomeManager::Go(Scenes scene) {
  if (auto* tm = world().GetSystem<eng::TweenManager>()) tm->KillAll();
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->SelectScene(static_cast<int>(scene));
}

void HomeManager::GoBack() { Go(Scenes::Gameplay); }
void HomeManager::GoCarShop() { Go(Scenes::CarShop); }
void HomeManager::GoHouseShop() { Go(Scenes::HouseShop); }
void HomeManager::GoPlaneShop() { Go(Scenes::PlaneShop); }
void HomeManager::GoBlingShop() { Go(Scenes::BlingShop); }
void HomeManager::GoBoatShop() { Go(Scenes::BoatShop); }
void HomeManager::GoCharShop() { Go(Scenes::CharShop); }

}  // namespace tt
