/*
 * Builds the night office from primitive meshes and small UI canvases, and hands back pointers to
 * the parts the game changes later. Build creates the root and runs the room builders in turn:
 * ComputerDesk (through Monitor), Door and PaperPoints write their results into the
 * InfoTheftOffice passed by reference, while the rest add scenery. BuildPaper and BuildKeyPad
 * stand apart and hang their objects under a parent the caller gives. The layout assumes a camera
 * at x = 0, z = 0. Furniture has its front on local -z, so a yaw equal to its bearing from the eye
 * turns it towards the player.
 */
#include "scenes/InfoTheftOffice.h"

#include <cmath>
#include <string>

#include "bonus/info_theft/CodePaperScript.h"
#include "bonus/info_theft/OfficeManager.h"
#include "bonus/shell/AlarmRoom.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/UIBuilder.h"
#include "trading/office/OfficeProps.h"
#include "trading/rig/CameraScript.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;
using P = OfficeProps;

// Degrees to radians; dividing by it goes the other way, as YawFromEye does.
constexpr float kDeg = 0.017453293f;
// The room: the camera stands near its middle.
constexpr float kLeft = -3.0f, kRight = 3.0f, kFront = -2.8f, kBack = 3.0f, kHeight = 2.9f, kWallT = 0.12f;
// The door in the front wall, where the door view looks, and the window in the back wall.
constexpr float kDoorWidth = 1.0f, kDoorHeight = 2.15f;
// The opening runs from x -1.05 to 1.25 and y 0.975 to 2.225. Its lower edge must stay above 0.95,
// because the blue dado on the back wall is solid across the full width.
constexpr Vec2 kWindowCentre{0.1f, 1.6f}, kWindowSize{2.3f, 1.25f};

constexpr Color kWall = Color::Hex(0xEBDCC6), kWallLow = Color::Hex(0x5E7FA8), kFloor = Color::Hex(0xB98A5E),
                kTrim = Color::Hex(0xFDF6EA), kWood = Color::Hex(0x9A6440), kWoodDark = Color::Hex(0x6B4226),
                kSteel = Color::Hex(0x8C9BB0), kSteelDark = Color::Hex(0x5D6B80), kInk = Color::Hex(0x23324A),
                kNote = Color::Hex(0xFFE066), kBezel = Color::Hex(0x1C2230), kNightTop = Color::Hex(0x121A3D),
                kNightLow = Color::Hex(0x3B3470), kLampGlow = Color::Hex(0xFFD27A);

MeshPtr Cube() { return Primitives::Box(); }
// The size is built into the mesh here, so the part is added without a scale. Cube and Round are
// instead stretched by the size given to ModelKit::Part, which would also stretch a rounded edge.
MeshPtr Soft(Vec3 size, float r) { return Primitives::RoundedBox(size, r, 1); }
MeshPtr Round(int n = 16) { return Primitives::Cylinder(n); }

GameObject* Slab(World& w, const char* name, GameObject* parent, Color c, Vec3 at, Vec3 size) {
  return ModelKit::Part(w, name, parent, Cube(), c, at, size);
}
// A box filling the space between two corners.
GameObject* Fill(World& w, const char* name, GameObject* parent, Color c, Vec3 a, Vec3 b) {
  // Taking the absolute difference lets the corners come in any order. Callers rely on it: the
  // side walls run from kBack to kFront, and mirrored pairs multiply x by -1 or 1.
  return Slab(w, name, parent, c, (a + b) * 0.5f, glm::abs(b - a));
}
// The object must already carry a MeshRenderer, as the result is used unchecked. It returns its
// argument so that it can wrap the call that creates the part.
GameObject* Glow(GameObject* g, float emission = 1) {
  g->GetComponent<MeshRenderer>()->emission = emission;
  return g;
}
// An empty group whose children are placed in its own frame. For things against a wall, a yaw of
// 90 suits the right wall, -90 the left and 180 the front, each turning local -z into the room.
GameObject* At(World& w, const char* name, GameObject* parent, Vec3 pos, float yaw = 0) {
  return ModelKit::Group(w, name, parent, pos, {0, yaw, 0});
}
// Yaw of a point as seen from the camera (the direction its -z face must turn away from).
float YawFromEye(Vec3 p) { return std::atan2(p.x, p.z) / kDeg; }

// Where the door view's line meets the front wall.
float DoorX() { return kFront * std::tan(CameraScript::kDoorEuler.y * kDeg); }

// --- the room -------------------------------------------------------------------------------

