// Scene 2: the weekend home. The selected house on its plot by a street, a row of car bays in
// front, a beach and a bay with a jetty behind, an airfield beside it, and the swaying camera;
// the home controller fills the points with what the player owns.
//
// Everything is laid out from the selected house's bounds (the houses run from a 14 m cottage
// plot to a 60 m castle), so every house is framed alike and nothing overlaps its plot.
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/Scenes.h"
#include "core/Theme.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshBuilder.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/GameScenes.h"
#include "scenes/HomeParty.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenery.h"
#include "core/UIKit.h"
#include "scenes/WealthUI.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/catalog/ItemModels.h"
#include "wealth/home/CarLeaveParking.h"
#include "wealth/home/HomeManager.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

constexpr float kDeg = 0.017453293f;
constexpr Color kGrass = Color::Hex(0x76BE55), kAsphalt = Color::Hex(0x4B515B), kLine = Color::Hex(0xF4F1E8),
                kKerb = Color::Hex(0xD9D6CE), kSand = Color::Hex(0xF0DCA8), kWater = Color::Hex(0x3AA6DA),
                kDeepWater = Color::Hex(0x2A86C4), kDeck = Color::Hex(0xB9854F),
                kApron = Color::Hex(0x9EA4AC), kRunway = Color::Hex(0x5A6069), kTrunk = Color::Hex(0x8B5A3C);
// Waterline of the bay (boats float with their origin on it).
constexpr float kWaterY = -0.25f;
// The car bays in front of the street, and the plane stands on the airfield.
constexpr int kCarPoints = 9, kPlanePoints = 6;
constexpr float kBayWidth = 3.6f;

// The scenery uses the engine's shared meshes.
MeshPtr Round() { return Primitives::Get(PrimitiveKind::Cylinder); }

using scenery::Point;
using scenery::Slab;
using scenery::Tree;

struct Layout {
  Bounds3 house;  // the selected house on its plot
  float front = 0, back = 0, left = 0, right = 0, cx = 0;
  float streetZ = 0, baysZ = 0, shoreZ = 0;
};

Layout Measure(const Bounds3& b) {
  Layout l;
  l.house = b;
  l.front = b.min.z;
  l.back = b.max.z;
  l.left = b.min.x;
  l.right = b.max.x;
  l.cx = 0.5f * (b.min.x + b.max.x);
  l.streetZ = l.front - 5.5f;
  l.baysZ = l.front - 14.f;
  l.shoreZ = l.back + 10.f;
  return l;
}

// Plane stand k: a diagonal row going back and to the right behind the house, each stand far
// enough from the next for the two largest planes side by side, facing the camera.
Vec3 PlaneStand(const Layout& l, int k) { return {l.cx + 14.f + 38.f * k, 0, l.back + 48.f + 40.f * k}; }

