// Scene 20: Safe crack. A vault room with a big steel safe: a door with a combination dial
// (ticks and numbers), a three-spoke handle and three lamps above it; gold and cash inside. The
// camera starts back in the room and flies in to the dial; the shared bonus screens have no
// start panel (the game starts itself).
#include <cmath>
#include <string>

#include "bonus/safe_crack/SafeCrack.h"
#include "bonus/safe_crack/SafeCrackStrategy.h"
#include "bonus/safe_crack/UISafeOpen.h"
#include "bonus/shell/BonusUI.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/BakedParts.h"
#include "scenes/SceneBuilders.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

// The safe stands around the camera's fixed poses: the door's face is 2 m in front of the
// close-up.
constexpr float kX = 16.08f;
constexpr float kFront = -19.0f;  // z of the door's outer face
constexpr Vec3 kDoorSize{1.2f, 2.1f, 0.2f};
constexpr float kDoorMidY = 1.95f;
constexpr Vec3 kBody{1.65f, 3.25f, 1.6f};  // outer size; it stands on feet 0.15 high
constexpr float kBodyBottom = 0.15f;
constexpr float kDialY = 0.5f, kDialRadius = 0.34f;  // on the door, from its middle
constexpr Vec2 kHandleAt{-0.28f, -0.42f};             // on the door, from its middle (x: the viewer's right)
constexpr Vec3 kCamStart{16.08f, 3.7f, -12.6f};

constexpr Color kSteel = Color::Hex(0x5A6F8C), kSteelDark = Color::Hex(0x3E4F68), kSteelLight = Color::Hex(0x8FA3BF);
constexpr Color kChrome = Color::Hex(0xD9DEE7), kGold = Color::Hex(0xFFC83D);

// Turns a part's local up onto the door's outward normal (+z while the door is shut).
const Quat kFaceOut = EulerDeg({90, 0, 0});

GameObject* Part(World& w, const std::string& name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 Vec3 euler = Vec3(0)) {
  return ModelKit::Part(w, name, parent, std::move(mesh), c, at, size, euler);
}
GameObject* Baked(World& w, const std::string& name, GameObject* parent, MeshBuilder& b) {
  GameObject* g = w.Create(name, parent);
  g->AddComponent<MeshRenderer>(b.Build());
  return g;
}

// Floor, walls and the vault's striped edges, one mesh; a lamp over the safe.
void BuildRoom(World& w) {
  MeshBuilder b;
  const float backZ = -22.2f;
  for (int i = -4; i <= 4; ++i)
    for (int j = 0; j < 6; ++j)
      BakedParts::Box(b, {kX + i * 1.5f, -0.05f, backZ + 0.75f + j * 1.5f}, {1.48f, 0.1f, 1.48f},
                      (i + j) % 2 ? Color::Hex(0x6B5A7A) : Color::Hex(0x7C6A8C));
  BakedParts::Box(b, {kX, 3.5f, backZ - 0.1f}, {14, 7, 0.2f}, Color::Hex(0x4A5578));
  for (float sx : {-1.f, 1.f}) BakedParts::Box(b, {kX + sx * 6.5f, 3.5f, backZ + 4.5f}, {0.2f, 7, 9}, Color::Hex(0x404A6B));
  // Hazard stripes along the back wall's foot and a steel rail at waist height.
  for (int i = 0; i < 18; ++i)
    BakedParts::Box(b, {kX - 6.3f + i * 0.74f, 0.2f, backZ + 0.01f}, {0.37f, 0.4f, 0.02f},
                    i % 2 ? Color::Hex(0x23324A) : kGold);
  BakedParts::Box(b, {kX, 1.3f, backZ + 0.03f}, {14, 0.12f, 0.06f}, kSteelLight);
  // Shelves of gold bars either side of the safe.
  for (float sx : {-1.f, 1.f}) {
    const float x = kX + sx * 2.35f;
    for (float sy : {1.0f, 2.0f}) BakedParts::Box(b, {x, sy, backZ + 0.5f}, {1.6f, 0.08f, 0.8f}, kSteelDark);
    for (float lx : {-0.76f, 0.76f}) BakedParts::Box(b, {x + lx, 1.25f, backZ + 0.5f}, {0.08f, 2.5f, 0.8f}, kSteelDark);
    for (int r = 0; r < 2; ++r)
      for (int k = 0; k < 4; ++k)
        BakedParts::Box(b, {x - 0.54f + k * 0.36f, 1.11f + r * 1.0f, backZ + 0.5f}, {0.3f, 0.14f, 0.5f},
                        k % 2 ? kGold : Color::Hex(0xF0B429));
  }
  Baked(w, "VaultRoom", nullptr, b);
  GameObject* lamp = ModelKit::Group(w, "CeilingLamp", nullptr, {kX, 5.6f, kFront - 0.6f});
  Part(w, "Shade", lamp, Primitives::Cone(16), Color::Hex(0x23324A), {0, 0, 0}, {1.0f, 0.5f, 1.0f});
  GameObject* bulb = Part(w, "Bulb", lamp, Primitives::Sphere(10, 6), Color::Hex(0xFFF1B8), {0, -0.28f, 0}, Vec3(0.32f));
  bulb->GetComponent<MeshRenderer>()->emission = 1;
  Part(w, "Cord", lamp, Primitives::Cylinder(6), Color::Hex(0x23324A), {0, 1.0f, 0}, {0.04f, 2, 0.04f});
}