void Walls(World& w, GameObject* room) {
  // The floor runs 2.4 m past the front wall, to z = -5.2, so it continues under the corridor that
  // Door builds behind the doorway.
  Fill(w, "Floor", room, kFloor, {kLeft, -0.1f, kFront - 2.4f}, {kRight, 0, kBack});
  Fill(w, "Ceiling", room, Color::Hex(0xD9CFC0), {kLeft, kHeight, kFront}, {kRight, kHeight + 0.1f, kBack});
  // Two-tone walls: a blue dado under a chair rail. The window and door walls leave openings.
  auto wallBand = [&](float y0, float y1, Color c, const char* name) {
    // The thickness goes outwards, so the inner faces lie exactly at kLeft and kRight, and
    // furniture can be placed from those constants.
    Fill(w, name, room, c, {kLeft - kWallT, y0, kBack}, {kLeft, y1, kFront});
    Fill(w, name, room, c, {kRight, y0, kBack}, {kRight + kWallT, y1, kFront});
  };
  wallBand(0, 0.95f, kWallLow, "WallLow");
  wallBand(0.95f, kHeight, kWall, "Wall");
  // Back wall around the window.
  const float wx0 = kWindowCentre.x - kWindowSize.x / 2, wx1 = kWindowCentre.x + kWindowSize.x / 2;
  // Four pieces frame the opening: a strip below, one above and one on either side. The lower
  // strip is just 0.025 m high, from 0.95 to 0.975.
  const float wy0 = kWindowCentre.y - kWindowSize.y / 2, wy1 = kWindowCentre.y + kWindowSize.y / 2;
  Fill(w, "WallLow", room, kWallLow, {kLeft, 0, kBack}, {kRight, 0.95f, kBack + kWallT});
  Fill(w, "Wall", room, kWall, {kLeft, 0.95f, kBack}, {kRight, wy0, kBack + kWallT});
  Fill(w, "Wall", room, kWall, {kLeft, wy1, kBack}, {kRight, kHeight, kBack + kWallT});
  Fill(w, "Wall", room, kWall, {kLeft, wy0, kBack}, {wx0, wy1, kBack + kWallT});
  Fill(w, "Wall", room, kWall, {wx1, wy0, kBack}, {kRight, wy1, kBack + kWallT});
  // Front wall around the door (its middle on the door view's line).
  const float doorX = DoorX();
  // The opening is derived from the door yaw, so a change of that angle moves the wall pieces, the
  // rails and everything in Door together. Both edges have to stay between kLeft and kRight for
  // the wall pieces beside them to make sense.
  const float dx0 = doorX - kDoorWidth / 2, dx1 = doorX + kDoorWidth / 2;
  Fill(w, "WallLow", room, kWallLow, {kLeft, 0, kFront - kWallT}, {dx0, 0.95f, kFront});
  Fill(w, "WallLow", room, kWallLow, {dx1, 0, kFront - kWallT}, {kRight, 0.95f, kFront});
  Fill(w, "Wall", room, kWall, {kLeft, 0.95f, kFront - kWallT}, {dx0, kHeight, kFront});
  Fill(w, "Wall", room, kWall, {dx1, 0.95f, kFront - kWallT}, {kRight, kHeight, kFront});
  Fill(w, "Wall", room, kWall, {dx0, kDoorHeight, kFront - kWallT}, {dx1, kHeight, kFront});
  // Chair rail and skirting all round.
  for (float y : {0.95f, 0.06f}) {
    // The same loop makes both trims: y = 0.95 gives a rail from 0.925 to 0.975, which ends right
    // at the window's lower edge, and y = 0.06 gives a skirting from 0 to 0.12.
    const float h = y > 0.5f ? 0.05f : 0.12f;
    Fill(w, "Rail", room, kTrim, {kLeft, y - h / 2, kBack - 0.03f}, {kRight, y + h / 2, kBack});
    // The front wall's trim is split in two so that no strip crosses the doorway. All trims stand
    // 3 cm into the room from the wall face.
    Fill(w, "Rail", room, kTrim, {kLeft, y - h / 2, kFront}, {dx0, y + h / 2, kFront + 0.03f});
    Fill(w, "Rail", room, kTrim, {dx1, y - h / 2, kFront}, {kRight, y + h / 2, kFront + 0.03f});
    Fill(w, "Rail", room, kTrim, {kLeft, y - h / 2, kFront}, {kLeft + 0.03f, y + h / 2, kBack});
    Fill(w, "Rail", room, kTrim, {kRight - 0.03f, y - h / 2, kFront}, {kRight, y + h / 2, kBack});
  }
  // Floor boards: thin darker seams across the room.
  for (float x = kLeft + 0.3f; x < kRight; x += 0.3f)
    Fill(w, "Seam", room, Color::Hex(0xA57A52), {x - 0.008f, 0.001f, kFront}, {x + 0.008f, 0.003f, kBack});
  // A rug under the player's feet.
  GameObject* rug = P::Rug(w, room, {2.6f, 1.9f});
  rug->transform.localPosition = {0.1f, 0, 0.3f};
}

// The night city through the window: a dark sky, a moon and towers with lit windows.
void NightCity(World& w, GameObject* room) {
  // Depths in the city count from this group, 0.2 m beyond the back wall's inner face: the moon's
  // z of 18 is 21.2 in the room.
  GameObject* city = ModelKit::Group(w, "NightCity", room, {0, 0, kBack + 0.2f});
  GameObject* win = P::Window(w, room, kWindowSize, kWallT);
  // Half the wall's thickness is added so that the window sits in the middle of the wall's depth.
  win->transform.localPosition = {kWindowCentre.x, kWindowCentre.y, kBack + kWallT / 2};
  // The office is high up: the skyline lies below the window's top, the moon and stars above.
  Glow(ModelKit::Part(w, "Moon", city, Primitives::Sphere(14, 8), Color::Hex(0xFFF3C4), {-1.6f, 3.5f, 18}, Vec3(1.5f)));
  for (int k = 0; k < 14; ++k) {
    // The remainder scatters the heights without random numbers, so the sky is the same on each
    // build: k = 0, 1, 2 gives y = 3.3, 4.2, 3.75, and then the pattern repeats. The x values run
    // from -9 to 8.81.
    const float x = -9.f + 1.37f * k, y = 3.3f + 0.45f * ((k * 5) % 3), z = 24;
    Glow(ModelKit::Part(w, "Star", city, Primitives::Sphere(6, 4), Color::Hex(0xE8F0FF), {x, y, z}, Vec3(0.09f)));
  }
  const Color towers[] = {Color::Hex(0x27305C), Color::Hex(0x1F2750), Color::Hex(0x323B6E), Color::Hex(0x2A2A58)};
  // Here x and z are the tower's centre in the city group, and top is the height of its roof, not
  // its length. The towers share one foot far below the office floor.
  struct Tower {
    float x, z, width, top;
  };
  const Tower ts[] = {{-9, 16, 3.2f, 1.6f}, {-5.5f, 13, 2.6f, 2.6f}, {-2, 18, 3.6f, 0.6f}, {1.5f, 14, 2.8f, 2.1f},
                      {4.8f, 17, 3.4f, 3.0f}, {8.5f, 15, 3, 1.1f},   {-12, 20, 4, 3.3f},   {12, 21, 4, 3.6f}};
  // The tower's number picks its colour and shifts its pattern of lit windows, so reordering the
  // table changes the look of the skyline.
  int i = 0;
  for (const Tower& t : ts) {
    const float base = -9;
    // The box is centred between foot and roof: a top of 1.6 with the base at -9 gives a height of
    // 10.6 centred at -3.7. Its depth of 2 puts the face towards the office at z - 1.
    Glow(Slab(w, "Tower", city, towers[i % 4], {t.x, (base + t.top) / 2, t.z}, {t.width, t.top - base, 2}), 1);
    // Lit windows in a loose grid, facing the office.
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 3; ++col) {
        // Leaves a third of the pattern dark. As col * 3 never changes the remainder, whole rows
        // go dark together: on tower 0 these are rows 0, 3 and 6, on tower 1 rows 2 and 5.
        if ((row * 7 + col * 3 + i) % 3 == 0) continue;
        // Rows count down from the roof, 1.1 m apart. The columns stand at -0.28, 0 and 0.28 of
        // the width, so they keep inside the walls whatever the width is.
        const float y = t.top - 0.8f - row * 1.1f, x = t.x + (col - 1) * t.width * 0.28f;
        // Drops the lowest rows. With a top of 0.6, row 5 would lie at -5.7 and is skipped, while
        // row 4 at -4.6 is kept.
        if (y < -5.5f) continue;
        // About one in four is bluish instead of warm: the case where row + col + i divides by 4.
        // The slab's centre is 2 cm in front of the tower's face, so the wall doesn't cover it.
        Glow(Slab(w, "LitWindow", city, (row + col + i) % 4 ? kLampGlow : Color::Hex(0x9FD8FF),
                  {x, y, t.z - 1.02f}, {t.width * 0.16f, 0.45f, 0.02f}));
      }
    ++i;
  }
}