void BuildGrounds(World& w, const Layout& l) {
  GameObject* g = w.Create("Grounds");
  // The ground is laid as tiles that never overlap, so no pixel of it is drawn twice: lawn in
  // front and on the right, the street and the car lot in front of the house, the beach and the
  // bay behind on the left, the airfield behind on the right.
  auto tile = [&](const char* name, Color c, float x0, float x1, float z0, float z1, float top) {
    if (x1 > x0 && z1 > z0)
      Slab(w, name, g, c, {0.5f * (x0 + x1), top - 0.05f, 0.5f * (z0 + z1)}, {x1 - x0, 0.1f, z1 - z0});
  };
  const float split = l.cx + 6.f;  // where the bay's shore turns inland
  const float west = l.cx - 700.f, east = l.cx + 700.f, south = l.shoreZ - 600.f, north = l.shoreZ + 860.f;
  const float lotHalf = 0.5f * (kCarPoints * kBayWidth + 2.f), lotFront = l.baysZ - 4.25f,
              lotBack = l.baysZ + 5.25f;
  const float kerbFront = l.streetZ - 4.5f, kerbBack = l.streetZ + 4.5f, beach = l.shoreZ - 8.f;
  constexpr float kLawnTop = -0.01f;
  tile("Lawn", kGrass, west, east, south, lotFront, kLawnTop);
  tile("Lawn", kGrass, west, l.cx - lotHalf, lotFront, lotBack, kLawnTop);
  tile("CarLot", kAsphalt, l.cx - lotHalf, l.cx + lotHalf, lotFront, lotBack, 0.f);
  tile("Lawn", kGrass, l.cx + lotHalf, east, lotFront, lotBack, kLawnTop);
  tile("Lawn", kGrass, west, east, lotBack, kerbFront, kLawnTop);
  tile("Kerb", kKerb, west, east, kerbFront, kerbFront + 1.f, 0.04f);
  tile("Street", kAsphalt, west, east, kerbFront + 1.f, kerbBack - 1.f, 0.f);
  tile("Kerb", kKerb, west, east, kerbBack - 1.f, kerbBack, 0.04f);
  tile("Lawn", kGrass, west, east, kerbBack, beach, kLawnTop);
  for (int i = -14; i <= 14; ++i)
    Slab(w, "StreetLine", g, kLine, {l.cx + i * 6.f, 0.008f, l.streetZ}, {2.6f, 0.01f, 0.22f});
  for (int i = 0; i <= kCarPoints; ++i)
    Slab(w, "BayLine", g, kLine, {l.cx + (i - kCarPoints * 0.5f) * kBayWidth, 0.008f, l.baysZ + 0.5f},
         {0.16f, 0.01f, 6.f});

  // The beach and the bay, shallow water near the shore and deep water further out.
  tile("Beach", kSand, west, split, beach, l.shoreZ + 2.f, -0.02f);
  tile("Bay", kWater, west, split, l.shoreZ + 2.f, l.shoreZ + 260.f, kWaterY);
  tile("Deep", kDeepWater, west, split, l.shoreZ + 260.f, north, kWaterY);

  // The airfield: an apron under the plane stands (from the shore to past the last one) and a
  // runway beside it, in lawn.
  const Vec3 first = PlaneStand(l, 0), last = PlaneStand(l, kPlanePoints - 1);
  const Vec3 mid = 0.5f * (first + last);
  const float apronD = std::abs(last.z - first.z) + 110.f;
  const float apronLeft = split, apronRight = last.x + 55.f, apronFront = mid.z - 0.5f * apronD,
              apronBack = mid.z + 0.5f * apronD;
  const float runwayX = apronRight + 30.f, runwayLeft = runwayX - 22.5f, runwayRight = runwayX + 22.5f;
  tile("FieldLawn", kGrass, split, east, beach, apronFront, kLawnTop);
  tile("Apron", kApron, apronLeft, apronRight, apronFront, apronBack, 0.f);
  tile("FieldLawn", kGrass, apronRight, runwayLeft, apronFront, apronBack, kLawnTop);
  tile("Runway", kRunway, runwayLeft, runwayRight, apronFront, apronBack, 0.f);
  tile("FieldLawn", kGrass, runwayRight, east, apronFront, apronBack, kLawnTop);
  tile("FieldLawn", kGrass, split, east, apronBack, north, kLawnTop);
  for (int i = -7; i <= 7; ++i)
    Slab(w, "RunwayLine", g, kLine, {runwayX, 0.01f, mid.z + i * 24.f}, {0.9f, 0.01f, 11.f});

  // The jetty the small boats moor at.
  const float jettyX = l.cx - 14.f;
  Slab(w, "Jetty", g, kDeck, {jettyX, 0.1f, l.shoreZ + 18.f}, {3.f, 0.3f, 40.f});
  for (int i = 0; i < 6; ++i)
    for (int side : {-1, 1})
      Slab(w, "Pile", g, kTrunk, {jettyX + side * 1.6f, -0.4f, l.shoreZ + 2.f + i * 7.f}, {0.4f, 1.4f, 0.4f});

  // Two hangars and the control tower past the last stand.
  for (int i = 0; i < 2; ++i) {
    const Vec3 at = last + Vec3(-40.f - 60.f * i, 0, 70.f);
    Slab(w, "Hangar", g, Color::Hex(0xE3E6EA), at + Vec3(0, 7.f, 0), {48.f, 14.f, 36.f});
    ModelKit::Part(w, "HangarRoof", g, Round(), Color::Hex(0x8A97A8), at + Vec3(0, 14.f, 0),
                   {12.f, 48.f, 36.f}, {0, 0, 90.f});
    Slab(w, "HangarDoor", g, Color::Hex(0x59636F), at + Vec3(0, 5.5f, -18.1f), {40.f, 11.f, 0.3f});
  }
  const Vec3 tower = last + Vec3(60.f, 0, 40.f);
  ModelKit::Part(w, "Tower", g, Round(), Color::Hex(0xEDEFF2), tower + Vec3(0, 14.f, 0), {5.f, 28.f, 5.f});
  ModelKit::Part(w, "TowerCab", g, Round(), Color::Hex(0x5FA8D8), tower + Vec3(0, 30.f, 0),
                 {10.f, 4.f, 10.f});

  // Trees around the plot and along the shore; their own fixed seed keeps them in place visit to
  // visit and leaves the game's generator alone.
  std::mt19937 gen(17);
  auto range = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
  for (int i = 0; i < 10; ++i) {
    const float z = l.front + (l.back - l.front) * (i + 0.5f) / 10.f;
    Tree(w, g, {l.left - 4.f - range(0.f, 6.f), 0, z}, range(6.f, 10.f), i % 3 == 0);
  }
  for (int i = 0; i < 8; ++i)
    Tree(w, g, {l.cx - 70.f + i * 9.f + range(-2.f, 2.f), 0, l.shoreZ - 6.5f}, range(7.f, 11.f), false);
  for (int i = 0; i < 6; ++i)
    Tree(w, g, {l.cx - 40.f - i * 8.f, 0, l.streetZ + 8.f + range(0.f, 12.f)}, range(6.f, 12.f), true);
}