// The body: a steel box open at the front, a frame round the opening, feet and hinges; and its
// contents, seen once the door is open.
void BuildBody(World& w, GameObject* safe) {
  MeshBuilder b;
  const float x0 = -kBody.x / 2, y0 = kBodyBottom, z0 = kFront - 0.02f, zb = z0 - kBody.z;
  const float t = 0.18f;
  const float midZ = (z0 + zb) / 2;
  BakedParts::Box(b, {0, y0 + kBody.y / 2, zb + t / 2}, {kBody.x, kBody.y, t}, kSteelDark);
  BakedParts::Box(b, {x0 + t / 2, y0 + kBody.y / 2, midZ}, {t, kBody.y, kBody.z}, kSteel);
  BakedParts::Box(b, {-x0 - t / 2, y0 + kBody.y / 2, midZ}, {t, kBody.y, kBody.z}, kSteel);
  BakedParts::Box(b, {0, y0 + t / 2, midZ}, {kBody.x, t, kBody.z}, kSteel);
  BakedParts::Box(b, {0, y0 + kBody.y - t / 2, midZ}, {kBody.x, t, kBody.z}, kSteel);
  // The inside, darker.
  BakedParts::Box(b, {0, y0 + kBody.y / 2, zb + t + 0.01f}, {kBody.x - 2 * t, kBody.y - 2 * t, 0.02f}, Color::Hex(0x2A3448));
  // The frame round the door, with a top band for the lamps.
  const float top = kDoorMidY + kDoorSize.y / 2, bottom = kDoorMidY - kDoorSize.y / 2;
  const float side = (kBody.x - kDoorSize.x) / 2;
  BakedParts::Box(b, {x0 + side / 2, y0 + kBody.y / 2, z0 + 0.03f}, {side, kBody.y, 0.06f}, kSteelLight);
  BakedParts::Box(b, {-x0 - side / 2, y0 + kBody.y / 2, z0 + 0.03f}, {side, kBody.y, 0.06f}, kSteelLight);
  BakedParts::Box(b, {0, (top + y0 + kBody.y) / 2, z0 + 0.03f}, {kDoorSize.x, y0 + kBody.y - top, 0.06f}, kSteelLight);
  BakedParts::Box(b, {0, (bottom + y0) / 2, z0 + 0.03f}, {kDoorSize.x, bottom - y0, 0.06f}, kSteelLight);
  // The lamps' plate, a brass name plate, feet and hinges.
  BakedParts::Box(b, {0, top + 0.2f, z0 + 0.07f}, {1.0f, 0.3f, 0.04f}, Color::Hex(0x23324A));
  for (float fx : {-1.f, 1.f})
    for (float fz : {0.25f, kBody.z - 0.25f})
      BakedParts::Box(b, {fx * (kBody.x / 2 - 0.25f), kBodyBottom / 2, z0 - fz}, {0.3f, kBodyBottom, 0.3f}, Color::Hex(0x23324A));
  for (float hy : {bottom + 0.45f, top - 0.45f})
    BakedParts::Box(b, {kDoorSize.x / 2 + 0.02f, hy, z0 + 0.1f}, {0.12f, 0.4f, 0.16f}, kChrome);
  // Gold bars and bundles of cash inside.
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 4 - r; ++k)
      BakedParts::Box(b, {-0.45f + k * 0.3f + r * 0.15f, y0 + t + 0.08f + r * 0.16f, midZ}, {0.27f, 0.15f, 0.6f},
                      (k + r) % 2 ? kGold : Color::Hex(0xF0B429));
  for (int k = 0; k < 3; ++k)
    for (int h = 0; h < 4; ++h) {
      const Vec3 at{-0.4f + k * 0.4f, y0 + 1.55f + h * 0.13f, midZ};
      BakedParts::Box(b, at, {0.34f, 0.12f, 0.6f}, Color::Hex(0x43B463));
      BakedParts::Box(b, at, {0.09f, 0.125f, 0.61f}, Color::Hex(0xFFF4D6));
    }
  BakedParts::Box(b, {0, y0 + 1.45f, midZ}, {kBody.x - 2 * t, 0.05f, kBody.z - 0.3f}, kSteelDark);
  Baked(w, "SafeBody", safe, b);
}

