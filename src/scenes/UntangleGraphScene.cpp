// Scene 14: untangle. A wooden peg board against the sky: three coloured ropes hang from pins
// along the top, their knotted ends sit on a row of four steel pegs at the bottom in a muddled
// order, so the ropes cross. Pegs are round colliders on their own layer, which the ropes bend
// around; the ropes lie in the board's plane, which faces the camera.
#include <array>
#include <string>

#include "bonus/shell/BonusUI.h"
#include "bonus/untangle/Rope.h"
#include "bonus/untangle/ShineCylinder.h"
#include "bonus/untangle/TangleManager.h"
#include "bonus/untangle/UntangleStrategy.h"
#include "bonus/untangle/UntangleUI.h"
#include "core/Phrases.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CapsuleCollider.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/scene3d/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneBuilders.h"

namespace tt {
namespace {
using namespace eng;

constexpr int kRopes = 3;
constexpr int kEndPins = kRopes + 1;
static_assert(kRopes >= TangleManager::kMinRopes, "one rope is always in order: nothing to untangle");

constexpr int kObstacleLayer = 8;  // "RopeObstacle": the pegs the ropes bend around
constexpr float kStartY = 3.0f, kEndY = -2.8f;
constexpr float kStartX[kRopes] = {-2.0f, 0.f, 2.0f};
constexpr float kEndX[kEndPins] = {-2.55f, -0.85f, 0.85f, 2.55f};
constexpr float kPegRadius = 0.28f;  // the collider; the rope wraps just outside the shaft
constexpr float kShaftRadius = 0.2f;
constexpr float kBoardZ = 0.35f;  // the board's face, behind the rope plane z = 0
constexpr float kRopeWidth = 0.17f;

constexpr Color kRopeColors[kRopes] = {Color::Hex(0xE74C3C), Color::Hex(0x3D8BFD), Color::Hex(0xFFC83D)};
constexpr Color kRopeDark[kRopes] = {Color::Hex(0xA93226), Color::Hex(0x2A63B8), Color::Hex(0xD49A1A)};
constexpr Color kWood = Color::Hex(0xC98B52), kWoodDark = Color::Hex(0x8E5A2E), kWoodLight = Color::Hex(0xF2D2A0);
constexpr Color kSteel = Color::Hex(0xB0B8C4), kSteelLit = Color::Hex(0xFFE066), kSteelDark = Color::Hex(0x6E7683);

GameObject* Part(World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 Vec3 euler = Vec3(0)) {
  return ModelKit::Part(w, name, parent, std::move(mesh), c, at, size, euler);
}

// The board: a framed maple panel with screws in its corners and a shelf under it.
void BuildBoard(World& w, GameObject* root) {
  const float width = 7.2f, height = 9.6f, cy = 0.1f;
  GameObject* board = ModelKit::Group(w, "Board", root, {0, cy, kBoardZ});
  Part(w, "Frame", board, Primitives::RoundedBox({width + 0.6f, height + 0.6f, 0.5f}, 0.22f, 2), kWoodDark,
       {0, 0, 0.3f}, Vec3(1));
  Part(w, "Panel", board, Primitives::RoundedBox({width, height, 0.3f}, 0.12f, 2), kWoodLight, {0, 0, 0.12f},
       Vec3(1));
  for (int i = 0; i < 7; ++i)  // grain
    Part(w, "Grain", board, Primitives::Box(), Color::Hex(0xE8C48E), {0, -height / 2 + 0.7f + i * 1.37f, -0.035f},
         {width - 0.4f, 0.035f, 0.01f});
  for (float sx : {-1.f, 1.f})
    for (float sy : {-1.f, 1.f}) {
      Part(w, "Screw", board, Primitives::Cylinder(10), kSteelDark,
           {sx * (width / 2 - 0.3f), sy * (height / 2 - 0.3f), -0.05f}, {0.2f, 0.04f, 0.2f}, {90, 0, 0});
      Part(w, "ScrewSlot", board, Primitives::Box(), Color::Hex(0x40454F),
           {sx * (width / 2 - 0.3f), sy * (height / 2 - 0.3f), -0.075f}, {0.16f, 0.03f, 0.01f}, {0, 0, 45});
    }
  // Painted guides: a stripe under the start pins and the numbered slots under the end pegs.
  Part(w, "TopStripe", board, Primitives::RoundedBox({6.0f, 0.9f, 0.02f}, 0.2f, 2), Color::Hex(0xE3B27A),
       {0, kStartY - cy, -0.04f}, Vec3(1));
  Part(w, "BottomStripe", board, Primitives::RoundedBox({6.6f, 0.9f, 0.02f}, 0.2f, 2), Color::Hex(0xE3B27A),
       {0, kEndY - cy, -0.04f}, Vec3(1));
  Part(w, "Shelf", root, Primitives::RoundedBox({8.6f, 0.35f, 1.6f}, 0.1f, 2), kWoodDark,
       {0, cy - height / 2 - 0.55f, 0.1f}, Vec3(1));
}

// A peg at (x, y) in the rope plane: its object's origin is the collider's centre line, so a
// rope's anchor is pushed straight out from it.
GameObject* BuildPeg(World& w, GameObject* root, const std::string& name, float x, float y, Color cap, bool capped,
                     MeshRenderer** shaftOut) {
  GameObject* peg = ModelKit::Group(w, name, root, {x, y, 0});
  peg->layer = kObstacleLayer;
  peg->AddComponent<CapsuleCollider>(Vec3(0, 0, kBoardZ), kPegRadius, 1.4f, CapsuleCollider::Axis::Z);
  const float front = capped ? -0.42f : -0.22f;
  const float len = kBoardZ - front;
  GameObject* shaft = Part(w, "Shaft", peg, Primitives::Cylinder(14), kSteel, {0, 0, front + len / 2},
                           {2 * kShaftRadius, len, 2 * kShaftRadius}, {90, 0, 0});
  if (shaftOut) *shaftOut = shaft->GetComponent<MeshRenderer>();
  Part(w, "Collar", peg, Primitives::Cylinder(14), kSteelDark, {0, 0, kBoardZ - 0.04f}, {0.62f, 0.08f, 0.62f},
       {90, 0, 0});
  if (capped) {
    Part(w, "Cap", peg, Primitives::Cylinder(16), cap, {0, 0, front - 0.05f}, {0.7f, 0.14f, 0.7f}, {90, 0, 0});
    Part(w, "CapShine", peg, Primitives::Sphere(10, 6), Color::Hex(0xFFFFFF), {-0.1f, 0.1f, front - 0.13f},
         {0.14f, 0.1f, 0.04f});
  }
  return peg;
}

// The knotted end a finger drags: a ball in the rope's colour with a collar of rope.
GameObject* BuildEnd(World& w, GameObject* root, int k) {
  GameObject* end = ModelKit::Group(w, "RopeEnd" + std::to_string(k), root, {kEndX[k], kEndY, 0});
  end->AddComponent<Rigidbody>()->isKinematic = true;
  end->AddComponent<SphereCollider>(Vec3(0), 0.5f);
  Part(w, "Knot", end, Primitives::Sphere(16, 10), kRopeColors[k], {0, 0, -0.05f}, Vec3(0.72f));
  Part(w, "KnotBand", end, Primitives::Torus(0.2f, 16, 6), kRopeDark[k], {0, 0, -0.05f}, {0.62f, 0.62f, 0.62f},
       {90, 0, 0});
  Part(w, "KnotShine", end, Primitives::Sphere(8, 6), Color::Hex(0xFFFFFF), {-0.12f, 0.13f, -0.36f},
       {0.16f, 0.12f, 0.05f});
  return end;
}

void BuildCamera(World& w) {
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->fitAspect = 9.f / 16.f;  // the board's width on every phone; tall ones see more sky
  camera->nearClip = 0.3f;
  camera->farClip = 60;
  camera->clearTop = Color::Hex(0x7EC8F2);
  camera->clearBottom = Color::Hex(0xC9ECFF);
  cam->transform.localPosition = {0, 2.3f, -14.2f};
  cam->transform.LookAt({0, 0.75f, 0});
}

}  // namespace

void BuildUntangleGraphScene(World& w) {
  auto* ui = w.Create("UntangleUI")->AddComponent<UntangleUI>();
  auto* game = w.Create("TangleManager")->AddComponent<TangleManager>();
  game->ui = ui;
  ui->tangleManager = game;
  BuildCamera(w);

  GameObject* lightObj = w.Create("Room Light");
  auto* light = lightObj->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 0.9f;
  light->ambient = Color(0.42f, 0.4f, 0.44f, 1);
  lightObj->transform.SetLocalEulerAngles({38, 24, 0});

  GameObject* root = w.Create("Untangle");
  BuildBoard(w, root);
  GameObject* pieces = w.Create("RopePieces");

  for (int i = 0; i < kEndPins; ++i) {
    MeshRenderer* shaft = nullptr;
    GameObject* peg = BuildPeg(w, root, "EndPin" + std::to_string(i), kEndX[i], kEndY, kSteel, false, &shaft);
    auto* shine = peg->AddComponent<ShineCylinder>();
    shine->mats[0] = kSteel;
    shine->mats[1] = kSteelLit;
    shine->rend = shaft;
    game->endPoints.push_back(shine);
  }
  for (int k = 0; k < kRopes; ++k) {
    GameObject* start = BuildPeg(w, root, "StartPin" + std::to_string(k), kStartX[k], kStartY, kRopeColors[k],
                                 true, nullptr);
    GameObject* end = BuildEnd(w, root, k);
    auto* rope = end->AddComponent<Rope>();
    rope->tangleManager = game;
    rope->p0 = start;
    rope->speed = 1;
    rope->ropeWidth = rope->thickness = kRopeWidth;
    rope->layerMask = 1u << kObstacleLayer;
    rope->planeNormal = {0, 0, -1};
    rope->pieceParent = pieces;
    const Color c = kRopeColors[k];
    rope->ropePiece = Prefab("RopePiece", [c](World& wr, GameObject* parent) {
      return ModelKit::Part(wr, "RopePiece", parent, Primitives::Cylinder(10), c, {0, -1, 0}, Vec3(1));
    });
    game->ropes.push_back(rope);
  }

  game->gameObject()->AddComponent<UntangleStrategy>();
  ui->ps = BonusUI::Celebration(w, {0, kStartY + 0.6f, -1.0f}, {0, 1, -0.4f});

  BonusUI::Build(w, ui,
                 {.title = "",
                  .hint = "",
                  .tutorial = Phrase("Dragendstountangle", "Drag ends to untangle"),
                  .startButton = false,
                  .fingerAnchor = {0.5f, 0.3f}},
                 [ui] { ui->StartSorting(); });
  // The finger shows a sideways drag along the row of ends.
  if (auto* rt = ui->finger ? ui->finger->GetComponent<RectTransform>() : nullptr) {
    rt->anchoredPosition.x -= 180;
    const Vec2 to = rt->anchoredPosition + Vec2(360, 0);
    Tweens::To(ui->finger, [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->anchoredPosition = v; }, to,
               1.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
}

}  // namespace tt