// Every house, hidden but the selected one; each with its parking place (the car rolls out of
// it to the house's "Parking" marker) and its row of character points at the door.
void BuildHouses(World& w, HomeManager* home) {
  const Catalogue& cat = Catalogues::Get("house");
  GameObject* root = w.Create("Houses");
  for (const Item& item : cat.items) {
    GameObject* house = item.itemObject.Instantiate(w, root);
    if (!house) continue;
    house->SetActive(false);
    home->houses.push_back(house);
    const GameObject* parking = house->FindChild("Parking");
    const GameObject* door = house->FindChild("CharacterPoint");
    const Vec3 park = parking ? parking->transform.localPosition : Vec3(0, 0, -6);
    const Vec3 step = door ? door->transform.localPosition : Vec3(0, 0, -5);
    home->parkingLots.push_back(
        &Point(w, "ParkingLot", house, park + Vec3(0, 0, CarLeaveParking::kDistance))->transform);
    TransformList people;
    for (int i = 0; i < 11; ++i) {
      // 0 at the door, then alternately right and left, each pair a little further back.
      const int rank = (i + 1) / 2;
      const float side = i == 0 ? 0.f : (i % 2 ? 1.f : -1.f);
      const Vec3 at = step + Vec3(side * rank * 1.05f, 0, 0.35f * rank);
      people.points.push_back(&Point(w, "CharPoint" + std::to_string(i), house, at, -side * 8.f)->transform);
    }
    home->charPointArray.push_back(std::move(people));
  }
}