// The dial: a grip ring, the face (its colour tells how near the number is) and a chrome cap,
// round so they stand still; the ticks and the numbers on top turn about the dial's up axis,
// which faces out of the door.
GameObject* BuildDial(World& w, GameObject* mount, MeshRenderer** face) {
  Part(w, "DialGrip", mount, Primitives::Cylinder(40), Color::Hex(0x23324A), {0, 0.05f, 0},
       {2 * kDialRadius, 0.12f, 2 * kDialRadius});
  GameObject* f = Part(w, "DialFace", mount, Primitives::Cylinder(40), theme::kLoss, {0, 0.09f, 0},
                       {2 * kDialRadius - 0.1f, 0.1f, 2 * kDialRadius - 0.1f});
  *face = f->GetComponent<MeshRenderer>();
  (*face)->emission = 0.45f;
  Part(w, "DialCap", mount, Primitives::Cylinder(20), kChrome, {0, 0.15f, 0}, {0.18f, 0.06f, 0.18f});
  GameObject* dial = ModelKit::Group(w, "Dial", mount, {0, 0.05f, 0});
  // The ticks are flat marks on the face: one quad each, so the turning mesh stays small.
  MeshBuilder b;
  b.color = Color::White().PackRGBA8();
  constexpr int kTicks = 60;
  for (int i = 0; i < kTicks; ++i) {
    const bool major = i % 6 == 0;
    const float len = major ? 0.1f : 0.05f, half = (major ? 0.025f : 0.012f) / 2;
    const float r0 = kDialRadius - 0.05f - len, r1 = kDialRadius - 0.05f, y = 0.091f;
    const Quat q = AngleAxis(i * 360.f / kTicks, kUp);
    b.QuadFacing(q * Vec3(-half, y, r0), q * Vec3(half, y, r0), q * Vec3(half, y, r1), q * Vec3(-half, y, r1), kUp);
  }
  Baked(w, "DialTicks", dial, b);
  // Ten numbers round the face, upright when the dial stands at 0, turning with it.
  Canvas* numbers = ui::MakeWorldCanvas(w, "DialNumbers", {400, 400}, 1.f, {1.56f * kDialRadius, 1.56f * kDialRadius}, dial);
  numbers->transform().localPosition = {0, 0.101f, 0};
  numbers->transform().localRotation = glm::inverse(kFaceOut) * EulerDeg({0, 180, 0});
  for (int i = 0; i < 10; ++i) {
    const float a = i * 36.f * 3.14159265f / 180.f;
    ui::MakeText(numbers->gameObject(), "DialNumber",
                 Place::Center({70, 50}, {std::sin(a) * 130.f, std::cos(a) * 130.f}), std::to_string(i * 10),
                 {.size = 40, .color = Color::White(), .bold = true});
  }
  std::vector<Graphic*> graphics;
  numbers->gameObject()->GetComponentsInChildren(graphics, true);
  for (Graphic* g : graphics) g->raycastTarget = false;  // a slide anywhere turns the dial
  return dial;
}

