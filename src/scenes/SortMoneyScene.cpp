// Scene 12: Sort money. A bank's counting room: three trays on a green-topped counter, bundles of
// banded notes of three colours dealt on two of them, the vault door on the wall behind, and the
// shared bonus screens with the skip button.
#include <string>

#include "bonus/shell/BonusUI.h"
#include "bonus/sort_money/SortManager.h"
#include "bonus/sort_money/SortMoneyStrategy.h"
#include "core/Phrases.h"
#include "core/StackObject.h"
#include "core/Theme.h"
#include "engine/core/World.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/RectTransform.h"
#include "scenes/BakedParts.h"
#include "scenes/SceneBuilders.h"
#include "wealth/shop/ClickSlot.h"

namespace tt {
namespace {
using namespace eng;

constexpr float kCounterTop = 1.0f;
constexpr float kSlotGap = 1.25f;  // world x between trays
constexpr float kSlotZ = 0.2f;
constexpr Vec3 kBundle{0.92f, 0.12f, 0.46f};

struct Kind {
  const char* name;
  Color note, print, band;
};
// Three kinds that differ in the note, its print and the band, not in the note's colour alone.
const Kind kKinds[] = {
    {"Dollars", Color::Hex(0x43B463), Color::Hex(0x2E8A49), Color::Hex(0xFFF4D6)},
    {"Euros", Color::Hex(0x4A8FE7), Color::Hex(0x2D64B3), Color::Hex(0xFFC83D)},
    {"Pounds", Color::Hex(0xE0577E), Color::Hex(0xA83358), Color::Hex(0x3A2A10)},
};

// A bundle: a stack of notes with their edges showing, the top note's print, and a paper band.
MeshPtr BundleMesh(const Kind& k) {
  MeshBuilder b;
  const Vec3 s = kBundle;
  const float y0 = -s.y / 2;
  constexpr int kNotes = 5;
  for (int i = 0; i < kNotes; ++i) {  // notes, a hair apart, alternately lighter and darker
    const float t = s.y / kNotes;
    const Color c = i % 2 ? Color::Lerp(k.note, Color::White(), 0.18f) : k.note;
    BakedParts::Box(b, {0, y0 + t * (i + 0.5f), 0}, {s.x - (i % 2) * 0.015f, t * 0.96f, s.z - (i % 2) * 0.01f}, c);
  }
  const float top = s.y / 2;
  // The top note: a border, a portrait oval's stand-in and the corner values.
  BakedParts::Box(b, {0, top + 0.002f, 0}, {s.x - 0.1f, 0.004f, s.z - 0.1f}, k.print);
  BakedParts::Box(b, {0, top + 0.004f, 0}, {s.x - 0.16f, 0.004f, s.z - 0.16f}, Color::Lerp(k.note, Color::White(), 0.35f));
  BakedParts::Box(b, {-0.22f, top + 0.006f, 0}, {0.16f, 0.004f, 0.2f}, k.print);
  for (float cx : {-1.f, 1.f})
    BakedParts::Box(b, {cx * 0.33f, top + 0.006f, 0.12f * cx}, {0.07f, 0.004f, 0.05f}, k.print);
  // The band round the middle, a seal on it.
  BakedParts::Box(b, {0.18f, 0, 0}, {0.17f, s.y + 0.012f, s.z + 0.012f}, k.band);
  BakedParts::Box(b, {0.18f, top + 0.008f, 0}, {0.08f, 0.004f, 0.08f}, Color::Lerp(k.band, k.print, 0.6f));
  return b.Build();
}

GameObject* Part(World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 Vec3 euler = Vec3(0)) {
  return ModelKit::Part(w, name, parent, std::move(mesh), c, at, size, euler);
}

// The room: a warm wall with a panelled lower half, the round vault door, a clock and a plant.
void BuildRoom(World& w, GameObject* room) {
  const MeshPtr box = Primitives::Box();
  Part(w, "Floor", room, box, Color::Hex(0xB98A5E), {0, -0.05f, 2}, {14, 0.1f, 10});
  Part(w, "Wall", room, box, Color::Hex(0xF4E9D8), {0, 3.5f, 3.2f}, {14, 7, 0.2f});
  Part(w, "Wainscot", room, box, Color::Hex(0x9C6B45), {0, 0.6f, 3.08f}, {14, 1.2f, 0.06f});
  Part(w, "Rail", room, box, Color::Hex(0x7A5033), {0, 1.22f, 3.04f}, {14, 0.08f, 0.1f});

  GameObject* vault = ModelKit::Group(w, "Vault", room, {0, 3.4f, 3.05f}, {-90, 0, 0});
  vault->transform.localScale = Vec3(0.8f);
  Part(w, "VaultFrame", vault, Primitives::Cylinder(28), Color::Hex(0x8D96A8), {0, 0, 0}, {3.2f, 0.1f, 3.2f});
  Part(w, "VaultDoor", vault, Primitives::Cylinder(28), Color::Hex(0xB7C0CF), {0, 0.08f, 0}, {2.7f, 0.1f, 2.7f});
  Part(w, "VaultRing", vault, Primitives::Torus(0.08f, 28, 6), Color::Hex(0x6F7890), {0, 0.14f, 0}, {2.2f, 2.2f, 2.2f});
  Part(w, "VaultHub", vault, Primitives::Cylinder(16), Color::Hex(0xFFC83D), {0, 0.16f, 0}, {0.5f, 0.1f, 0.5f});
  for (int i = 0; i < 3; ++i)
    Part(w, "VaultSpoke", vault, box, Color::Hex(0x6F7890), {0, 0.17f, 0}, {1.6f, 0.06f, 0.09f}, {0, i * 60.f, 0});

  GameObject* plant = ModelKit::Group(w, "Plant", room, {-3.1f, 0, 2.4f});
  Part(w, "Pot", plant, Primitives::Cylinder(12), Color::Hex(0xD2693C), {0, 0.35f, 0}, {0.6f, 0.7f, 0.6f});
  Part(w, "Leaves", plant, Primitives::Sphere(10, 6), Color::Hex(0x3FAE5A), {0, 1.2f, 0}, {1.1f, 1.3f, 1.1f});
  GameObject* plant2 = ModelKit::Group(w, "Plant2", room, {3.1f, 0, 2.4f});
  Part(w, "Pot", plant2, Primitives::Cylinder(12), Color::Hex(0xD2693C), {0, 0.35f, 0}, {0.6f, 0.7f, 0.6f});
  Part(w, "Leaves", plant2, Primitives::Sphere(10, 6), Color::Hex(0x48B866), {0, 1.15f, 0}, {1.0f, 1.2f, 1.0f});
}

// The counter with its green top, and a tray per slot with a press relay on a collider that
// covers the stack and the bundle held above it.
std::vector<Transform*> BuildCounter(World& w, GameObject* room, SortManager* game) {
  const MeshPtr box = Primitives::Box();
  Part(w, "CounterBody", room, box, Color::Hex(0x7A4A2C), {0, kCounterTop / 2, kSlotZ + 0.3f}, {5.2f, kCounterTop, 1.9f});
  // The counter's front: raised panels with brass studs, a brass rail and a dark plinth.
  MeshBuilder front;
  const float fz = kSlotZ + 0.3f - 0.95f;
  for (int i = 0; i < 4; ++i) {
    const float x = -1.95f + i * 1.3f;
    BakedParts::Box(front, {x, 0.5f, fz - 0.02f}, {1.1f, 0.6f, 0.04f}, Color::Hex(0x8E5A36));
    BakedParts::Box(front, {x, 0.5f, fz - 0.045f}, {0.9f, 0.42f, 0.02f}, Color::Hex(0x9C6B45));
    BakedParts::Box(front, {x, 0.5f, fz - 0.06f}, Vec3(0.07f), theme::kGold);
  }
  BakedParts::Box(front, {0, 0.9f, fz - 0.03f}, {5.2f, 0.05f, 0.06f}, theme::kGold);
  BakedParts::Box(front, {0, 0.07f, fz - 0.03f}, {5.24f, 0.14f, 0.08f}, Color::Hex(0x4A2C18));
  // A rug on the floor before the counter.
  BakedParts::Box(front, {0, 0.005f, fz - 1.4f}, {4.4f, 0.01f, 2.0f}, Color::Hex(0x8C2F3C));
  BakedParts::Box(front, {0, 0.012f, fz - 1.4f}, {3.9f, 0.01f, 1.6f}, Color::Hex(0xA63D49));
  BakedParts::Box(front, {0, 0.019f, fz - 1.4f}, {3.5f, 0.01f, 1.25f}, Color::Hex(0xC99A2E));
  BakedParts::Box(front, {0, 0.026f, fz - 1.4f}, {3.3f, 0.01f, 1.05f}, Color::Hex(0xA63D49));
  GameObject* f = w.Create("CounterFront", room);
  f->AddComponent<MeshRenderer>(front.Build());
  Part(w, "CounterTop", room, Primitives::RoundedBox({5.4f, 0.1f, 2.1f}, 0.04f), Color::Hex(0x9C6B45),
       {0, kCounterTop, kSlotZ + 0.3f}, Vec3(1));
  Part(w, "Leather", room, box, Color::Hex(0x2F7D4F), {0, kCounterTop + 0.052f, kSlotZ + 0.25f}, {4.8f, 0.01f, 1.6f});
  std::vector<Transform*> slots;
  for (int i = 0; i < 3; ++i) {
    const float x = (i - 1) * kSlotGap;
    GameObject* tray = ModelKit::Group(w, "Slot" + std::to_string(i), room, {x, kCounterTop + 0.06f, kSlotZ});
    Part(w, "TrayBase", tray, Primitives::RoundedBox({1.12f, 0.06f, 0.66f}, 0.025f), Color::Hex(0x3A3F4B), {0, 0.03f, 0},
         Vec3(1));
    Part(w, "TrayInner", tray, Primitives::RoundedBox({1.0f, 0.02f, 0.54f}, 0.01f), Color::Hex(0x596070),
         {0, 0.065f, 0}, Vec3(1));
    auto* hit = tray->AddComponent<BoxCollider>();
    hit->center = {0, 0.6f, 0};
    hit->size = {1.2f, 1.3f, 0.8f};
    auto* relay = tray->AddComponent<ClickSlot>();
    relay->clickEvent = std::make_shared<ClickSlot::Event>();
    relay->clickEvent->push_back([game, i] { game->ClickSlot(i); });
    // Bundles rest on the tray's inner plate.
    GameObject* rest = ModelKit::Group(w, "SlotPoint", tray, {0, 0.075f + kBundle.y / 2, 0});
    slots.push_back(&rest->transform);
  }
  return slots;
}

GameObject* BuildCamera(World& w) {
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 40;
  camera->fitAspect = 9.f / 16.f;  // the three trays fill the same width on every phone
  camera->nearClip = 0.3f;
  camera->farClip = 60;
  camera->clearTop = Color::Hex(0xF4E9D8);
  camera->clearBottom = Color::Hex(0xE8D8BE);
  cam->transform.localPosition = {0, 6.8f, -6.2f};
  cam->transform.LookAt({0, kCounterTop + 0.1f, kSlotZ + 0.5f});
  return cam;
}

}  // namespace

void BuildSortMoneyScene(World& w) {
  auto* game = w.Create("SortManager")->AddComponent<SortManager>();
  BuildCamera(w);

  GameObject* lightObj = w.Create("Room Light");
  auto* light = lightObj->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 0.9f;
  light->ambient = Color(0.46f, 0.43f, 0.42f, 1);
  lightObj->transform.SetLocalEulerAngles({50, 25, 0});

  GameObject* room = w.Create("Room");
  BuildRoom(w, room);
  game->slots = BuildCounter(w, room, game);

  for (int k = 0; k < 3; ++k) {
    const Kind& kind = kKinds[k];
    MeshPtr mesh = BundleMesh(kind);
    MoneyType t;
    t.itemName = kind.name;
    t.color = static_cast<int32_t>(kind.note.PackRGBA8() >> 8);
    t.itemObject = Prefab(std::string("Money") + kind.name, [mesh, k, name = std::string("Money") + kind.name](World& wr, GameObject* parent) {
      GameObject* g = wr.Create(name, parent);
      g->AddComponent<MeshRenderer>(mesh);
      g->AddComponent<StackObject>()->colorCode = k;
      return g;
    });
    game->moneyTypes.push_back(std::move(t));
  }

  game->ps = BonusUI::Celebration(w, {0, kCounterTop + 1.2f, kSlotZ}, {0, 1, -0.3f});
  BonusUI::Build(w, game,
                 {.title = Phrase("SortMoneyTitle", "Sort the Money"),
                  .hint = Phrase("SortMoneyHint", "Tap a tray to pick up its top bundle, tap another to drop it. One kind per tray!"),
                  .tutorial = Phrase("Tapmoneytopickup", "Tap money to pick up"),
                  .skipButton = true,
                  // From the middle: the view keeps its width, so the trays keep their place
                  // from the middle on every screen shape. The finger starts at the middle tray.
                  .fingerAnchor = {0.5f, 0.5f},
                  .fingerOffset = {0, 50}},
                 [game] { game->StartSorting(); });
  w.Create("SortMoneyBot")->AddComponent<SortMoneyStrategy>();
}

}  // namespace tt