void BuildDisplayPoints(World& w, HomeManager* home, const Layout& l) {
  TransformList bays;
  GameObject* carRoot = w.Create("CarPoints");
  for (int i = 0; i < kCarPoints; ++i) {
    // Filled from the middle bay outward, so a few cars stand in front of the house.
    const int rank = (i + 1) / 2;
    const float slot = i == 0 ? 0.f : (i % 2 ? float(rank) : -float(rank));
    bays.points.push_back(&Point(w, "CarPoint" + std::to_string(i), carRoot,
                                 {l.cx + slot * kBayWidth, 0, l.baysZ}, 180.f + 12.f)
                               ->transform);
  }
  home->carPointArray.push_back(std::move(bays));

  TransformList stands;
  GameObject* planeRoot = w.Create("PlanePoints");
  for (int i = 0; i < kPlanePoints; ++i)
    stands.points.push_back(
        &Point(w, "PlanePoint" + std::to_string(i), planeRoot, PlaneStand(l, i), -18.f)->transform);
  home->planePointArray.push_back(std::move(stands));
}

// The boats in their berths: the small ones along the jetty, the yachts at anchor in the bay.
void BuildBoats(World& w, HomeManager* home, const Layout& l) {
  const Catalogue& cat = Catalogues::Get("boat");
  GameObject* root = w.Create("Boats");
  const float jettyX = l.cx - 14.f;
  struct Berth {
    float x, z, yaw;
  };
  const std::array<Berth, 8> berths = {{{jettyX + 3.2f, l.shoreZ + 6.f, 0.f},
                                        {jettyX - 4.f, l.shoreZ + 8.f, 0.f},
                                        {jettyX + 8.f, l.shoreZ + 18.f, 0.f},
                                        {jettyX - 5.5f, l.shoreZ + 24.f, 0.f},
                                        {jettyX + 8.f, l.shoreZ + 34.f, 0.f},
                                        {l.cx - 36.f, l.shoreZ + 30.f, 70.f},
                                        {l.cx - 56.f, l.shoreZ + 85.f, 60.f},
                                        {l.cx - 60.f, l.shoreZ + 170.f, 75.f}}};
  for (size_t i = 0; i < cat.items.size(); ++i) {
    const Berth b = berths[std::min(i, berths.size() - 1)];
    GameObject* berth = Point(w, "Berth" + std::to_string(i), root, {b.x, kWaterY, b.z}, b.yaw);
    GameObject* boat = cat.items[i].itemObject.Instantiate(w, berth);
    if (!boat) continue;
    boat->SetActive(false);
    home->boats.push_back(boat);
  }
}

// The camera sits on the holder and looks at a point `reach` ahead of it: as the holder slides
// 20 m right and turns 21 degrees left, that point stays on the house, so the view swings
// around it.
void BuildCamera(World& w, HomeManager* home, const Layout& l) {
  const float width = l.right - l.left, height = l.house.max.y;
  const float reach = HomeManager::kSwayDistance / std::sin(-HomeManager::kSwayYaw * kDeg);
  const float lookY = height * (height > 30.f ? 0.4f : 0.3f);
  const Vec3 look(l.cx, lookY, l.front + (l.back - l.front) * 0.3f);
  // Far enough back for the plot's width and for a tall house's height in a portrait view.
  const float fov = 50.f;
  const float halfTan = std::tan(fov * 0.5f * kDeg);
  const float pitch = 20.f * kDeg;
  // The lowest ray of the view meets the ground this far ahead per metre back; the car bays in
  // front of the street must be inside it.
  const float reachPerMetre = std::cos(pitch) - std::sin(pitch) / std::tan(pitch + fov * 0.5f * kDeg);
  const float toBays = (look.z + look.y - (l.baysZ - 9.f)) / reachPerMetre;
  const float distance =
      std::max({(width * 0.5f + 2.f) / (halfTan * 9.f / 16.f), height * 0.75f / halfTan, toBays, 30.f});

  GameObject* manager = home->gameObject();
  manager->transform.localPosition = look - Vec3(0, look.y, reach);
  GameObject* holder = w.Create("CameraHolder");
  holder->transform.localPosition = manager->transform.localPosition;
  home->cameraHolder = &holder->transform;

  GameObject* cam = w.Create("Main Camera", holder);
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = fov;
  // The framing above is worked out for a 9:16 screen; taller ones keep its width in view.
  camera->fitAspect = 9.f / 16.f;
  camera->farClip = 1400.f;
  // The sky is the game's backdrop gradient, wherever no ground or water covers it.
  camera->clearTop = theme::kSkyTop;
  camera->clearBottom = theme::kSkyBottom;
  camera->clearGradient = true;
  cam->transform.localPosition =
      Vec3(0, lookY + distance * std::sin(pitch), reach - distance * std::cos(pitch));
  cam->transform.LookAt(look);
}