// A three-spoke wheel with ball ends; turned about its up axis by the game.
GameObject* BuildHandle(World& w, GameObject* mount) {
  GameObject* knob = ModelKit::Group(w, "Knob", mount, {0, 0.08f, 0});
  MeshBuilder b;
  for (int i = 0; i < 3; ++i) {
    const Quat q = AngleAxis(i * 120.f + 90.f, kUp);
    BakedParts::Box(b, q * Vec3(0, 0, 0.15f), {0.06f, 0.06f, 0.3f}, kChrome, q);
    BakedParts::Box(b, q * Vec3(0, 0, 0.31f), {0.11f, 0.11f, 0.11f}, kGold, q);
  }
  Baked(w, "Spokes", knob, b);
  Part(w, "Hub", knob, Primitives::Cylinder(16), kChrome, {0, 0, 0}, {0.18f, 0.12f, 0.18f});
  return knob;
}

// The door on a pivot at its hinge. The pivot is set so that the game's open pose (fixed world
// angles) swings the door about the vertical hinge towards the camera.
GameObject* BuildDoor(World& w, SafeCrack* game, MeshRenderer** dialFace) {
  const Vec3 hinge{kX + kDoorSize.x / 2, kDoorMidY, kFront};
  // The door's centre seen from the hinge, and which way round opens it outwards (+z).
  const Vec3 toCentre{-kDoorSize.x / 2, 0, -kDoorSize.z / 2};
  const float swing = RotateAbout(Vec3(-1, 0, 0), kUp, 100).z > 0 ? 100.f : -100.f;
  const Quat open = EulerDeg(SafeCrack::kDoorOpen);
  const Quat shut = AngleAxis(-swing, kUp) * open;
  GameObject* pivot = w.Create("Door");
  pivot->transform.localPosition = hinge;
  pivot->transform.localRotation = shut;
  GameObject* slab = ModelKit::Group(w, "DoorSlab", pivot, glm::inverse(shut) * toCentre);
  slab->transform.localRotation = glm::inverse(shut);

  MeshBuilder b;
  const Vec3 s = kDoorSize;
  BakedParts::Box(b, {0, 0, 0}, s, kSteel);
  BakedParts::Box(b, {0, 0, s.z / 2 + 0.01f}, {s.x - 0.16f, s.y - 0.16f, 0.02f}, kSteelLight);
  BakedParts::Box(b, {0, 0, s.z / 2 + 0.02f}, {s.x - 0.3f, s.y - 0.3f, 0.02f}, kSteel);
  // Bolt heads round the edge, and the gold mark the numbers are read against.
  for (int i = 0; i < 4; ++i)
    for (float sy : {-1.f, 1.f}) BakedParts::Box(b, {(i - 1.5f) * (s.x - 0.3f) / 3, sy * (s.y / 2 - 0.1f), s.z / 2 + 0.02f}, Vec3(0.06f), kChrome);
  const float markY = kDialY + kDialRadius + 0.06f;
  BakedParts::Box(b, {0, markY, s.z / 2 + 0.05f}, {0.08f, 0.1f, 0.04f}, kGold, EulerDeg({0, 0, 45}));
  BakedParts::Box(b, {0, kDialY, s.z / 2 + 0.03f}, {2 * kDialRadius + 0.1f, 2 * kDialRadius + 0.1f, 0.02f}, kSteelDark,
                  EulerDeg({0, 0, 45}));
  Baked(w, "DoorPlate", slab, b);

  GameObject* dialMount = ModelKit::Group(w, "DialMount", slab, {0, kDialY, s.z / 2 + 0.04f});
  dialMount->transform.localRotation = kFaceOut;
  game->dial = BuildDial(w, dialMount, dialFace);
  GameObject* handleMount = ModelKit::Group(w, "HandleMount", slab, {kHandleAt.x, kHandleAt.y, s.z / 2 + 0.02f});
  handleMount->transform.localRotation = kFaceOut;
  Part(w, "HandleBase", handleMount, Primitives::Cylinder(20), kSteelDark, {0, 0.02f, 0}, {0.26f, 0.06f, 0.26f});
  game->knob = BuildHandle(w, handleMount);
  return pivot;
}

}  // namespace

