#include "trading/office/OfficeBuilder.h"

#include <cmath>

#include "engine/scene3d/Light.h"
#include "trading/office/OfficeProps.h"

namespace tt {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using P = OfficeProps;

// The camera rig's fixed world views that must land on the office.
struct View {
  Vec3 position, euler;
};
constexpr View kEndOfLevelView{{3.575f, 5.536f, 0}, {18.912f, -122.9f, 0}};
constexpr View kExchangeView{{7.988f, 5.36f, -2.215f}, {11.3f, 90.f, 0}};
constexpr View kUpgradeView{{8.17f, 1.99f, -16.52f}, {11.3f, -22.89f, 0}};
// Metres, along the ground: from the end-of-level camera to the office's centre point between
// the character and the machine, and from the exchange camera to the cash machine.
constexpr float kDeskViewDistance = 3.3f;
constexpr float kCashMachineDistance = 1.5f;
// From the upgrade camera to the showroom plinth, metres along the ground, and its height.
constexpr float kShowroomDistance = 2.1f, kPlinthHeight = 0.06f;
// Degrees the start view looks less steeply down than the end-of-level view.
constexpr float kStartViewTilt = 8;
// The machine camera looks slightly down (its fixed pitch) from this far, metres.
constexpr float kMachineViewPitch = 10, kMachineViewDistance = 1.05f;
// The trading machines' screens face the trade views, which look along world +x.
constexpr float kMachineYaw = 90;

// The room, in metres: the desk's front faces -z, the back wall with the window is at +z.
constexpr float kBack = 1.6f, kFront = -6.2f, kLeft = -5.6f, kRight = 3.0f, kHeight = 3.2f, kWall = 0.12f;
constexpr Vec2 kWindowCentre{-0.55f, 1.72f}, kWindowSize{1.3f, 1.15f};

// Heights of the bands along the walls' feet, metres.
constexpr float kBaseboardTop = 0.12f, kRailBottom = 0.93f;

constexpr Color kWallColor = Color::Hex(0xF4E9D8), kFloorColor = Color::Hex(0xB98A5E);

constexpr float kDeg = 0.017453293f;
Vec3 Ahead(float yawDeg) { return Vec3(std::sin(yawDeg * kDeg), 0, std::cos(yawDeg * kDeg)); }

// A box filling the space between two corners.
GameObject* Slab(eng::World& w, const char* name, GameObject* parent, Vec3 a, Vec3 b, Color c) {
  return P::Part(w, name, parent, eng::Primitives::Box(), c, (a + b) * 0.5f, glm::abs(b - a));
}

// A strip along the foot of all four walls, from height y0 to y1, standing out by depth.
void Band(eng::World& w, const char* name, GameObject* room, float y0, float y1, float depth, Color c) {
  Slab(w, name, room, {kLeft, y0, kBack - depth}, {kRight, y1, kBack}, c);
  Slab(w, name, room, {kLeft, y0, kFront}, {kRight, y1, kFront + depth}, c);
  Slab(w, name, room, {kLeft, y0, kFront}, {kLeft + depth, y1, kBack}, c);
  Slab(w, name, room, {kRight - depth, y0, kFront}, {kRight, y1, kBack}, c);
}

void BuildRoom(eng::World& w, GameObject* room) {
  Slab(w, "Floor", room, {kLeft, -0.1f, kFront}, {kRight, 0, kBack}, kFloorColor);
  Slab(w, "Ceiling", room, {kLeft, kHeight, kFront}, {kRight, kHeight + 0.1f, kBack}, Color::Hex(0xFBF6EE));
  // The back wall in four pieces around the window opening.
  const float wx0 = kWindowCentre.x - kWindowSize.x / 2, wx1 = kWindowCentre.x + kWindowSize.x / 2;
  const float wy0 = kWindowCentre.y - kWindowSize.y / 2, wy1 = kWindowCentre.y + kWindowSize.y / 2;
  const float b0 = kBack, b1 = kBack + kWall;
  // The walls start at the rail: below it the wainscot covers them, so they would only be
  // drawn to be hidden.
  const float w0 = kRailBottom;
  Slab(w, "BackWall", room, {kLeft - kWall, w0, b0}, {wx0, kHeight, b1}, kWallColor);
  Slab(w, "BackWall", room, {wx1, w0, b0}, {kRight + kWall, kHeight, b1}, kWallColor);
  Slab(w, "BackWall", room, {wx0, w0, b0}, {wx1, wy0, b1}, kWallColor);
  Slab(w, "BackWall", room, {wx0, wy1, b0}, {wx1, kHeight, b1}, kWallColor);
  Slab(w, "FrontWall", room, {kLeft - kWall, w0, kFront - kWall}, {kRight + kWall, kHeight, kFront},
       kWallColor);
  Slab(w, "LeftWall", room, {kLeft - kWall, w0, kFront}, {kLeft, kHeight, kBack}, kWallColor);
  Slab(w, "RightWall", room, {kRight, w0, kFront}, {kRight + kWall, kHeight, kBack}, kWallColor);
  // Seams between the floor boards.
  for (float x = kLeft + 0.45f; x < kRight; x += 0.45f)
    Slab(w, "Seam", room, {x - 0.008f, 0, kFront}, {x + 0.008f, 0.002f, kBack}, Color::Hex(0xA8794F));
  // Wainscot from the baseboard's top up into the rail, so the three bands do not overlap
  // more than they must to close their seams.
  Band(w, "Wainscot", room, kBaseboardTop, 0.95f, 0.015f, Color::Hex(0xE6D2B5));
  Band(w, "Rail", room, kRailBottom, 0.98f, 0.03f, Color::Hex(0xFFF8EE));
  Band(w, "Baseboard", room, 0, kBaseboardTop, 0.025f, Color::Hex(0x8C5E3C));

  P::Window(w, room, kWindowSize, kWall)->transform.localPosition = Vec3(kWindowCentre, kBack + kWall / 2);
  P::City(w, room)->transform.localPosition = Vec3(0, 0, kBack + 20);
  P::Shelf(w, room)->transform.localPosition = Vec3(0.95f, 1.48f, kBack);
  P::Plant(w, room)->transform.localPosition = Vec3(-1.55f, 0, 1.2f);
  // On the right wall, facing into the room, where the upgrade view looks.
  GameObject* poster = P::Poster(w, room);
  poster->transform.localPosition = Vec3(kRight, 1.7f, -3.1f);
  poster->transform.SetLocalEulerAngles(Vec3(0, 90, 0));
  P::Rug(w, room, {2.8f, 2.0f})->transform.localPosition = Vec3(0, 0, 0.15f);
}

OfficeBuilder::CameraPose ToWorld(GameObject* parent, Vec3 position, Vec3 euler, float fov) {
  if (!parent) return {position, euler, fov};
  return {parent->transform.TransformPoint(position),
          eng::ToEulerDeg(parent->transform.rotation() * eng::EulerDeg(euler)), fov};
}

}  // namespace

