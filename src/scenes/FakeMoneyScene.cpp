// Scene 21: fake money. A banker's desk seen from above: five notes on a green counting mat, an
// ultraviolet lamp on a rail sweeping over them with its violet cone, the box the real notes fly
// into, and a few things of the trade around them; the bonus screens without a start panel.
#include <string>

#include "bonus/fake_money/BlackLight.h"
#include "bonus/fake_money/FakeMoneyManager.h"
#include "bonus/fake_money/FakeMoneyStrategy.h"
#include "bonus/fake_money/UIFakeMoney.h"
#include "bonus/shell/BonusUI.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/core/World.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/FakeMoneyNotes.h"
#include "scenes/SceneBuilders.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

constexpr float kTop = 0.9f;  // the desk's top
constexpr Vec3 kRowStart{0.74f, kTop + 0.02f, -1.45f};
constexpr Vec3 kLampStart{1.214f, 2.366f, -2.257f};  // the sweep's other end is the game's
constexpr Vec3 kBox{0, kTop, -0.42f};
constexpr Vec3 kCamStart{0, 6.6f, -0.2f};
constexpr Vec3 kCamEuler{76, 180, 0};  // looking down at the desk, towards -z

constexpr Color kWood = Color::Hex(0xB98A5E), kWoodDark = Color::Hex(0x8A5F3C);
constexpr Color kMat = Color::Hex(0x2F6B4F), kStitch = Color::Hex(0xE8C36A);
constexpr Color kUv = Color::Hex(0x9B5CFF), kUvGlow = Color::Hex(0xD9B8FF);
constexpr Color kMetal = Color::Hex(0x3A3F4E), kSteel = Color::Hex(0xC9CED8);
constexpr Color kCard = Color::Hex(0xC98B4E), kCardDark = Color::Hex(0xA86F3A);

GameObject* Part(World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 Vec3 euler = Vec3(0)) {
  return ModelKit::Part(w, name, parent, std::move(mesh), c, at, size, euler);
}
GameObject* Glow(World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 Vec3 euler, BlendMode blend, float emission = 1) {
  GameObject* g = Part(w, name, parent, std::move(mesh), c, at, size, euler);
  auto* r = g->GetComponent<MeshRenderer>();
  r->emission = emission;
  r->blend = blend;
  return g;
}

// The desk with its counting mat, a calculator, coin stacks, a stamp and a pen.
void BuildDesk(World& w, GameObject* room) {
  const MeshPtr box = Primitives::Box(), rbox = Primitives::RoundedBox({1, 1, 1}, 0.2f);
  const MeshPtr cyl = Primitives::Cylinder(20);
  Part(w, "Floor", room, box, Color::Hex(0x6E4A31), {0, -0.05f, -1.6f}, {14, 0.1f, 14});
  Part(w, "Desk", room, box, kWood, {0, kTop - 0.06f, -2.2f}, {7.f, 0.12f, 9.6f});
  for (int i = 0; i < 9; ++i)  // planks
    Part(w, "Plank", room, box, kWoodDark, {-3.5f + 0.77f * i + 0.42f, kTop + 0.001f, -2.2f},
         {0.012f, 0.002f, 9.6f});
  Part(w, "Mat", room, rbox, kMat, {0, kTop + 0.005f, -1.45f}, {2.3f, 0.01f, 1.1f});
  Part(w, "MatStitch", room, rbox, kStitch, {0, kTop + 0.003f, -1.45f}, {2.38f, 0.01f, 1.18f});

  // A calculator top right of the mat (screen), with its keys.
  GameObject* calc = ModelKit::Group(w, "Calculator", room, {-1.05f, kTop, -2.55f}, {0, 12, 0});
  Part(w, "Body", calc, rbox, Color::Hex(0x2B2E38), {0, 0.03f, 0}, {0.5f, 0.06f, 0.7f});
  Part(w, "Screen", calc, box, Color::Hex(0xB8E0A8), {0, 0.062f, -0.22f}, {0.38f, 0.01f, 0.14f});
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      Part(w, "Key", calc, rbox, r == 3 && c == 2 ? Color::Hex(0xFF8A3D) : Color::Hex(0xE9ECF2),
           {-0.12f + 0.12f * c, 0.065f, -0.05f + 0.1f * r}, {0.09f, 0.02f, 0.075f});

  // Coin stacks on the left (screen).
  const float coins[][3] = {{1.25f, -2.45f, 6}, {1.45f, -2.75f, 4}, {1.1f, -2.85f, 3}};
  for (const auto& st : coins)
    for (int i = 0; i < static_cast<int>(st[2]); ++i)
      Part(w, "Coin", room, cyl, i % 2 ? Color::Hex(0xF2B630) : theme::kGold,
           {st[0] + (i % 3) * 0.006f, kTop + 0.02f + i * 0.04f, st[1]}, {0.2f, 0.02f, 0.2f});

  // A rubber stamp and a pen by the box.
  GameObject* stamp = ModelKit::Group(w, "Stamp", room, {-0.95f, kTop, -0.5f}, {0, -20, 0});
  Part(w, "Pad", stamp, rbox, Color::Hex(0xE74C3C), {0.25f, 0.015f, 0.05f}, {0.34f, 0.03f, 0.24f});
  Part(w, "Foot", stamp, box, Color::Hex(0x5E3B26), {-0.1f, 0.04f, 0}, {0.18f, 0.06f, 0.14f});
  Part(w, "Handle", stamp, cyl, Color::Hex(0x8E2C22), {-0.1f, 0.14f, 0}, {0.06f, 0.16f, 0.06f});
  Part(w, "Knob", stamp, Primitives::Sphere(12, 8), Color::Hex(0xC0392B), {-0.1f, 0.24f, 0},
       {0.12f, 0.1f, 0.12f});
  Part(w, "Pen", room, cyl, Color::Hex(0x3D8BFD), {1.15f, kTop + 0.02f, -0.6f}, {0.035f, 0.5f, 0.035f},
       {90, 35, 0});
  Part(w, "PenTip", room, Primitives::Cone(12), theme::kGold, {1.0f, kTop + 0.02f, -0.8f},
       {0.035f, 0.06f, 0.035f}, {90, 35, 0});
}

