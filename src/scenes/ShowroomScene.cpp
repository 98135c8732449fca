// Scenes 3, 4, 5 and 10: the house, car, plane and boat shops. One builder lays out every
// shop's row of models and its camera; each shop then has its own place and controller.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenery.h"
#include "scenes/Showroom.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/CarShop.h"
#include "wealth/shop/HouseShop.h"
#include "wealth/shop/RentShop.h"
#include "wealth/shop/ShopCamera.h"
#include "wealth/shop/ShopScreen.h"

namespace tt {
namespace {
using namespace eng;
using showroom::Row;
using showroom::Spot;

constexpr float kDeg = 0.017453293f;
using showroom::kFov;
// Fit for the narrowest screen we lay out for (1080 x 2400).
constexpr float kAspect = 0.45f;

struct Framing {
  float yaw = 0;            // each model's turn on its spot, degrees
  float heightFill = 0.4f;  // share of the view's height an item may take
  float widthFill = 0.8f;   // and of its width
  float pitch = 10.f;       // the camera's look down, degrees
  float minHeight = 1.7f;   // the camera never stands lower
  float groundY = 0;        // where the models stand (the waterline for boats)
  float gap = 4;            // metres between neighbours, at least
};

// The item's centre sits this far above the middle of the view, between the name card and the
// price (a share of the view's half height).
constexpr float kFrameLift = 0.12f;
float Tan(float deg) { return std::tan(deg * kDeg); }

}  // namespace

float showroom::FitDistance(Vec3 size, float heightFill, float widthFill) {
  const float halfV = Tan(kFov * 0.5f), halfH = halfV * kAspect;
  return std::max(size.y / (2.f * halfV * heightFill), size.x / (2.f * halfH * widthFill)) + size.z * 0.5f;
}

float showroom::ViewHeight(float centreY, float distance, float pitch) {
  return centreY + distance * std::tan(pitch * kDeg - std::atan(kFrameLift * Tan(kFov * 0.5f)));
}

GameObject* showroom::MakeCamera(World& w, Vec3 at, Vec3 euler, float farClip) {
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = kFov;
  camera->farClip = farClip;
  camera->clearGradient = false;  // each place has its sky wall
  camera->clearTop = Color::Hex(0x6EC1F0);
  cam->transform.localPosition = at;
  cam->transform.SetLocalEulerAngles(euler);
  cam->AddComponent<ShopCamera>();
  return cam;
}

void showroom::Sun(World& w, Vec3 euler, Color ambient) {
  GameObject* sun = w.Create("Sun");
  sun->AddComponent<Light>()->ambient = ambient;
  sun->transform.SetLocalEulerAngles(euler);
}

namespace {

// Builds every model of the catalogue on its spot. The distance of each is what frames it; the
// nearest sets the camera's offset from the rail.
Row LayOut(World& w, const Catalogue& cat, const Framing& f) {
  Row row;
  GameObject* root = w.Create("Items");
  GameObject* rail = w.Create("ItemPoints");
  float x = 0, lastHalf = 0, lastDist = 0;
  for (size_t i = 0; i < cat.items.size(); ++i) {
    Spot s;
    GameObject* holder = scenery::Point(w, "Spot" + std::to_string(i), root, Vec3(0), f.yaw);
    cat.items[i].itemObject.Instantiate(w, holder);
    s.model = holder;
    const Bounds3 b = ModelKit::WorldBounds(holder);
    const Vec3 size = b.Size(), centre = b.Center();
    s.distance = showroom::FitDistance(size, f.heightFill, f.widthFill);
    // Side by side with a glimpse of the next one, never overlapping.
    const float half = size.x * 0.5f;
    if (i > 0) x += lastHalf + half + std::max(f.gap, 0.12f * (lastDist + s.distance));
    holder->transform.localPosition = Vec3(x - centre.x, f.groundY, s.distance - centre.z);
    s.bounds = ModelKit::WorldBounds(holder);
    s.point = scenery::Point(w, "ItemPoint" + std::to_string(i), rail, Vec3(x, 0, 0));
    lastHalf = half;
    lastDist = s.distance;
    row.spots.push_back(s);
  }
  if (row.spots.empty()) return row;
  float nearest = row.spots[0].distance;
  for (const Spot& s : row.spots) nearest = std::min(nearest, s.distance);
  row.cameraBack = nearest;
  row.pitch = f.pitch;
  // The models move so the rail is at z = 0 and the camera at -cameraBack. Each point rises to
  // the height from which the fixed camera offset sees its item's centre just above the middle
  // of the view: bigger things are seen from higher up.
  for (Spot& s : row.spots) {
    s.model->transform.localPosition.z -= nearest;
    s.bounds = ModelKit::WorldBounds(s.model);
    s.point->transform.localPosition.y =
        std::max(f.minHeight, showroom::ViewHeight(s.bounds.Center().y, s.distance, f.pitch));
    row.zMax = std::max(row.zMax, s.bounds.max.z);
  }
  row.xMin = row.spots.front().bounds.min.x;
  row.xMax = row.spots.back().bounds.max.x;
  return row;
}

struct ShopSetup {
  const char* key;
  const char* title;
  const char* titlePhrase;
  Color accent;
  bool rent;
};

// The controller, its screen and confetti, over the catalogue of `s.key`.
template <class Shop>
Shop* MakeShop(World& w, const ShopSetup& s, GameObject* camera, const Row& row) {
  auto* shop = w.Create("ShopManager")->AddComponent<Shop>();
  shop->MY_KEY = s.key;
  shop->items = Catalogues::Get(s.key).items;
  for (const Spot& spot : row.spots) shop->itemTransforms.push_back(&spot.point->transform);
  shop->cameraScript = camera->GetComponent<ShopCamera>();
  Canvas* canvas = ui::MakeCanvas(w, "ShopCanvas");
  const ShopScreen screen = BuildShopScreen(
      canvas->gameObject(), shop,
      {.title = Phrase(s.titlePhrase, s.title), .accent = s.accent, .rentLine = s.rent,
       .buyLabel = Phrase("Buy", "Buy")});
  if constexpr (std::is_base_of_v<RentShop, Shop>) shop->rentIncome = screen.rentIncome;
  shop->ps = ShopConfetti(w, camera);
  return shop;
}

// The standard showrooms: a fixed camera offset from the rail, turned to frame the row.
template <class Shop>
void BuildStandardShop(World& w, const ShopSetup& s, const Framing& f, void (*place)(World&, const Row&),
                       Vec3 sunEuler) {
  showroom::Sun(w, sunEuler, Color(0.52f, 0.52f, 0.58f, 1));
  const Row row = LayOut(w, Catalogues::Get(s.key), f);
  place(w, row);
  const Vec3 first = row.spots.empty() ? Vec3(0) : row.spots[0].point->transform.position();
  GameObject* cam = showroom::MakeCamera(w, first + Vec3(0, 0, -row.cameraBack), Vec3(row.pitch, 0, 0),
                               row.zMax + row.cameraBack + 900.f);
  MakeShop<Shop>(w, s, cam, row);
}

}  // namespace

void BuildHouseShopScene(World& w) {
  BuildStandardShop<HouseShop>(w, {"house", "HOUSES", "HouseShopTitle", theme::kPrimary, false},
                               {.yaw = -18.f, .heightFill = 0.42f, .widthFill = 0.95f, .pitch = 9.f,
                                .gap = 6.f},
                               showroom::BuildStreet, {48, -40, 0});
}

void BuildPlaneShopScene(World& w) {
  BuildStandardShop<PlaneShop>(w, {"plane", "PLANES", "PlaneShopTitle", theme::kSecondary, true},
                               {.yaw = 28.f, .heightFill = 0.4f, .widthFill = 1.f, .pitch = 13.f,
                                .gap = 8.f},
                               showroom::BuildAirfield, {50, -30, 0});
}

void BuildBoatShopScene(World& w) {
  BuildStandardShop<BoatShop>(w, {"boat", "BOATS", "BoatShopTitle", Color::Hex(0x16A3B8), true},
                              {.yaw = 52.f, .heightFill = 0.42f, .widthFill = 0.95f, .pitch = 11.f,
                               .minHeight = 2.f, .groundY = showroom::kWaterY, .gap = 6.f},
                              showroom::BuildMarina, {45, -50, 0});
}

// The car showroom: the cars on turntables in a hall, the camera at each car's own viewpoint.
void BuildCarShopScene(World& w) {
  showroom::Sun(w, {55, -30, 0}, Color(0.58f, 0.58f, 0.62f, 1));
  const Catalogue& cat = Catalogues::Get("car");
  Row row;
  GameObject* root = w.Create("Cars");
  GameObject* views = w.Create("CarViews");
  std::vector<Transform*> cars;
  for (size_t i = 0; i < cat.items.size(); ++i) {
    const Vec3 at(static_cast<float>(i) * showroom::kCarBay, showroom::kTurntableTop, 0);
    GameObject* holder = scenery::Point(w, "CarSpot" + std::to_string(i), root, at, -32.f);
    Spot s;
    cat.items[i].itemObject.Instantiate(w, holder);
    s.model = holder;
    s.bounds = ModelKit::WorldBounds(holder);
    cars.push_back(&holder->transform);
    // Low at the front-left corner, looking at the car's middle.
    s.point = scenery::Point(w, "CarView" + std::to_string(i), views, at + Vec3(-2.8f, 3.1f, -10.8f));
    // Aimed below the car's middle, so it stands between the name card and the price.
    s.point->transform.LookAt(at + Vec3(0.2f, -0.55f, 0.8f));
    row.spots.push_back(s);
  }
  row.xMin = -showroom::kCarBay;
  row.xMax = static_cast<float>(cat.items.size()) * showroom::kCarBay;
  showroom::BuildCarHall(w, row);
  const Transform& view = row.spots.empty() ? root->transform : row.spots[0].point->transform;
  GameObject* cam = showroom::MakeCamera(w, view.position(), view.eulerAngles(), 200.f);
  auto* shop = MakeShop<CarShop>(w, {"car", "CARS", "CarShopTitle", theme::kLoss, false}, cam, row);
  shop->cars = cars;
}

}  // namespace tt