// --- furniture --------------------------------------------------------------------------------

GameObject* FilingCabinet(World& w, GameObject* parent, Vec3 at, float yaw, int drawers) {
  GameObject* g = At(w, "FilingCabinet", parent, at, yaw);
  // The height follows from the drawer count at 0.34 m apiece: 3 drawers make 1.02 m and 2 make
  // 0.68 m. The origin is on the floor, hence the lift by h / 2.
  const float h = 0.34f * drawers;
  ModelKit::Part(w, "Body", g, Soft({0.5f, h, 0.6f}, 0.02f), kSteel, {0, h / 2, 0});
  for (int i = 0; i < drawers; ++i) {
    // The middle of drawer i. Each front is 0.3 m high in a 0.34 m step, which leaves a gap of 4
    // cm where the body shows.
    const float y = 0.17f + 0.34f * i;
    ModelKit::Part(w, "Drawer", g, Soft({0.44f, 0.3f, 0.02f}, 0.01f), Color::Hex(0xA7B4C6), {0, y, -0.3f});
    Slab(w, "Handle", g, kSteelDark, {0, y + 0.06f, -0.32f}, {0.16f, 0.025f, 0.025f});
    Slab(w, "Label", g, Color::White(), {0, y - 0.05f, -0.312f}, {0.12f, 0.05f, 0.005f});
  }
  return g;
}

GameObject* Bookcase(World& w, GameObject* parent, Vec3 at, float yaw) {
  // The origin is on the floor in the middle of the case. The back panel is on the +z side, so the
  // books show towards -z.
  GameObject* g = At(w, "Bookcase", parent, at, yaw);
  const float width = 1.1f, height = 1.9f, depth = 0.36f;
  Fill(w, "Back", g, kWoodDark, {-width / 2, 0, 0.15f}, {width / 2, height, 0.18f});
  for (float s : {-1.f, 1.f}) Fill(w, "Side", g, kWood, {s * width / 2 - 0.02f, 0, -depth / 2}, {s * width / 2 + 0.02f, height, depth / 2});
  const Color books[] = {Color::Hex(0xE74C3C), Color::Hex(0x3D8BFD), Color::Hex(0xF1C40F), Color::Hex(0x2ECC71),
                         Color::Hex(0x9B59B6), Color::Hex(0xF39C12)};
  for (int shelf = 0; shelf < 4; ++shelf) {
    // The top of each board, where the books stand: 0.05, 0.52, 0.99 and 1.46. Between boards 0.44
    // m is free, enough for the tallest book at 0.34 m.
    const float y = 0.05f + shelf * 0.47f;
    Fill(w, "Board", g, kWood, {-width / 2, y - 0.03f, -depth / 2}, {width / 2, y, depth / 2});
    float x = -width / 2 + 0.06f;
    // Nine books always fit: three rounds of the widths 0.05, 0.07 and 0.09 plus gaps take 0.684
    // m, from x = -0.49 to about 0.19. The box at the end starts at 0.31. The width test matters
    // once these sizes or the count change.
    for (int b = 0; x < width / 2 - 0.25f && b < 9; ++b) {
      // The width changes from book to book, but b * 3 drops out of the second remainder, so books
      // on one shelf are equally tall: 0.26, 0.30, 0.34 and 0.26 m from the bottom shelf up.
      const float bw = 0.05f + 0.02f * ((b + shelf) % 3), bh = 0.26f + 0.04f * ((b * 3 + shelf) % 3);
      Slab(w, "Book", g, books[(b + shelf * 2) % 6], {x + bw / 2, y + bh / 2, 0}, {bw, bh, 0.22f});
      x += bw + 0.006f;
    }
    // Binders lying flat or a box at the end of each shelf.
    Slab(w, "Box", g, shelf % 2 ? Color::Hex(0xF4F1E8) : Color::Hex(0xD9774B), {width / 2 - 0.14f, y + 0.09f, 0},
         {0.2f, 0.18f, 0.26f});
  }
  return g;
}

GameObject* DeskLamp(World& w, GameObject* parent, Vec3 at, float yaw) {
  GameObject* g = At(w, "DeskLamp", parent, at, yaw);
  ModelKit::Part(w, "Foot", g, Round(), kInk, {0, 0.015f, 0}, {0.16f, 0.03f, 0.16f});
  ModelKit::Part(w, "Arm", g, Round(8), kInk, {0, 0.2f, 0.03f}, {0.025f, 0.4f, 0.025f}, {-12, 0, 0});
  ModelKit::Part(w, "Shade", g, Primitives::Cone(16), Color::Hex(0x2ECC71), {0, 0.4f, -0.03f}, {0.2f, 0.16f, 0.2f});
  // The bulb is just an emissive sphere; this function adds no Light, so the lamp does not
  // brighten the desk by itself.
  Glow(ModelKit::Part(w, "Bulb", g, Primitives::Sphere(10, 6), kLampGlow, {0, 0.33f, -0.03f}, Vec3(0.09f)));
  return g;
}

