// The home scene's controller: what stands where for a given store, the weekend banner and the
// store menu, the marks, the camera sway and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/home/CarLeaveParking.h"
#include "wealth/home/HomeManager.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

// Catalogue items whose models are empty objects named after the item ("car3").
std::vector<Item> Items(const std::string& kind, int n) {
  std::vector<Item> items;
  for (int i = 0; i < n; ++i) {
    Item it;
    it.assetName = kind + std::to_string(i);
    it.index = i;
    it.itemObject = eng::Prefab(it.assetName, [name = it.assetName](eng::World& w, eng::GameObject* parent) {
      return w.Create(name, parent);
    });
    items.push_back(it);
  }
  return items;
}

TransformList Points(eng::World& w, const std::string& name, int n) {
  TransformList list;
  for (int i = 0; i < n; ++i) list.points.push_back(&w.Create(name + std::to_string(i))->transform);
  return list;
}

// What stands on a point: the name of its first child, or "".
std::string On(const eng::Transform* point) {
  const auto& kids = point->children();
  return kids.empty() ? "" : kids.front()->gameObject()->name;
}

struct Home : WealthFixture {
  HomeManager* home = nullptr;

  void SetUp() override {
    WealthFixture::SetUp();
    w.RegisterScene(2, "Home", [this](eng::World& wr) {
      home = wr.Create("HomeManager")->AddComponent<HomeManager>();
      home->transform().localPosition = {5, 0, -40};
      for (int h = 0; h < 2; ++h) {
        home->houses.push_back(wr.Create("house" + std::to_string(h)));
        home->parkingLots.push_back(&wr.Create("parking" + std::to_string(h))->transform);
        home->charPointArray.push_back(Points(wr, "charPoint" + std::to_string(h) + "_", 3));
      }
      home->cars = Items("car", 4);
      home->chars = Items("char", 4);
      home->planes = Items("plane", 3);
      home->carPointArray.push_back(Points(wr, "carPoint", 2));
      home->planePointArray.push_back(Points(wr, "planePoint", 2));
      for (int b = 0; b < 3; ++b) home->boats.push_back(wr.Create("boat" + std::to_string(b)));
      eng::GameObject* holder = wr.Create("holder");
      holder->transform.localPosition = home->transform().localPosition;
      home->cameraHolder = &holder->transform;
      eng::Canvas* c = eng::ui::MakeCanvas(wr, "HomeCanvas");
      home->storeMenu =
          eng::ui::MakeNode(c->gameObject(), "StoreMenu",
                            eng::ui::Place::At(eng::ui::kBottom, {0, HomeManager::kMenuHidden}, {100, 100}));
      home->happyWeekend = &wr.Create("banner")->transform;
      for (auto& mark : home->exclamations) mark = wr.Create("mark");
    });
  }

  void Open() {
    um->SelectScene(2);
    Seconds(0.6);  // the fade out, then the scene's first frame
    ASSERT_EQ(w.activeScene(), 2);
    ASSERT_NE(home, nullptr);
  }
  float MenuY() const { return home->storeMenu->anchoredPosition.y; }
  bool BannerShown() const { return Shown(home->happyWeekend->gameObject()); }
};

TEST_F(Home, CarsStandAtTheHouseAndOnTheBaysInOrder) {
  struct Case {
    const char* cars;
    int selected;
    const char* parked;
    const char *bay0, *bay1;
  } cases[] = {
      {"1101", 1, "car1", "car0", "car3"},  // the selected car parks at the house
      {"1111", -1, "", "car0", "car1"},     // no selection: no car at the house; extras not shown
      {"1", 0, "car0", "", ""},             // a string shorter than the catalogue
      {"0011", 9, "", "car2", "car3"},      // a selection past the catalogue parks nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cars);
    Prefs().SetString("car", c.cars);
    Prefs().SetInt("carselected", c.selected);
    Open();
    const TransformList& bays = home->carPointArray[0];
    EXPECT_EQ(On(home->parkingLots[0]), c.parked);
    EXPECT_EQ(On(bays.points[0]), c.bay0);
    EXPECT_EQ(On(bays.points[1]), c.bay1);
    um->SelectScene(1);
    Seconds(0.6);
  }
}

TEST_F(Home, CharactersPlanesBoatsAndTheHouseFollowTheStore) {
  Prefs().SetString("char", "1011");
  Prefs().SetInt("charselected", 2);
  Prefs().SetString("plane", "101");
  Prefs().SetString("boat", "10");
  Prefs().SetInt("houseselected", 1);
  Open();
  EXPECT_FALSE(home->houses[0]->activeSelf());
  EXPECT_TRUE(home->houses[1]->activeSelf());
  // The selected character at the door of the shown house, the others after it while points last.
  const TransformList& people = home->charPointArray[1];
  EXPECT_EQ(On(people.points[0]), "char2");
  EXPECT_EQ(On(people.points[1]), "char0");
  EXPECT_EQ(On(people.points[2]), "char3");
  EXPECT_EQ(On(home->charPointArray[0].points[0]), "");
  EXPECT_EQ(On(home->planePointArray[0].points[0]), "plane0");
  EXPECT_EQ(On(home->planePointArray[0].points[1]), "plane2");
  // A boat string shorter than the boats hides the rest.
  EXPECT_TRUE(home->boats[0]->activeSelf());
  EXPECT_FALSE(home->boats[1]->activeSelf());
  EXPECT_FALSE(home->boats[2]->activeSelf());
}

