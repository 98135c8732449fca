// Scene 11: the bitcoin mining farm. A warehouse hall with three rows of seven rack bays on a
// painted floor; each upgrade brings a mining rack onto its bay, front row first, from the
// middle outward. The controller's panel at the bottom buys upgrades and sells coins; the
// collect window and the first-visit tutorial open over the hall.
#include <algorithm>
#include <array>
#include <string>

#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/UIKit.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ConfettiPresets.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/SceneBuilders.h"
#include "wealth/mining/BitcoinManager.h"
#include "wealth/mining/BitcoinUpgradeManager.h"
#include "wealth/mining/RackLights.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

constexpr Color kConcrete = Color::Hex(0x4E6A6A), kConcreteDark = Color::Hex(0x5F7D7C),
                kWallPanel = Color::Hex(0xE9E2D6), kWallBand = Color::Hex(0x5B6B7C),
                kBayPlate = Color::Hex(0x4A545D), kHazard = Color::Hex(0xF5C542),
                kRackBody = Color::Hex(0x2B3440), kRackDoor = Color::Hex(0x3A4554),
                kMiner = Color::Hex(0x56616F), kLedGreen = Color::Hex(0x3DF08A), kLedBlue = Color::Hex(0x4FC3FF),
                kWindow = Color::Hex(0x9FD8F7), kFrame = Color::Hex(0x44505E), kCable = Color::Hex(0x1E252E),
                kCrate = Color::Hex(0xC89B62), kPipe = Color::Hex(0xB8C2CC);

constexpr int kColumns = 7, kRows = 3;
constexpr float kPitchX = 1.32f, kRackW = 1.08f, kRackH = 2.2f, kRackD = 0.95f;
constexpr float kFirstRowZ = 3.f, kRowGap = 3.6f;
constexpr float kHallHalfW = 5.9f, kHallBack = 13.f, kHallH = 7.5f;

MeshPtr Cube() { return Primitives::Get(PrimitiveKind::Box); }
MeshPtr Round() { return Primitives::Get(PrimitiveKind::Cylinder); }

GameObject* Slab(World& w, const char* name, GameObject* parent, Color c, Vec3 center, Vec3 size) {
  return ModelKit::Part(w, name, parent, Cube(), c, center, size);
}

GameObject* Glow(World& w, const char* name, GameObject* parent, Color c, Vec3 center, Vec3 size) {
  GameObject* g = Slab(w, name, parent, c, center, size);
  g->GetComponent<MeshRenderer>()->emission = 1.f;
  return g;
}

// Bay k: row k / 7 from the front, and in the row from the middle outward.
Vec3 BayPosition(int k) {
  const int row = k / kColumns, i = k % kColumns;
  const int rank = (i + 1) / 2;
  const float slot = i == 0 ? 0.f : (i % 2 ? float(rank) : -float(rank));
  return {slot * kPitchX, 0, kFirstRowZ + row * kRowGap};
}

// A rack of six miners behind a glass door, facing the camera (-z), status lights on each.
GameObject* Rack(World& w, GameObject* parent, int k) {
  GameObject* r = ModelKit::Group(w, "Rack" + std::to_string(k), parent, BayPosition(k));
  auto* lights = r->AddComponent<RackLights>();
  Slab(w, "Body", r, kRackBody, {0, kRackH * 0.5f + 0.05f, 0}, {kRackW, kRackH, kRackD});
  Slab(w, "Door", r, kRackDoor, {0, kRackH * 0.5f + 0.05f, -kRackD * 0.5f - 0.01f},
       {kRackW - 0.12f, kRackH - 0.14f, 0.02f});
  for (int u = 0; u < 6; ++u) {
    const float y = 0.3f + u * 0.32f;
    Slab(w, "Miner", r, kMiner, {0, y, -kRackD * 0.5f - 0.03f}, {kRackW - 0.22f, 0.24f, 0.03f});
    Glow(w, "Led", r, (u + k) % 3 ? kLedGreen : kLedBlue, {-0.34f, y, -kRackD * 0.5f - 0.05f}, {0.07f, 0.07f, 0.02f});
    lights->Add(Glow(w, "Led", r, theme::kBitcoin, {-0.22f, y, -kRackD * 0.5f - 0.05f}, {0.07f, 0.07f, 0.02f})
                    ->GetComponent<MeshRenderer>());
    for (int f = 0; f < 2; ++f)
      ModelKit::Part(w, "Fan", r, Round(), kCable, {0.12f + f * 0.2f, y, -kRackD * 0.5f - 0.045f},
                     {0.17f, 0.01f, 0.17f}, {90.f, 0, 0});
  }
  Slab(w, "Top", r, theme::kBitcoin, {0, kRackH + 0.08f, 0}, {kRackW + 0.02f, 0.06f, kRackD + 0.02f});
  return r;
}