GameObject* Keyboard(World& w, GameObject* parent, Vec3 at) {
  GameObject* g = At(w, "Keyboard", parent, at);
  // The key rows above this base are four plain strips, not single keys. The mouse belongs to the
  // same group, so it moves along with the keyboard.
  ModelKit::Part(w, "Base", g, Soft({0.46f, 0.02f, 0.15f}, 0.008f), Color::Hex(0x2E3648), {0, 0.01f, 0});
  for (int r = 0; r < 4; ++r)
    Slab(w, "Keys", g, Color::Hex(0xC9D3E3), {0, 0.024f, -0.05f + r * 0.034f}, {0.42f, 0.01f, 0.026f});
  ModelKit::Part(w, "Mouse", g, Primitives::Sphere(10, 6), Color::Hex(0xC9D3E3), {0.32f, 0.015f, 0.02f},
                 {0.06f, 0.03f, 0.1f});
  return g;
}

// The four screens of the computer on one world canvas: locked with the code boxes, unlocked,
// and caught.
void Monitor(World& w, GameObject* desk, InfoTheftOffice& o) {
  // A big screen high on a pole arm: it stands clear above the keypad in the code view, and the
  // zoom of a win frames it above the end menu.
  constexpr float kScreenY = 0.67f;
  // The group's origin is on the desk top, so kScreenY is the height of the screen's middle above
  // the desk. Pole, arm, bezel, canvas and the two points stored at the end all use it and move
  // together.
  GameObject* pc = At(w, "Computer", desk, {0, OfficeProps::kDeskTop, 0.2f});
  ModelKit::Part(w, "Clamp", pc, Soft({0.14f, 0.05f, 0.14f}, 0.01f), kBezel, {0, 0.025f, 0.1f});
  ModelKit::Part(w, "Pole", pc, Round(10), Color::Hex(0x8C96A8), {0, kScreenY / 2, 0.1f}, {0.04f, kScreenY, 0.04f});
  Slab(w, "Arm", pc, kBezel, {0, kScreenY, 0.055f}, {0.08f, 0.06f, 0.09f});
  ModelKit::Part(w, "Bezel", pc, Soft({0.86f, 0.54f, 0.04f}, 0.015f), kBezel, {0, kScreenY, 0});
  Glow(Slab(w, "PowerLight", pc, Color::Hex(0x2ECC71), {0.39f, kScreenY - 0.25f, -0.021f}, {0.012f, 0.012f, 0.004f}));
  // 1000 by 600 canvas units cover 0.8 by 0.48 m. The ratios match, so circles stay round; change
  // both sizes together.
  Canvas* screen = ui::MakeWorldCanvas(w, "PCScreen", {1000, 600}, 0.8f, {0.8f, 0.48f}, pc);
  // The bezel is 0.04 m thick and its front lies at -0.02, so the canvas floats 1 mm before it and
  // isn't hidden inside.
  screen->transform().localPosition = {0, kScreenY, -0.021f};
  GameObject* root = screen->gameObject();
  // Makes a headline hung from the top edge, with y negative downwards. The wording comes from
  // Phrase and can vary in length, so best fit may shrink it, down to size 30.
  auto title = [](GameObject* p, const char* name, const std::string& text, float y, Color c, float size) {
    Text* t = ui::MakeText(p, name, Place::At(ui::kTop, {0, y}, {940, size * 1.3f}), text,
                           {.size = size, .color = c, .bold = true, .bestFit = true, .minSize = 30});
    t->raycastTarget = false;
    return t;
  };
  // 0: locked.
  Image* locked = ui::MakeGradient(root, "ScreenLocked", Place::Fill(), Color::Hex(0x1E4FA8), Color::Hex(0x0E2560));
  ui::MakeCircle(locked->gameObject(), "LockRing", Place::At(ui::kTop, {0, -40}, {120, 120}), theme::kGold);
  // Drawn over the ring and sharing its centre, 100 units below the top edge, this leaves a band
  // 22 units wide as the shackle. The body then covers the lower part, so the order of these calls
  // matters.
  ui::MakeCircle(locked->gameObject(), "LockHole", Place::At(ui::kTop, {0, -62}, {76, 76}), Color::Hex(0x173C86));
  ui::MakePanel(locked->gameObject(), "LockBody", Place::At(ui::kTop, {0, -115}, {150, 110}), theme::kGold, 18);
  ui::MakeCircle(locked->gameObject(), "KeyHole", Place::At(ui::kTop, {0, -150}, {30, 30}), Color::Hex(0x3A2A10));
  title(locked->gameObject(), "LockedTitle", Phrase("EnterPassword", "ENTER PASSWORD"), -240, Color::White(), 70);
  for (int i = 0; i < 4; ++i) {
    // Subtracting 1.5 centres four boxes: x = -285, -95, 95 and 285. With a width of 160 that
    // leaves 30 units between neighbours.
    Image* box = ui::MakePanel(locked->gameObject(), "CodeBox" + std::to_string(i),
                               Place::At(ui::kBottom, {(i - 1.5f) * 190, 50}, {160, 190}), Color::White(), 24);
    box->shadow = theme::kSoftShadow;
    Text* t = ui::MakeText(box->gameObject(), "pcCodeText" + std::to_string(i), Place::Fill(), "*",
                           {.size = 130, .color = kInk, .bold = true});
    t->raycastTarget = false;
    // Stored from left to right, so index 0 is the first digit. The text begins as "*" until it is
    // changed through this pointer.
    o.pcCodeTexts[static_cast<size_t>(i)] = t;
  }
  // 1: unlocked.
  Image* open = ui::MakeGradient(root, "ScreenUnlocked", Place::Fill(), Color::Hex(0x2ECC71), Color::Hex(0x138A4A));
  Image* tick = ui::MakeCircle(open->gameObject(), "Tick", Place::At(ui::kTop, {0, -40}, {200, 200}), Color::White());
  ui::MakeText(tick->gameObject(), "TickGlyph", Place::Fill(), "\u2714", {.size = 140, .color = Color::Hex(0x1E9E55), .bold = true});
  title(open->gameObject(), "UnlockedTitle", Phrase("AccessGranted", "ACCESS GRANTED"), -270, Color::White(), 84);
  Image* bar = ui::MakePanel(open->gameObject(), "CopyBar", Place::At(ui::kBottom, {0, 70}, {760, 60}), Color(0, 0, 0, 0.25f), 30);
  // A still picture: one inset of 120 against 8 on the other sides leaves an end of the bar empty,
  // so it looks partly filled.
  ui::MakePanel(bar->gameObject(), "CopyFill", Place::Fill(8, 120, 8, 8), theme::kGold, 24);
  // 2: caught.
  Image* caught = ui::MakeGradient(root, "ScreenCaught", Place::Fill(), Color::Hex(0xFF4D4D), Color::Hex(0xA3161B));
  Image* sign = ui::MakeCircle(caught->gameObject(), "Warn", Place::At(ui::kTop, {0, -40}, {200, 200}), Color::White());
  ui::MakeText(sign->gameObject(), "WarnGlyph", Place::Fill(), "!", {.size = 160, .color = Color::Hex(0xD62828), .bold = true});
  title(caught->gameObject(), "CaughtTitle", Phrase("IntruderAlert", "INTRUDER ALERT"), -270, Color::White(), 84);
  title(caught->gameObject(), "CaughtLine", Phrase("AccessDenied", "ACCESS DENIED"), -400, Color::Hex(0xFFE3E3), 60);
  // The order is the meaning: 0 locked, 1 unlocked, 2 caught. Code that picks a screen by index
  // depends on it.
  o.screens = {locked->gameObject(), open->gameObject(), caught->gameObject()};
  // Converted to world space at once, so the desk must already have its final place and yaw.
  // ComputerDesk sets both before it calls Monitor; moving the desk afterwards would leave this
  // point and the next one behind.
  o.monitorCentre = pc->transform.TransformPoint({0, kScreenY, 0});
  // A point 45% of the way from the eye to the screen, then lowered by 0.6 m. The screen is 2.7 m
  // away horizontally (2.5 for the desk plus 0.2), so this is about 1.2 m in front of the camera.
  o.confettiAt = InfoTheftOffice::kEye + 0.45f * (o.monitorCentre - InfoTheftOffice::kEye) - Vec3(0, 0.6f, 0);
}

