/*
 * Builds the office's furniture and decoration out of primitive meshes, one static method per
 * prop. Every prop method makes a group at its parent's origin, hangs parts on it at local
 * positions in metres and returns the group, which the caller then moves and turns into place.
 * Standing props have their feet at y 0, while the shelf, clock and poster have their back at z 0
 * and grow towards -z, into the room. Nothing is kept between calls, and all objects are made
 * through Part and Group.
 */
#include "trading/office/OfficeProps.h"

#include <cmath>

#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"

namespace tt {
namespace {

using eng::Color;
using eng::GameObject;
using eng::MeshPtr;
using eng::Primitives;
using eng::Vec2;
using eng::Vec3;
using P = OfficeProps;

constexpr Color kWalnut = Color::Hex(0x9A6440), kWalnutDark = Color::Hex(0x7E4E2E),
                kWalnutLight = Color::Hex(0xB07A4C), kGold = Color::Hex(0xFFC83D),
                kInk = Color::Hex(0x23324A), kPaper = Color::Hex(0xFAF7F0), kChrome = Color::Hex(0xA9B2BC);

MeshPtr Cube() { return Primitives::Box(); }
// One bevel step: from the desk camera a second one does not show, and it costs triangles.
MeshPtr Soft(const Vec3& size, float radius) { return Primitives::RoundedBox(size, radius, 1); }
// Used as a cylinder of height 1 and diameter 1 along local y, so a part's scale reads as
// diameter, height, diameter. Parts that face the room are turned 90 degrees about x, and parts
// that lie along x are turned 90 degrees about z.
MeshPtr Round(int sides = 12) { return Primitives::Cylinder(sides); }
MeshPtr Bead() { return Primitives::Sphere(8, 6); }

// Radians per degree: multiply to feed sin and cos, divide to turn an atan2 result into the
// degrees that Part takes.
constexpr float kDeg = 0.017453293f;

// A thin bar from a to b in the xy plane, at depth z.
GameObject* Bar(eng::World& w, GameObject* parent, Vec2 a, Vec2 b, float z, float thickness, Color c) {
  const Vec2 d = b - a;
  // The extra thickness lengthens the bar by half of it at both ends, so consecutive segments
  // overlap and leave no notch at the joint. From (-0.21, -0.2) to (-0.09, -0.04) with thickness
  // 0.022, d is (0.12, 0.16), its length 0.2, and the box is 0.222 long, turned by about 53
  // degrees.
  return P::Part(w, "Line", parent, Cube(), c, Vec3((a + b) * 0.5f, z),
                 Vec3(glm::length(d) + thickness, thickness, 0.01f), Vec3(0, 0, std::atan2(d.y, d.x) / kDeg));
}

}  // namespace

// Cubes, cylinders and spheres get their size through scale. Rounded boxes are made at their real
// size and keep scale 1, because stretching them would distort the bevel. The returned object
// carries the MeshRenderer that Window and City fetch to change blending or emission.
GameObject* OfficeProps::Part(eng::World& w, const std::string& name, GameObject* parent, MeshPtr mesh,
                              Color c, Vec3 pos, Vec3 scale, Vec3 euler) {
  return eng::ModelKit::Part(w, name, parent, std::move(mesh), c, pos, scale, euler);
}

// An empty pivot: children are placed relative to it, so turning the group swings them around its
// origin. The clock's ticks and hands and the plant's leaves depend on this.
GameObject* OfficeProps::Group(eng::World& w, const std::string& name, GameObject* parent, Vec3 pos,
                               Vec3 euler) {
  return eng::ModelKit::Group(w, name, parent, pos, euler);
}

GameObject* OfficeProps::Desk(eng::World& w, GameObject* parent) {
  GameObject* desk = Group(w, "Desk", parent, Vec3(0));
  // The centre lies half the 0.055 thickness below kDeskTop, so the upper face is exactly at
  // kDeskTop. The mug, papers and pen cup stand on that height, and so does the office's machine
  // anchor.
  Part(w, "Top", desk, Soft({1.7f, 0.055f, 0.78f}, 0.02f), kWalnut, Vec3(0, kDeskTop - 0.0275f, 0));
  for (float s : {-1.f, 1.f}) {
    const float x = s * 0.6f;
    Part(w, "Pedestal", desk, Soft({0.44f, 0.73f, 0.72f}, 0.015f), kWalnutDark, Vec3(x, 0.365f, 0));
    for (int i = 0; i < 3; ++i) {
      // Centres at 0.14, 0.37 and 0.60 with drawers 0.2 high leave gaps of 0.03. The pedestal's
      // front is at z -0.36, so each drawer is sunk 5 mm into it and stands out 15 mm.
      const float y = 0.14f + 0.23f * float(i);
      Part(w, "Drawer", desk, Cube(), kWalnutLight, Vec3(x, y, -0.365f), Vec3(0.39f, 0.2f, 0.02f));
      Part(w, "Knob", desk, Bead(), kGold, Vec3(x, y + 0.04f, -0.38f), Vec3(0.05f, 0.025f, 0.025f));
    }
  }
  // 0.78 wide against a 0.76 gap between the pedestals, so each end is buried 1 cm and no slit
  // shows.
  Part(w, "Modesty", desk, Soft({0.78f, 0.45f, 0.025f}, 0.01f), Color::Hex(0x8A5532), Vec3(0, 0.5f, -0.28f));

  // The left half holds the small things; the right half is kept free for the machine.
  const float top = kDeskTop;
  GameObject* mug = Group(w, "Mug", desk, Vec3(-0.6f, top, -0.16f), Vec3(0, -30, 0));
  Part(w, "Cup", mug, Round(), Color::White(), Vec3(0, 0.05f, 0), Vec3(0.085f, 0.1f, 0.085f));
  // The cup is a solid cylinder ending at 0.1. The coffee's top is at 0.101, one millimetre
  // higher, or the cup would cover it.
  Part(w, "Coffee", mug, Round(), Color::Hex(0x5A3A22), Vec3(0, 0.098f, 0), Vec3(0.072f, 0.006f, 0.072f));
  Part(w, "Band", mug, Round(), Color::Hex(0xE74C3C), Vec3(0, 0.05f, 0), Vec3(0.087f, 0.03f, 0.087f));
  // The ring's centre lies just outside the cup's radius of 0.0425, so its inner part disappears
  // into the cup and the rest reads as a handle.
  Part(w, "Handle", mug, Primitives::Torus(0.12f, 12, 4), Color::White(), Vec3(0.048f, 0.05f, 0), Vec3(0.06f),
       Vec3(90, 0, 0));
  Part(w, "Papers", desk, Cube(), kPaper, Vec3(-0.28f, top + 0.006f, -0.12f), Vec3(0.21f, 0.012f, 0.297f),
       Vec3(0, 10, 0));
  // Rests on the first stack: that one ends 0.012 above the desk, and this one, 0.008 thick around
  // 0.016, starts there.
  Part(w, "Papers", desk, Cube(), Color::Hex(0xE6ECF5), Vec3(-0.26f, top + 0.016f, -0.1f),
       Vec3(0.21f, 0.008f, 0.297f), Vec3(0, -6, 0));
  GameObject* pens = Group(w, "PenCup", desk, Vec3(-0.74f, top, 0.2f));
  Part(w, "Cup", pens, Round(), Color::Hex(0x3D8BFD), Vec3(0, 0.05f, 0), Vec3(0.075f, 0.1f, 0.075f));
  const Color penColors[] = {Color::Hex(0xE74C3C), Color::Hex(0xFFC83D), kInk};
  // The outer pens lean away from the middle one, each to its own side. They reach from 0.025 to
  // about 0.175, so roughly half of each shows above the cup's rim at 0.1.
  for (int i = 0; i < 3; ++i)
    Part(w, "Pen", pens, Round(6), penColors[i], Vec3(0.012f * float(i - 1), 0.1f, 0.008f * float(i % 2)),
         Vec3(0.012f, 0.15f, 0.012f), Vec3(float(i - 1) * 12, 0, float(1 - i) * 10));
  return desk;
}

GameObject* OfficeProps::Chair(eng::World& w, GameObject* parent) {
  GameObject* chair = Group(w, "Chair", parent, Vec3(0));
  const Color leather = Color::Hex(0x34495E), dark = Color::Hex(0x2A2F36);
  for (int i = 0; i < 5; ++i) {
    // The same angle places the leg and turns it, so its long z side points outwards. A 0.3 leg
    // centred at radius 0.15 runs from the post's axis to 0.3, and the caster sits under its end
    // at 0.29.
    const float a = 72.f * float(i), r = a * kDeg;
    Part(w, "Leg", chair, Cube(), dark, Vec3(std::sin(r) * 0.15f, 0.07f, std::cos(r) * 0.15f),
         Vec3(0.05f, 0.035f, 0.3f), Vec3(0, a, 0));
    Part(w, "Caster", chair, Bead(), dark, Vec3(std::sin(r) * 0.29f, 0.028f, std::cos(r) * 0.29f),
         Vec3(0.055f));
  }
  Part(w, "Post", chair, Round(), kChrome, Vec3(0, 0.27f, 0), Vec3(0.05f, 0.36f, 0.05f));
  Part(w, "Seat", chair, Soft({0.5f, 0.09f, 0.48f}, 0.04f), leather, Vec3(0, 0.47f, 0));
  Part(w, "Support", chair, Cube(), kChrome, Vec3(0, 0.6f, 0.24f), Vec3(0.06f, 0.3f, 0.03f));
  // The scale of 1 is passed only to reach the angle after it. A positive turn about x tips the
  // top towards +z, away from the sitter, who faces -z.
  Part(w, "Back", chair, Soft({0.48f, 0.66f, 0.08f}, 0.04f), leather, Vec3(0, 0.95f, 0.26f), Vec3(1),
       Vec3(8, 0, 0));
  for (float s : {-1.f, 1.f}) {
    Part(w, "ArmPost", chair, Cube(), dark, Vec3(s * 0.27f, 0.57f, 0.04f), Vec3(0.035f, 0.16f, 0.035f));
    Part(w, "Armrest", chair, Soft({0.06f, 0.04f, 0.3f}, 0.015f), dark, Vec3(s * 0.27f, 0.66f, 0.02f));
  }
  return chair;
}

GameObject* OfficeProps::Plant(eng::World& w, GameObject* parent) {
  GameObject* plant = Group(w, "Plant", parent, Vec3(0));
  Part(w, "Pot", plant, Round(), Color::Hex(0xD9774B), Vec3(0, 0.21f, 0), Vec3(0.4f, 0.42f, 0.4f));
  Part(w, "Rim", plant, Round(), Color::Hex(0xC4653C), Vec3(0, 0.41f, 0), Vec3(0.44f, 0.06f, 0.44f));
  // Its top at 0.447 lies just above the rim's at 0.44; any lower and the solid rim would hide the
  // soil.
  Part(w, "Soil", plant, Round(), Color::Hex(0x5A3E2B), Vec3(0, 0.442f, 0), Vec3(0.38f, 0.01f, 0.38f));
  const Color greens[] = {Color::Hex(0x3FA34D), Color::Hex(0x2E8B3E), Color::Hex(0x5DBB63)};
  // Leaves fan out from the soil: each is tilted outwards, then turned around the stem.
  struct Leaf {
    float yaw, tilt, length;
  };
  // The first seven leaves, tilted 34 to 52 degrees, form the outer spread; the last three, at 12
  // to 18 degrees, stand nearly upright and fill the middle.
  const Leaf leaves[] = {{0, 38, 0.5f},    {50, 52, 0.42f},  {100, 34, 0.52f}, {150, 48, 0.44f},
                         {200, 36, 0.5f},  {250, 50, 0.42f}, {300, 40, 0.48f}, {30, 14, 0.56f},
                         {160, 12, 0.54f}, {270, 18, 0.52f}};
  int i = 0;
  for (const Leaf& l : leaves) {
    GameObject* stem = Group(w, "Stem", plant, Vec3(0, 0.44f, 0), Vec3(l.tilt, l.yaw, 0));
    Part(w, "Leaf", stem, Primitives::Sphere(8, 6), greens[i++ % 3], Vec3(0, l.length * 0.7f, 0),
         Vec3(0.2f, l.length, 0.06f));
  }
  return plant;
}

GameObject* OfficeProps::Shelf(eng::World& w, GameObject* parent) {
  GameObject* shelf = Group(w, "Shelf", parent, Vec3(0));
  Part(w, "Board", shelf, Cube(), Color::Hex(0xA46A3F), Vec3(0, 0, -0.13f), Vec3(1.0f, 0.04f, 0.26f));
  for (float s : {-1.f, 1.f})
    Part(w, "Bracket", shelf, Cube(), Color::Hex(0x6B4226), Vec3(s * 0.38f, -0.08f, -0.1f),
         Vec3(0.03f, 0.14f, 0.2f));
  const Color books[] = {Color::Hex(0xE74C3C), Color::Hex(0x3D8BFD), Color::Hex(0xF1C40F),
                         Color::Hex(0x2ECC71), Color::Hex(0x9B59B6)};
  const float widths[] = {0.06f, 0.05f, 0.07f, 0.05f, 0.06f}, heights[] = {0.25f, 0.22f, 0.27f, 0.2f, 0.23f};
  // Running left edge of the next book: each step adds half a width to reach the centre, then the
  // other half plus a 4 mm gap. The first book is centred at -0.43 and the next one starts at
  // -0.396.
  float x = -0.46f;
  for (int i = 0; i < 5; ++i) {
    const bool leaning = i == 4;
    const float h = heights[i];
    // The -16 degree turn about the centre swings the last book's foot to the left. The extra 0.04
    // puts its lowest corner at about -0.205, clear of the fourth book, which ends at -0.218.
    x += widths[i] / 2 + (leaning ? 0.04f : 0.f);
    Part(w, "Book", shelf, Cube(), books[i], Vec3(x, 0.02f + h / 2, -0.13f), Vec3(widths[i], h, 0.18f),
         Vec3(0, 0, leaning ? -16.f : 0.f));
    x += widths[i] / 2 + 0.004f;
  }
  // A piggy bank, side on, snout to the left.
  GameObject* pig = Group(w, "PiggyBank", shelf, Vec3(0.2f, 0.02f, -0.13f));
  const Color pink = Color::Hex(0xFF9EB5), deep = Color::Hex(0xE8798F);
  Part(w, "Body", pig, Primitives::Sphere(12, 8), pink, Vec3(0, 0.1f, 0), Vec3(0.22f, 0.16f, 0.15f));
  Part(w, "Snout", pig, Round(), deep, Vec3(-0.115f, 0.105f, 0), Vec3(0.06f, 0.03f, 0.06f), Vec3(0, 0, 90));
  for (float s : {-1.f, 1.f}) {
    Part(w, "Ear", pig, Primitives::Cone(8), deep, Vec3(-0.06f, 0.18f, s * 0.035f), Vec3(0.04f, 0.05f, 0.03f),
         Vec3(0, 0, 20));
    for (float fx : {-1.f, 1.f})
      Part(w, "Foot", pig, Round(8), deep, Vec3(fx * 0.06f, 0.02f, s * 0.04f), Vec3(0.035f, 0.04f, 0.035f));
  }
  // One eye is enough, on the -z side that faces the room; the other side faces the wall.
  Part(w, "Eye", pig, Bead(), kInk, Vec3(-0.085f, 0.13f, -0.05f), Vec3(0.016f));
  Part(w, "Slot", pig, Cube(), kInk, Vec3(0.01f, 0.178f, 0), Vec3(0.05f, 0.008f, 0.014f));
  for (int i = 0; i < 3; ++i)
    Part(w, "Coin", shelf, Round(), kGold, Vec3(0.41f, 0.027f + 0.014f * float(i), -0.12f),
         Vec3(0.07f, 0.012f, 0.07f), Vec3(0, 0, i == 2 ? 4.f : 0.f));
  return shelf;
}

GameObject* OfficeProps::Rug(eng::World& w, GameObject* parent, Vec2 size) {
  GameObject* rug = Group(w, "Rug", parent, Vec3(0));
  // Bands side by side rather than stacked layers, so no part of the rug is drawn twice.
  constexpr float kPile = 0.012f;
  auto ring = [&](const char* name, Vec2 outer, Vec2 inner, Color c) {
    // The strips along x take the full outer width and the side strips only the inner length, so
    // the corners are covered once. For 2.8 x 2.0 around 2.64 x 1.84 the bands are 0.08 wide, the
    // first pair centred at z ±0.96 and the second at x ±1.36. The inner size must be smaller than
    // the outer in both directions.
    const float bandX = (outer.x - inner.x) / 2, bandZ = (outer.y - inner.y) / 2;
    for (float s : {-1.f, 1.f}) {
      Part(w, name, rug, Cube(), c, Vec3(0, kPile / 2, s * (outer.y - bandZ) / 2),
           Vec3(outer.x, kPile, bandZ));
      Part(w, name, rug, Cube(), c, Vec3(s * (outer.x - bandX) / 2, kPile / 2, 0),
           Vec3(bandX, kPile, inner.y));
    }
  };
  // Each ring's inner size is the next ring's outer size, and the last one is the centre box's,
  // which closes the rug without gaps. The size must exceed 0.5 m both ways, or nothing is left
  // for the centre.
  const Vec2 field = size - Vec2(0.16f), stripe = size - Vec2(0.42f), inner = size - Vec2(0.5f);
  ring("Border", size, field, Color::Hex(0xE9B949));
  ring("Field", field, stripe, Color::Hex(0x2A9D8F));
  ring("Stripe", stripe, inner, Color::Hex(0x3CB4A5));
  Part(w, "Inner", rug, Cube(), Color::Hex(0x2A9D8F), Vec3(0, kPile / 2, 0), Vec3(inner.x, kPile, inner.y));
  return rug;
}

GameObject* OfficeProps::WallClock(eng::World& w, GameObject* parent) {
  GameObject* clock = Group(w, "WallClock", parent, Vec3(0));
  Part(w, "Face", clock, Round(20), Color::White(), Vec3(0, 0, -0.02f), Vec3(0.38f, 0.04f, 0.38f),
       Vec3(90, 0, 0));
  Part(w, "Rim", clock, Primitives::Torus(0.1f, 20, 6), kInk, Vec3(0, 0, -0.035f), Vec3(0.43f),
       Vec3(90, 0, 0));
  for (int i = 0; i < 12; ++i) {
    // The turn is negative because clockwise, seen from the room, is a negative angle about z.
    // Every third mark, at 12, 3, 6 and 9, is the larger kind.
    GameObject* tick = Group(w, "Tick", clock, Vec3(0, 0, -0.042f), Vec3(0, 0, -30.f * float(i)));
    const bool major = i % 3 == 0;
    Part(w, "Mark", tick, Cube(), kInk, Vec3(0, 0.148f, 0),
         major ? Vec3(0.016f, 0.04f, 0.004f) : Vec3(0.01f, 0.02f, 0.004f));
  }
  // Pivots at the centre; each bar reaches from just behind the centre towards 12.
  GameObject* hour = Group(w, "HourHand", clock, Vec3(0, 0, -0.048f), Vec3(0, 0, 55));
  Part(w, "Bar", hour, Cube(), kInk, Vec3(0, 0.035f, 0), Vec3(0.022f, 0.1f, 0.006f));
  GameObject* minute = Group(w, "MinuteHand", clock, Vec3(0, 0, -0.054f), Vec3(0, 0, -60));
  Part(w, "Bar", minute, Cube(), kInk, Vec3(0, 0.055f, 0), Vec3(0.014f, 0.14f, 0.006f));
  Part(w, "Pin", clock, Round(10), Color::Hex(0xE74C3C), Vec3(0, 0, -0.058f), Vec3(0.025f, 0.012f, 0.025f),
       Vec3(90, 0, 0));
  return clock;
}

GameObject* OfficeProps::Poster(eng::World& w, GameObject* parent) {
  GameObject* poster = Group(w, "Poster", parent, Vec3(0));
  Part(w, "Frame", poster, Soft({0.62f, 0.82f, 0.03f}, 0.01f), kInk, Vec3(0, 0, -0.015f));
  Part(w, "Paper", poster, Cube(), kPaper, Vec3(0, 0, -0.032f), Vec3(0.54f, 0.74f, 0.01f));
  // Each layer of the chart lies a little nearer to the room than the one behind: paper, columns,
  // then the line. Equal depths would make the surfaces flicker through each other.
  const float barZ = -0.038f;
  const float bars[] = {0.12f, 0.2f, 0.16f, 0.3f};
  for (int i = 0; i < 4; ++i)
    Part(w, "Column", poster, Cube(), Color::Hex(0xFFE3A3),
         Vec3(-0.18f + 0.12f * float(i), -0.3f + bars[i] / 2, barZ), Vec3(0.07f, bars[i], 0.004f));
  const Vec2 pts[] = {{-0.21f, -0.2f}, {-0.09f, -0.04f}, {0.01f, -0.12f}, {0.19f, 0.2f}};
  const Color green = Color::Hex(0x27AE60);
  for (int i = 0; i < 3; ++i) Bar(w, poster, pts[i], pts[i + 1], barZ - 0.006f, 0.022f, green);
  // Position and angle are set by hand to continue the last segment, which rises 0.32 over 0.18,
  // about 29 degrees from the vertical. If the last two points change, these must change too.
  Part(w, "Arrow", poster, Primitives::Cone(8), green, Vec3(0.205f, 0.225f, barZ - 0.006f),
       Vec3(0.07f, 0.07f, 0.01f), Vec3(0, 0, -29));
  return poster;
}

GameObject* OfficeProps::Window(eng::World& w, GameObject* parent, Vec2 size, float wallDepth) {
  GameObject* win = Group(w, "Window", parent, Vec3(0));
  const Color frame = Color::Hex(0xFDFBF7);
  // The frame lies around the opening, not inside it, and is 0.06 deeper than the wall, so it
  // stands out 3 cm on both faces. The origin is the middle of the opening, halfway through the
  // wall.
  const float t = 0.07f, d = wallDepth + 0.06f;
  Part(w, "Frame", win, Cube(), frame, Vec3(0, size.y / 2 + t / 2, 0), Vec3(size.x + 2 * t, t, d));
  Part(w, "Frame", win, Cube(), frame, Vec3(0, -size.y / 2 - t / 2, 0), Vec3(size.x + 2 * t, t, d));
  for (float s : {-1.f, 1.f})
    Part(w, "Frame", win, Cube(), frame, Vec3(s * (size.x / 2 + t / 2), 0, 0), Vec3(t, size.y, d));
  Part(w, "Mullion", win, Cube(), frame, Vec3(0), Vec3(0.04f, size.y, 0.05f));
  Part(w, "Transom", win, Cube(), frame, Vec3(0, size.y * 0.18f, 0), Vec3(size.x, 0.04f, 0.05f));
  Part(w, "Sill", win, Cube(), frame, Vec3(0, -size.y / 2 - 0.02f, -wallDepth / 2 - 0.07f),
       Vec3(size.x + 0.3f, 0.045f, 0.2f));
  // Faint glass with two glints, so the opening reads as a pane.
  auto glass = [&](const char* name, Vec3 pos, Vec3 scale, Vec3 euler, Color c) {
    GameObject* g = Part(w, name, win, Primitives::Quad(), c, pos, scale, euler);
    auto* r = g->GetComponent<eng::MeshRenderer>();
    // Without alpha blending the pane's low alpha would have no effect and it would hide the city.
    r->blend = eng::BlendMode::Alpha;
    r->emission = 1;
  };
  glass("Glass", Vec3(0, 0, 0.01f), Vec3(size.x, size.y, 1), Vec3(0), Color(0.85f, 0.95f, 1.f, 0.12f));
  glass("Glint", Vec3(-size.x * 0.22f, size.y * 0.05f, 0.005f), Vec3(0.06f, size.y * 0.5f, 1),
        Vec3(0, 0, -32), Color(1, 1, 1, 0.28f));
  glass("Glint", Vec3(-size.x * 0.12f, size.y * 0.02f, 0.005f), Vec3(0.025f, size.y * 0.4f, 1),
        Vec3(0, 0, -32), Color(1, 1, 1, 0.22f));
  const Color curtain = Color::Hex(0xE76F51);
  Part(w, "Rod", win, Round(8), Color::Hex(0x6B4226), Vec3(0, size.y / 2 + 0.16f, -wallDepth / 2 - 0.08f),
       Vec3(0.03f, size.x + 1.0f, 0.03f), Vec3(0, 0, 90));
  // The curtains start 5 cm outside the opening, so they leave the view free, and their tops
  // enclose the rod, which runs at the same depth.
  for (float s : {-1.f, 1.f})
    Part(w, "Curtain", win, Soft({0.3f, size.y + 0.45f, 0.06f}, 0.025f), curtain,
         Vec3(s * (size.x / 2 + 0.2f), -0.04f, -wallDepth / 2 - 0.08f));
  return win;
}

GameObject* OfficeProps::City(eng::World& w, GameObject* parent) {
  GameObject* city = Group(w, "City", parent, Vec3(0));
  const Color haze[] = {Color::Hex(0x6E8FC0), Color::Hex(0x5B7DB1), Color::Hex(0x86A3CF),
                        Color::Hex(0x7B96C4), Color::Hex(0x9AB2D8)};
  // x, distance, width, height above the office floor (the street is far below).
  struct Tower {
    float x, z, width, height;
  };
  const Tower towers[] = {{-26, 30, 7, 4},  {-19, 36, 6, 9}, {-13, 28, 5, 2},   {-8, 40, 8, 12},
                          {-2, 33, 5, 6},   {3, 26, 6, -1},  {8, 38, 7, 10},    {14, 30, 5, 4},
                          {20, 42, 9, 14},  {27, 32, 6, 7},  {-16, 50, 10, 16}, {0, 52, 12, 18},
                          {16, 55, 10, 15}, {34, 45, 8, 11}, {-34, 44, 8, 10},  {-5, 24, 4, 0}};
  // The towers' feet: only their upper floors show through the window; lower down they would
  // only add pixels hidden behind the wall and the floor.
  constexpr float kStreet = -12;
  int i = 0;
  for (const Tower& t : towers) {
    // Heights count from the office floor, so a tower of height 4 is a box 16 tall centred at y
    // -4. A height must stay above kStreet, or the box would turn inside out.
    const float h = t.height - kStreet;
    GameObject* tower = Part(w, "Tower", city, Cube(), haze[i % 5], Vec3(t.x, kStreet + h / 2, t.z),
                             Vec3(t.width, h, t.width * 0.8f));
    tower->GetComponent<eng::MeshRenderer>()->emission = 0.15f;
    if (i % 3 == 0) {
      // Offsetting the colour index by 2 of 5 means the roof block never has its own tower's
      // colour.
      GameObject* cap = Part(w, "Roof", city, Cube(), haze[(i + 2) % 5], Vec3(t.x, t.height + 0.8f, t.z),
                             Vec3(t.width * 0.55f, 1.6f, t.width * 0.45f));
      cap->GetComponent<eng::MeshRenderer>()->emission = 0.15f;
    }
    if (i % 4 == 1) {
      // Half of its 5 m is added to the tower's height, so it stands on the roof. Tower 9 gets a
      // roof block as well, and the mast rises through it.
      GameObject* mast =
          Part(w, "Mast", city, Round(6), haze[2], Vec3(t.x, t.height + 2.5f, t.z), Vec3(0.25f, 5, 0.25f));
      mast->GetComponent<eng::MeshRenderer>()->emission = 0.15f;
    }
    ++i;
  }
  // Puffy clouds of three balls each.
  const Vec3 clouds[] = {{-14, 14, 70}, {6, 19, 80}, {24, 12, 65}};
  for (const Vec3& c : clouds)
    for (int k = 0; k < 3; ++k) {
      // The middle ball is larger and raised by 0.8. With the others 3.4 to each side and 2.8 in
      // half width, all three overlap into one cloud.
      const float r = k == 1 ? 4.f : 2.8f;
      GameObject* puff =
          Part(w, "Cloud", city, Primitives::Sphere(10, 6), Color::White(),
               c + Vec3(float(k - 1) * 3.4f, k == 1 ? 0.8f : 0.f, 0), Vec3(r * 2, r * 1.3f, r));
      puff->GetComponent<eng::MeshRenderer>()->emission = 0.75f;
    }
  return city;
}

}  // namespace tt