GameObject* ShopButton(GameObject* parent, const char* name, Vec2 pos, const char* glyph,
                       const std::string& caption, Color face, bool built, std::function<void()> click) {
  Button* b =
      kit::RoundButton(parent, name, Place::At(ui::kTop, pos, {190, 190}), glyph, face, std::move(click));
  ui::MakeText(b->gameObject(), "Caption", Place::At(ui::kBottom, {0, -60}, {260, 56}), caption,
               {.size = 40, .color = theme::kTextDark, .bold = true, .bestFit = true, .minSize = 24});
  // A shop whose scene is not part of this build has no button.
  b->gameObject()->SetActive(built);
  return b->gameObject();
}

void BuildHomeUI(World& w, HomeManager* home) {
  Canvas* canvas = ui::MakeCanvas(w, "HomeCanvas");
  GameObject* root = canvas->gameObject();
  auto built = [&w](Scenes s) { return w.HasScene(static_cast<int>(s)); };

  kit::RoundButton(root, "BackButton", Place::At(ui::kBottomLeft, {60, 60}, {170, 170}), "\u25C0",
                   theme::kSecondary, [home] { home->GoBack(); });

  // The store menu rests below the screen until the weekend (or the shop button) slides it in.
  // It rises over the row of the back and store buttons, which stay in reach while it is open.
  GameObject* storeArea = ui::MakeNode(root, "StoreArea", Place::Fill(0, 0, 0, 240))->gameObject();
  Image* menu =
      ui::MakePanel(storeArea, "StoreMenu", Place::At(ui::kBottom, {0, HomeManager::kMenuHidden}, {1000, 640}),
                    theme::kPanel, 48);
  menu->shadow = theme::kPanelShadow;
  RectTransform* menuRect = menu->gameObject()->GetComponent<RectTransform>();
  menuRect->pivot = Vec2(0.5f, 0.f);
  home->storeMenu = menuRect;
  GameObject* m = menu->gameObject();
  kit::Banner(m, 1040, theme::kGold, Phrase("Store", "STORE"), 72);
  kit::RoundButton(m, "CloseStore", Place::At(ui::kTopRight, {20, 20}, {110, 110}), "\u2715", theme::kLoss,
                   [home] { home->CloseStore(); });
  struct Entry {
    const char* name;
    const char* glyph;
    const char* phrase;
    const char* caption;
    Color face;
    Scenes scene;
    void (HomeManager::*go)();
  };
  const std::array<Entry, 6> entries = {{
      {"CharShopButton", "\u263A", "Characters", "Characters", Color::Hex(0x9B59B6), Scenes::CharShop,
       &HomeManager::GoCharShop},
      {"BlingShopButton", "\u25C6", "Jewellery", "Jewellery", Color::Hex(0xE84393), Scenes::BlingShop,
       &HomeManager::GoBlingShop},
      {"CarShopButton", "\u2638", "Cars", "Cars", theme::kLoss, Scenes::CarShop, &HomeManager::GoCarShop},
      {"HouseShopButton", "\u2302", "Houses", "Houses", theme::kPrimary, Scenes::HouseShop,
       &HomeManager::GoHouseShop},
      {"PlaneShopButton", "\u2708", "Planes", "Planes", theme::kSecondary, Scenes::PlaneShop,
       &HomeManager::GoPlaneShop},
      {"BoatShopButton", "\u2693", "Boats", "Boats", Color::Hex(0x16A3B8), Scenes::BoatShop,
       &HomeManager::GoBoatShop},
  }};
  bool anyShop = false;
  // The shops of this build fill the grid from its first place; the others have no button.
  int slot = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const int at = built(e.scene) ? slot++ : 0;
    const Vec2 pos((static_cast<float>(at % 3) - 1.f) * 300.f, -150.f - static_cast<float>(at / 3) * 235.f);
    auto go = e.go;
    GameObject* b = ShopButton(m, e.name, pos, e.glyph, Phrase(e.phrase, e.caption), e.face, built(e.scene),
                               [home, go] { (home->*go)(); });
    anyShop |= built(e.scene);
    // The four marks: characters, jewellery, cars and houses.
    if (i < 4) home->exclamations[i] = MakeMark(b, "exclamation");
  }
  // Without a single shop in the build the menu has nothing to offer: it and its button stay away.
  menu->gameObject()->SetActive(anyShop);
  Button* open = kit::RoundButton(root, "OpenStore", Place::At(ui::kBottomRight, {-60, 60}, {170, 170}),
                                  "\u2606", theme::kGold, [home] { home->OpenStoreMenu(); });
  open->gameObject()->SetActive(anyShop);

  // The happy-weekend banner.
  GameObject* banner =
      ui::MakeNode(root, "HappyWeekend", Place::At(ui::kCenter, {0, 420}, {940, 300}))->gameObject();
  Image* band = ui::MakePanel(banner, "HappyWeekendBand", Place::Fill(), Color::Hex(0xFF7A45), 60);
  band->shadow = theme::kPanelShadow;
  band->raycastTarget = false;
  ui::MakeText(band->gameObject(), "Title", Place::Fill(40, 40, 20, 90),
               Phrase("HappyWeekend", "HAPPY WEEKEND!"), kit::Headline(110));
  ui::MakeText(band->gameObject(), "Subtitle", Place::Fill(40, 40, 200, 24),
               Phrase("WeekendSubtitle", "Week done! Enjoy what you own"),
               {.size = 52, .color = Color(1, 1, 1, 0.92f), .bold = true, .bestFit = true, .minSize = 24});
  banner->SetActive(false);
  home->happyWeekend = &banner->transform;

  BuildBoatParty(w, root, g_audio);
}

}  // namespace