// A banded bundle of notes and a magnifying glass, on the far side of the desk.
void BuildTools(World& w, GameObject* room) {
  const MeshPtr box = Primitives::Box();
  GameObject* bundle = ModelKit::Group(w, "Bundle", room, {0.75f, kTop, -3.95f}, {0, 8, 0});
  for (int i = 0; i < 6; ++i)
    Part(w, "Bill", bundle, box, i % 2 ? Color::Hex(0xC7E3B2) : Color::Hex(0xB6D6A0),
         {0.004f * (i % 3), 0.012f + 0.022f * i, 0}, {0.62f, 0.02f, 0.3f});
  Part(w, "Band", bundle, box, Color::Hex(0xE8C36A), {0, 0.075f, 0}, {0.1f, 0.15f, 0.31f});
  GameObject* glass = ModelKit::Group(w, "Magnifier", room, {-0.55f, kTop + 0.03f, -3.9f}, {0, -30, 0});
  Part(w, "Rim", glass, Primitives::Torus(0.12f, 24, 8), Color::Hex(0x2B2E38), {0, 0, 0},
       {0.42f, 0.42f, 0.42f});
  Glow(w, "Lens", glass, Primitives::Cylinder(24), Color::Hex(0xCDEBFF), {0, 0, 0}, {0.36f, 0.01f, 0.36f},
       {0, 0, 0}, BlendMode::Opaque, 0.35f);
  Part(w, "Handle", glass, Primitives::Cylinder(10), Color::Hex(0x8E2C22), {0.36f, 0, 0},
       {0.06f, 0.3f, 0.06f}, {0, 0, 90});
}

// The open box the real notes fly into, with a "$" on its front.
GameObject* BuildBox(World& w, GameObject* room) {
  const MeshPtr box = Primitives::Box();
  GameObject* crate = ModelKit::Group(w, "MoneyBox", room, kBox);
  const Vec3 s{0.95f, 0.22f, 0.5f};
  const float t = 0.03f;
  Part(w, "Bottom", crate, box, kCardDark, {0, 0.015f, 0}, {s.x, t, s.z});
  Part(w, "Near", crate, box, kCard, {0, s.y / 2, s.z / 2}, {s.x, s.y, t});
  Part(w, "Far", crate, box, kCard, {0, s.y / 2, -s.z / 2}, {s.x, s.y, t});
  Part(w, "Left", crate, box, kCard, {s.x / 2, s.y / 2, 0}, {t, s.y, s.z});
  Part(w, "Right", crate, box, kCard, {-s.x / 2, s.y / 2, 0}, {t, s.y, s.z});
  Part(w, "Tape", crate, box, Color::Hex(0xE8D3A8), {0, s.y + 0.002f, s.z / 2}, {0.2f, 0.004f, t + 0.01f});
  GameObject* sign = ModelKit::Group(w, "Sign", crate, {0, s.y + 0.004f, s.z / 2 + 0.045f});
  Part(w, "Badge", sign, Primitives::Cylinder(20), Color::Hex(0x2ECC71), {0, 0, 0}, {0.16f, 0.006f, 0.08f});
  return crate;
}

