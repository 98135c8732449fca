// Scene 7: Upload virus. A hacker's den at night: the chosen character types at a standing desk
// whose monitor shows the four screens of the game; behind, a stairwell comes up through the
// floor, where the guard appears when the alarm goes off.
#include <algorithm>
#include <cmath>
#include <string>

#include "bonus/shell/AlarmRoom.h"
#include "bonus/shell/BonusUI.h"
#include "bonus/upload_virus/HackingBot.h"
#include "bonus/upload_virus/HackingScript.h"
#include "bonus/upload_virus/VirusCode.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"
#include "trading/rig/CameraScript.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

// The den is upstairs: its floor is at the guard's final height, so his move up to that height
// is him coming up the stairwell, from below the floor to standing on it.
constexpr float kFloor = HackingScript::kGuardHeight;
// The desk group, the character's spot and the celebration are all placed from this point, so
// moving it moves them together. The camera's aim is written out separately in BuildCamera and
// does not follow.
constexpr Vec3 kDesk{0.f, kFloor, 1.0f};
constexpr Vec3 kStair{0.7f, kFloor, 2.6f};  // the middle of the stairwell's opening
// As a Vec2 its y member holds the depth along z. Around kStair the opening runs from x 0.15 to
// 1.25 and from z 2.0 to 3.2, and both the floor slabs and the shaft take their edges from these
// two constants.
constexpr Vec2 kHole{1.1f, 1.2f};           // its size, x by z

constexpr Color kWallColor = Color::Hex(0x343C66), kWallDark = Color::Hex(0x272E52);
constexpr Color kWood = Color::Hex(0x8A5A3A), kWoodDark = Color::Hex(0x5E3B26);
constexpr Color kMetal = Color::Hex(0x2B2E38), kSteel = Color::Hex(0xC9CED8);
constexpr Color kNeonPink = Color::Hex(0xFF4FD8), kNeonCyan = Color::Hex(0x35E8FF);
constexpr Color kCode = Color::Hex(0x3DFF8E);

// Forwards to ModelKit::Part, adding a default of no rotation. The position is the middle of the
// part within its parent's space, so a box that stands on something needs half its height added to
// its y.
GameObject* Part(World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 Vec3 euler = Vec3(0)) {
  return ModelKit::Part(w, name, parent, std::move(mesh), c, at, size, euler);
}
// Makes a part as Part does, then raises its emission so that it stays bright in a dim room. The
// MeshRenderer is used without a check, so this relies on Part having put one on the object.
GameObject* Glow(World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 float emission = 1) {
  GameObject* g = Part(w, name, parent, std::move(mesh), c, at, size);
  g->GetComponent<MeshRenderer>()->emission = emission;
  return g;
}