// The computer's desk on the code-screen line, its front (and screen) towards the camera.
void ComputerDesk(World& w, GameObject* room, InfoTheftOffice& o) {
  const float yaw = CameraScript::kCodeScreenEuler.y, d = 2.5f;
  // Sine and cosine of the yaw put the desk 2.5 m from the eye along that bearing; a yaw of 90
  // would give (2.5, 0, 0). Using the same yaw for its rotation turns the -z front straight back
  // to the camera.
  GameObject* spot = At(w, "ComputerDesk", room, {std::sin(yaw * kDeg) * d, 0, std::cos(yaw * kDeg) * d}, yaw);
  P::Desk(w, spot);
  Monitor(w, spot, o);
  Keyboard(w, spot, {0, OfficeProps::kDeskTop, -0.16f});
  DeskLamp(w, spot, {0.62f, OfficeProps::kDeskTop, 0.12f}, -20);
  // The chair is pushed aside, out of the way of the screen.
  GameObject* chair = P::Chair(w, spot);
  // Given in the desk's frame, so the chair keeps its place beside the desk if the yaw or the
  // distance changes.
  chair->transform.localPosition = {1.25f, 0, -0.15f};
  chair->transform.SetLocalEulerAngles({0, 120, 0});
}

void Door(World& w, GameObject* room, InfoTheftOffice& o) {
  const float doorX = DoorX();
  // The hinge is at the opening's +x edge, and the leaf extends from it towards -x.
  const float hingeX = doorX + kDoorWidth / 2;
  // The corridor behind, lit, so the guard stands out in the doorway.
  GameObject* hall = At(w, "Corridor", room, {doorX, 0, kFront - kWallT});
  Fill(w, "HallFloor", hall, Color::Hex(0x8E9AAB), {-1.5f, -0.05f, -2.2f}, {1.5f, 0, 0});
  Fill(w, "HallWall", hall, Color::Hex(0xC8D6E8), {-1.5f, 0, -2.3f}, {1.5f, kHeight, -2.2f});
  for (float s : {-1.f, 1.f})
    Fill(w, "HallWall", hall, Color::Hex(0xB4C4DA), {s * 1.5f, 0, -2.2f}, {s * 1.6f, kHeight, 0});
  Glow(Fill(w, "HallLight", hall, Color::Hex(0xFFF4D6), {-0.4f, kHeight - 0.35f, -1.4f}, {0.4f, kHeight - 0.3f, -1.0f}));
  // Frame and the door leaf on its hinge (right side); the leaf swings into the room.
  for (float s : {-1.f, 1.f})
    Fill(w, "DoorFrame", room, kTrim, {doorX + s * kDoorWidth / 2 - 0.05f, 0, kFront - kWallT - 0.01f},
         {doorX + s * kDoorWidth / 2 + 0.05f, kDoorHeight + 0.05f, kFront + 0.04f});
  Fill(w, "DoorFrame", room, kTrim, {doorX - kDoorWidth / 2 - 0.05f, kDoorHeight, kFront - kWallT - 0.01f},
       {doorX + kDoorWidth / 2 + 0.05f, kDoorHeight + 0.1f, kFront + 0.04f});
  // This group is the hinge itself: leaf, panels and knob are its children, so turning its yaw
  // swings them all about the edge. It is left unrotated, which is the closed position.
  o.door = At(w, "Door", room, {hingeX, 0, kFront - 0.03f});
  // The leaf is 0.96 m wide in a 1 m opening. With its middle at -0.5 it reaches from -0.02 to
  // -0.98, which leaves 2 cm free at either edge.
  const float leaf = kDoorWidth - 0.04f;
  ModelKit::Part(w, "Leaf", o.door, Soft({leaf, kDoorHeight - 0.02f, 0.05f}, 0.01f), Color::Hex(0xB5703F),
                 {-leaf / 2 - 0.02f, kDoorHeight / 2, 0});
  // The panels stand out on the +z side alone, the face seen from the room while the door is
  // closed.
  for (float y : {0.55f, 1.5f})
    ModelKit::Part(w, "Panel", o.door, Soft({leaf - 0.2f, 0.7f, 0.02f}, 0.01f), Color::Hex(0xC98650),
                   {-leaf / 2 - 0.02f, y, 0.03f});
  // 0.88 m from the hinge, so 10 cm in from the leaf's free edge.
  ModelKit::Part(w, "Knob", o.door, Primitives::Sphere(10, 6), theme::kGold, {-leaf + 0.08f, 1.0f, 0.06f}, Vec3(0.07f));
  Glow(Slab(w, "ExitSign", room, Color::Hex(0x1FAF5A), {doorX, kDoorHeight + 0.3f, kFront + 0.03f}, {0.42f, 0.16f, 0.04f}), 0.8f);
  Canvas* exit = ui::MakeWorldCanvas(w, "ExitText", {200, 70}, 1, {0.38f, 0.13f}, room);
  exit->transform().localPosition = {doorX, kDoorHeight + 0.3f, kFront + 0.055f};
  // A world canvas shows its face towards local -z, as the monitor's does. On the front wall it
  // needs half a turn to be read from the room.
  exit->transform().SetLocalEulerAngles({0, 180, 0});
  ui::MakeText(exit->gameObject(), "Exit", Place::Fill(), Phrase("Exit", "EXIT"), {.size = 56, .color = Color::White(), .bold = true})
      ->raycastTarget = false;

  // The guard waits behind the door, facing in; he steps into the doorway when it opens.
  o.guard = AlarmRoom::BuildGuard(w, room);
  o.guard->transform.localScale = Vec3(1.12f);  // a big guard: his head shows above the end menu
  // At z = -3.8, which is 0.88 m behind the wall's outer face and well inside the corridor. The
  // closed leaf hides him from the room.
  const Vec3 behind{doorX + 0.1f, 0, kFront - 1.0f};
  o.guard->transform.localPosition = behind;
  o.guard->transform.SetLocalEulerAngles({0, YawFromEye(behind), 0});
  // Just a target position; nothing moves him here. It lies 0.3 m inside the room at z = -2.5, and
  // scaling x by 0.9 (close to 2.5 / 2.8) keeps him on the line from the camera through the door.
  o.guardInside = {doorX * 0.9f, 0, kFront + 0.3f};
  // Mounted 0.45 m beyond the opening's -x edge, opposite the hinge. The bracket below repeats the
  // same x, so the two have to be moved together.
  o.lamp = AlarmRoom::BuildLamp(w, room, {doorX - kDoorWidth / 2 - 0.45f, 1.72f, kFront + 0.1f});
  Slab(w, "LampBracket", room, kSteelDark, {doorX - kDoorWidth / 2 - 0.45f, 1.7f, kFront + 0.05f}, {0.2f, 0.04f, 0.12f});
}