// The lamp on a rail across the desk: its body sweeps along the rail; under it a violet tube,
// the glowing cone down to the notes with its spot on the mat, and the trigger that reveals.
Rigidbody* BuildLamp(World& w, GameObject* room) {
  // The moving parts are drawn again every frame: few triangles.
  const MeshPtr box = Primitives::Box(), rbox = Primitives::RoundedBox({1, 1, 1}, 0.25f, 1);
  const float railY = kLampStart.y + 0.2f;
  Part(w, "Rail", room, Primitives::Cylinder(12), kSteel, {0, railY, kLampStart.z}, {0.06f, 3.6f, 0.06f},
       {0, 0, 90});
  for (float x : {-1.8f, 1.8f}) {
    Part(w, "Post", room, Primitives::Cylinder(12), kSteel, {x, (kTop + railY) / 2, kLampStart.z},
         {0.07f, railY - kTop, 0.07f});
    Part(w, "PostFoot", room, Primitives::Cylinder(16), kMetal, {x, kTop + 0.02f, kLampStart.z},
         {0.22f, 0.04f, 0.22f});
  }

  GameObject* lamp = w.Create("BlackLight");
  lamp->transform.localPosition = kLampStart;
  auto* body = lamp->AddComponent<Rigidbody>();
  Part(w, "Carriage", lamp, rbox, kMetal, {0, 0.2f, 0}, {0.2f, 0.12f, 0.14f});
  // The head leans towards the row.
  const Vec3 foot{0, kRowStart.y - kLampStart.y, kRowStart.z - kLampStart.z};
  const Vec3 dir = glm::normalize(foot);
  const float lean = glm::degrees(std::atan2(dir.z, -dir.y));
  GameObject* head = ModelKit::Group(w, "Head", lamp, {0, 0, 0}, {-lean, 0, 0});
  Part(w, "Housing", head, rbox, Color::Hex(0x4B3A78), {0, 0.03f, 0}, {0.46f, 0.12f, 0.2f});
  Part(w, "Trim", head, box, Color::Hex(0x2A2140), {0, -0.035f, 0}, {0.48f, 0.02f, 0.22f});
  // On top, a window onto the glowing tube and the grip.
  Glow(w, "Window", head, box, kUv, {0, 0.09f, 0.02f}, {0.36f, 0.02f, 0.08f}, {0, 0, 0}, BlendMode::Opaque);
  Part(w, "Grip", head, box, Color::Hex(0x2A2140), {0, 0.11f, -0.07f}, {0.3f, 0.04f, 0.04f});
  Glow(w, "Tube", head, Primitives::Capsule(2.f, 8, 1), kUvGlow, {0, -0.06f, 0}, {0.06f, 0.2f, 0.06f},
       {0, 0, 90}, BlendMode::Opaque);
  // The cone: apex at the tube, base on the mat; drawn additively so it glows on what it crosses.
  const float len = glm::length(foot);
  Glow(w, "Cone", head, Primitives::Cone(16), Color(0.16f, 0.07f, 0.32f, 1), {0, -0.06f - len / 2, 0},
       {0.46f, len, 0.48f}, {0, 0, 0}, BlendMode::Additive, 1);
  Glow(w, "Spot", lamp, Primitives::Cylinder(20), Color(0.2f, 0.08f, 0.4f, 1), foot + Vec3(0, 0.012f, 0),
       {0.46f, 0.004f, 0.56f}, {0, 0, 0}, BlendMode::Additive, 1);
  // The revealing volume: the middle of the spot, down to the notes, so a mark shows once the
  // spot covers about half of its note.
  GameObject* beam = w.Create("BlackLightBeam", lamp);
  beam->transform.localPosition = foot + Vec3(0, 0.05f, 0);
  beam->AddComponent<BoxCollider>(Vec3(0), Vec3(0.1f, 0.2f, 0.75f))->isTrigger = true;
  beam->AddComponent<BlackLight>();
  return body;
}