// Floor around the stairwell's opening, the walls, the window on the night and the neon.
void BuildRoom(World& w, GameObject* room) {
  const MeshPtr box = Primitives::Box();
  // Room bounds in world units, with z growing away from the camera. The slabs are 0.3 thick and
  // their middle lies half of that below kFloor, which puts their upper faces exactly at kFloor,
  // where the furniture and the character stand.
  const float x0 = -3.2f, x1 = 3.4f, z0 = -3.5f, z1 = 3.3f, t = 0.3f, y = kFloor - t / 2;
  // Edges of the opening, from which the four slabs below are cut. Front and back slabs take the
  // full width of the room, while left and right ones fill only the depth of the opening. They
  // therefore meet without overlapping, and the strip behind the hole is just 0.1 deep (3.2 to
  // 3.3).
  const float hx0 = kStair.x - kHole.x / 2, hx1 = kStair.x + kHole.x / 2;
  const float hz0 = kStair.z - kHole.y / 2, hz1 = kStair.z + kHole.y / 2;
  Part(w, "FloorFront", room, box, kWood, {(x0 + x1) / 2, y, (z0 + hz0) / 2}, {x1 - x0, t, hz0 - z0});
  Part(w, "FloorBack", room, box, kWood, {(x0 + x1) / 2, y, (hz1 + z1) / 2}, {x1 - x0, t, z1 - hz1});
  Part(w, "FloorLeft", room, box, kWood, {(x0 + hx0) / 2, y, kStair.z}, {hx0 - x0, t, kHole.y});
  Part(w, "FloorRight", room, box, kWood, {(hx1 + x1) / 2, y, kStair.z}, {x1 - hx1, t, kHole.y});
  for (int i = 0; i < 6; ++i)  // boards
    Part(w, "Board", room, box, kWoodDark, {(x0 + x1) / 2, kFloor + 0.002f, z0 + 0.6f + i * 1.1f},
         {x1 - x0, 0.004f, 0.03f});
  Part(w, "Rug", room, Primitives::Cylinder(24), Color::Hex(0x6A3F8F), {0.3f, kFloor + 0.01f, 0.4f},
       {2.6f, 0.02f, 1.9f});
  // The ring's top is at 0.025 over the floor and the rug's at 0.02. Those 5 mm keep the smaller
  // disc visible; at equal heights the two surfaces would flicker against each other.
  Part(w, "RugRing", room, Primitives::Cylinder(24), Color::Hex(0x8E5BB8), {0.3f, kFloor + 0.015f, 0.4f},
       {2.1f, 0.02f, 1.45f});

  // The stairwell: dark shaft walls and steps going down towards the camera's side.
  GameObject* stair = ModelKit::Group(w, "Stairwell", room, kStair);
  const Color shaft = Color::Hex(0x1B1D2C);
  // The shaft walls are 2.6 high with their middle at -1.3, so they reach from floor level down to
  // -2.6. That is deeper than the guard's starting point, 2.05 below the floor, so they surround
  // him while he waits.
  Part(w, "ShaftBack", stair, box, shaft, {0, -1.3f, kHole.y / 2 + 0.05f}, {kHole.x + 0.2f, 2.6f, 0.1f});
  Part(w, "ShaftLeft", stair, box, shaft, {-kHole.x / 2 - 0.05f, -1.3f, 0}, {0.1f, 2.6f, kHole.y});
  Part(w, "ShaftRight", stair, box, shaft, {kHole.x / 2 + 0.05f, -1.3f, 0}, {0.1f, 2.6f, kHole.y});
  // Each step is 0.24 lower and 0.28 nearer the camera than the one before. The first is at y
  // -0.22, z 0.45 and the fifth at y -1.18, z -0.67, which is already past the opening's front
  // edge at -0.6 and so runs in under the floor.
  for (int i = 0; i < 5; ++i)
    Part(w, "Step", stair, box, i % 2 ? Color::Hex(0x6E4A31) : Color::Hex(0x7D553A),
         {0, -0.22f - i * 0.24f, kHole.y / 2 - 0.15f - i * 0.28f}, {kHole.x, 0.06f, 0.3f});
  // A railing round the three sides away from the steps' top.
  const float rh = 0.95f;
  for (float sx : {-1.f, 1.f}) {
    // A cylinder stands along y, so its length goes into the y size and the 90 degree turn about x
    // lays it along z. The back rail does the same with a turn about z to lie along x.
    Part(w, "RailSide", stair, Primitives::Cylinder(8), kSteel, {sx * kHole.x / 2, rh, 0},
         {0.05f, kHole.y, 0.05f}, {90, 0, 0});
    for (float sz : {-1.f, 0.f, 1.f})
      Part(w, "RailPost", stair, Primitives::Cylinder(8), kSteel,
           {sx * kHole.x / 2, rh / 2, sz * kHole.y / 2}, {0.05f, rh, 0.05f});
  }
  Part(w, "RailBack", stair, Primitives::Cylinder(8), kSteel, {0, rh, kHole.y / 2}, {0.05f, kHole.x, 0.05f},
       {0, 0, 90});
  // Marks the front edge of the opening, the one side that has no rail.
  Part(w, "Stripe", stair, box, theme::kGold, {0, 0.005f, -kHole.y / 2 - 0.05f}, {kHole.x, 0.01f, 0.1f});

  // Walls with a skirting and a neon strip along the top.
  const float wh = 4.2f;
  // The wall is 0.2 thick and its middle is 0.1 behind z1, so its inner face is exactly at z1. The
  // extra 0.4 of width carries it 0.2 past each end, closing the corner behind the left wall. Only
  // these two walls exist, because the camera looks at the back and left of the room.
  Part(w, "BackWall", room, box, kWallColor, {(x0 + x1) / 2, kFloor + wh / 2, z1 + 0.1f},
       {x1 - x0 + 0.4f, wh, 0.2f});
  Part(w, "LeftWall", room, box, kWallDark, {x0 - 0.1f, kFloor + wh / 2, (z0 + z1) / 2}, {0.2f, wh, z1 - z0});
  Part(w, "SkirtBack", room, box, Color::Hex(0x1F2442), {(x0 + x1) / 2, kFloor + 0.08f, z1 - 0.01f},
       {x1 - x0, 0.16f, 0.04f});
  Glow(w, "NeonBack", room, box, kNeonPink, {(x0 + x1) / 2, kFloor + 2.9f, z1 - 0.02f},
       {x1 - x0, 0.05f, 0.04f});
  Glow(w, "NeonLeft", room, box, kNeonCyan, {x0 + 0.02f, kFloor + 2.9f, (z0 + z1) / 2},
       {0.04f, 0.05f, z1 - z0});

  // A window on the night town.
  GameObject* win = ModelKit::Group(w, "Window", room, {0.75f, kFloor + 2.0f, z1 - 0.02f});
  Part(w, "Frame", win, box, Color::Hex(0x1A1D30), {0, 0, 0}, {1.7f, 1.25f, 0.06f});
  Glow(w, "Night", win, box, Color::Hex(0x233A7A), {0, 0, -0.035f}, {1.55f, 1.1f, 0.02f}, 0.85f);
  Glow(w, "Moon", win, Primitives::Sphere(12, 8), Color::Hex(0xFFF1B8), {0.5f, 0.32f, -0.05f},
       {0.2f, 0.2f, 0.02f});
  // Each row is x, height and width. The sky is 1.1 high, so its lower edge is at -0.55, and
  // adding half the height stands a tower on it: the first, 0.5 high, has its middle at -0.3 and
  // its top at -0.05.
  const float towers[][3] = {{-0.6f, 0.5f, 0.3f},
                             {-0.28f, 0.75f, 0.26f},
                             {0.02f, 0.4f, 0.3f},
                             {0.34f, 0.62f, 0.26f},
                             {0.62f, 0.3f, 0.26f}};
  for (const auto& tw : towers) {
    Part(w, "Tower", win, box, Color::Hex(0x121632), {tw[0], -0.55f + tw[1] / 2, -0.05f},
         {tw[2], tw[1], 0.02f});
    for (int r = 0; r < 3; ++r)
      Glow(w, "Lit", win, box, theme::kGold, {tw[0] + (r % 2 ? 0.05f : -0.05f), -0.5f + r * 0.16f, -0.062f},
           {0.04f, 0.05f, 0.01f});
  }
  Part(w, "Sill", win, box, Color::Hex(0x1A1D30), {0, -0.66f, -0.08f}, {1.85f, 0.06f, 0.2f});
  Part(w, "Cactus", win, Primitives::Capsule(2.f, 8, 2), Color::Hex(0x3FAE5A), {-0.6f, -0.5f, -0.1f},
       {0.1f, 0.12f, 0.1f});
  Part(w, "Pot", win, Primitives::Cylinder(10), Color::Hex(0xD2693C), {-0.6f, -0.58f, -0.1f},
       {0.14f, 0.12f, 0.14f});

  // A poster of a skull, the den's flag.
  GameObject* poster = ModelKit::Group(w, "Poster", room, {x0 + 0.01f, kFloor + 1.9f, 0.2f}, {0, 90, 0});
  Part(w, "Sheet", poster, box, Color::Hex(0x141414), {0, 0, 0}, {0.8f, 1.05f, 0.02f});
  Glow(w, "Skull", poster, Primitives::Sphere(12, 8), Color::Hex(0xF2F2F2), {0, 0.08f, -0.02f},
       {0.42f, 0.4f, 0.02f}, 0.6f);
  Glow(w, "Jaw", poster, box, Color::Hex(0xF2F2F2), {0, -0.16f, -0.02f}, {0.24f, 0.16f, 0.02f}, 0.6f);
  for (float ex : {-0.09f, 0.09f})
    Part(w, "Eye", poster, Primitives::Sphere(8, 6), Color::Hex(0x141414), {ex, 0.08f, -0.035f},
         {0.12f, 0.12f, 0.01f});
  Glow(w, "Bar", poster, box, kNeonPink, {0, -0.38f, -0.02f}, {0.6f, 0.08f, 0.01f});
}