// Wall boards and the rest of the furniture.
void Furnish(World& w, GameObject* room) {
  // Under the window: a second desk with a lamp and a laptop.
  GameObject* windowDesk = At(w, "WindowDesk", room, {0.25f, 0, kBack - 0.45f});
  // The desk keeps yaw 0 because it stands at the back wall, where local -z already points into
  // the room. One of the paper spots lies on this desk.
  P::Desk(w, windowDesk);
  DeskLamp(w, windowDesk, {0.55f, OfficeProps::kDeskTop, 0.15f}, 10);
  GameObject* laptop = At(w, "Laptop", windowDesk, {0.05f, OfficeProps::kDeskTop, 0.05f}, -8);
  ModelKit::Part(w, "Base", laptop, Soft({0.36f, 0.02f, 0.25f}, 0.008f), Color::Hex(0xB8C2D1), {0, 0.01f, 0});
  // The scale of 1 is there just to reach the rotation argument: the mesh already has its size,
  // and the lid leans by 12 degrees.
  ModelKit::Part(w, "Lid", laptop, Soft({0.36f, 0.24f, 0.015f}, 0.008f), Color::Hex(0xB8C2D1), {0, 0.13f, 0.13f},
                 Vec3(1), {-12, 0, 0});
  GameObject* chair = P::Chair(w, windowDesk);
  chair->transform.localPosition = {-0.55f, 0, -0.55f};
  chair->transform.SetLocalEulerAngles({0, 215, 0});
  for (float x : {-2.3f, 2.3f}) {
    GameObject* plant = P::Plant(w, room);
    plant->transform.localPosition = {x, 0, kBack - 0.45f};
  }

  // Right wall: a bookcase and a bank of filing cabinets, a clock above.
  Bookcase(w, room, {kRight - 0.2f, 0, 1.1f}, 90);
  // With a depth of 0.6 m, a centre 0.32 m from the wall leaves 2 cm behind the cabinet.
  FilingCabinet(w, room, {kRight - 0.32f, 0, -0.3f}, 90, 3);
  FilingCabinet(w, room, {kRight - 0.32f, 0, -0.85f}, 90, 3);
  GameObject* clock = P::WallClock(w, room);
  clock->transform.localPosition = {kRight, 2.2f, -0.55f};
  clock->transform.SetLocalEulerAngles({0, 90, 0});
  GameObject* cooler = At(w, "WaterCooler", room, {kRight - 0.4f, 0, kFront + 0.45f});
  ModelKit::Part(w, "Stand", cooler, Soft({0.34f, 0.95f, 0.34f}, 0.03f), Color::Hex(0xECF0F5), {0, 0.475f, 0});
  Glow(ModelKit::Part(w, "Bottle", cooler, Round(), Color::Hex(0x7CC6F2), {0, 1.2f, 0}, {0.28f, 0.5f, 0.28f}), 0.25f);

  // Left wall: a cork board with notes and a poster, a printer on a cabinet, a sofa corner.
  GameObject* board = At(w, "CorkBoard", room, {kLeft, 1.5f, 0.9f}, -90);
  ModelKit::Part(w, "Frame", board, Soft({1.3f, 0.9f, 0.04f}, 0.01f), kWoodDark, {0, 0, -0.02f});
  Slab(w, "Cork", board, Color::Hex(0xC99A63), {0, 0, -0.045f}, {1.2f, 0.8f, 0.01f});
  const Color notes[] = {Color::Hex(0xFF9EB5), Color::Hex(0x9FD8FF), Color::Hex(0xB8F2A0), Color::White()};
  const Vec2 spots[] = {{-0.42f, 0.18f}, {0.3f, 0.22f}, {0.42f, -0.2f}, {-0.2f, -0.22f}};
  // The notes are rolled by -5 or 6 degrees in turn, so they look pinned by hand.
  for (int i = 0; i < 4; ++i)
    ModelKit::Part(w, "Note", board, Cube(), notes[i], {spots[i].x, spots[i].y, -0.055f}, {0.2f, 0.2f, 0.004f},
                   {0, 0, float(i % 2 ? 6 : -5)});
  GameObject* poster = P::Poster(w, room);
  poster->transform.localPosition = {kLeft, 1.65f, 2.2f};
  poster->transform.SetLocalEulerAngles({0, -90, 0});
  // The body rests on the 0.7 m cabinet and its top is at 0.96 m. The paper propped on the printer
  // is placed from these heights by hand, so a change here needs one in PaperPoints as well.
  GameObject* printer = At(w, "Printer", room, {kLeft + 0.35f, 0, -0.35f}, -90);
  ModelKit::Part(w, "Cabinet", printer, Soft({0.8f, 0.7f, 0.5f}, 0.02f), kWood, {0, 0.35f, 0});
  ModelKit::Part(w, "Body", printer, Soft({0.56f, 0.26f, 0.42f}, 0.03f), Color::Hex(0xE8ECF2), {0, 0.83f, 0});
  Slab(w, "Tray", printer, Color::Hex(0xAAB4C3), {0, 0.9f, -0.22f}, {0.4f, 0.02f, 0.12f});
  Slab(w, "Sheet", printer, Color::White(), {0, 0.915f, -0.24f}, {0.3f, 0.005f, 0.14f});
  Glow(Slab(w, "Led", printer, Color::Hex(0x2ECC71), {0.22f, 0.9f, -0.212f}, {0.03f, 0.02f, 0.005f}));
  GameObject* plant = P::Plant(w, room);
  plant->transform.localPosition = {kLeft + 0.5f, 0, kFront + 0.5f};
  // Two drawers make it 0.68 m high, and the paper spot by the door stands on that: its middle is
  // at 0.8 m and the sheet reaches about 0.1 m below it.
  FilingCabinet(w, room, {-0.55f, 0, kFront + 0.32f}, 180, 2);
}