void BuildHall(World& w) {
  GameObject* hall = w.Create("Hall");
  // Floor: concrete, an aisle band between the rows, a painted bay with hazard corners under
  // every rack place so an empty farm still reads as a farm waiting for machines.
  Slab(w, "Floor", hall, kConcrete, {0, -0.05f, kHallBack * 0.5f - 4.f}, {kHallHalfW * 2, 0.1f, kHallBack + 8.f});
  for (int row = 0; row < kRows; ++row)
    for (float edge : {-0.55f, 0.55f})
      Slab(w, "AisleLine", hall, kHazard, {0, 0.003f, kFirstRowZ + row * kRowGap - 1.75f + edge},
           {kHallHalfW * 2 - 0.6f, 0.01f, 0.08f});
  for (int k = 0; k < kColumns * kRows; ++k) {
    const Vec3 p = BayPosition(k);
    Slab(w, "Bay", hall, kBayPlate, p + Vec3(0, 0.006f, 0), {kRackW + 0.12f, 0.012f, kRackD + 0.14f});
    for (float sx : {-1.f, 1.f})
      Slab(w, "Hazard", hall, kHazard, p + Vec3(sx * (kRackW * 0.5f + 0.06f), 0.01f, -kRackD * 0.5f - 0.07f),
           {0.16f, 0.014f, 0.16f});
  }
  // Walls: light panels over a dark band, tall windows in the back wall, big fans at the sides.
  const float midZ = kHallBack * 0.5f;
  Slab(w, "BackWall", hall, kWallPanel, {0, kHallH * 0.5f, kHallBack}, {kHallHalfW * 2, kHallH, 0.3f});
  Slab(w, "BackBand", hall, kWallBand, {0, 0.6f, kHallBack - 0.16f}, {kHallHalfW * 2, 1.2f, 0.02f});
  for (float sx : {-1.f, 1.f}) {
    Slab(w, "SideWall", hall, kWallPanel, {sx * kHallHalfW, kHallH * 0.5f, midZ - 2.f},
         {0.3f, kHallH, kHallBack + 4.f});
    Slab(w, "SideBand", hall, kWallBand, {sx * (kHallHalfW - 0.16f), 0.6f, midZ - 2.f}, {0.02f, 1.2f, kHallBack + 4.f});
    for (int f = 0; f < 3; ++f) {
      const float z = 2.5f + f * 4.5f;
      ModelKit::Part(w, "FanRing", hall, Round(), kFrame, {sx * (kHallHalfW - 0.17f), 3.6f, z}, {1.6f, 0.06f, 1.6f},
                     {0, 0, 90.f});
      ModelKit::Part(w, "FanHub", hall, Round(), kPipe, {sx * (kHallHalfW - 0.22f), 3.6f, z}, {0.4f, 0.06f, 0.4f},
                     {0, 0, 90.f});
      for (int b = 0; b < 3; ++b)
        ModelKit::Part(w, "FanBlade", hall, Cube(), kPipe, {sx * (kHallHalfW - 0.21f), 3.6f, z},
                       {0.03f, 0.22f, 1.4f}, {b * 60.f, 0, 0});
    }
  }
  for (int i = 0; i < 4; ++i) {
    const float x = -4.05f + i * 2.7f;
    Slab(w, "WindowFrame", hall, kFrame, {x, 5.4f, kHallBack - 0.17f}, {2.3f, 2.6f, 0.04f});
    Glow(w, "Window", hall, kWindow, {x, 5.4f, kHallBack - 0.2f}, {2.1f, 2.4f, 0.02f});
    Slab(w, "Mullion", hall, kFrame, {x, 5.4f, kHallBack - 0.22f}, {0.08f, 2.4f, 0.02f});
  }
  // Ceiling lamps: strips of light down the hall.
  for (int i = 0; i < 3; ++i)
    Glow(w, "Lamp", hall, Color::Hex(0xFFF6DC), {0, kHallH - 0.4f, 2.f + i * 5.f}, {6.f, 0.08f, 0.3f});

  // A few crates of parts by the door.
  for (int i = 0; i < 3; ++i)
    Slab(w, "Crate", hall, kCrate, {-kHallHalfW + 0.9f, 0.35f + 0.7f * (i == 2), -0.6f + 0.8f * (i == 1)},
         Vec3(0.7f));
  for (int i = 0; i < 2; ++i)
    ModelKit::Part(w, "Pipe", hall, Round(), kPipe, {kHallHalfW - 0.4f - 0.35f * i, kHallH * 0.5f, kHallBack - 0.4f},
                   {0.22f, kHallH, 0.22f});
}