// The standing desk with the computer, the keyboard and a hacker's clutter; returns the monitor.
GameObject* BuildDesk(World& w, GameObject* room) {
  const MeshPtr box = Primitives::Box();
  GameObject* desk = ModelKit::Group(w, "Desk", room, kDesk);
  const float top = 1.0f;
  // RoundedBox is given its real dimensions and then a scale of one, because stretching a unit box
  // would distort the rounded corners. The plain boxes and cylinders take their dimensions through
  // the size argument instead.
  Part(w, "Top", desk, Primitives::RoundedBox({1.9f, 0.07f, 0.8f}, 0.03f), kWood, {0, top, 0}, Vec3(1));
  Part(w, "Edge", desk, box, kWoodDark, {0, top - 0.045f, -0.39f}, {1.9f, 0.03f, 0.02f});
  for (float sx : {-0.85f, 0.85f}) {
    Part(w, "Leg", desk, box, kMetal, {sx, top / 2, 0}, {0.07f, top, 0.07f});
    Part(w, "Foot", desk, box, kMetal, {sx, 0.02f, 0}, {0.1f, 0.04f, 0.7f});
  }
  Part(w, "Beam", desk, box, kMetal, {0, 0.3f, 0.2f}, {1.7f, 0.06f, 0.05f});

  // Everything of the computer's display hangs on this group, which is also the return value, so
  // that BuildScreens can attach its canvas in the monitor's own space.
  GameObject* monitor = ModelKit::Group(w, "Monitor", desk, {0, top + 0.5f, 0.12f});
  Part(w, "Bezel", monitor, Primitives::RoundedBox({1.12f, 0.72f, 0.06f}, 0.03f), Color::Hex(0x17181E),
       {0, 0, 0}, Vec3(1));
  Part(w, "Back", monitor, box, Color::Hex(0x22242C), {0, -0.02f, 0.06f}, {0.6f, 0.4f, 0.08f});
  Part(w, "Neck", monitor, box, Color::Hex(0x22242C), {0, -0.4f, 0.08f}, {0.08f, 0.3f, 0.05f});
  Part(w, "Stand", monitor, Primitives::Cylinder(16), Color::Hex(0x22242C), {0, -0.49f, 0.02f},
       {0.36f, 0.02f, 0.24f});
  Glow(w, "Power", monitor, Primitives::Sphere(6, 4), kCode, {0.5f, -0.33f, -0.035f}, {0.02f, 0.02f, 0.01f});

  GameObject* kb = ModelKit::Group(w, "Keyboard", desk, {-0.02f, top + 0.05f, -0.18f}, {8, 0, 0});
  Part(w, "Plate", kb, Primitives::RoundedBox({0.62f, 0.03f, 0.2f}, 0.01f), Color::Hex(0x24262E), {0, 0, 0},
       Vec3(1));
  // Whole rows stand in for single keys. The row at index 3 is farthest from the typist, at z
  // 0.071, and is the brightly lit cyan one, while the others get a faint 0.1 of emission.
  for (int r = 0; r < 4; ++r)
    Glow(w, "Keys", kb, box, r == 3 ? kNeonCyan : Color::Hex(0x5A6072), {0, 0.02f, -0.07f + r * 0.047f},
         {0.56f, 0.015f, 0.034f}, r == 3 ? 0.7f : 0.1f);
  Part(w, "Mouse", desk, Primitives::Sphere(10, 6), Color::Hex(0x24262E), {0.5f, top + 0.05f, -0.17f},
       {0.07f, 0.04f, 0.11f});
  Part(w, "Mug", desk, Primitives::Cylinder(12), theme::kLoss, {-0.72f, top + 0.09f, -0.15f},
       {0.1f, 0.13f, 0.1f});
  Part(w, "Handle", desk, Primitives::Torus(0.25f, 10, 6), theme::kLoss, {-0.78f, top + 0.09f, -0.15f},
       {0.07f, 0.07f, 0.07f}, {90, 90, 0});
  Part(w, "Can", desk, Primitives::Cylinder(12), Color::Hex(0x27D36B), {0.78f, top + 0.1f, 0.1f},
       {0.07f, 0.16f, 0.07f});
  Part(w, "CanBand", desk, Primitives::Cylinder(12), Color::Hex(0x111111), {0.78f, top + 0.1f, 0.1f},
       {0.072f, 0.05f, 0.072f});

  // The computer under the desk, its fans lit.
  GameObject* tower = ModelKit::Group(w, "Tower", desk, {0.55f, 0, 0.05f});
  Part(w, "Case", tower, box, Color::Hex(0x1C1E26), {0, 0.3f, 0}, {0.26f, 0.6f, 0.5f});
  Glow(w, "Strip", tower, box, kNeonCyan, {-0.131f, 0.3f, -0.2f}, {0.01f, 0.5f, 0.03f});
  for (int f = 0; f < 2; ++f)
    Glow(w, "Fan", tower, Primitives::Cylinder(12), kNeonPink, {-0.131f, 0.42f - f * 0.22f, 0.05f},
         {0.01f, 0.16f, 0.16f}, 0.6f);
  return monitor;
}