ParticleSystem* BuildShreds(World& w) {
  GameObject* g = w.Create("MoneyExplosion");
  auto* ps = g->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 0.2f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.f, 70}};
  ps->shape = ParticleShape::Box;
  ps->boxSize = {0.3f, 0.02f, 0.6f};
  ps->transform().SetLocalEulerAngles({-90, 0, 0});  // thrown upwards
  ps->startSpeed = {1.2f, 2.6f};
  ps->startLifetime = {0.7f, 1.1f};
  ps->startSize = {0.05f, 0.09f};
  ps->spinSpeed = {-720, 720};
  ps->gravity = {0, -6.5f, 0};
  ps->drag = 1.2f;
  ps->simulationSpace = ParticleSpace::World;
  ps->renderMode = ParticleRender::Confetti;
  ps->confettiAspect = 2.6f;  // strips of paper
  ps->palette = {Color::Hex(0xD5ECC2), Color::Hex(0x9CCB8B), Color::Hex(0x4F9A5B), Color::Hex(0xEAF6DF)};
  ps->alphaOverLifetime = {1, 0.2f};
  ps->emission = 0.5f;
  return ps;
}

// The score out of five, above the end card.
Text* BuildScorePill(GameObject* endMenu) {
  Image* pill =
      ui::MakePanel(endMenu, "ScorePill", Place::Center({560, 140}, {0, 600}), theme::kPillDark, 70);
  pill->shadow = theme::kSoftShadow;
  pill->raycastTarget = false;
  ui::MakeText(pill->gameObject(), "ScoreLabel", Place::Fill(40, 250, 0, 0), Phrase("BillScore", "Score"),
               {.size = 46, .color = Color::White(), .bold = true, .bestFit = true, .minSize = 28});
  Text* t = ui::MakeText(pill->gameObject(), "scoreText", Place::At(ui::kRight, {-40, 0}, {200, 110}), "",
                         {.size = 84, .color = theme::kGold, .bold = true});
  t->alignment = TextAnchor::MiddleRight;
  return t;
}

}  // namespace

void BuildFakeMoneyScene(World& w) {
  GameObject* camObj = w.Create("Main Camera");
  camObj->transform.localPosition = kCamStart;
  camObj->transform.SetLocalEulerAngles(kCamEuler);
  auto* camera = camObj->AddComponent<Camera>();
  camera->fieldOfView = 68;
  camera->fitAspect = 9.f / 16.f;  // the row fits the width on every screen
  camera->nearClip = 0.1f;
  camera->farClip = 60;
  camera->clearTop = Color::Hex(0x2A2140);
  camera->clearBottom = Color::Hex(0x4B3A78);

  GameObject* lightObj = w.Create("Room Light");
  auto* light = lightObj->AddComponent<Light>();
  light->color = Color::Hex(0xFFE6C8);
  light->ambient = Color(0.36f, 0.32f, 0.46f, 1);
  lightObj->transform.SetLocalEulerAngles({58, 150, 0});

  GameObject* room = w.Create("Room");
  BuildDesk(w, room);
  BuildTools(w, room);
  GameObject* box = BuildBox(w, room);
  Rigidbody* lamp = BuildLamp(w, room);

  auto* ui = w.Create("UIFakeMoney")->AddComponent<UIFakeMoney>();
  auto* game = w.Create("FakeMoneyManager")->AddComponent<FakeMoneyManager>();
  game->ui = ui;
  game->cam = camObj;
  game->slot = box;
  game->blackLight = lamp;
  game->directLight = light;
  game->slots = {kRowStart};
  game->moneyExplosion = BuildShreds(w);
  int made = 0;
  game->noteTemplate = Prefab("Note", [made](World& wr, GameObject* parent) mutable {
    GameObject* note = FakeMoneyNotes::Build(wr, parent);
    note->name = "Note" + std::to_string(made++);
    // Unique names for the looks, so scripts can wait for a note's mark.
    for (const char* look : {"Plain", "Marked"})
      if (GameObject* g = note->FindChild(look)) g->name = note->name + look;
    return note;
  });

  BonusUI::Build(w, ui,
                 {.title = "",
                  .hint = "",
                  .tutorial = Phrase("TapFakeBills", "Tap Fake Bills"),
                  .startButton = false,
                  .fingerAnchor = {0.5f, 0.5f},
                  .fingerOffset = {0, -60}},
                 nullptr);
  ui->scoreText = BuildScorePill(ui->endLevelMenu);
  ui->ps = BonusUI::Celebration(w, kBox + Vec3(0, 0.3f, 0), {0, 1, 0.3f});

  w.Create("FakeMoneyBot")->AddComponent<FakeMoneyStrategy>();
}

}  // namespace tt