TEST_F(Home, TheCharacterStringOf0110PutsTheSelectionFirst) {
  Prefs().SetString("char", "0110");
  Prefs().SetInt("charselected", 2);
  Prefs().SetInt("houseselected", 7);  // past the houses: the first one is shown
  Open();
  EXPECT_TRUE(home->houses[0]->activeSelf());
  // The core owns the first character on every load, so the home reads 1110.
  EXPECT_EQ(Prefs().GetString("char", ""), "1110");
  const TransformList& people = home->charPointArray[0];
  EXPECT_EQ(On(people.points[0]), "char2");
  EXPECT_EQ(On(people.points[1]), "char0");
  EXPECT_EQ(On(people.points[2]), "char1");

  // The placing rule itself, on a string the core has not touched.
  Prefs().SetString("char", "0110");
  home->charPointArray[0] = Points(w, "fresh", 3);
  home->CreateBoughtItems();
  EXPECT_EQ(On(home->charPointArray[0].points[0]), "char2");
  EXPECT_EQ(On(home->charPointArray[0].points[1]), "char1");
  EXPECT_EQ(On(home->charPointArray[0].points[2]), "");
}

TEST_F(Home, TheParkedCarRollsOutOfItsSpace) {
  Prefs().SetString("car", "01");
  Prefs().SetInt("carselected", 1);
  Open();
  eng::GameObject* car = home->parkedCar();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(car->GetComponent<CarLeaveParking>(), nullptr);
  const float z0 = home->parkingLots[0]->position().z;
  Seconds(1.1);
  EXPECT_NEAR(car->transform.position().z, z0 - CarLeaveParking::kDistance, 1e-4);
}

TEST_F(Home, TheWeekendBannerShowsOncePerClosedWeekWithTheStoreMenu) {
  um->isWeekend = true;
  Open();
  EXPECT_FALSE(um->isWeekend);
  Seconds(1.7);
  EXPECT_TRUE(BannerShown());
  EXPECT_EQ(MenuY(), HomeManager::kMenuShown);
  Seconds(0.4);  // 2 s after it began to grow
  EXPECT_FALSE(BannerShown());

  um->SelectScene(1);
  Seconds(0.6);
  Open();
  Seconds(2);
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(MenuY(), HomeManager::kMenuHidden);
  home->OpenStoreMenu();
  Seconds(0.6);
  EXPECT_EQ(MenuY(), HomeManager::kMenuShown);
  home->CloseStore();
  Seconds(0.6);
  EXPECT_FLOAT_EQ(MenuY(), HomeManager::kMenuHidden);
}

TEST_F(Home, TheMarksFollowWhatTheMoneyBuys) {
  struct Case {
    int64_t money;
    bool chars, bling, cars, houses;
  } cases[] = {
      {0, false, false, false, false},
      {1'000'000'000'000, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    Open();
    SetMoney(c.money);
    home->OpenStoreMenu();
    EXPECT_EQ(home->exclamations[0]->activeSelf(), c.chars);
    EXPECT_EQ(home->exclamations[1]->activeSelf(), c.bling);
    EXPECT_EQ(home->exclamations[2]->activeSelf(), c.cars);
    EXPECT_EQ(home->exclamations[3]->activeSelf(), c.houses);
    um->SelectScene(1);
    Seconds(0.6);
  }
}

TEST_F(Home, TheCameraSwaysBackAndForthUntilTheSceneIsLeft) {
  Open();
  const eng::Vec3 start = home->cameraHolder->position();
  Seconds(10);
  const eng::Vec3 far = home->transform().position() + HomeManager::kSwayDistance * home->transform().right();
  EXPECT_NEAR(home->cameraHolder->position().x, far.x, 0.05);
  EXPECT_NEAR(home->cameraHolder->eulerAngles().y, 360 + HomeManager::kSwayYaw, 0.1);
  Seconds(10);
  EXPECT_NEAR(home->cameraHolder->position().x, start.x, 0.05);

  home->GoBack();
  Seconds(0.6);
  EXPECT_EQ(w.activeScene(), 1);
}

TEST_F(Home, AShopButtonWhoseSceneIsNotBuiltStaysHome) {
  Open();
  home->GoCarShop();
  Seconds(0.6);
  EXPECT_EQ(w.activeScene(), 2);
}

}  // namespace
