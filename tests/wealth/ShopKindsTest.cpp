// What the concrete shops add to the standard one: their default strings, the rent line and
// its purchase tail, the machine shop's level rule, and purchases that survive a crash whole
// or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "services/HapticsRecorder.h"
#include "tests/engine/prefs/PrefTestUtil.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/CarShop.h"
#include "wealth/shop/HouseShop.h"
#include "wealth/shop/PcShop.h"
#include "wealth/shop/RentShop.h"
#include "wealth/shop/ShopCamera.h"
#include "wealth/shop/ShopScreen.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

struct Kinds : WealthFixture {
  HapticsManager* haptics = nullptr;

  // A shop over the game's catalogue of `key`, on the standard screen, one point per item.
  template <class S>
  S* Open(const char* key) {
    if (!haptics) haptics = w.Create("Haptics")->AddComponent<HapticsManager>();
    auto* cam = w.Create("Camera")->AddComponent<ShopCamera>();
    auto* shop = w.Create(std::string("Shop.") + key)->AddComponent<S>();
    shop->MY_KEY = key;
    shop->items = Catalogues::Get(key).items;
    for (size_t i = 0; i < shop->items.size(); ++i) {
      eng::GameObject* p = w.Create("Point" + std::to_string(i));
      p->transform.localPosition = eng::Vec3(20.f * i, 0, 0);
      shop->itemTransforms.push_back(&p->transform);
    }
    shop->cameraScript = cam;
    eng::Canvas* c = eng::ui::MakeCanvas(w, "ShopCanvas");
    const ShopScreen screen = BuildShopScreen(c->gameObject(), shop, {.title = "", .rentLine = true});
    if constexpr (std::is_base_of_v<RentShop, S>) shop->rentIncome = screen.rentIncome;
    Frames(2);
    return shop;
  }
  bool BuyHapticPlayed() const {
    for (const auto& c : rec.haptics->calls)
      if (c == "Continuous(0.6, 0.1, 0.75)") return true;
    return false;
  }
};

}  // namespace