OfficeBuilder::Office OfficeBuilder::Build(eng::World& w, GameObject* parent) {
  Office o;
  const float yaw = kEndOfLevelView.euler.y;
  const Vec3 ground(kEndOfLevelView.position.x, 0, kEndOfLevelView.position.z);
  o.root = w.Create("Office", parent);
  o.root->transform.localPosition = ground + Ahead(yaw) * (kDeskViewDistance * kScale);
  o.root->transform.localRotation = eng::EulerDeg(Vec3(0, yaw, 0));
  o.root->transform.localScale = Vec3(kScale);

  GameObject* room = P::Group(w, "Room", o.root, Vec3(0));
  BuildRoom(w, room);
  o.wallClock = P::WallClock(w, room);
  o.wallClock->transform.localPosition = Vec3(0.95f, 2.3f, kBack);
  o.hourHand = o.wallClock->FindChild("HourHand");
  o.minuteHand = o.wallClock->FindChild("MinuteHand");

  o.desk = P::Desk(w, o.root);
  o.chair = P::Chair(w, o.root);
  o.chair->transform.localPosition = Vec3(-0.95f, 0, 0.98f);
  o.chair->transform.SetLocalEulerAngles(Vec3(0, 20, 0));

  // Anchors: the machine and the cash machine are turned in the world to face the fixed views
  // that look at them; the cash machine stands where the exchange view looks.
  o.characterPoint = P::Group(w, "CharacterPoint", o.root, Vec3(-0.36f, 0, 0.66f));
  o.machinePoint = P::Group(w, "MachinePoint", o.root, Vec3(0.36f, P::kDeskTop, -0.02f));
  const eng::Quat parentTurn = parent ? parent->transform.rotation() : eng::Quat(1, 0, 0, 0);
  o.machinePoint->transform.SetRotation(parentTurn * eng::EulerDeg(Vec3(0, kMachineYaw, 0)));
  const float exchangeYaw = kExchangeView.euler.y;
  Vec3 spot = Vec3(kExchangeView.position.x, 0, kExchangeView.position.z) +
              Ahead(exchangeYaw) * (kCashMachineDistance * kScale);
  if (parent) spot = parent->transform.TransformPoint(spot);
  Vec3 onFloor = o.root->transform.InverseTransformPoint(spot);
  onFloor.y = 0;
  o.cashMachinePoint = P::Group(w, "CashMachinePoint", o.root, onFloor);
  o.cashMachinePoint->transform.SetRotation(parentTurn * eng::EulerDeg(Vec3(0, exchangeYaw, 0)));

  // The showroom plinth where the upgrade view looks, turned like that view.
  Vec3 show = Vec3(kUpgradeView.position.x, 0, kUpgradeView.position.z) +
              Ahead(kUpgradeView.euler.y) * (kShowroomDistance * kScale);
  if (parent) show = parent->transform.TransformPoint(show);
  Vec3 showLocal = o.root->transform.InverseTransformPoint(show);
  showLocal.y = 0;
  o.showroom = P::Group(w, "Showroom", o.root, showLocal);
  o.showroom->transform.SetRotation(parentTurn * eng::EulerDeg(Vec3(0, kUpgradeView.euler.y, 0)));
  const auto disc = eng::Primitives::Cylinder(32);
  P::Part(w, "Plinth", o.showroom, disc, Color::Hex(0x2B3245), Vec3(0, kPlinthHeight / 2, 0),
          Vec3(0.86f, kPlinthHeight, 0.86f));
  P::Part(w, "Rim", o.showroom, disc, Color::Hex(0xFFC83D), Vec3(0, kPlinthHeight - 0.01f, 0),
          Vec3(0.89f, 0.02f, 0.89f));
  P::Part(w, "Top", o.showroom, disc, Color::Hex(0x3A4560), Vec3(0, kPlinthHeight + 0.002f, 0),
          Vec3(0.8f, 0.004f, 0.8f));
  o.showroomPoint = P::Group(w, "ShowroomPoint", o.showroom, Vec3(0, kPlinthHeight + 0.004f, 0));
  o.showroom->SetActive(false);

  // A soft sun from above and behind the desk camera; a strong ambient keeps the faces turned
  // away from it (the machines' fronts) bright enough.
  GameObject* sun = P::Group(w, "OfficeLight", o.root, Vec3(0, 2.8f, 0));
  auto* light = sun->AddComponent<eng::Light>();
  light->color = Color(1.f, 0.97f, 0.92f);
  light->intensity = 0.55f;
  light->ambient = Color(0.63f, 0.61f, 0.62f);
  sun->transform.LookAt(sun->transform.TransformPoint(Vec3(0.3f, -0.75f, 0.6f)));

  // The start menu's view: from the end-of-level camera's spot, tilted up so that the desk and
  // the character sit between the menu's top rows and its play button.
  o.deskCameraPose =
      ToWorld(parent, kEndOfLevelView.position, kEndOfLevelView.euler - Vec3(kStartViewTilt, 0, 0), 60);
  const Vec3 screen = o.machinePoint->transform.TransformPoint(Vec3(0, kMachineScreenHeight, 0));
  const eng::Quat view = o.machinePoint->transform.rotation() * eng::EulerDeg(Vec3(kMachineViewPitch, 0, 0));
  const float distance = kMachineViewDistance * o.machinePoint->transform.lossyScale().x;
  o.machineCameraPose = {screen - view * eng::kForward * distance, eng::ToEulerDeg(view), 55};
  return o;
}

}  // namespace tt