// With bestFit a phrase too long for its box shrinks instead of spilling over, down to size 16.
// This matters because many of these texts come from Phrase and can differ in length from the
// fallbacks written here.
Text* ScreenText(GameObject* parent, const char* name, const Place& p, const std::string& s, float size,
                 Color c, bool bold = true) {
  return ui::MakeText(parent, name, p, s,
                      {.size = size, .color = c, .bold = bold, .bestFit = true, .minSize = 16});
}

// A full screen of one colour with a badge in a white disc, a headline and a line under it.
GameObject* VerdictScreen(GameObject* root, const char* name, Color bg, const char* glyph, float glyphSize,
                          const std::string& title, const std::string& sub, Color subColor) {
  Image* screen = ui::MakePanel(root, name, Place::Fill(), bg);
  Image* disc = ui::MakeCircle(screen->gameObject(), "Badge", Place::At(ui::kTop, {0, -50}, {170, 170}),
                               Color::White());
  // The glyph takes the screen's background colour, so it looks cut out of the white disc and
  // needs no colour argument of its own.
  ScreenText(disc->gameObject(), "Glyph", Place::Fill(), glyph, glyphSize, bg);
  ScreenText(screen->gameObject(), "Headline", Place::At(ui::kTop, {0, -250}, {760, 110}), title, 90,
             Color::White());
  ScreenText(screen->gameObject(), "Subline", Place::At(ui::kTop, {0, -360}, {700, 60}), sub, 40, subColor);
  return screen->gameObject();
}

