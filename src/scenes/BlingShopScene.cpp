// Scene 9: the jewellery shop. The pieces of the four categories stand on pedestals along a
// velvet counter, one category after another, each scaled up to one display size; the cabinet
// at the counter's start holds the owned pieces (the shelf), seen from its own camera pose.
#include <algorithm>
#include <array>
#include <string>

#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/UIKit.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/Primitives.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenery.h"
#include "scenes/Showroom.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/BlingShelf.h"
#include "wealth/shop/BlingShopUI.h"
#include "wealth/shop/ShopCamera.h"
#include "wealth/shop/ShopScreen.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;
using scenery::Slab;

struct Category {
  const char* key;
  const char* tabPhrase;
  const char* tab;
};
constexpr std::array<Category, 4> kCategories = {{{"watch", "BlingWatches", "Watches"},
                                                  {"necklace", "BlingNecklaces", "Necklaces"},
                                                  {"ring", "BlingRings", "Rings"},
                                                  {"glass", "BlingGlasses", "Glasses"}}};
constexpr float kPedestalGap = 0.8f, kCategoryGap = 0.8f;
constexpr float kCounterTop = 0.92f, kPedestalTop = kCounterTop + 0.12f;
constexpr float kDisplaySize = 0.26f, kShelfSize = 0.24f;
constexpr Vec3 kPieceView{0, 0.36f, -1.4f};  // the camera from a pedestal's top
constexpr float kPitch = 13.f;
// The cabinet of owned pieces, left of the counter: four shelves of five.
constexpr float kCabinetX = -2.3f, kCabinetZ = 0.55f, kCabinetW = 1.5f, kShelfStep = 0.36f, kShelfBottom = 0.62f;
constexpr Color kVelvet = Color::Hex(0x1F5C63), kWood = Color::Hex(0x8E5B34), kCream = Color::Hex(0xF6EEDD),
                kBrass = Color::Hex(0xD9A520);

// An item's model in a holder scaled so its larger side is `size`, standing on the holder's origin.
Prefab Scaled(const Item& item, float size, float yaw) {
  Prefab model = item.itemObject;
  return Prefab(item.assetName, [model, size, yaw](World& w, GameObject* parent) {
    GameObject* holder = w.Create("Display", parent);
    GameObject* m = model.Instantiate(w, holder);
    const Bounds3 b = ModelKit::WorldBounds(holder);
    const Vec3 s = b.Size();
    const float k = size / std::max({s.x, s.y, 1e-3f});
    if (m) m->transform.localPosition = -Vec3(b.Center().x, b.min.y, b.Center().z) + parent->transform.position();
    holder->transform.localScale = Vec3(k);
    holder->transform.SetLocalEulerAngles(Vec3(0, yaw, 0));
    return holder;
  });
}

void BuildBoutique(World& w, float x1) {
  GameObject* g = w.Create("Boutique");
  const float x0 = kCabinetX - 1.6f, cx = 0.5f * (x0 + x1), width = x1 - x0;
  Slab(w, "Floor", g, Color::Hex(0xE9D9C2), {cx, -0.05f, -1.f}, {width, 0.1f, 5.f});
  Slab(w, "Wall", g, Color::Hex(0xE49AAE), {cx, 2.1f, 1.1f}, {width, 4.2f, 0.2f});
  for (float x = x0 + 0.6f; x < x1; x += 1.2f)
    Slab(w, "WallPanel", g, Color::Hex(0xEDB0C0), {x, 1.75f, 0.99f}, {0.9f, 1.6f, 0.03f});
  Slab(w, "Cornice", g, kBrass, {cx, 2.75f, 0.98f}, {width, 0.06f, 0.05f});
  // The counter: a cream body, a gold trim and a velvet top.
  const float c0 = -0.6f;
  Slab(w, "Counter", g, kCream, {0.5f * (c0 + x1), kCounterTop * 0.5f - 0.03f, 0.f}, {x1 - c0, kCounterTop - 0.06f, 0.7f});
  Slab(w, "CounterTrim", g, kBrass, {0.5f * (c0 + x1), kCounterTop - 0.05f, -0.36f}, {x1 - c0, 0.03f, 0.02f});
  Slab(w, "CounterTop", g, kVelvet, {0.5f * (c0 + x1), kCounterTop - 0.02f, 0.f}, {x1 - c0 + 0.04f, 0.04f, 0.74f});
}