void BuildHomeScene(World& w) {
  GameObject* sun = w.Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->ambient = Color(0.5f, 0.5f, 0.55f, 1);
  sun->transform.SetLocalEulerAngles({50, -35, 0});

  auto* home = w.Create("HomeManager")->AddComponent<HomeManager>();
  home->cars = Catalogues::Get("car").items;
  home->planes = Catalogues::Get("plane").items;
  home->chars = Catalogues::Get("char").items;
  BuildHouses(w, home);

  // The layout follows the house the player lives in.
  int64_t selected = Prefs().GetInt("houseselected", 0);
  if (selected < 0 || selected >= static_cast<int64_t>(home->houses.size())) selected = 0;
  Bounds3 bounds;
  if (!home->houses.empty()) {
    GameObject* house = home->houses[static_cast<size_t>(selected)];
    house->SetActive(true);
    bounds = ModelKit::WorldBounds(house);
  }
  if (bounds.empty) bounds = Bounds3{Vec3(-8, 0, -8), Vec3(8, 6, 8), false};
  const Layout layout = Measure(bounds);

  BuildGrounds(w, layout);
  BuildDisplayPoints(w, home, layout);
  BuildBoats(w, home, layout);
  BuildCamera(w, home, layout);
  BuildHomeUI(w, home);
}

}  // namespace tt