void BuildCamera(World& w) {
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 50.f;
  camera->farClip = 200.f;
  camera->clearTop = Color::Hex(0x3B4654);
  camera->clearGradient = false;
  cam->transform.localPosition = {0, 12.5f, -9.f};
  cam->transform.LookAt({0, 0.f, 4.2f});
}

Text* Label(GameObject* parent, const char* name, const Place& p, const std::string& text, float size, Color c) {
  return ui::MakeText(parent, name, p, text, {.size = size, .color = c, .bold = true, .bestFit = true, .minSize = 22});
}

// A raised button with a caption over a value line (UPGRADE / 20Btc).
Button* TwoLine(GameObject* parent, const char* name, const Place& p, const std::string& caption, Color face,
                const char* valueName, Text** value, std::function<void()> click) {
  Button* b = kit::WideButton(parent, name, p, "", face, std::move(click));
  Label(b->gameObject(), "Caption", Place::Fill(20, 20, 18, p.size.y * 0.5f), caption, 50, Color::White());
  *value = Label(b->gameObject(), valueName, Place::Fill(20, 20, p.size.y * 0.46f, 24), "", 64, Color::White());
  return b;
}

// A modal window over the hall: a full-screen node holding the card (and its blocker).
GameObject* Modal(GameObject* root, const char* name, const char* cardName, Vec2 size, Color band,
                  const std::string& title, GameObject** card) {
  GameObject* node = ui::MakeNode(root, name, Place::Fill())->gameObject();
  *card = kit::Card(node, cardName, Place::Center(size, {0, 120}))->gameObject();
  kit::Banner(*card, size.x + 60, band, title, 80);
  return node;
}