// The computer's four screens on a world canvas in front of the bezel.
void BuildScreens(World& w, GameObject* monitor, HackingScript* hack) {
  // The layout of 800 by 500 units is mapped onto 1.04 by 0.65 in the world. Both have the ratio
  // 1.6, so a unit is 0.0013 in either direction and circles stay round. Change the two sizes
  // together.
  Canvas* canvas = ui::MakeWorldCanvas(w, "ComputerScreen", {800, 500}, 0.9f, {1.04f, 0.65f}, monitor);
  // The bezel's front face is at -0.03, so the canvas floats 2 mm ahead of it. Any deeper and the
  // plastic would cover the picture.
  canvas->transform().localPosition = {0, 0, -0.032f};
  canvas->matchScreenResolution = true;
  canvas->background = Color::Hex(0x07120C);
  GameObject* root = canvas->gameObject();

  // 0: typing: a terminal with the code going in and a progress bar.
  Image* typing = ui::MakePanel(root, "ScreenTyping", Place::Fill(), Color::Hex(0x07120C));
  Image* bar = ui::MakePanel(typing->gameObject(), "TitleBar", Place::TopBand(46), Color::Hex(0x18261E));
  for (int i = 0; i < 3; ++i)
    ui::MakeCircle(bar->gameObject(), "Dot", Place::At(ui::kLeft, {16.f + i * 30, 0}, {20, 20}),
                   i == 0 ? theme::kLoss : (i == 1 ? theme::kGold : theme::kPrimary));
  ScreenText(bar->gameObject(), "Title", Place::Fill(110, 110, 6, 6), "virus.exe", 26, Color::Hex(0x9FD9B4));
  // Rows are 34 apart, starting 56 below the top edge. The eleventh begins at 396 and ends at 430,
  // while the progress bar begins at 454, so one more row would run into the bar.
  const int rows = 11;
  for (int r = 0; r < rows; ++r) {
    Text* line = ui::MakeText(typing->gameObject(), "CodeLine",
                              Place::At(ui::kTopLeft, {22, -56.f - r * 34}, {760, 34}), "",
                              {.size = 27, .color = kCode, .bold = true, .align = TextAnchor::MiddleLeft});
    // The rows are appended from top to bottom, so the index in textScreen is the line's place on
    // the screen. They start empty and hold no code until the script writes to them.
    hack->textScreen.push_back(line);
  }
  // Shifted right by 60 to leave room for the label: the bar covers x 140 to 780 of the 800, and
  // the label ends at 104.
  Image* track = ui::MakePanel(typing->gameObject(), "CodeTrack", Place::At(ui::kBottom, {60, 16}, {640, 30}),
                               Color::Hex(0x1A3324), 15);
  hack->codeFiller = ui::MakePanel(track->gameObject(), "codeFiller", Place::Fill(), kCode, 15);
  // Horizontal fill lets the script show progress by changing one fraction, with no resizing. No
  // amount is set here, so the starting value has to come from the script.
  hack->codeFiller->fillMethod = Image::FillMethod::Horizontal;
  ScreenText(typing->gameObject(), "CodeLabel", Place::At(ui::kBottomLeft, {14, 12}, {90, 38}), "CODE", 24,
             kCode);

  // 1: uploading: the virus's skull and the upload bar.
  Image* up = ui::MakePanel(root, "ScreenUploading", Place::Fill(), Color::Hex(0x140B24));
  GameObject* skull =
      ui::MakeNode(up->gameObject(), "Skull", Place::At(ui::kTop, {0, -40}, {200, 220}))->gameObject();
  const Color bone = Color::Hex(0xF4F0FF), ink = Color::Hex(0x140B24);
  // The bone shapes are made before the ink ones because later siblings draw on top. The jaw
  // overlaps the cranium by 40 units, which joins the two into one outline.
  ui::MakeCircle(skull, "Cranium", Place::At(ui::kTop, {0, 0}, {180, 170}), bone);
  ui::MakePanel(skull, "Jaw", Place::At(ui::kTop, {0, -130}, {110, 80}), bone, 24);
  ui::MakeCircle(skull, "EyeL", Place::At(ui::kTop, {-40, -60}, {56, 60}), ink);
  ui::MakeCircle(skull, "EyeR", Place::At(ui::kTop, {40, -60}, {56, 60}), ink);
  ui::MakePanel(skull, "Nose", Place::At(ui::kTop, {0, -120}, {20, 26}), ink, 8);
  for (int t = 0; t < 3; ++t)
    ui::MakePanel(skull, "Tooth", Place::At(ui::kTop, {-28.f + t * 28, -172}, {8, 30}), ink, 3);
  ScreenText(up->gameObject(), "UploadTitle", Place::At(ui::kTop, {0, -278}, {720, 70}),
             Phrase("UploadingVirus", "UPLOADING VIRUS..."), 52, kNeonPink);
  Image* upTrack = ui::MakePanel(up->gameObject(), "UploadTrack",
                                 Place::At(ui::kBottom, {-50, 56}, {580, 56}), Color::Hex(0x2E1F4A), 28);
  hack->uploadFiller = ui::MakePanel(upTrack->gameObject(), "uploadFiller", Place::Fill(), kNeonPink, 28);
  hack->uploadFiller->fillMethod = Image::FillMethod::Horizontal;
  // The number sits beside the bar, not on it: the bar ends at x 640 and this box begins at 645.
  // Both are centred 84 above the lower edge.
  hack->uploadPercent = ScreenText(up->gameObject(), "UploadPercent",
                                   Place::At(ui::kBottom, {310, 50}, {130, 68}), "0%", 46, bone);

  // 2: caught, 3: done.
  GameObject* caught = VerdictScreen(root, "ScreenCaught", Color::Hex(0xC4161C), "!", 130,
                                     Phrase("AccessDenied", "ACCESS DENIED"),
                                     Phrase("IntruderDetected", "INTRUDER DETECTED"), Color::Hex(0xFFD0D0));
  GameObject* done = VerdictScreen(root, "ScreenDone", Color::Hex(0x17A35A), "\u2714", 110,
                                   Phrase("UploadComplete", "UPLOAD COMPLETE"),
                                   Phrase("SystemHacked", "THE BANK IS YOURS"), Color::Hex(0xD4FFE4));

  // The position in this list is the screen's number: 0 typing, 1 uploading, 2 caught, 3 done. All
  // four fill the canvas and none is hidden here, so until the script chooses one, the last made
  // covers the rest.
  hack->screens = {typing->gameObject(), up->gameObject(), caught, done};
  // The monitor is part of the room: a tap on it is a tap on the game.
  std::vector<Graphic*> graphics;
  // This has to follow the building of all the screens, since it only reaches graphics that
  // already exist. Anything added to the canvas later must have its raycastTarget turned off
  // separately.
  root->GetComponentsInChildren(graphics, true);
  for (Graphic* g : graphics) g->raycastTarget = false;
}