TEST_F(Kinds, EachShopStartsFromItsOwnDefaultWhileNothingIsStored) {
  for (const char* key : {"car", "house", "plane", "boat", "pc"}) Prefs().DeleteKey(key);
  struct Case {
    ItemShop* shop;
    std::string want;
  } cases[] = {{Open<CarShop>("car"), "0000000000"},
               {Open<HouseShop>("house"), "10000000"},
               {Open<PlaneShop>("plane"), "000000"},
               {Open<BoatShop>("boat"), "00000000"},
               {Open<PcShop>("pc"), "10000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shop->MY_KEY);
    EXPECT_EQ(c.shop->boughtItems, c.want);
    EXPECT_FALSE(Prefs().HasKey(c.shop->MY_KEY));  // written by the first purchase only
  }
  // A fresh house shop offers the first house to select, not to buy.
  EXPECT_EQ(cases[1].shop->buyText->text, "Select");
  EXPECT_EQ(cases[1].shop->priceText->text, "");
}

TEST_F(Kinds, TheRentLineShowsTheWeeklyRentOfOwnedAndUnownedAlike) {
  EXPECT_EQ(RentShop::RentLine(5000), "Rent Income: $5K/Week");
  EXPECT_EQ(RentShop::RentLine(360), "Rent Income: $360/Week");
  Prefs().SetString("plane", "100000");
  SetMoney(0);
  auto* shop = Open<PlaneShop>("plane");
  EXPECT_EQ(shop->rentIncome->text, RentShop::RentLine(shop->items[0].rent));  // owned
  shop->NextPlane(1);
  EXPECT_EQ(shop->rentIncome->text, RentShop::RentLine(shop->items[1].rent));  // unowned
}

TEST_F(Kinds, APlanePurchaseRaisesWeeklyIncomeAtOnceWithTheBuyHaptic) {
  Prefs().SetString("plane", "000000");
  SetMoney(10'000'000);
  dash->UpdateValues();
  const int64_t before = dash->GetWeeklyProfitAmount();
  auto* shop = Open<PlaneShop>("plane");
  shop->Buy();
  EXPECT_EQ(dash->GetWeeklyProfitAmount(), before + shop->items[0].rent);
  EXPECT_TRUE(BuyHapticPlayed());
  EXPECT_EQ(Prefs().GetString("plane", ""), "100000");

  // Selecting what is owned runs no purchase tail.
  rec.haptics->calls.clear();
  shop->Buy();
  EXPECT_FALSE(BuyHapticPlayed());
}

TEST_F(Kinds, ACarPurchaseHasNoBuyHapticAndTheCameraTakesEachCarsPose) {
  Prefs().SetString("car", "0000000000");
  SetMoney(10'000'000);
  auto* shop = Open<CarShop>("car");
  shop->itemTransforms[3]->SetLocalEulerAngles({10, 40, 0});
  shop->NextPlane(3);
  Seconds(0.6);
  const eng::Transform& cam = shop->cameraScript->transform();
  EXPECT_NEAR(cam.position().x, 60.f, 1e-3);  // the point itself: no offset
  EXPECT_NEAR(cam.eulerAngles().y, 40.f, 1e-2);
  shop->Buy();
  EXPECT_EQ(Prefs().GetString("car", ""), "0001000000");
  EXPECT_EQ(Prefs().GetInt("carselected", -1), 3);
  EXPECT_FALSE(BuyHapticPlayed());
}

TEST_F(Kinds, MachinesAreTakenForFreeFromTheirLevel) {
  Prefs().SetString("pc", "10000");
  SetMoney(123);
  struct Case {
    int level;
    std::string price, label;
    bool enabled;
  } cases[] = {{24, "Level 25", "Get", false}, {25, "Level 25", "Get", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    um->level = c.level;
    auto* shop = Open<PcShop>("pc");
    shop->NextPlane(1);  // the machine of level 25
    EXPECT_EQ(shop->myMoneyText->text, "Level " + std::to_string(c.level));
    EXPECT_EQ(shop->priceText->text, c.price);
    EXPECT_EQ(shop->buyText->text, c.label);
    EXPECT_EQ(shop->buyButton->interactable, c.enabled);
    EXPECT_EQ(shop->nameText->text, shop->items[1].itemName);  // as it stands, not a phrase
    shop->Buy();
    EXPECT_EQ(Prefs().GetString("pc", ""), c.enabled ? "11000" : "10000");
  }
  EXPECT_EQ(um->GetMyMoney(), 123);  // never charged
  EXPECT_EQ(Prefs().GetInt("pcselected", -1), 1);
  ASSERT_FALSE(um->newPurchasesList.empty());
  EXPECT_TRUE(um->newPurchasesList[4]);  // the desk celebrates the new machine
  EXPECT_NE(rec.analytics->Last("Buy:pc:PC_Sleek"), nullptr);
}

namespace {
// A car shop that dies between handing the car over and writing its selection.
struct DyingCarShop : CarShop {
  void SetBoughtItem(int index) override {
    CarShop::SetBoughtItem(index);
    ::kill(::getpid(), SIGKILL);
  }
};
}  // namespace

TEST_F(Kinds, APurchaseKilledHalfwayChargesNothingAndGivesNothing) {
  prefs_test::TempDir dir;
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    s.SetString("longmoney", "10000");
    s.SetString("car", "0000000000");
  }
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    eng::PrefStore disk;
    if (!disk.Open(dir.path())) ::_exit(3);
    InstallPrefs(&disk);
    SetMoney(10000);
    Open<DyingCarShop>("car")->Buy();
    ::_exit(4);  // not reached: the shop dies inside the purchase
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  eng::PrefStore after;
  ASSERT_TRUE(after.Open(dir.path()));
  EXPECT_EQ(after.GetString("longmoney", ""), "10000");
  EXPECT_EQ(after.GetString("car", ""), "0000000000");
  EXPECT_FALSE(after.HasKey("carselected"));
}