void BuildCabinet(World& w, BlingShelf* shelf) {
  GameObject* g = w.Create("Cabinet");
  const float top = kShelfBottom + 4 * kShelfStep;
  Slab(w, "CabinetBack", g, kVelvet, {kCabinetX, 0.5f * top + 0.05f, kCabinetZ + 0.2f}, {kCabinetW, top + 0.1f, 0.04f});
  for (float s : {-1.f, 1.f})
    Slab(w, "CabinetSide", g, kWood, {kCabinetX + s * (kCabinetW * 0.5f + 0.04f), 0.5f * top + 0.05f, kCabinetZ},
         {0.08f, top + 0.1f, 0.48f});
  Slab(w, "CabinetTop", g, kWood, {kCabinetX, top + 0.12f, kCabinetZ}, {kCabinetW + 0.16f, 0.08f, 0.5f});
  Slab(w, "CabinetBase", g, kWood, {kCabinetX, 0.5f * (kShelfBottom - 0.02f), kCabinetZ},
       {kCabinetW + 0.16f, kShelfBottom - 0.02f, 0.5f});
  std::array<std::vector<Transform*>*, 4> points = {&shelf->watchPoints, &shelf->necklacePoints, &shelf->ringPoints,
                                                    &shelf->glassPoints};
  for (int row = 0; row < 4; ++row) {
    // Watches on the top shelf, glasses on the lowest.
    const float y = kShelfBottom + float(3 - row) * kShelfStep;
    Slab(w, "Shelf", g, Color::Hex(0xD9F1F5), {kCabinetX, y - 0.015f, kCabinetZ}, {kCabinetW, 0.03f, 0.42f});
    Slab(w, "ShelfEdge", g, kBrass, {kCabinetX, y - 0.015f, kCabinetZ - 0.215f}, {kCabinetW, 0.035f, 0.012f});
    for (int i = 0; i < 5; ++i) {
      GameObject* p = scenery::Point(w, "ShelfPoint" + std::to_string(row) + std::to_string(i), g,
                                     {kCabinetX + (float(i) - 2.f) * 0.29f, y, kCabinetZ - 0.02f});
      points[size_t(row)]->push_back(&p->transform);
    }
  }
}

}  // namespace