// The typing-speed gauge: a band from red through green to red, the needle and its labels.
void BuildGauge(GameObject* root, HackingScript* hack) {
  Image* panel = ui::MakePanel(root, "gauge", Place::At(ui::kBottom, {0, 150}, {980, 360}),
                               Color::Hex(0x1C2236, 0.94f), 48);
  panel->shadow = theme::kPanelShadow;
  panel->raycastTarget = false;  // taps anywhere count, the gauge too
  GameObject* g = panel->gameObject();
  ScreenText(g, "GaugeTitle", Place::At(ui::kTop, {0, -26}, {760, 64}), Phrase("TypingSpeed", "TYPING SPEED"),
             46, Color::White());
  Image* track =
      ui::MakePanel(g, "GaugeTrack", Place::At(ui::kCenter, {0, -6}, {840, 110}), Color::Hex(0x0E1220), 55);
  track->raycastTarget = false;
  struct Band {
    float from, to;
    Color c;
  };
  const Color red = theme::kLoss, yellow = theme::kGold, green = theme::kPrimary;
  // The limits are units from the middle of the track, the same axis the needle moves along. The
  // script receives only the needle and the panel, not these numbers, so editing a band here
  // changes the picture and not the rules of the game.
  const Band bands[] = {
      {-400, -250, red}, {-250, -120, yellow}, {-120, 120, green}, {120, 250, yellow}, {250, 400, red}};
  for (const Band& b : bands) {
    // Taking 8 off the width leaves a gap of 4 at each end of a band. The green one, from -120 to
    // 120, becomes 232 wide around 0; the left yellow one, from -250 to -120, becomes 122 wide
    // around -185.
    Image* seg = ui::MakePanel(track->gameObject(), "Band",
                               Place::Center({b.to - b.from - 8, 84}, {(b.from + b.to) / 2, 0}), b.c, 24);
    seg->raycastTarget = false;
  }
  // The scale does not run from slow to fast across the track. Both ends are labelled slow and the
  // middle fast, to match the colours.
  ScreenText(g, "Slow", Place::At(ui::kBottomLeft, {70, 22}, {200, 56}), Phrase("Slow", "SLOW"), 38,
             Color::Hex(0xFF8A80));
  ScreenText(g, "SlowR", Place::At(ui::kBottomRight, {-70, 22}, {200, 56}), Phrase("Slow", "SLOW"), 38,
             Color::Hex(0xFF8A80));
  ScreenText(g, "Fast", Place::At(ui::kBottom, {0, 22}, {260, 56}), Phrase("Fast", "FAST"), 42,
             Color::Hex(0x7DFFB0));

  // The needle: a white bar with a knob, moved only along x in the track's middle.
  RectTransform* needle =
      ui::MakeNode(track->gameObject(), "arrow", Place::Center({40, 170}, {HackingScript::kArrowMin, 0}));
  Image* stick = ui::MakePanel(needle->gameObject(), "Stick", Place::Center({22, 150}), Color::White(), 11);
  stick->outline = {Color::Hex(0x0E1220), 5};
  stick->raycastTarget = false;
  Image* knob =
      ui::MakeCircle(needle->gameObject(), "Knob", Place::At(ui::kTop, {0, 20}, {50, 50}), Color::White());
  knob->outline = {Color::Hex(0x0E1220), 5};
  knob->raycastTarget = false;
  hack->arrow = needle;
  hack->gauge = g;
}