// Places for the paper, each turned to face the camera (or flat on the wall it hangs on).
void PaperPoints(World& w, GameObject* room, InfoTheftOffice& o) {
  // Positions are plain numbers in the room's frame and are not tied to the furniture objects.
  // When a desk, shelf or cabinet moves, its spot must be moved by hand or the paper will float or
  // sink in.
  struct Spot {
    Vec3 at;
    float yaw;   // NAN: face the camera
    float tilt;  // leaning back, degrees
  };
  const Spot spots[] = {
      {{0.78f, OfficeProps::kDeskTop + 0.11f, kBack - 0.55f}, NAN, 16},  // on the window desk, by the lamp
      {{kLeft + 0.06f, 1.42f, 0.62f}, -90, 0},                           // pinned to the cork board
      {{kRight - 0.05f, 1.58f, -0.55f}, 90, 0},                          // on the wall over the cabinets
      {{kRight - 0.4f, 1.3f, 1.1f}, NAN, 8},                             // on a bookcase shelf
      {{1.15f, 0.03f, -1.25f}, NAN, 72},                                 // dropped on the floor
      {{-0.55f, 0.8f, kFront + 0.05f}, 180, 4},                          // on the cabinet by the door
      {{kLeft + 0.42f, 1.06f, -0.35f}, NAN, 25},                         // propped on the printer
      {{-1.7f, 0.55f, kBack - 0.4f}, NAN, 20},                           // by the plant under the window
  };
  GameObject* group = ModelKit::Group(w, "PaperPoints", room, Vec3(0));
  int i = 0;
  for (const Spot& s : spots) {
    // NAN has to be tested with isnan, since it never compares equal, not even to itself. For the
    // spot on the floor, atan2(1.15, -1.25) gives a yaw of about 137 degrees. Height plays no part
    // in this; the tilt column deals with leaning.
    const float yaw = std::isnan(s.yaw) ? YawFromEye(s.at) : s.yaw;
    GameObject* p = ModelKit::Group(w, "PaperPoint" + std::to_string(i++), group, s.at, {s.tilt, yaw, 0});
    // Stores the address of a transform inside the world's object, so the entry is usable just as
    // long as that object lives. The order matches the table and the number in the name.
    o.paperPoints.push_back(&p->transform);
  }
}

}  // namespace

GameObject* InfoTheftOffice::BuildPaper(World& w, GameObject* parent) {
  GameObject* paper = ModelKit::Group(w, "CodePaper", parent, Vec3(0));
  // Pushed back by 4 mm so that the sheet's front is at z = 0.001, behind the text canvas at
  // -0.001. Sheet and canvas share the roll of -3 degrees; change one without the other and the
  // writing would no longer line up with the paper.
  ModelKit::Part(w, "Sheet", paper, Cube(), kNote, {0, 0, 0.004f}, {0.28f, 0.21f, 0.006f}, {0, 0, -3});
  Slab(w, "Tape", paper, Color(1, 1, 1, 1), {0, 0.1f, -0.001f}, {0.09f, 0.035f, 0.004f});
  Canvas* c = ui::MakeWorldCanvas(w, "PaperCanvas", {280, 210}, 2, {0.27f, 0.2f}, paper);
  c->transform().localPosition = {0, 0, -0.001f};
  c->transform().SetLocalEulerAngles({0, 0, -3});
  ui::MakeText(c->gameObject(), "PaperLabel", Place::At(ui::kTop, {0, -16}, {260, 44}), Phrase("Code", "CODE"),
               {.size = 34, .color = Color::Hex(0xB5651D), .bold = true})
      ->raycastTarget = false;
  // The digits are a placeholder to be replaced at run time. This text and the label ignore
  // raycasts, so a tap is left to the collider below.
  ui::MakeText(c->gameObject(), "CodeText", Place::Fill(6, 6, 52, 12), "0000",
               {.size = 110, .color = kInk, .bold = true, .bestFit = true, .minSize = 40})
      ->raycastTarget = false;
  // Adds about 5 cm on each side of the 0.28 by 0.21 sheet, and is 6 cm deep although the paper is
  // a few millimetres thick.
  paper->AddComponent<BoxCollider>(Vec3(0, 0, 0), Vec3(0.38f, 0.3f, 0.06f));
  paper->AddComponent<CodePaperScript>();
  return paper;
}

