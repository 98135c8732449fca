// Scene 13: the city view. Nine lots along an avenue and three far ones across the river, each
// with a "for sale" billboard until bought and its building after; blocks of the city behind
// them, and the camera's opening flight over the roofs to the lot on show.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/scene3d/ConfettiPresets.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/Primitives.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenery.h"
#include "scenes/Showroom.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/RealEstateShop.h"
#include "wealth/shop/ShopCamera.h"
#include "wealth/shop/ShopScreen.h"

namespace tt {
namespace {
using namespace eng;
using scenery::Slab;
using scenery::Tile;

constexpr Color kAsphalt = Color::Hex(0x4B515B), kLine = Color::Hex(0xF4F1E8), kPaving = Color::Hex(0xCFC8BA),
                kPlot = Color::Hex(0xD8CDB5), kGrass = Color::Hex(0x76BE55), kWater = Color::Hex(0x3AA6DA),
                kBoard = Color::Hex(0xFFFFFF), kPost = Color::Hex(0x59636F);
// The look down from each lot's viewpoint, degrees; the avenue runs along x in front of the lots.
constexpr float kPitch = 12.f, kAvenueNear = -26.f, kAvenueFar = -6.f;
// The river between the avenue's lots and the far ones, and its width.
constexpr float kRiver = 140.f;

MeshPtr Round() { return Primitives::Get(PrimitiveKind::Cylinder); }

struct Lot {
  GameObject* building = nullptr;  // the holder the model stands in (empty without a model)
  Bounds3 bounds;  // the building, placed
  float x0 = 0, x1 = 0, depth = 0;
  Vec3 framed{0.f};  // the part of the building the view frames
  float distance = 0;
};

// The "for sale" billboard on a lot, sized for the view that frames the lot.
GameObject* Billboard(World& w, GameObject* parent, const std::string& name, Vec3 at, float width, int number) {
  GameObject* b = ModelKit::Group(w, name, parent, at);
  const float h = width * 0.42f, legs = width * 0.35f;
  for (float side : {-0.36f, 0.36f})
    ModelKit::Part(w, "Post", b, Round(), kPost, {side * width, legs * 0.5f, 0.1f}, {width * 0.04f, legs, width * 0.04f});
  Slab(w, "BoardBack", b, Color::Hex(0xE74C3C), {0, legs + h * 0.5f, 0.12f}, {width * 1.04f, h * 1.08f, width * 0.03f});
  // 0.6 pixels a unit: sharp at the nearest view, and twelve signs cost little memory.
  Canvas* face = ui::MakeWorldCanvas(w, "ForSaleSign", {600, 252}, 0.6f, {width, h}, b);
  face->transform().localPosition = Vec3(0, legs + h * 0.5f, -0.02f * width);
  GameObject* f = face->gameObject();
  ui::MakePanel(f, "Board", ui::Place::Fill(), kBoard, 18);
  ui::MakeText(f, "ForSale", ui::Place::Fill(20, 20, 18, 96), Phrase("ForSale", "FOR SALE"),
               {.size = 130, .color = Color::Hex(0xE74C3C), .bold = true, .bestFit = true, .minSize = 40});
  Image* band = ui::MakePanel(f, "LotBand", ui::Place::BottomBand(84, 14, 60), theme::kTextDark, 30);
  ui::MakeText(band->gameObject(), "LotNumber", ui::Place::Fill(10, 10, 0, 0),
               Phrase("Lot", "LOT") + " " + std::to_string(number + 1),
               {.size = 62, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 24});
  return b;
}

// Blocks of the city behind a stretch of lots: towers of offices and flats in rows.
void CityBlocks(World& w, GameObject* g, float x0, float x1, float z0, float z1, unsigned seed) {
  std::mt19937 gen(seed);
  auto range = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
  static constexpr Color kTones[] = {Color::Hex(0xE8D9C4), Color::Hex(0xC9D6E3), Color::Hex(0xF2C7A5),
                                     Color::Hex(0xB8C7D9), Color::Hex(0xEFE6D2), Color::Hex(0xA9B8C9)};
  for (float z = z0; z < z1; z += range(40.f, 60.f))
    for (float x = x0; x <= x1; x += range(28.f, 45.f)) {
      const float wdt = range(16.f, 28.f), dep = range(16.f, 28.f);
      const float h = range(14.f, 40.f) * (1.f + (z - z0) / 300.f);
      const Color c = kTones[static_cast<size_t>(range(0.f, 5.99f))];
      Slab(w, "Block", g, c, {x, h * 0.5f, z}, {wdt, h, dep});
      Slab(w, "Windows", g, Color::Hex(0x5FA8D8), {x, h * 0.55f, z - dep * 0.5f - 0.05f}, {wdt * 0.8f, h * 0.7f, 0.1f});
      Slab(w, "Roof", g, Color::Hex(0x8A97A8), {x, h + 0.4f, z}, {wdt * 0.5f, 0.8f, dep * 0.5f});
    }
}

}  // namespace

void BuildCityViewScene(World& w) {
  showroom::Sun(w, {52, -35, 0}, Color(0.52f, 0.52f, 0.58f, 1));
  const Catalogue& cat = Catalogues::Get("realestate");
  GameObject* g = w.Create("City");
  GameObject* lotsRoot = w.Create("Lots");
  GameObject* views = w.Create("LotViews");

  // Lay the lots out: the near ones side by side along the avenue, the far ones across the river.
  std::vector<Lot> lots;
  float x = 0;
  for (size_t i = 0; i < cat.items.size(); ++i) {
    Lot lot;
    if (static_cast<int>(i) == RealEstateShop::kFarLots) x += kRiver + 120.f;
    GameObject* holder = ModelKit::Group(w, "Lot" + std::to_string(i), lotsRoot, Vec3(0));
    cat.items[i].itemObject.Instantiate(w, holder);
    lot.building = holder;
    const Bounds3 b = ModelKit::WorldBounds(holder);
    const Vec3 size = b.Size();
    const float margin = std::max(4.f, size.x * 0.08f);
    lot.x0 = x;
    lot.x1 = x + size.x + 2.f * margin;
    lot.depth = size.z + 2.f * margin;
    holder->transform.localPosition = Vec3(0.5f * (lot.x0 + lot.x1) - b.Center().x, 0, margin - b.min.z);
    lot.bounds = ModelKit::WorldBounds(holder);
    // Towers are framed by their lower part and rise out of the view; small lots are seen from
    // the far side of the avenue at least.
    lot.framed = Vec3(size.x, std::min(size.y, 1.6f * size.x), size.z);
    lot.distance = std::max(showroom::FitDistance(lot.framed, 0.5f, 0.95f), 30.f);
    lots.push_back(lot);
    x = lot.x1 + 14.f;  // a side street between lots
  }
  const float xEnd = x, riverX = lots.size() > RealEstateShop::kFarLots
                                     ? lots[RealEstateShop::kFarLots].x0 - 60.f - kRiver
                                     : xEnd + 40.f;

  // The avenue, its sidewalks, the river with the bridge, the plots and the lawns around.
  const float west = -400.f, east = xEnd + 400.f, south = -900.f;
  float deepest = 0;
  for (const Lot& l : lots) deepest = std::max(deepest, l.depth);
  const float north = deepest + 420.f;
  Tile(w, g, "Ground", kGrass, west, riverX, south, kAvenueNear - 5.f, -0.02f);
  Tile(w, g, "Ground", kGrass, riverX + kRiver, east, south, kAvenueNear - 5.f, -0.02f);
  Tile(w, g, "Sidewalk", kPaving, west, riverX, kAvenueNear - 5.f, kAvenueNear, 0.03f);
  Tile(w, g, "Sidewalk", kPaving, riverX + kRiver, east, kAvenueNear - 5.f, kAvenueNear, 0.03f);
  Tile(w, g, "Avenue", kAsphalt, west, east, kAvenueNear, kAvenueFar, 0.f);
  Tile(w, g, "Sidewalk", kPaving, west, riverX, kAvenueFar, 0.f, 0.03f);
  Tile(w, g, "Sidewalk", kPaving, riverX + kRiver, east, kAvenueFar, 0.f, 0.03f);
  Tile(w, g, "River", kWater, riverX, riverX + kRiver, south, north, -1.2f);
  Slab(w, "Bridge", g, Color::Hex(0xB9B1A3), {riverX + kRiver * 0.5f, 0.f, 0.5f * (kAvenueNear + kAvenueFar)},
       {kRiver + 10.f, 1.2f, kAvenueFar - kAvenueNear + 4.f});
  for (float bx = riverX; bx <= riverX + kRiver; bx += kRiver / 4.f)
    Slab(w, "BridgePier", g, Color::Hex(0x8E8679), {bx, -3.f, 0.5f * (kAvenueNear + kAvenueFar)}, {3.f, 6.f, 12.f});
  for (float lx = west; lx < east; lx += 8.f)
    Slab(w, "LaneLine", g, kLine, {lx, 0.01f, 0.5f * (kAvenueNear + kAvenueFar)}, {3.5f, 0.01f, 0.3f});
  Tile(w, g, "Lawn", kGrass, west, lots.empty() ? riverX : lots[0].x0, 0.f, north, -0.01f);
  // Behind every lot a block of the city up to kBlocksEnd, cut by the side streets between lots;
  // lawn beyond. The far quarter across the river is smaller.
  const float blocksEnd = deepest + 260.f;
  for (size_t i = 0; i < lots.size(); ++i) {
    const Lot& l = lots[i];
    const bool far = static_cast<int>(i) >= RealEstateShop::kFarLots;
    const float end = far ? l.depth + 140.f : blocksEnd;
    Tile(w, g, "Plot", kPlot, l.x0, l.x1, 0.f, l.depth, 0.015f);
    Tile(w, g, "BlockGround", kPaving, l.x0, l.x1, l.depth, end, 0.f);
    Tile(w, g, "Lawn", kGrass, l.x0, l.x1, end, north, -0.01f);
    const float mid = 0.5f * (l.x0 + l.x1), half = std::max(0.f, 0.5f * (l.x1 - l.x0) - 14.f);
    CityBlocks(w, g, mid - half, mid + half, l.depth + 28.f, end - 10.f, 3u + static_cast<unsigned>(i));
    const float next = i + 1 < lots.size() ? lots[i + 1].x0 : east;
    if (static_cast<int>(i) + 1 == RealEstateShop::kFarLots) {  // up to the river, then from it
      Tile(w, g, "Lawn", kGrass, l.x1, riverX, 0.f, north, -0.01f);
      Tile(w, g, "Lawn", kGrass, riverX + kRiver, next, 0.f, north, -0.01f);
    } else {
      Tile(w, g, "SideStreet", kAsphalt, l.x1, next, 0.f, far ? l.depth + 140.f : blocksEnd, 0.f);
      Tile(w, g, "Lawn", kGrass, l.x1, next, far ? l.depth + 140.f : blocksEnd, north, -0.01f);
    }
  }
  std::mt19937 gen(13);
  auto range = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
  for (float tx = west + 20.f; tx < east; tx += range(16.f, 24.f))
    if (tx < riverX - 4.f || tx > riverX + kRiver + 4.f)
      scenery::Tree(w, g, {tx, 0, kAvenueNear - 9.f - range(0.f, 6.f)}, range(7.f, 10.f), false);
  scenery::Horizon(w, g, west, east, north, 3.f);

  // The shop: a viewpoint per lot framing its building, a billboard and the building on it.
  auto* shop = w.Create("ShopManager")->AddComponent<RealEstateShop>();
  shop->MY_KEY = "realestate";
  shop->items = cat.items;
  for (size_t i = 0; i < lots.size(); ++i) {
    const Lot& l = lots[i];
    const Vec3 c(l.bounds.Center().x, l.framed.y * 0.5f, l.bounds.Center().z);
    const float camZ = c.z - l.distance;
    GameObject* view = scenery::Point(w, "LotView" + std::to_string(i), views,
                                      {c.x, showroom::ViewHeight(c.y, l.distance, kPitch), camZ});
    view->transform.SetLocalEulerAngles({kPitch, 0, 0});
    shop->itemTransforms.push_back(&view->transform);
    // The billboard stands at the front of the plot, about as wide as half the building.
    const float width = std::clamp(0.6f * l.framed.x, 5.f, 40.f);
    shop->billboards.push_back(
        Billboard(w, lotsRoot, "Billboard" + std::to_string(i), {c.x, 0, std::min(6.f, l.depth * 0.3f)}, width,
                  static_cast<int>(i)));
    shop->buildings.push_back(l.building);
  }

  // The camera starts high over the city and flies to the lot on show.
  const Vec3 over = lots.empty() ? Vec3(0) : Vec3(lots[std::min<size_t>(4, lots.size() - 1)].x0, 0, 0);
  GameObject* cam = showroom::MakeCamera(w, over + Vec3(-80.f, 240.f, -260.f), {38.f, 16.f, 0}, north - south + 1200.f);
  shop->cameraScript = cam->GetComponent<ShopCamera>();
  Canvas* canvas = ui::MakeCanvas(w, "ShopCanvas");
  const ShopScreen screen = BuildShopScreen(
      canvas->gameObject(), shop,
      {.title = Phrase("CityShopTitle", "CITY"), .accent = Color::Hex(0x9B59B6), .rentLine = true,
       .buyLabel = Phrase("Buy", "Buy")});
  shop->rentIncome = screen.rentIncome;
  shop->uiToBeHidden = {screen.root};
  screen.root->SetActive(false);  // until the flight has landed
  shop->ps = ShopConfetti(w, cam);
  shop->buildingDust = ConfettiBurst(w, "BuildingDust", Vec3(0), Vec3(0, 1, 0), 6.f, 160, 8.f, 0.7f,
                                     {Color::Hex(0xD9CDB8), Color::Hex(0xC2B49C), Color::Hex(0xEDE6DA)});
}

}  // namespace tt