GameObject* BuildCamera(World& w, HackingScript* hack) {
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  // The same width of the den on every phone: taller screens see more floor and ceiling.
  float aspect = 9.f / 16.f;
  // The screen is measured once, while the scene is built. Without a UISystem or a known height
  // the 9:16 default stays, which also avoids dividing by zero. The casts matter: in whole numbers
  // a portrait width divided by its height would be 0.
  if (auto* ui = w.GetSystem<UISystem>(); ui && ui->screenHeight() > 0)
    aspect = static_cast<float>(ui->screenWidth()) / static_cast<float>(ui->screenHeight());
  constexpr float kHalfWidth = 0.325f;  // tan of half the 36 degrees across
  // Turns the fixed half width into a vertical angle. At 9:16 it is 2 * atan(0.325 / 0.5625),
  // about 60 degrees; at 9:20 about 71.7. The clamp gives up the constant width outside aspects of
  // roughly 0.45 to 0.70: a 3:4 screen would need 47 degrees and gets 50, so it sees a little more
  // at the sides.
  camera->fieldOfView = std::clamp(2 * std::atan(kHalfWidth / aspect) * 57.29578f, 50.f, 72.f);
  camera->nearClip = 0.1f;
  camera->clearTop = Color::Hex(0x1B1F3A);
  camera->clearBottom = Color::Hex(0x2A2F55);
  cam->transform.localPosition = {1.2f, kFloor + 2.3f, -2.7f};
  // The aim is worked out from where the camera stands, so the position must be set first.
  cam->transform.LookAt({0.05f, kFloor + 0.2f, 1.45f});
  hack->camScript = cam->AddComponent<CameraScript>();
  return cam;
}

}  // namespace