void BuildMiningUI(World& w, BitcoinUpgradeManager* m) {
  Canvas* canvas = ui::MakeCanvas(w, "MiningCanvas");
  GameObject* root = canvas->gameObject();

  // The price chip and its video, top right.
  Image* chip = ui::MakePanel(root, "PriceChip", Place::At(ui::kTopRight, {-36, -170}, {420, 96}), theme::kPillDark, 48);
  chip->shadow = theme::kSoftShadow;
  m->btcPriceText = Label(chip->gameObject(), "btcPriceText", Place::Fill(24, 24, 0, 0), "", 46, theme::kGold);
  kit::VideoButton(root, "PriceVideoButton", Place::At(ui::kTopRight, {-36, -286}, {420, 120}),
                   Phrase("MiningPriceUp", "PRICE +1%"), theme::kSecondary, [m] { m->ShowBtcPriceIncreaseAd(); });

  // The control panel: level and speed over the two buttons.
  Image* panel = ui::MakePanel(root, "MiningPanel", Place::At(ui::kBottom, {0, 240}, {1000, 450}), theme::kPanel, 44);
  panel->shadow = theme::kPanelShadow;
  GameObject* p = panel->gameObject();
  // The farm's name on a tab over the panel (the top of the screen belongs to the balances).
  Image* tab = ui::MakePanel(p, "FarmTitle", Place::At(ui::kTop, {0, 120}, {640, 110}), theme::kBitcoin, 40);
  tab->shadow = theme::kSoftShadow;
  ui::MakeText(tab->gameObject(), "FarmTitleText", Place::Fill(30, 30, 6, 6), Phrase("MiningTitle", "BITCOIN FARM"),
               kit::Headline(64));
  m->levelText = Label(p, "levelText", Place::At(ui::kTopLeft, {50, -40}, {400, 100}), "", 60, theme::kTextDark);
  Image* speed = ui::MakePanel(p, "SpeedChip", Place::At(ui::kTopRight, {-40, -44}, {500, 92}), Color::Hex(0xFFF1DC), 46);
  m->miningSpeed = Label(speed->gameObject(), "miningSpeed", Place::Fill(24, 24, 0, 0), "", 50, theme::kBitcoin);
  m->upgradeButton = TwoLine(p, "UpgradeButton", Place::At(ui::kBottomLeft, {40, 40}, {440, 230}),
                             Phrase("MiningUpgrade", "UPGRADE"), theme::kPrimary, "upgradePrice", &m->upgradePrice,
                             [m] { m->UpgradeMachine(); });
  m->cashButton = TwoLine(p, "CashButton", Place::At(ui::kBottomRight, {-40, 40}, {440, 230}), "", theme::kBitcoin,
                          "cashPrice", &m->cashPrice, [m] { m->CashBitcoins(); });
  // The sell caption names the coins sold: "SELL 2.0Btc".
  GameObject* cash = m->cashButton->gameObject();
  Label(cash, "SellWord", Place::Fill(20, 250, 18, 115), Phrase("MiningSell", "SELL"), 50, Color::White());
  m->btcToCash = Label(cash, "btcToCash", Place::Fill(170, 20, 18, 115), "", 50, Color::White());

  kit::RoundButton(root, "BackButton", Place::At(ui::kBottomLeft, {50, 50}, {160, 160}), "\u25C0", theme::kSecondary,
                   [m] { m->GoBack(); });

  // The finger of the tutorial's last step, over the upgrade button.
  Text* finger = Label(root, "finger", Place::At(ui::kBottomLeft, {330, 300}, {180, 180}), "\u261F", 150,
                       Color::White());
  finger->shadowColor = Color(0, 0, 0, 0.45f);
  finger->shadowOffset = {4, -6};
  m->finger = finger->gameObject();

  // The collect window.
  GameObject* card = nullptr;
  m->welcomeObject = Modal(root, "welcomeObject", "WelcomePanel", {900, 820}, theme::kBitcoin, Phrase("MiningMined", "YOUR FARM MINED"), &card);
  m->timeElapsedText = Label(card, "timeElapsedText", Place::At(ui::kTop, {0, -170}, {700, 90}), "", 64, theme::kTextDark);
  Image* coin = ui::MakeCircle(card, "Coin", Place::At(ui::kTop, {0, -270}, {170, 170}), theme::kBitcoin);
  Label(coin->gameObject(), "B", Place::Fill(), "B", 110, Color::White());
  m->earningsText = Label(card, "earningsText", Place::At(ui::kTop, {0, -470}, {800, 100}), "", 72, theme::kBitcoin);
  kit::WideButton(card, "CollectButton", Place::At(ui::kBottom, {0, 50}, {560, 160}),
                  Phrase("MiningCollect", "COLLECT"), theme::kPrimary, [m] { m->CollectBitcoins(); });

  // The tutorial window.
  m->tutorialObject = Modal(root, "tutorialObject", "TutorialPanel", {900, 700}, theme::kSecondary, Phrase("MiningTitle", "BITCOIN FARM"), &card);
  m->tutorialText = ui::MakeText(card, "tutorialText", Place::Fill(70, 70, 190, 230), "",
                                 {.size = 58, .color = theme::kTextDark, .bold = true, .wrap = true, .bestFit = true});
  kit::WideButton(card, "TutorialButton", Place::At(ui::kBottom, {0, 50}, {480, 150}), Phrase("MiningNext", "NEXT"),
                  theme::kPrimary, [m] { m->NextTutorial(); });
}

}  // namespace

void BuildMiningScene(World& w) {
  GameObject* sun = w.Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->ambient = Color(0.52f, 0.52f, 0.58f, 1);
  sun->transform.SetLocalEulerAngles({55, -30, 0});

  BuildHall(w);
  auto* m = w.Create("BitcoinUpgradeManager")->AddComponent<BitcoinUpgradeManager>();
  GameObject* racks = w.Create("Racks");
  for (int k = 0; k < BitcoinUpgradeManager::kMaxLevel; ++k) {
    GameObject* r = Rack(w, racks, k);
    r->SetActive(false);
    m->machines.push_back(r);
  }
  m->ps = ConfettiBurst(w, "UpgradeBurst", BayPosition(0) + Vec3(0, kRackH, 0), {0, 1, 0}, 0.6f, 60, 2.5f, 0.12f,
                        {theme::kBitcoin, theme::kGold, kLedGreen, Color::White()});
  BuildCamera(w);
  BuildMiningUI(w, m);
  BitcoinManager::Ensure(w);
}

}  // namespace tt
