// The city: billboards give way to buildings as lots are bought, with one dust burst where the
// billboard stood; the opening flight and the UI that waits for it; browse times by lot.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/RealEstateShop.h"
#include "wealth/shop/ShopCamera.h"
#include "wealth/shop/ShopScreen.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

struct City : WealthFixture {
  RealEstateShop* shop = nullptr;
  eng::GameObject* ui = nullptr;

  // The game's twelve lots; lot p's viewpoint at x = 100 p, its billboard at x = 100 p + 5.
  void Open() {
    auto* cam = w.Create("Camera")->AddComponent<ShopCamera>();
    cam->transform().localPosition = eng::Vec3(0, 300, -300);
    shop = w.Create("ShopManager")->AddComponent<RealEstateShop>();
    shop->MY_KEY = "realestate";
    shop->items = Catalogues::Get("realestate").items;
    shop->cameraScript = cam;
    for (size_t p = 0; p < shop->items.size(); ++p) {
      const float x = 100.f * static_cast<float>(p);
      auto point = [&](const char* n, float dx) {
        eng::GameObject* g = w.Create(n + std::to_string(p));
        g->transform.localPosition = eng::Vec3(x + dx, 0, 0);
        return g;
      };
      shop->itemTransforms.push_back(&point("View", 0)->transform);
      shop->billboards.push_back(point("Billboard", 5));
      shop->buildings.push_back(point("Building", 0));
    }
    shop->buildingDust = w.Create("Dust")->AddComponent<eng::ParticleSystem>();
    shop->buildingDust->playOnAwake = false;
    shop->buildingDust->looping = false;
    eng::Canvas* c = eng::ui::MakeCanvas(w, "ShopCanvas");
    const ShopScreen screen = BuildShopScreen(c->gameObject(), shop, {.title = "", .rentLine = true});
    shop->rentIncome = screen.rentIncome;
    ui = screen.root;
    shop->uiToBeHidden = {ui};
    Frames(1);
  }
  float CamX() const { return shop->cameraScript->transform().position().x; }
  std::string Shown() const {  // per lot: 'b' billboard, 'B' building, '-' neither
    std::string s;
    for (size_t p = 0; p < 4; ++p)
      s += shop->billboards[p]->activeSelf() ? (shop->buildings[p]->activeSelf() ? '?' : 'b')
                                             : (shop->buildings[p]->activeSelf() ? 'B' : '-');
    return s;
  }
};

}  // namespace

TEST_F(City, BillboardsGiveWayToBuildingsWithOneDustBurst) {
  Prefs().SetString("realestate", "0100");
  SetMoney(1'000'000);
  dash->UpdateValues();
  const int64_t before = dash->GetWeeklyProfitAmount();
  Open();
  EXPECT_EQ(shop->boughtItems, "0100");  // the stored string, not a fresh one
  EXPECT_EQ(Shown(), "bBbb");
  EXPECT_FALSE(shop->buildingDust->isPlaying());

  shop->NextPlane(2);
  shop->Buy();
  EXPECT_EQ(Prefs().GetString("realestate", ""), "0110");
  EXPECT_EQ(Prefs().GetInt("realestateselected", -1), 2);
  EXPECT_EQ(Shown(), "bBBb");
  EXPECT_TRUE(shop->buildingDust->isPlaying());
  EXPECT_EQ(shop->buildingDust->transform().position(), shop->billboards[2]->transform.position());
  EXPECT_FALSE(shop->showSmoke);
  EXPECT_EQ(dash->GetWeeklyProfitAmount(), before + shop->items[2].rent);
  EXPECT_EQ(um->GetMyMoney(), 1'000'000 - shop->items[2].price);

  // Selecting an owned lot later raises no dust.
  shop->buildingDust->Stop(true);
  Frames(1);
  ASSERT_FALSE(shop->buildingDust->isPlaying());
  shop->NextPlane(-1);
  shop->Buy();
  EXPECT_EQ(Prefs().GetInt("realestateselected", -1), 1);
  shop->ActivateLots();
  EXPECT_FALSE(shop->buildingDust->isPlaying());
}

TEST_F(City, TheOpeningFliesInAndShowsTheUIAtFourSeconds) {
  Prefs().SetInt("realestateselected", 3);
  Open();
  EXPECT_FALSE(ui->activeSelf());
  Seconds(0.95);
  EXPECT_NEAR(CamX(), 0.f, 1e-3);  // still for a second
  Seconds(1.0);
  EXPECT_GT(CamX(), 0.f);
  EXPECT_LT(CamX(), 300.f);
  EXPECT_FALSE(ui->activeSelf());
  Seconds(2.1);  // 4.05 s
  EXPECT_TRUE(ui->activeSelf());
  Seconds(0.6);  // the flight's 3.5 s are over
  EXPECT_NEAR(CamX(), 300.f, 1e-2);
}

TEST_F(City, FarLotsTakeLongerToReach) {
  Prefs().SetInt("realestateselected", 7);
  Open();
  Seconds(5);
  struct Step {
    int to;
    float seconds;
  } steps[] = {{8, 0.5f}, {9, 2.f}, {10, 2.f}, {0, 0.5f}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.to);
    shop->NextPlane(s.to == 0 ? -10 : 1);
    ASSERT_EQ(shop->currentIndex, s.to);
    Seconds(s.seconds - 0.1);
    EXPECT_GT(std::abs(CamX() - 100.f * s.to), 0.5f);  // not there yet
    Seconds(0.15);
    EXPECT_NEAR(CamX(), 100.f * s.to, 1e-2);
  }
}

TEST_F(City, GoingBackDuringTheFlightStopsItAndTheUIStaysHidden) {
  Open();
  Seconds(2);
  const float x = CamX();
  shop->GoBack();
  Seconds(0.4);  // the fade to the desk is under way; the shop's scene is still there
  EXPECT_EQ(CamX(), x);
  EXPECT_FALSE(ui->activeSelf());
  Seconds(1);
  EXPECT_EQ(um->currentScene, Scenes::Gameplay);
}