InfoTheftOffice::KeyPad InfoTheftOffice::BuildKeyPad(World& w, GameObject* camera) {
  KeyPad k;
  // In front of the camera and a little low; the dock's z points up the view, so the pad slides
  // up into view from below. The pad's face (its +y) looks back at the camera.
  GameObject* dock = ModelKit::Group(w, "KeyPadDock", camera, {0, -0.165f, 0.55f}, {-90, 0, 0});
  // The pad starts at its hidden place, and the game slides it along the dock's z. The dock has no
  // scale of its own, so that travel is in metres and not in the pad's small units.
  k.pad = ModelKit::Group(w, "KeyPad", dock, {0, 0, OfficeManager::kKeyPadOut});
  // Sizes inside the pad are in units of 3 mm: the body of 80 by 120 is 0.24 by 0.36 m.
  k.pad->transform.localScale = Vec3(0.003f);
  auto lit = [](GameObject* g, float e) { return Glow(g, e); };
  // Pad parts get some emission of their own, so they don't depend on the night lighting alone.
  // Heights stack along +y: the body ends at 5, the face at 6, the note strip at 6.7 and its text
  // is at 6.9.
  lit(ModelKit::Part(w, "Body", k.pad, Soft({80, 10, 120}, 6), Color::Hex(0x2B3445), {0, 0, 0}), 0.25f);
  lit(ModelKit::Part(w, "Face", k.pad, Soft({72, 2, 112}, 4), Color::Hex(0x3A4560), {0, 5, 0}), 0.25f);
  // The code noted on a sticky strip at the top.
  lit(ModelKit::Part(w, "Note", k.pad, Cube(), kNote, {0, 6.4f, 44}, {60, 0.6f, 18}), 0.45f);
  Canvas* note = ui::MakeWorldCanvas(w, "NoteCanvas", {300, 90}, 1.2f, {58, 17.4f}, k.pad);
  note->transform().localPosition = {0, 6.9f, 44};
  // A quarter turn about x brings the canvas's -z face round to +y, the side of the pad the player
  // sees. The key labels need the same turn.
  note->transform().SetLocalEulerAngles({90, 0, 0});
  k.note = ui::MakeText(note->gameObject(), "numpadText", Place::Fill(10, 10, 0, 0), "0000",
                        {.size = 80, .color = kInk, .bold = true});
  k.note->raycastTarget = false;

  // The three arrays run in step, from the top left key along the rows. Slot and digit differ:
  // slot 0 is "1", slot 10 is "0" with index 0, and slot 11 is "#" with index 10. Keep them in the
  // same order when a key is moved.
  const char* labels[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "\u232B", "0", "#"};
  const int index[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, OfficeManager::kDelete, 0, 10};
  const char* names[12] = {"NumKey1", "NumKey2", "NumKey3", "NumKey4", "NumKey5", "NumKey6",
                           "NumKey7", "NumKey8", "NumKey9", "NumKeyDelete", "NumKey0", "NumKeyHash"};
  for (int i = 0; i < 12; ++i) {
    // Three columns 23 units apart and four rows 21 apart: slot 0 is at (-23, 19) and slot 11 at
    // (23, -44). The top row's caps end at z = 28, below the note strip that starts at 35.
    const float x = (i % 3 - 1) * 23.f, z = 19.f - (i / 3) * 21.f;
    const Color face = i == 9 ? theme::kLoss : (i == 11 ? Color::Hex(0x8FA3BF) : Color::Hex(0xF4F6FA));
    GameObject* key = ModelKit::Group(w, names[i], k.pad, {x, 9, z});
    // The cap is 6 thick around the key's centre at y = 9, so its underside touches the face at 6
    // and its top is at 12. The label sits 0.1 above that.
    lit(ModelKit::Part(w, "Cap", key, Soft({20, 6, 18}, 3), face, Vec3(0)), 0.4f);
    Canvas* label = ui::MakeWorldCanvas(w, "KeyLabel", {80, 72}, 1, {18, 16.2f}, key);
    label->transform().localPosition = {0, 3.1f, 0};
    label->transform().SetLocalEulerAngles({90, 0, 0});
    ui::MakeText(label->gameObject(), "Label", Place::Fill(), labels[i],
                 {.size = 58, .color = i == 9 ? Color::White() : kInk, .bold = true})
        ->raycastTarget = false;
    // One unit wider than the cap on each side, yet smaller than the 23 by 21 spacing, so
    // neighbouring colliders don't overlap and a tap hits one key.
    key->AddComponent<BoxCollider>(Vec3(0), Vec3(22, 10, 20));
    // Keys and indices are saved under the same slot, so a key found in one array has its index at
    // that position in the other.
    k.keys[static_cast<size_t>(i)] = key;
    k.index[static_cast<size_t>(i)] = index[i];
  }
  return k;
}

// The result is a plain struct of pointers into the world, returned by value; copies refer to the
// same objects, and deleting those objects leaves the pointers dangling. The paper and the keypad
// are not part of it and must be built by separate calls.
InfoTheftOffice InfoTheftOffice::Build(World& w) {
  InfoTheftOffice o;
  o.root = w.Create("Office");
  Walls(w, o.root);
  NightCity(w, o.root);
  ComputerDesk(w, o.root, o);
  Door(w, o.root, o);
  Furnish(w, o.root);
  PaperPoints(w, o.root, o);

  // Moonlight through the window with a cool night ambient; the lamps glow on their own.
  GameObject* sun = w.Create("RoomLight");
  // A pitch of 42 and a yaw of -150 aim the light down and mostly towards -z, so it comes in from
  // the window wall.
  sun->transform.SetLocalEulerAngles({42, -150, 0});
  o.light = sun->AddComponent<Light>();
  o.light->color = Color(0.86f, 0.86f, 1.0f);
  o.light->intensity = 0.85f;
  // A bluish ambient keeps surfaces that the light doesn't reach from going black. The light is
  // handed back in o.light, so these starting values can be changed later.
  o.light->ambient = Color(0.36f, 0.34f, 0.48f);
  return o;
}

}  // namespace tt