void BuildSafeCrackScene(World& w) {
  auto* ui = w.Create("UISafeOpen")->AddComponent<UISafeOpen>();
  auto* game = w.Create("SafeCrack")->AddComponent<SafeCrack>();
  game->ui = ui;
  ui->safeCrackManager = game;

  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 62;
  camera->fitAspect = 9.f / 16.f;
  camera->nearClip = 0.1f;
  camera->farClip = 60;
  camera->clearTop = Color::Hex(0x2B3355);
  camera->clearBottom = Color::Hex(0x4A5578);
  cam->transform.localPosition = kCamStart;
  cam->transform.LookAt({kX, kDoorMidY + 0.2f, kFront - 1.5f});
  game->cam = cam;

  GameObject* lightObj = w.Create("Vault Light");
  auto* light = lightObj->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 0.95f;
  light->ambient = Color(0.42f, 0.42f, 0.5f, 1);
  lightObj->transform.SetLocalEulerAngles({40, 160, 0});

  BuildRoom(w);
  GameObject* safe = ModelKit::Group(w, "Safe", nullptr, {kX, 0, 0});
  BuildBody(w, safe);
  MeshRenderer* face = nullptr;
  game->door = BuildDoor(w, game, &face);
  game->dialRenderer = face;
  game->lightMaterials = {{{Color::Hex(0x5A2B2B), 0.f}, {Color::Hex(0x3DFF8E), 1.f}}};
  const float lampY = kDoorMidY + kDoorSize.y / 2 + 0.2f;
  for (int i = 0; i < SafeCrack::kSteps; ++i) {
    // From the viewer's left: world +x is on the left, looking at the door.
    GameObject* lamp = Part(w, "Lamp" + std::to_string(i), safe, Primitives::Sphere(14, 8), {}, {0.3f - i * 0.3f, lampY, kFront + 0.09f},
                            Vec3(0.17f));
    game->lights[static_cast<size_t>(i)] = lamp->GetComponent<MeshRenderer>();
    Part(w, "LampRing", safe, Primitives::Cylinder(16), kChrome, {0.3f - i * 0.3f, lampY, kFront + 0.06f}, {0.24f, 0.04f, 0.24f},
         {90, 0, 0});
  }
  game->ControlLight();

  BonusUI::Build(w, ui,
                 {.title = "",
                  .hint = "",
                  .tutorial = Phrase("SlidetoRotateDial", "Slide to Rotate Dial"),
                  .startButton = false,
                  .fingerAnchor = {0.5f, 0.5f},  // under the dial on every screen shape
                  .fingerOffset = {0, -400}},
                 {});
  // The finger shows a slide to the side, not a tap.
  BonusUI::SwayFinger(ui->finger, 280);
  // The hint goes above the safe, clear of the lamps.
  if (auto* rt = ui->tutorialObject->GetComponent<RectTransform>()) rt->anchoredPosition.y = -40;
  // The confetti bursts out of the open safe.
  ui->ps = BonusUI::Celebration(w, {kX, 1.6f, kFront + 0.6f}, {0, 1, 0.5f});
  w.Create("SafeCrackBot")->AddComponent<SafeCrackStrategy>();
}

}  // namespace tt