void BuildBlingShopScene(World& w) {
  showroom::Sun(w, {40, -25, 0}, Color(0.6f, 0.56f, 0.6f, 1));
  auto* shop = w.Create("ShopManager")->AddComponent<BlingShopUI>();
  shop->MY_KEY = "bling";
  auto* shelf = w.Create("BlingShelf")->AddComponent<BlingShelf>();
  shop->shelf = shelf;
  std::array<std::vector<Item>*, 4> shelfItems = {&shelf->watches, &shelf->necklaces, &shelf->rings, &shelf->glasses};
  GameObject* row = w.Create("Pedestals");
  std::array<std::vector<GameObject*>, 4> displays;
  float x = 0;
  for (size_t c = 0; c < kCategories.size(); ++c) {
    const Catalogue& cat = Catalogues::Get(kCategories[c].key);
    BlingShopUI::ItemList list{kCategories[c].key, kCategories[c].key, cat.items, {}};
    for (const Item& it : cat.items) {
      Item onShelf = it;
      onShelf.itemObject = Scaled(it, kShelfSize, 15.f);
      shelfItems[c]->push_back(onShelf);
      ModelKit::Part(w, "Pedestal", row, Primitives::Cylinder(20), kCream, {x, kPedestalTop - 0.06f, 0},
                     {0.34f, 0.12f, 0.34f});
      ModelKit::Part(w, "PedestalRim", row, Primitives::Cylinder(20), kBrass, {x, kPedestalTop - 0.005f, 0},
                     {0.36f, 0.012f, 0.36f});
      if (std::string(kCategories[c].key) == "necklace") {
        // A velvet neck and shoulders behind the chain, as a jeweller shows one.
        ModelKit::Part(w, "BustNeck", row, Primitives::Cylinder(16), kVelvet, {x, kPedestalTop + 0.13f, 0.05f},
                       {0.085f, 0.26f, 0.085f});
        ModelKit::Part(w, "BustShoulders", row, Primitives::RoundedBox({1, 1, 1}, 0.3f, 2), kVelvet,
                       {x, kPedestalTop + 0.04f, 0.07f}, {0.3f, 0.08f, 0.12f});
      }
      GameObject* spot = scenery::Point(w, "PieceSpot", row, {x, kPedestalTop, 0});
      displays[c].push_back(spot);
      GameObject* shown = Scaled(it, kDisplaySize, 20.f).Instantiate(w, spot);
      // Flat pieces (glasses, a band) stand on a clear riser, so every piece meets the eye alike.
      const float lift = 0.5f * (0.2f - ModelKit::WorldBounds(shown).Size().y);
      if (lift > 0.01f) {
        shown->transform.localPosition.y += lift;
        ModelKit::Part(w, "Riser", spot, Primitives::Cylinder(16), Color::Hex(0xDDF1F7), {0, lift * 0.5f, 0.01f},
                       {0.1f, lift, 0.1f});
      }
      list.transfoms.push_back(&scenery::Point(w, "PiecePoint", row, {x, kPedestalTop, 0})->transform);
      x += kPedestalGap;
    }
    shop->itemList.push_back(list);
    x += kCategoryGap;
  }
  BuildBoutique(w, x);
  BuildCabinet(w, shelf);

  const Vec3 first = shop->itemList.empty() || shop->itemList[0].transfoms.empty()
                         ? Vec3(0)
                         : shop->itemList[0].transfoms[0]->position();
  GameObject* cam = showroom::MakeCamera(w, first + kPieceView, Vec3(kPitch, 0, 0), 40.f);
  cam->GetComponent<Camera>()->nearClip = 0.05f;
  shop->cameraScript = cam->GetComponent<ShopCamera>();
  Canvas* canvas = ui::MakeCanvas(w, "ShopCanvas");
  const ShopScreen screen = BuildShopScreen(
      canvas->gameObject(), shop,
      {.title = Phrase("BlingShopTitle", "JEWELLERY"), .accent = Color::Hex(0xE84393), .buyLabel = Phrase("Buy", "Buy")},
      [shop](int by) { shop->NextItem(by); });
  shop->ps = ShopConfetti(w, cam, 1.2f);

  // The category tabs under the name card.
  std::array<Image*, 4> tabs{};
  for (size_t c = 0; c < kCategories.size(); ++c) {
    const int i = static_cast<int>(c);
    Button* b = ui::MakeButton(screen.root, std::string("Tab") + kCategories[c].tab,
                               Place::At(ui::kTop, {-372.f + 248.f * float(c), -420}, {232, 100}),
                               Phrase(kCategories[c].tabPhrase, kCategories[c].tab),
                               {.color = Color::White(), .radius = 30, .edgeColor = Color::Hex(0xC9CED8),
                                .edgeHeight = 6,
                                .label = {.size = 40, .color = theme::kTextDark, .bold = true, .bestFit = true,
                                          .minSize = 24}});
    tabs[c] = b->gameObject()->GetComponent<Image>();
    b->AddListener([shop, i] { shop->ChangeBling(i); });
  }
  // The tabs light up with the category on show.
  class TabLight : public Component {
   public:
    BlingShopUI* shop = nullptr;
    std::array<Image*, 4> tabs{};
    void Update() override {
      for (size_t c = 0; c < tabs.size(); ++c)
        if (tabs[c]) tabs[c]->color = int(c) == shop->currentBling ? Color::Hex(0xFFD1E6) : Color::White();
    }
  };
  auto* light = screen.root->AddComponent<TabLight>();
  light->shop = shop;
  light->tabs = tabs;
  // Only the category on show (and the one the camera leaves) keeps its pieces out on their
  // pedestals: the others stand metres away, out of sight, and would only cost the frame their
  // hundreds of parts.
  class DisplayCase : public Component {
   public:
    BlingShopUI* shop = nullptr;
    std::array<std::vector<GameObject*>, 4> displays;
    void Update() override {
      if (shop->currentBling == shown_) return;
      left_ = shown_;
      shown_ = shop->currentBling;
      for (size_t c = 0; c < displays.size(); ++c)
        for (GameObject* g : displays[c]) g->SetActive(int(c) == shown_ || int(c) == left_);
    }

   private:
    int shown_ = -1, left_ = -1;
  };
  auto* cases = screen.root->AddComponent<DisplayCase>();
  cases->shop = shop;
  cases->displays = displays;

  // The sold tag: a red ribbon on the name card's corner.
  Image* tag = ui::MakePanel(screen.root, "soldTag", Place::At(ui::kTop, {330, -200}, {250, 86}), theme::kLoss, 22);
  tag->shadow = theme::kSoftShadow;
  tag->gameObject()->transform.SetLocalEulerAngles(Vec3(0, 0, -12.f));
  ui::MakeText(tag->gameObject(), "soldText", Place::Fill(10, 10, 0, 0), Phrase("Sold", "SOLD"), kit::Headline(50));
  shop->soldTag = tag->gameObject();
  tag->gameObject()->SetActive(false);

  // The cabinet of owned pieces, and back to the piece on show from any tab or arrow.
  // The pose keeps the pieces' pitch: browsing moves the camera without turning it.
  GameObject* pose = scenery::Point(w, "CabinetView", nullptr, {kCabinetX, 2.15f, kCabinetZ - 4.f});
  pose->transform.SetLocalEulerAngles(Vec3(kPitch, 0, 0));
  kit::WideButton(screen.root, "ShelfButton", Place::At(ui::kBottomRight, {-40, 60}, {330, 150}),
                  Phrase("MyCollection", "My collection"), Color::Hex(0xE84393),
                  [shop, pose] { shop->cameraScript->GoToCar(pose->transform); });
}

}  // namespace tt