// Puts the scene together around one HackingScript. It is created first because the builders below
// store their objects straight into its fields, and nothing is looked up by name. A new builder
// that fills a field of the script must therefore run after this first line and be given the
// pointer.
void BuildUploadVirusScene(World& w) {
  auto* hack = w.Create("HackingScript")->AddComponent<HackingScript>();
  hack->hackString = std::string(kVirusCode);
  hack->gameObject()->AddComponent<HackingBot>()->game = hack;
  BuildCamera(w, hack);

  GameObject* lightObj = w.Create("Room Light");
  auto* light = lightObj->AddComponent<Light>();
  light->color = Color::Hex(0xFFE2C2);
  light->intensity = 0.85f;
  // The ambient part is bluish against the warm lamp colour, so surfaces turned away from the
  // light read as night.
  light->ambient = Color(0.34f, 0.32f, 0.46f, 1);
  lightObj->transform.SetLocalEulerAngles({42, 28, 0});

  GameObject* room = w.Create("Room");
  BuildRoom(w, room);
  GameObject* monitor = BuildDesk(w, room);
  BuildScreens(w, monitor, hack);

  // The alarm lamp on a bracket on the back wall, where the whole room sees it.
  Part(w, "LampBracket", room, Primitives::Box(), kMetal, {-1.3f, kFloor + 2.15f, 3.18f},
       {0.34f, 0.05f, 0.22f});
  // The lamp stands on the bracket's upper face: 2.15 plus half of the 0.05 thickness gives 2.175.
  GameObject* lamp = AlarmRoom::BuildLamp(w, room, {-1.3f, kFloor + 2.175f, 3.16f});
  lamp->transform.localScale = Vec3(1.3f);
  // The alarm is attached to the room light as well as the lamp, so both have to exist by now. The
  // script keeps the returned animator.
  hack->lightAnimator = AlarmRoom::AttachAlarm(*light, lamp);

  // The chosen character at the keyboard, facing the monitor.
  int64_t chosen = Prefs().GetInt("charselected", 0);
  // The stored number can be anything, so it is checked against 0 to 10 before it is narrowed to
  // int and used to build a figure. A value outside falls back to 0 for this visit only; the
  // preference itself is not rewritten.
  if (chosen < 0 || chosen > 10) {
    Log::Warn("stored character {} is outside the catalogue; showing 0", chosen);
    chosen = 0;
  }
  // The spot is a little left of the desk's middle and 0.72 in front of it. Figures face the
  // camera's side when unrotated, hence the half turn towards the monitor.
  GameObject* spot =
      ModelKit::Group(w, "CharacterPoint", room, {kDesk.x - 0.42f, kFloor, kDesk.z - 0.72f}, {0, 180, 0});
  GameObject* figure = CharacterFigure::Build(w, static_cast<int>(chosen), spot);
  hack->charAnimator = CharacterFigure::AnimatorOf(figure);

  // The guard waits below the floor on the stairs, facing the room.
  GameObject* guard = AlarmRoom::BuildGuard(w);
  // The guard has no parent in the room, so this is a world position. From here to kGuardHeight,
  // which equals kFloor, he has 2.05 to climb, straight up through the opening.
  guard->transform.localPosition = {kStair.x, kFloor - 2.05f, kStair.z};
  guard->transform.SetLocalEulerAngles({0, 23, 0});  // towards the hacker
  hack->securityGuy = guard;

  hack->ps = BonusUI::Celebration(w, {kDesk.x, kFloor + 2.2f, kDesk.z - 0.4f}, {0.3f, 1, -0.6f});

  // Builds the shared frame of a bonus game and wires its start action to StartTyping. It comes
  // before the countdown and the gauge because both are placed in this UI.
  BonusUI ui = BonusUI::Build(w, hack,
                              {.title = Phrase("UploadTheVirus", "Upload the Virus"),
                               .hint = Phrase("UploadVirusHint",
                                              "Tap to keep the needle in the green. Type the "
                                              "whole code before time runs out!"),
                               .tutorial = "",
                               .fingerAnchor = {0.5f, 0.f},
                               .fingerOffset = {150, 700}},
                              [hack] { hack->StartTyping(); });
  hack->countDownText = ui.Countdown(HackingScript::kCountDown);
  BuildGauge(ui.root, hack);
  // The end menu dims everything of the game, the countdown and the gauge too.
  hack->endLevelMenu->transform.SetAsLastSibling();
}

}  // namespace tt
