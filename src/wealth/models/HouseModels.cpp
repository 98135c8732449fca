// Catalogue models of houses: metres, the ground at y = 0, the front door towards -z. Each house
// stands on its own plot and carries two empty markers for the home scene: "Parking" (where a
// car stands, facing -z) and "CharacterPoint" (in front of the door).
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/scene3d/MeshBuilder.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "wealth/catalog/ItemModels.h"

namespace tt {
namespace {

using eng::Color;
using eng::GameObject;
using eng::MeshPtr;
using eng::Primitives;
using eng::Vec3;
using Kit = eng::ModelKit;

// Radians per degree. Dividing an angle in radians by it gives the degrees that the euler
// arguments take, as GableRoof does with its slope.
constexpr float kDeg = 0.017453293f;
// Tops of the plot's lawn and of paving laid on it.
constexpr float kGround = 0.02f, kPave = 0.04f;

// Palette shared by several houses; a colour changed here shows in each house that names it.
// Colours special to one house are local to its builder. kTrim and kGlass are also the defaults in
// Glazing.
constexpr Color kLawn = Color::Hex(0x7CC35A), kSoil = Color::Hex(0x9A6B45), kTrim = Color::Hex(0xFBF8F2),
                kGlass = Color::Hex(0x8CCBEA), kBrick = Color::Hex(0xB5523B), kSoot = Color::Hex(0x5A4A42),
                kBark = Color::Hex(0x8B5A3C), kLeaf = Color::Hex(0x4CAF50), kLeafLight = Color::Hex(0x66BB6A),
                kGold = Color::Hex(0xFFC83D), kPool = Color::Hex(0x3CC6E8), kInk = Color::Hex(0x2B2F38),
                kGravel = Color::Hex(0xD9CBB0), kConcrete = Color::Hex(0xD3D0C8),
                kTeak = Color::Hex(0xC98B4F);

// The box is one metre a side and centred on its origin, so a part's scale is its size in metres
// and its position is its middle. A wall 3 m high standing on the ground therefore sits at y =
// 1.5. The static is built on the first call, and later calls hand out the same mesh.
MeshPtr Cube() {
  static const MeshPtr m = Primitives::Box();
  return m;
}
// Twelve-sided cylinder, upright along y, with diameter 1 and height 1. Scale x and z are thus
// diameters, not radii. To lay it along x it is turned 90 degrees about z, and to lay it along z,
// 90 degrees about x.
MeshPtr Round() {
  static const MeshPtr m = Primitives::Cylinder(12);
  return m;
}
// A coarse ball of diameter 1, stretched by its scale into crowns, bushes, palm leaves, a
// surfboard and a hammock.
MeshPtr Ball() {
  static const MeshPtr m = Primitives::Sphere(10, 6);
  return m;
}
// Cone of height 1 centred on its origin like the cylinder, so a cone standing on a surface is
// placed half its height above it.
MeshPtr Spike() {
  static const MeshPtr m = Primitives::Cone(12);
  return m;
}
// Box with rounded edges. The rounding belongs to the unit mesh, so it stretches with the part's
// scale and is flatter on the thin sides of a cushion or hedge.
MeshPtr Soft() {
  static const MeshPtr m = Primitives::RoundedBox(Vec3(1), 0.25f, 1);
  return m;
}

// Adds quad a b c d (a triangle when d == c) facing `out`, whichever way round it was given.
void Face(eng::MeshBuilder& b, Vec3 a, Vec3 b2, Vec3 c, Vec3 d, Vec3 out) { b.QuadFacing(a, b2, c, d, out); }

// A triangular prism 1 x 1 x 1: the base at y = 0, the ridge at y = 1 along x (gable walls,
// pediments).
MeshPtr Gable() {
  // Unlike the box and the cylinder, the prism has its origin on the base, so it is placed at the
  // height it stands on rather than at its middle.
  static const MeshPtr m = [] {
    eng::MeshBuilder b;
    const Vec3 fl(-0.5f, 0, -0.5f), fr(0.5f, 0, -0.5f), bl(-0.5f, 0, 0.5f), br(0.5f, 0, 0.5f),
        tl(-0.5f, 1, 0), tr(0.5f, 1, 0);
    // Front and back slopes. The vector given is only a hint for the side that faces out and isn't
    // of unit length.
    Face(b, fl, fr, tr, tl, Vec3(0, 0.5f, -1));
    Face(b, bl, br, tr, tl, Vec3(0, 0.5f, 1));
    // The upright ends are triangles, made by passing the apex twice as the last two corners.
    Face(b, fl, bl, tl, tl, Vec3(-1, 0, 0));
    Face(b, fr, br, tr, tr, Vec3(1, 0, 0));
    Face(b, fl, fr, br, bl, Vec3(0, -1, 0));
    return MeshPtr(b.Build());
  }();
  return m;
}

// A hip roof 1 x 1 x 1 over a base at y = 0, its ridge at y = 1 along x from -ridge to +ridge
// (0: a pyramid). Kept per ridge length in 0.05 steps.
MeshPtr HipMesh(float ridge) {
  // The cache is shared by every caller, so the lock is held across both the lookup and the build.
  // Two threads asking for the same new ridge then build it only once.
  static std::mutex mutex;
  static std::map<int, MeshPtr> cache;
  // The half-length of the ridge is rounded to a twentieth and used as an integer, which avoids
  // float keys. An 11 x 9 roof asks for 0.091, becomes key 2 and gets 0.1. The clamp to 0..10
  // keeps the ridge within the base and the cache to at most 11 meshes.
  const int key = std::clamp(int(std::lround(ridge * 20)), 0, 10);
  std::lock_guard lock(mutex);
  // A missing key inserts an empty pointer, which the test below takes as not built yet. The
  // reference stays valid because a map doesn't move its entries.
  MeshPtr& m = cache[key];
  if (!m) {
    // Built from the rounded key, not from the argument, so the mesh doesn't depend on which
    // caller came first.
    const float r = key / 20.f;
    eng::MeshBuilder b;
    const Vec3 fl(-0.5f, 0, -0.5f), fr(0.5f, 0, -0.5f), bl(-0.5f, 0, 0.5f), br(0.5f, 0, 0.5f), tl(-r, 1, 0),
        tr(r, 1, 0);
    // With r = 0 the two ridge points coincide and these slopes become triangles, which gives the
    // pyramid. With r = 0.5 the ends further down stand upright and the shape is a plain gable.
    Face(b, fl, fr, tr, tl, Vec3(0, 0.5f, -1));
    Face(b, bl, br, tr, tl, Vec3(0, 0.5f, 1));
    Face(b, fl, bl, tl, tl, Vec3(-1, 0.5f, 0));
    Face(b, fr, br, tr, tr, Vec3(1, 0.5f, 0));
    Face(b, fl, fr, br, bl, Vec3(0, -1, 0));
    m = b.Build();
  }
  return m;
}

// Thin wrapper that supplies the defaults, size 1 and no turn. Position, scale and euler angles
// (degrees) are relative to the parent, so parts inside a turned group are laid out as if the
// group faced -z.
GameObject* Part(eng::World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 pos,
                 Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
  return Kit::Part(w, name, parent, std::move(mesh), c, pos, scale, euler);
}

// The plot: a lawn (or sand, or paving) on a band of soil, its top at kGround.
void Plot(eng::World& w, GameObject* root, float x, float z, float width, float depth, Color top = kLawn) {
  // x and z are the middle of the plot, not a corner. The lawn spans y from -0.10 to 0.02 and the
  // soil from -0.60 to -0.10, so they meet without a gap. The soil is 1 cm narrower on each side,
  // which keeps its sides behind the lawn's edge.
  Part(w, "Lawn", root, Cube(), top, Vec3(x, kGround - 0.06f, z), Vec3(width, 0.12f, depth));
  Part(w, "Soil", root, Cube(), kSoil, Vec3(x, kGround - 0.37f, z), Vec3(width - 0.02f, 0.5f, depth - 0.02f));
}

// A flat slab on the plot (drives, paths, decks) with its top at kPave.
void Paving(eng::World& w, GameObject* root, float x, float z, float width, float depth, Color c) {
  // The slab starts at y = 0, inside the lawn, and shows 2 cm above it. Slabs share one top
  // height, so two that overlap would have coinciding faces; lay them edge to edge.
  Part(w, "Paving", root, Cube(), c, Vec3(x, kPave / 2, z), Vec3(width, kPave, depth));
}

// Both positions are relative to the house root, and y should be the surface underfoot: kPave on a
// drive or path, kGround on bare lawn or sand. The spot has to be kept free of parts by whoever
// lays out the house. The names are what the scene knows them by, so they must not change.
void Markers(eng::World& w, GameObject* root, Vec3 parking, Vec3 character) {
  Kit::Group(w, "Parking", root, parking);
  Kit::Group(w, "CharacterPoint", root, character);
}

// Hip roof over a width x depth (x, z) base at pos, the ridge along the longer side.
void HipRoof(eng::World& w, GameObject* parent, Vec3 pos, float width, float depth, float rise, Color c) {
  // The mesh has its ridge along x, so a roof deeper than it is wide is built with the sides
  // swapped and turned by 90 degrees.
  const bool alongX = width >= depth;
  const float longer = std::max(width, depth), shorter = std::min(width, depth);
  // This ratio makes the ridge as long as the difference of the sides, so all four slopes have
  // about the same pitch. For 11 x 9 that is 2 m, or 2.2 m after HipMesh rounds it. A square base
  // gives 0 and so a pyramid. Both sides must be above zero, as the longer one divides. The size
  // includes the overhang, which the caller adds to the wall's size.
  Part(w, "Roof", parent, HipMesh(0.5f - 0.5f * shorter / longer), c, pos, Vec3(longer, rise, shorter),
       Vec3(0, alongX ? 0.f : 90.f, 0));
}

// A pitched roof with its eaves at pos: gable walls in the wall colour, two slabs overhanging by
// `over` and a ridge cap. `width` runs along the ridge (local x, turned by yaw), `depth` across.
void GableRoof(eng::World& w, GameObject* parent, Vec3 pos, float yaw, float width, float depth, float rise,
               float over, Color roof, Color wall) {
  // The group carries the yaw, so everything below is worked out with the ridge along local x.
  GameObject* g = Kit::Group(w, "GableRoof", parent, pos, Vec3(0, yaw, 0));
  Part(w, "Gable", g, Gable(), wall, Vec3(0), Vec3(width, rise, depth));
  // The slope is the hypotenuse of half the depth and the rise. The cottage, 6 m deep with a rise
  // of 2.4, gets an angle of about 38.7 degrees and a slope of 3.84 m.
  const float half = depth / 2, a = std::atan2(rise, half), slope = std::hypot(half, rise);
  // Thickness follows the depth within limits: 0.15 for the cottage's 6 m, the lower limit of 0.08
  // for its 0.9 m porch, and the upper limit of 0.22 for the lodge's 12 m.
  const float thick = std::clamp(depth * 0.025f, 0.08f, 0.22f);
  for (float s : {-1.f, 1.f}) {
    // `down` runs along the slope from the ridge to the eave on side s, and `normal` points
    // straight out of that slope. Both have length 1, so the offsets below are in metres.
    const Vec3 down(0, -std::sin(a), s * std::cos(a)), normal(0, std::cos(a), s * std::sin(a));
    // Starts at the middle of the bare slope, slides down by half the overhang so that the extra
    // length falls past the eave and not over the ridge, then lifts by half the thickness so that
    // the slab lies on the gable instead of in it.
    const Vec3 mid = Vec3(0, rise / 2, s * half / 2) + down * (over / 2) + normal * (thick / 2);
    Part(w, "Roof", g, Cube(), roof, mid, Vec3(width + 2 * over, thick, slope + over),
         Vec3(s * a / kDeg, 0, 0));
  }
  // The cap is a cylinder turned onto its side, so its length is scale y. It covers the open wedge
  // where the two slabs meet, in the roof colour darkened to 80 percent.
  Part(w, "Ridge", g, Round(), Color(roof.r * 0.8f, roof.g * 0.8f, roof.b * 0.8f),
       Vec3(0, rise + thick * 0.4f, 0), Vec3(thick * 1.6f, width + 2 * over, thick * 1.6f), Vec3(0, 0, 90));
}

// Options for Window, where {} gives a white frame with cross bars and a sill. The houses set them
// by designated initialisers, which must follow the order of the fields here, so reordering fields
// breaks those lines.
struct Glazing {
  Color frame = kTrim, glass = kGlass;
  bool cross = true, sill = true;
  bool shutters = false;
  Color shutter = kTrim;
  float glow = 0;  // emission of the glass: lit from inside
};

// A window centred at pos on a wall facing local -z after turning by yaw.
void Window(eng::World& w, GameObject* parent, Vec3 pos, float yaw, float width, float height,
            const Glazing& s) {
  // The wall face is at local z = 0 and outwards is -z. Yaw 0 suits a front wall, 90 a wall facing
  // -x and -90 a wall facing +x; the wrong sign would bury the window in the wall.
  GameObject* g = Kit::Group(w, "Window", parent, pos, Vec3(0, yaw, 0));
  // The layers step outwards so that no two faces coincide: the frame reaches 6 cm from the wall,
  // the glass 8 cm and the bars 10 cm. The frame also starts 2 cm inside the wall. Width and
  // height are those of the glass; the frame adds 10 cm on each side.
  Part(w, "Frame", g, Cube(), s.frame, Vec3(0, 0, -0.02f), Vec3(width + 0.2f, height + 0.2f, 0.08f));
  GameObject* glass = Part(w, "Glass", g, Cube(), s.glass, Vec3(0, 0, -0.05f), Vec3(width, height, 0.06f));
  // Emission is set on this object's own renderer and not on the shared box mesh, so one lit
  // window doesn't light up other parts.
  if (s.glow > 0) glass->GetComponent<eng::MeshRenderer>()->emission = s.glow;
  if (s.cross) {
    Part(w, "Mullion", g, Cube(), s.frame, Vec3(0, 0, -0.085f), Vec3(0.07f, height, 0.03f));
    // The transom sits a tenth of the height above the middle, which splits the glass into 40
    // percent above and 60 percent below.
    Part(w, "Transom", g, Cube(), s.frame, Vec3(0, height * 0.1f, -0.085f), Vec3(width, 0.07f, 0.03f));
  }
  if (s.sill)
    Part(w, "Sill", g, Cube(), s.frame, Vec3(0, -height / 2 - 0.12f, -0.1f),
         Vec3(width + 0.35f, 0.1f, 0.22f));
  if (s.shutters)
    for (float side : {-1.f, 1.f})
      Part(w, "Shutter", g, Cube(), s.shutter, Vec3(side * (width / 2 + 0.33f), 0, -0.04f),
           Vec3(0.44f, height + 0.15f, 0.06f));
}

// A door standing on pos (its bottom centre on the wall face), facing local -z after yaw.
void Door(eng::World& w, GameObject* parent, Vec3 pos, float yaw, float width, float height, Color leaf,
          Color frame) {
  // The frame reaches 8 cm out of the wall, the leaf 11 cm and the knob further still. The frame
  // starts at the foot of the door and rises only 12 cm above the leaf, so there is no bar across
  // the threshold. pos.y is the floor or step outside, not the middle of the door.
  GameObject* g = Kit::Group(w, "Doorway", parent, pos, Vec3(0, yaw, 0));
  Part(w, "DoorFrame", g, Cube(), frame, Vec3(0, (height + 0.12f) / 2, -0.03f),
       Vec3(width + 0.26f, height + 0.12f, 0.1f));
  Part(w, "Door", g, Cube(), leaf, Vec3(0, height / 2, -0.07f), Vec3(width, height, 0.08f));
  Part(w, "Knob", g, Ball(), kGold, Vec3(width * 0.36f, height * 0.47f, -0.13f), Vec3(0.1f));
}

void Tree(eng::World& w, GameObject* parent, Vec3 pos, float h) {
  // Every measure is a share of h, so h is the full height: the lower crown spans 0.34 to 0.86 of
  // it and the upper one 0.68 to 1. The trunk ends at 0.44, inside the lower crown.
  GameObject* g = Kit::Group(w, "Tree", parent, pos);
  Part(w, "Trunk", g, Round(), kBark, Vec3(0, 0.22f * h, 0), Vec3(0.08f * h, 0.44f * h, 0.08f * h));
  Part(w, "Crown", g, Ball(), kLeaf, Vec3(0, 0.6f * h, 0), Vec3(0.56f * h, 0.52f * h, 0.56f * h));
  Part(w, "Crown", g, Ball(), kLeafLight, Vec3(0.1f * h, 0.84f * h, -0.06f * h),
       Vec3(0.36f * h, 0.32f * h, 0.36f * h));
}

void Pine(eng::World& w, GameObject* parent, Vec3 pos, float h) {
  GameObject* g = Kit::Group(w, "Pine", parent, pos);
  Part(w, "Trunk", g, Round(), kBark, Vec3(0, 0.12f * h, 0), Vec3(0.07f * h, 0.24f * h, 0.07f * h));
  const Color greens[] = {Color::Hex(0x2E7D4F), Color::Hex(0x3A8F5C), Color::Hex(0x4AA36B)};
  // Three cones, each narrower and shorter than the one below by 0.26 of the first. Their centres
  // are closer together than their heights, so they overlap. The tip ends at about 0.9 h, so a
  // pine of 10 stands about 9 m tall.
  for (int i = 0; i < 3; ++i) {
    const float f = 1.f - 0.26f * float(i);
    Part(w, "Needles", g, Spike(), greens[i], Vec3(0, (0.36f + 0.22f * float(i)) * h, 0),
         Vec3(0.5f * f * h, 0.42f * f * h, 0.5f * f * h));
  }
}

// A palm: a trunk bending by `lean` degrees over three segments and a crown of drooping fronds.
void Palm(eng::World& w, GameObject* parent, Vec3 pos, float h, float lean) {
  GameObject* g = Kit::Group(w, "Palm", parent, pos);
  // Three segments of 0.34 h, so the trunk measured along its bend is about h and the fronds come
  // on top.
  const float seg = h * 0.34f;
  GameObject* at = g;
  for (int i = 0; i < 3; ++i) {
    // Each group is a child of the one before, so the turns add up: a lean of 12 gives 4, 8 and 12
    // degrees. The first bends at the ground, the others at the end of the previous segment.
    at = Kit::Group(w, "Bend", at, Vec3(0, i == 0 ? 0.f : seg, 0), Vec3(0, 0, lean / 3));
    // The trunk thins by 15 percent of its base width per segment. Two percent of extra length
    // closes the wedge that opens at each bend.
    Part(w, "Trunk", at, Round(), Color::Hex(0x9C7A54), Vec3(0, seg / 2, 0),
         Vec3(0.09f * h * (1.f - 0.15f * float(i)), seg * 1.02f, 0.09f * h * (1.f - 0.15f * float(i))));
  }
  GameObject* top = Kit::Group(w, "Crown", at, Vec3(0, seg, 0));
  // Seven fronds at 51.4 degrees go once round the crown. They droop by 28 and 16 degrees in turn,
  // so neighbours don't lie in one plane, except the last and the first, which both have 28.
  const float frond = h * 0.36f;
  for (int i = 0; i < 7; ++i) {
    GameObject* arm =
        Kit::Group(w, "Frond", top, Vec3(0), Vec3(-28.f + float(i % 2) * 12.f, 51.4f * float(i), 0));
    // The leaf is centred half its length out, so it starts at the crown and turns about its inner
    // end.
    Part(w, "Leaf", arm, Ball(), i % 2 ? kLeaf : Color::Hex(0x3E9A48), Vec3(0, 0, -frond / 2),
         Vec3(frond * 0.28f, frond * 0.05f, frond));
  }
  for (float s : {-1.f, 1.f})
    Part(w, "Coconut", top, Ball(), Color::Hex(0x6B4A2B), Vec3(s * 0.12f * h * 0.3f, -0.15f, 0.1f),
         Vec3(0.05f * h));
}

void Bush(eng::World& w, GameObject* parent, Vec3 pos, float size) {
  // pos is on the ground. The ball's lowest point is slightly below it (0.025 of the size), so the
  // bush doesn't appear to float.
  Part(w, "Bush", parent, Ball(), Color::Hex(0x4E9F4A), pos + Vec3(0, size * 0.4f, 0),
       Vec3(size, size * 0.85f, size));
}

// A row of pickets between x0 and x1 at z, with two rails.
void Fence(eng::World& w, GameObject* parent, float x0, float x1, float z) {
  // The spacing is about 0.9 m, adjusted so that both ends get a picket. From -5.8 to -2.1 is 3.7
  // m, which gives 5 pickets at 0.925 m. At least two are made, because the step divides by n - 1.
  // x0 is meant to be the smaller, since the rail's length is x1 - x0.
  const int n = std::max(2, int(std::lround((x1 - x0) / 0.9f)) + 1);
  for (int i = 0; i < n; ++i)
    Part(w, "Picket", parent, Cube(), kTrim, Vec3(x0 + (x1 - x0) * float(i) / float(n - 1), 0.47f, z),
         Vec3(0.12f, 0.9f, 0.06f));
  for (float y : {0.32f, 0.7f})
    Part(w, "Rail", parent, Cube(), kTrim, Vec3((x0 + x1) / 2, y, z + 0.05f), Vec3(x1 - x0, 0.08f, 0.04f));
}

// Like the other builders, it hangs one group under the parent, adds parts relative to it and
// returns it, so the caller can place the whole house by moving the root.
GameObject* Cottage(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "house.cottage", parent, Vec3(0));
  const Color wall = Color::Hex(0xF7E8CB), roof = Color::Hex(0xD9573B), stone = Color::Hex(0xB8A48C);
  Plot(w, r, 1.f, -1.75f, 14.f, 12.5f);
  // The stone base stands out 7.5 cm beyond the walls, which run through it down to the ground.
  Part(w, "Base", r, Cube(), stone, Vec3(0, 0.225f, 0), Vec3(7.15f, 0.45f, 6.15f));
  Part(w, "Walls", r, Cube(), wall, Vec3(0, 1.5f, 0), Vec3(7.f, 3.f, 6.f));
  GableRoof(w, r, Vec3(0, 3.f, 0), 0, 7.f, 6.f, 2.4f, 0.45f, roof, wall);
  // It starts at y = 3.5, inside the roof, comes out of the slope at about 4.6 and ends at 5.7,
  // above the ridge at 5.4. If the pitch changes, the chimney has to move with it.
  Part(w, "Chimney", r, Cube(), kBrick, Vec3(2.2f, 4.6f, 1.f), Vec3(0.8f, 2.2f, 0.8f));
  Part(w, "ChimneyCap", r, Cube(), kSoot, Vec3(2.2f, 5.75f, 1.f), Vec3(1.f, 0.2f, 1.f));
  // Door foot and step top are both at 0.16. The frame ends at 2.38, just below the small porch
  // roof, whose eaves are at 2.5.
  Door(w, r, Vec3(-1.2f, 0.16f, -3.f), 0, 1.f, 2.1f, Color::Hex(0x2E8B57), kTrim);
  Part(w, "Step", r, Cube(), stone, Vec3(-1.2f, 0.08f, -3.3f), Vec3(1.5f, 0.16f, 0.6f));
  GableRoof(w, r, Vec3(-1.2f, 2.5f, -3.45f), 0, 1.7f, 0.9f, 0.45f, 0.15f, roof, kTrim);
  Glazing shuttered{.shutters = true, .shutter = Color::Hex(0x2A9D8F)};
  Window(w, r, Vec3(1.5f, 1.65f, -3.f), 0, 1.3f, 1.1f, shuttered);
  Part(w, "FlowerBox", r, Cube(), kBark, Vec3(1.5f, 0.86f, -3.16f), Vec3(1.45f, 0.24f, 0.3f));
  const Color flowers[] = {Color::Hex(0xFF6F91), Color::Hex(0xE74C3C), kGold, Color::Hex(0xFF6F91)};
  // The four flowers stand 0.33 apart from x = 1.0 to 1.99, within the box that spans 0.775 to
  // 2.225.
  for (int i = 0; i < 4; ++i)
    Part(w, "Flower", r, Ball(), flowers[i], Vec3(1.5f - 0.5f + float(i) * 0.33f, 1.02f, -3.17f),
         Vec3(0.26f));
  Window(w, r, Vec3(-3.5f, 1.65f, 0.2f), 90, 1.1f, 1.f, shuttered);
  Window(w, r, Vec3(3.5f, 1.65f, -0.5f), -90, 1.1f, 1.f, shuttered);
  // The attic window is two short cylinders lying on their sides, set on the upright end of the
  // gable at x = -3.5. The glass reaches 2 cm further out than the frame so that it isn't hidden
  // behind it.
  Part(w, "AtticFrame", r, Round(), kTrim, Vec3(-3.51f, 3.9f, 0), Vec3(0.9f, 0.06f, 0.9f), Vec3(0, 0, 90));
  Part(w, "AtticWindow", r, Round(), kGlass, Vec3(-3.53f, 3.9f, 0), Vec3(0.7f, 0.06f, 0.7f), Vec3(0, 0, 90));
  const float stones[][2] = {{-1.2f, -4.2f}, {-1.0f, -5.2f}, {-1.25f, -6.2f}, {-1.1f, -7.2f}};
  for (const auto& s : stones)
    Part(w, "SteppingStone", r, Round(), Color::Hex(0xCFC6B8), Vec3(s[0], 0.03f, s[1]),
         Vec3(0.7f, 0.05f, 0.55f));
  // The two fences leave a gap from x = -2.1 to -0.3, centred on the door at -1.2, where the
  // stepping stones pass through.
  Fence(w, r, -5.8f, -2.1f, -7.7f);
  Fence(w, r, -0.3f, 4.2f, -7.7f);
  Paving(w, r, 6.f, -3.f, 3.f, 9.5f, kGravel);
  Tree(w, r, Vec3(-4.8f, 0, 2.6f), 5.5f);
  Bush(w, r, Vec3(-3.f, 0, -3.5f), 0.9f);
  Bush(w, r, Vec3(3.2f, 0, -3.6f), 0.8f);
  Markers(w, r, Vec3(6.f, kPave, -4.f), Vec3(-1.2f, kGround, -4.6f));
  return r;
}

GameObject* Suburban(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "house.suburban", parent, Vec3(0));
  const Color siding = Color::Hex(0x9CC9E8), roof = Color::Hex(0x4A5568), base = Color::Hex(0xBDB5A6),
              shutter = Color::Hex(0x2A4A7A);
  // The house is 10 m wide and the garage 5.5 m, so these centres make their walls meet at x =
  // 2.25 and put the pair evenly about x = 0. Change one width and a centre has to follow.
  const float mainX = -2.75f, garageX = 5.f;
  Plot(w, r, 0, -3.75f, 20.f, 19.5f);
  Part(w, "Base", r, Cube(), base, Vec3(mainX, 0.2f, 0), Vec3(10.1f, 0.4f, 8.1f));
  Part(w, "Walls", r, Cube(), siding, Vec3(mainX, 3.f, 0), Vec3(10.f, 6.f, 8.f));
  Part(w, "FloorBand", r, Cube(), kTrim, Vec3(mainX, 3.f, 0), Vec3(10.08f, 0.18f, 8.08f));
  // Half a metre of overhang on each side of the 10 x 8 walls.
  HipRoof(w, r, Vec3(mainX, 6.f, 0), 11.f, 9.f, 2.6f, roof);
  Part(w, "Chimney", r, Cube(), kBrick, Vec3(-6.5f, 7.6f, 1.6f), Vec3(0.9f, 2.8f, 0.9f));
  Part(w, "ChimneyCap", r, Cube(), kSoot, Vec3(-6.5f, 9.05f, 1.6f), Vec3(1.1f, 0.2f, 1.1f));
  // Garage on the right with its drive.
  Part(w, "GarageWalls", r, Cube(), siding, Vec3(garageX, 1.6f, -0.5f), Vec3(5.5f, 3.2f, 7.f));
  // Deeper than wide, so HipRoof turns this ridge front to back. Its left edge runs 35 cm into the
  // main house, which hides the joint.
  HipRoof(w, r, Vec3(garageX, 3.2f, -0.5f), 6.2f, 7.7f, 1.5f, roof);
  Part(w, "GarageFrame", r, Cube(), kTrim, Vec3(garageX, 1.35f, -4.01f), Vec3(4.5f, 2.7f, 0.06f));
  // The garage front is at z = -4. Frame, door, panel lines and glass end 4, 8, 10 and 11 cm in
  // front of it, so each shows over the one behind.
  Part(w, "GarageDoor", r, Cube(), Color::Hex(0xF4F4F0), Vec3(garageX, 1.25f, -4.03f),
       Vec3(4.2f, 2.5f, 0.1f));
  for (float y : {0.6f, 1.2f, 1.8f})
    Part(w, "DoorPanel", r, Cube(), Color::Hex(0xD5D9DE), Vec3(garageX, y, -4.05f), Vec3(4.2f, 0.05f, 0.1f));
  Part(w, "GarageGlass", r, Cube(), kGlass, Vec3(garageX, 2.15f, -4.06f), Vec3(3.4f, 0.28f, 0.1f));
  // The drive runs from the garage door at z = -4 to the edge of the plot at -13.5.
  Paving(w, r, garageX, -8.75f, 4.6f, 9.5f, kConcrete);
  // Porch over the front door.
  Part(w, "Porch", r, Cube(), base, Vec3(-1.f, 0.15f, -4.9f), Vec3(3.8f, 0.3f, 1.8f));
  for (float x : {-2.6f, 0.6f})
    Part(w, "Column", r, Round(), kTrim, Vec3(x, 1.75f, -5.55f), Vec3(0.24f, 2.9f, 0.24f));
  // Tilted by 14 degrees so that the edge at the house is the higher one. The columns end at 3.2,
  // inside the slab where it passes over them.
  Part(w, "PorchRoof", r, Cube(), roof, Vec3(-1.f, 3.3f, -5.f), Vec3(4.1f, 0.16f, 2.3f), Vec3(-14, 0, 0));
  Door(w, r, Vec3(-1.f, 0.3f, -4.f), 0, 1.1f, 2.2f, Color::Hex(0xC0392B), kTrim);
  // The path starts at the porch's front edge, z = -5.8, and ends with the plot. CharacterPoint
  // stands on it, hence kPave in the markers.
  Paving(w, r, -1.f, -9.65f, 1.4f, 7.7f, kConcrete);
  Glazing shuttered{.shutters = true, .shutter = shutter};
  Window(w, r, Vec3(-5.2f, 1.7f, -4.f), 0, 1.8f, 1.3f, shuttered);
  Window(w, r, Vec3(-5.2f, 4.5f, -4.f), 0, 1.4f, 1.2f, shuttered);
  Window(w, r, Vec3(-1.f, 4.5f, -4.f), 0, 1.4f, 1.2f, shuttered);
  Window(w, r, Vec3(-7.75f, 1.7f, 0), 90, 1.3f, 1.2f, {});
  Window(w, r, Vec3(-7.75f, 4.5f, 0), 90, 1.3f, 1.2f, {});
  Part(w, "Hedge", r, Soft(), Color::Hex(0x4E9F4A), Vec3(-5.2f, 0.45f, -4.7f), Vec3(3.4f, 0.9f, 0.8f));
  Bush(w, r, Vec3(1.55f, 0, -4.6f), 0.9f);
  Tree(w, r, Vec3(-8.3f, 0, -9.f), 6.5f);
  Part(w, "MailboxPost", r, Round(), kTrim, Vec3(2.7f, 0.55f, -12.8f), Vec3(0.1f, 1.1f, 0.1f));
  Part(w, "Mailbox", r, Soft(), Color::Hex(0x3D8BFD), Vec3(2.7f, 1.2f, -12.8f), Vec3(0.3f, 0.3f, 0.55f));
  Part(w, "MailFlag", r, Cube(), Color::Hex(0xE74C3C), Vec3(2.87f, 1.35f, -12.7f), Vec3(0.04f, 0.25f, 0.06f));
  Markers(w, r, Vec3(garageX, kPave, -8.f), Vec3(-1.f, kPave, -6.6f));
  return r;
}

GameObject* Bungalow(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "house.bungalow", parent, Vec3(0));
  const Color wood = Color::Hex(0xC99A61), stilt = Color::Hex(0x8B5A3C), wall = Color::Hex(0x8FD9CC),
              coral = Color::Hex(0xFF7A5C), thatch = Color::Hex(0xD9A441);
  // Top of the platform, on which the storey above is based. The stilts are given as plain
  // numbers: they end at 2.4, the platform's underside, so raising the floor means lengthening
  // them, the stringers and the handrails too.
  constexpr float kFloor = 2.7f;
  Plot(w, r, 0.5f, 0, 19.f, 20.f, Color::Hex(0xF2D7A0));
  // The sea laps at the back of the beach.
  Part(w, "Sea", r, Cube(), Color::Hex(0x3EC1DD), Vec3(0.5f, kGround + 0.01f, 8.1f), Vec3(19.f, 0.04f, 3.8f));
  // The surf's top is 5 mm above the sea's, so the strip stays visible where the two overlap.
  Part(w, "Surf", r, Cube(), Color::Hex(0xEFFBFF), Vec3(0.5f, kGround + 0.015f, 6.1f),
       Vec3(19.f, 0.04f, 0.35f));
  for (float x : {-4.6f, 0.f, 4.6f})
    for (float z : {-3.6f, 0.25f, 4.1f})
      Part(w, "Stilt", r, Round(), stilt, Vec3(x, 1.2f, z), Vec3(0.35f, 2.4f, 0.35f));
  Part(w, "Platform", r, Cube(), wood, Vec3(0, kFloor - 0.15f, 0.25f), Vec3(10.f, 0.3f, 8.5f));
  Part(w, "Walls", r, Cube(), wall, Vec3(0, kFloor + 1.4f, 1.5f), Vec3(7.f, 2.8f, 5.5f));
  HipRoof(w, r, Vec3(0, kFloor + 2.8f, 1.1f), 9.8f, 8.6f, 3.2f, thatch);
  Part(w, "ThatchFringe", r, Cube(), Color::Hex(0xB8862F), Vec3(0, kFloor + 2.75f, 1.1f),
       Vec3(9.9f, 0.3f, 8.7f));
  for (float s : {-1.f, 1.f})
    Part(w, "RoofPost", r, Round(), stilt, Vec3(s * 4.6f, kFloor + 1.4f, -3.f), Vec3(0.22f, 2.8f, 0.22f));
  Door(w, r, Vec3(0, kFloor, -1.25f), 0, 1.1f, 2.1f, coral, kTrim);
  Glazing shuttered{.cross = false, .shutters = true, .shutter = coral};
  for (float s : {-1.f, 1.f}) {
    // Mirrored for both sides. On the side walls s * -90 gives 90 at x = -3.5 and -90 at x = 3.5,
    // so both windows face outwards.
    Window(w, r, Vec3(s * 2.3f, kFloor + 1.55f, -1.25f), 0, 1.3f, 1.f, shuttered);
    Window(w, r, Vec3(s * 3.5f, kFloor + 1.5f, 1.5f), s * -90, 1.2f, 1.f, shuttered);
  }
  // Veranda railing with a gap for the stairs.
  const float railZ = -3.95f, railY = kFloor + 0.95f;
  for (float x : {-4.85f, -3.f, -1.1f, 1.1f, 3.f, 4.85f})
    Part(w, "Baluster", r, Round(), stilt, Vec3(x, kFloor + 0.5f, railZ), Vec3(0.12f, 1.f, 0.12f));
  for (float s : {-1.f, 1.f}) {
    // Each front rail spans 1.05 to 4.9 on its side, which leaves the middle open for the 2 m wide
    // stairs. The second rail goes along the platform's side back to the house wall.
    Part(w, "Rail", r, Cube(), wood, Vec3(s * 2.975f, railY, railZ), Vec3(3.85f, 0.1f, 0.12f));
    Part(w, "Rail", r, Cube(), wood, Vec3(s * 4.85f, railY, -2.6f), Vec3(0.12f, 0.1f, 2.8f));
    Part(w, "Baluster", r, Round(), stilt, Vec3(s * 4.85f, kFloor + 0.5f, -1.3f), Vec3(0.12f, 1.f, 0.12f));
  }
  // Stairs down to the sand.
  for (int i = 1; i <= 5; ++i)
    Part(w, "Tread", r, Cube(), wood, Vec3(0, kFloor - 0.45f * float(i) - 0.04f, -3.75f - 0.5f * float(i)),
         Vec3(2.f, 0.08f, 0.5f));
  // The treads drop 0.45 and go out 0.5 each, from a top of 2.25 at the platform to 0.45 for the
  // fifth. At 45 degrees, 3.82 m of stringer covers 2.7 m both in height and in depth, just enough
  // to join the platform edge at z = -4 to the ground.
  for (float s : {-1.f, 1.f}) {
    Part(w, "Stringer", r, Cube(), stilt, Vec3(s * 1.05f, 1.35f, -5.35f), Vec3(0.12f, 0.3f, 3.82f),
         Vec3(-45, 0, 0));
    Part(w, "Handrail", r, Cube(), stilt, Vec3(s * 1.05f, 2.3f, -5.35f), Vec3(0.08f, 0.08f, 3.82f),
         Vec3(-45, 0, 0));
  }
  Palm(w, r, Vec3(-6.8f, 0, -3.5f), 7.f, 12);
  Palm(w, r, Vec3(7.2f, 0, 2.5f), 6.f, -9);
  Part(w, "Surfboard", r, Ball(), kGold, Vec3(-4.1f, 1.1f, -3.9f), Vec3(0.55f, 2.2f, 0.12f), Vec3(0, 0, 12));
  Part(w, "SurfStripe", r, Ball(), coral, Vec3(-4.1f, 1.1f, -3.96f), Vec3(0.12f, 2.1f, 0.04f),
       Vec3(0, 0, 12));
  // The hammock hangs under the platform between the middle row's stilts at x = -4.6 and 0.
  Part(w, "Hammock", r, Ball(), coral, Vec3(-2.3f, 1.1f, 0.25f), Vec3(3.4f, 0.3f, 0.9f));
  Paving(w, r, 7.f, -6.5f, 3.f, 5.5f, Color::Hex(0xE9E1D0));
  Markers(w, r, Vec3(7.f, kPave, -6.5f), Vec3(0, kGround, -7.3f));
  return r;
}

GameObject* Lodge(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "house.lodge", parent, Vec3(0));
  const Color logA = Color::Hex(0x9A6440), logB = Color::Hex(0x86532F), core = Color::Hex(0x7A4B2C),
              stone = Color::Hex(0x9C968E), chimney = Color::Hex(0xB3ADA4), roof = Color::Hex(0x2F6B4F),
              dark = Color::Hex(0x4A3020), deck = Color::Hex(0xB07A4C), warm = Color::Hex(0xFFD98A);
  // The wall between sill and eaves is 3.6 m, exactly nine logs at 0.4. The loop below counts on
  // that, so change these heights in steps of 0.4 and the number of logs with them.
  constexpr float kSill = 0.6f, kEaves = 4.2f;
  Plot(w, r, 0, -2.f, 24.f, 22.f);
  Part(w, "Base", r, Cube(), stone, Vec3(0, kSill / 2, 0), Vec3(12.4f, kSill, 10.4f));
  Part(w, "Core", r, Cube(), core, Vec3(0, (kSill + kEaves) / 2, 0), Vec3(11.8f, kEaves - kSill, 9.8f));
  // The logs are 0.42 thick at a spacing of 0.4, so they overlap slightly and no gap shows. Front
  // and side logs cross and stick out 30 cm past each other at the front corners. The back has no
  // logs and shows the plain core.
  for (int k = 0; k < 9; ++k) {
    const float y = kSill + 0.2f + 0.4f * float(k);
    const Color c = k % 2 ? logB : logA;
    Part(w, "Log", r, Round(), c, Vec3(0, y, -4.95f), Vec3(0.42f, 12.5f, 0.42f), Vec3(0, 0, 90));
    for (float s : {-1.f, 1.f})
      Part(w, "Log", r, Round(), c, Vec3(s * 5.95f, y, 0), Vec3(0.42f, 10.5f, 0.42f), Vec3(90, 0, 0));
  }
  // Steep roof with the gable and its tall glass to the front.
  GableRoof(w, r, Vec3(0, kEaves, 0), 90, 10.f, 12.f, 4.6f, 0.9f, roof, logB);
  GameObject* glass =
      Part(w, "GableGlass", r, Gable(), warm, Vec3(0, 4.45f, -5.02f), Vec3(0.12f, 3.3f, 7.f), Vec3(0, 90, 0));
  // The triangle is the gable prism squeezed to 12 cm and turned to face the front. It glows as
  // strongly as the windows made with `lit`; the two values are set separately.
  glass->GetComponent<eng::MeshRenderer>()->emission = 0.35f;
  Part(w, "GableMullion", r, Cube(), dark, Vec3(0, 6.1f, -5.1f), Vec3(0.1f, 3.3f, 0.06f));
  // These bars are cut to the slanted glass. At 1.2 m from the middle of a triangle 7 m wide and
  // 3.3 m high about 2.17 m of height is left, so a bar of 2.16 just fits. The transom's 4.5 m
  // follows in the same way from the width at its height.
  for (float s : {-1.f, 1.f})
    Part(w, "GableMullion", r, Cube(), dark, Vec3(s * 1.2f, 5.53f, -5.1f), Vec3(0.1f, 2.16f, 0.06f));
  Part(w, "GableTransom", r, Cube(), dark, Vec3(0, 5.6f, -5.1f), Vec3(4.5f, 0.1f, 0.06f));
  // z = -5.16 is the outermost face of the front logs: centre -4.95 less the radius 0.21. The side
  // windows use 6.16 for the same reason.
  Door(w, r, Vec3(0, kSill, -5.16f), 0, 1.4f, 2.4f, Color::Hex(0x5A3A22), dark);
  Glazing lit{.frame = dark, .glass = warm, .sill = false, .glow = 0.35f};
  for (float s : {-1.f, 1.f}) Window(w, r, Vec3(s * 3.3f, 2.5f, -5.16f), 0, 1.9f, 1.5f, lit);
  // Further forward than the window on the right, because the chimney covers this wall from z =
  // 0.7 to 2.3.
  Window(w, r, Vec3(-6.16f, 2.5f, -1.8f), 90, 1.6f, 1.4f, lit);
  Window(w, r, Vec3(6.16f, 2.5f, 0), -90, 1.6f, 1.4f, lit);
  // Front deck with railing and steps.
  Part(w, "Deck", r, Cube(), deck, Vec3(0, kSill / 2, -6.5f), Vec3(9.f, kSill, 2.6f));
  for (float x : {-4.4f, -2.4f, 2.4f, 4.4f})
    Part(w, "Post", r, Round(), dark, Vec3(x, 1.1f, -7.7f), Vec3(0.14f, 1.f, 0.14f));
  for (float s : {-1.f, 1.f}) {
    Part(w, "Rail", r, Cube(), dark, Vec3(s * 3.4f, 1.5f, -7.7f), Vec3(2.1f, 0.12f, 0.12f));
    Part(w, "Rail", r, Cube(), dark, Vec3(s * 4.45f, 1.5f, -6.5f), Vec3(0.12f, 0.12f, 2.4f));
  }
  // At 0.3 the step halves the climb to the deck at 0.6, and it closes the gap between deck and
  // path.
  Part(w, "Step", r, Cube(), deck, Vec3(0, 0.15f, -8.05f), Vec3(2.4f, 0.3f, 0.5f));
  Part(w, "Chimney", r, Cube(), chimney, Vec3(-6.75f, 5.f, 1.5f), Vec3(1.5f, 10.f, 1.6f));
  for (float y : {3.f, 6.5f})
    Part(w, "ChimneyBand", r, Cube(), stone, Vec3(-6.75f, y, 1.5f), Vec3(1.6f, 0.3f, 1.7f));
  Part(w, "ChimneyCap", r, Cube(), kSoot, Vec3(-6.75f, 10.1f, 1.5f), Vec3(1.8f, 0.25f, 1.9f));
  Pine(w, r, Vec3(-9.5f, 0, 4.f), 10.f);
  Pine(w, r, Vec3(9.3f, 0, 3.5f), 12.f);
  Pine(w, r, Vec3(-9.8f, 0, -6.5f), 7.f);
  Pine(w, r, Vec3(10.f, 0, 7.5f), 8.f);
  Part(w, "Rock", r, Ball(), Color::Hex(0x9A958E), Vec3(-7.8f, 0.2f, -9.5f), Vec3(1.4f, 0.8f, 1.1f));
  Part(w, "Rock", r, Ball(), Color::Hex(0xAAA59D), Vec3(-6.8f, 0.15f, -10.3f), Vec3(1.f, 0.6f, 0.9f));
  Paving(w, r, 0, -10.6f, 1.6f, 4.6f, Color::Hex(0xB9B2A6));
  Paving(w, r, 8.8f, -8.5f, 3.4f, 6.5f, Color::Hex(0xB9B2A6));
  Markers(w, r, Vec3(8.8f, kPave, -8.8f), Vec3(0, kPave, -9.f));
  return r;
}

GameObject* Villa(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "house.villa", parent, Vec3(0));
  const Color white = Color::Hex(0xF5F5F0), upper = Color::Hex(0x4A4F57), wood = Color::Hex(0xB07A4C),
              glass = Color::Hex(0x4C86AD), balustrade = Color::Hex(0xBFE6F5), stone = Color::Hex(0xE8E4DA),
              coral = Color::Hex(0xFF8A65);
  Plot(w, r, 1.5f, -1.f, 26.f, 19.f);
  // Front wall at z = -2.5. The glass, the cladding and the door are placed by hand against that
  // face, so moving this box means moving them too.
  Part(w, "GroundFloor", r, Cube(), white, Vec3(0, 1.7f, 2.f), Vec3(16.f, 3.4f, 9.f));
  Part(w, "GlassWall", r, Cube(), glass, Vec3(-3.2f, 1.55f, -2.52f), Vec3(9.f, 2.8f, 0.12f));
  // Three bars at a quarter, half and three quarters of the glass split its 9 m into panes of 2.25
  // m.
  for (float x : {-5.45f, -3.2f, -0.95f})
    Part(w, "Mullion", r, Cube(), kInk, Vec3(x, 1.55f, -2.56f), Vec3(0.08f, 2.8f, 0.12f));
  Part(w, "Cladding", r, Cube(), wood, Vec3(4.9f, 1.6f, -2.53f), Vec3(5.6f, 3.f, 0.1f));
  // Set on the front of the cladding at z = -2.58, not on the wall behind it. Its foot is at kPave
  // because the teak deck runs up to it.
  Door(w, r, Vec3(4.9f, kPave, -2.58f), 0, 1.3f, 2.5f, kInk, Color::Hex(0x3A3F47));
  Part(w, "Slab", r, Cube(), white, Vec3(0, 3.52f, 2.f), Vec3(16.5f, 0.25f, 9.5f));
  // The upper floor cantilevers a metre over the glass.
  Part(w, "UpperFloor", r, Cube(), upper, Vec3(-2.5f, 5.25f, 0.5f), Vec3(11.f, 3.2f, 8.f));
  Part(w, "Ribbon", r, Cube(), glass, Vec3(-2.5f, 5.2f, -3.53f), Vec3(10.2f, 1.9f, 0.1f));
  Part(w, "SideGlass", r, Cube(), glass, Vec3(-8.03f, 5.2f, 0.5f), Vec3(0.1f, 1.9f, 6.f));
  Part(w, "Roof", r, Cube(), white, Vec3(-2.5f, 7.f, 0.5f), Vec3(11.6f, 0.3f, 8.6f));
  // The rails stand on the slab round the part of the roof that the upper floor leaves free, x
  // from 3 to 8.
  Part(w, "Balustrade", r, Cube(), balustrade, Vec3(5.5f, 4.15f, -2.45f), Vec3(5.f, 1.f, 0.06f));
  Part(w, "Balustrade", r, Cube(), balustrade, Vec3(7.97f, 4.15f, 2.f), Vec3(0.06f, 1.f, 8.9f));
  // Deck, pool and loungers in front.
  Paving(w, r, 0, -3.25f, 16.f, 1.5f, kTeak);
  Paving(w, r, 5.3f, -6.2f, 5.4f, 4.4f, kTeak);
  Part(w, "PoolCoping", r, Cube(), stone, Vec3(-3.f, 0.075f, -6.2f), Vec3(10.f, 0.15f, 4.4f));
  // The pool isn't sunk. The water is a box 1 cm higher than the coping and half a metre smaller
  // on each side, so the coping shows as a rim around it.
  Part(w, "Pool", r, Cube(), kPool, Vec3(-3.f, 0.08f, -6.2f), Vec3(9.f, 0.16f, 3.4f));
  // A sliver 2 mm thick centred 1 mm above the water, which keeps it from sharing a face with the
  // pool.
  Part(w, "PoolShine", r, Cube(), Color::Hex(0x8FE3F5), Vec3(-4.f, 0.161f, -6.8f), Vec3(4.f, 0.002f, 0.25f));
  for (float x : {4.f, 5.6f}) {
    Part(w, "Lounger", r, Soft(), white, Vec3(x, 0.2f, -6.9f), Vec3(0.75f, 0.22f, 1.7f));
    Part(w, "Cushion", r, Soft(), coral, Vec3(x, 0.33f, -7.2f), Vec3(0.68f, 0.08f, 1.f));
    Part(w, "LoungerBack", r, Soft(), coral, Vec3(x, 0.5f, -5.85f), Vec3(0.7f, 0.12f, 0.8f), Vec3(-35, 0, 0));
  }
  Part(w, "ParasolPole", r, Round(), white, Vec3(6.9f, 1.2f, -7.7f), Vec3(0.07f, 2.4f, 0.07f));
  Part(w, "Parasol", r, Primitives::Cone(8), coral, Vec3(6.9f, 2.55f, -7.7f), Vec3(2.6f, 0.7f, 2.6f));
  Part(w, "Planter", r, Cube(), Color::Hex(0x3A3F47), Vec3(1.8f, 0.3f, -3.4f), Vec3(0.9f, 0.6f, 0.9f));
  Bush(w, r, Vec3(1.8f, 0.5f, -3.4f), 0.9f);
  Palm(w, r, Vec3(-10.f, 0, -4.f), 6.5f, 8);
  Palm(w, r, Vec3(-10.f, 0, 4.5f), 7.5f, -5);
  // Drive under a carport on the right.
  Paving(w, r, 10.6f, -1.f, 4.4f, 19.f, Color::Hex(0x9AA0A8));
  // Posts are needed on the outer side only, as the roof's inner edge comes within 10 cm of the
  // house wall. They stand at the drive's edge and leave the bay open for the car at the Parking
  // marker.
  Part(w, "Carport", r, Cube(), white, Vec3(10.6f, 3.f, -2.f), Vec3(5.f, 0.25f, 6.f));
  for (float z : {-4.8f, 0.8f})
    Part(w, "CarportPost", r, Round(), upper, Vec3(12.8f, 1.5f, z), Vec3(0.18f, 2.9f, 0.18f));
  Markers(w, r, Vec3(10.6f, kPave, -2.f), Vec3(4.9f, kPave, -4.5f));
  return r;
}

GameObject* Penthouse(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "house.penthouse", parent, Vec3(0));
  const Color tower = Color::Hex(0x5B8DB8), slab = Color::Hex(0xE8ECF1), column = Color::Hex(0xDCE2EA),
              lobby = Color::Hex(0x9ED8F0), penthouse = Color::Hex(0xA8E4F7), dark = Color::Hex(0x3A3F47),
              balustrade = Color::Hex(0xCFEFFA);
  // The tower is a lobby and 17 storeys: 5 + 17 * 3.5 = 64.5 m. Slabs, columns, fins and
  // everything on the roof derive from kTop; a different number of storeys must also be put into
  // the slab loop.
  constexpr float kLobby = 5.f, kStorey = 3.5f, kTop = kLobby + 17 * kStorey;  // roof of the tower
  Plot(w, r, 2.f, -3.f, 32.f, 30.f, Color::Hex(0xD8D2C6));
  Part(w, "Lobby", r, Cube(), lobby, Vec3(0, kLobby / 2, 0), Vec3(15.f, kLobby, 15.f));
  Part(w, "Tower", r, Cube(), tower, Vec3(0, (kLobby + kTop) / 2, 0), Vec3(15.6f, kTop - kLobby, 15.6f));
  // Runs to 17 inclusive, so there are 18 slabs: one under each storey and one that closes the
  // tower at kTop. They stand out 30 cm from the walls and mark the floors.
  for (int k = 0; k <= 17; ++k)
    Part(w, "FloorSlab", r, Cube(), slab, Vec3(0, kLobby + kStorey * float(k), 0), Vec3(16.2f, 0.35f, 16.2f));
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f})
      Part(w, "Column", r, Cube(), column, Vec3(x * 7.7f, kTop / 2, z * 7.7f), Vec3(1.f, kTop, 1.f));
  // The fins start above the lobby, two on each side of the tower. They reach out to 8.2 m, 10 cm
  // past the slabs, so they run unbroken over the slab edges.
  for (float s : {-1.f, 1.f}) {
    const float h = kTop - kLobby, y = (kTop + kLobby) / 2;
    Part(w, "Fin", r, Cube(), column, Vec3(s * 2.6f, y, -7.95f), Vec3(0.35f, h, 0.5f));
    Part(w, "Fin", r, Cube(), column, Vec3(s * 2.6f, y, 7.95f), Vec3(0.35f, h, 0.5f));
    Part(w, "Fin", r, Cube(), column, Vec3(-7.95f, y, s * 2.6f), Vec3(0.5f, h, 0.35f));
    Part(w, "Fin", r, Cube(), column, Vec3(7.95f, y, s * 2.6f), Vec3(0.5f, h, 0.35f));
  }
  // Entrance with a canopy.
  Door(w, r, Vec3(0, 0, -7.5f), 0, 2.6f, 3.f, Color::Hex(0x23324A), kGold);
  Part(w, "Canopy", r, Cube(), dark, Vec3(0, 4.3f, -9.2f), Vec3(6.5f, 0.35f, 3.5f));
  Part(w, "CanopyTrim", r, Cube(), kGold, Vec3(0, 4.1f, -9.2f), Vec3(6.6f, 0.1f, 3.6f));
  for (float s : {-1.f, 1.f})
    Part(w, "CanopyPost", r, Round(), dark, Vec3(s * 3.f, 2.05f, -10.7f), Vec3(0.15f, 4.1f, 0.15f));
  // The glass penthouse and its terrace on the roof.
  const float deck = kTop + 0.25f;
  // The top slab ends at kTop + 0.175. The terrace's underside lies just below that, so no gap
  // opens, and its surface is 2.5 cm above `deck`. Parts placed at `deck` are sunk by that much.
  Part(w, "Terrace", r, Cube(), kTeak, Vec3(0, deck - 0.05f, 0), Vec3(15.8f, 0.15f, 15.8f));
  Part(w, "Penthouse", r, Cube(), penthouse, Vec3(0, deck + 2.3f, 2.f), Vec3(12.f, 4.6f, 10.f));
  for (float x : {-6.f, -2.f, 2.f, 6.f})
    Part(w, "GlassFrame", r, Cube(), kGold, Vec3(x, deck + 2.3f, -3.02f), Vec3(0.25f, 4.6f, 0.25f));
  for (float x : {-6.f, 6.f})
    Part(w, "GlassFrame", r, Cube(), kGold, Vec3(x, deck + 2.3f, 7.f), Vec3(0.25f, 4.6f, 0.25f));
  // Wider than the roof above by 5 cm on each side, so it shows as a gold edge.
  Part(w, "PenthouseFascia", r, Cube(), kGold, Vec3(0, deck + 4.65f, 2.f), Vec3(13.5f, 0.15f, 11.5f));
  Part(w, "PenthouseRoof", r, Cube(), Color::Hex(0xFAFAF6), Vec3(0, deck + 4.9f, 2.f),
       Vec3(13.4f, 0.4f, 11.4f));
  Part(w, "PoolCoping", r, Cube(), Color::Hex(0xFAFAF6), Vec3(-3.2f, deck + 0.15f, -5.6f),
       Vec3(8.2f, 0.3f, 3.f));
  Part(w, "Pool", r, Cube(), kPool, Vec3(-3.2f, deck + 0.16f, -5.6f), Vec3(7.4f, 0.3f, 2.3f));
  for (float x : {2.4f, 3.9f})
    Part(w, "Lounger", r, Soft(), Color::Hex(0xFAFAF6), Vec3(x, deck + 0.15f, -5.6f),
         Vec3(0.7f, 0.25f, 1.6f));
  Part(w, "Balustrade", r, Cube(), balustrade, Vec3(0, deck + 0.55f, -7.95f), Vec3(16.f, 1.1f, 0.08f));
  for (float s : {-1.f, 1.f})
    Part(w, "Balustrade", r, Cube(), balustrade, Vec3(s * 7.95f, deck + 0.55f, 0), Vec3(0.08f, 1.1f, 16.f));
  Tree(w, r, Vec3(6.5f, deck, -6.3f), 2.6f);
  // Starts at deck + 5.1, the top of the penthouse roof, and ends at deck + 12.1, inside the
  // beacon.
  Part(w, "Spire", r, Round(), column, Vec3(3.5f, deck + 8.6f, 4.5f), Vec3(0.35f, 7.f, 0.35f));
  Part(w, "BeaconLight", r, Ball(), Color::Hex(0xE74C3C), Vec3(3.5f, deck + 12.2f, 4.5f), Vec3(0.5f));
  // Plaza: a lawn strip with trees, and a drive with a marked bay.
  Part(w, "LawnStrip", r, Cube(), kLawn, Vec3(-11.f, 0.03f, -6.f), Vec3(5.f, 0.06f, 18.f));
  Tree(w, r, Vec3(-11.f, 0, -12.f), 6.f);
  Tree(w, r, Vec3(-11.f, 0, -3.f), 6.5f);
  Paving(w, r, 12.5f, -3.f, 4.5f, 30.f, Color::Hex(0x5A6270));
  // The lines are 2.6 m apart and lie on the paving. The Parking marker is midway between them, so
  // the two must move together.
  for (float s : {-1.f, 1.f})
    Part(w, "BayLine", r, Cube(), kTrim, Vec3(12.5f + s * 1.3f, kPave + 0.005f, -11.f),
         Vec3(0.12f, 0.01f, 5.f));
  Markers(w, r, Vec3(12.5f, kPave, -11.f), Vec3(0, kGround, -10.f));
  return r;
}

GameObject* Mansion(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "house.mansion", parent, Vec3(0));
  const Color wall = Color::Hex(0xF3E3C3), roof = Color::Hex(0x4F5D75), stone = Color::Hex(0xD8CDB8),
              gravel = Color::Hex(0xE6DCC8), hedge = Color::Hex(0x3E8E41);
  // Height of the stone plinth. Walls, cornices, roofs, door and column shafts are offset from it,
  // but floor bands, windows, chimneys and capitals have fixed heights and would have to be
  // adjusted by hand.
  constexpr float kPlinth = 0.8f;
  Plot(w, r, 0, -11.f, 46.f, 38.f);
  // Centre block and two wings.
  Part(w, "Plinth", r, Cube(), stone, Vec3(0, kPlinth / 2, 0), Vec3(14.3f, kPlinth, 12.3f));
  Part(w, "Walls", r, Cube(), wall, Vec3(0, kPlinth + 4.5f, 0), Vec3(14.f, 9.f, 12.f));
  Part(w, "Cornice", r, Cube(), kTrim, Vec3(0, kPlinth + 9.f, 0), Vec3(14.5f, 0.45f, 12.5f));
  Part(w, "FloorBand", r, Cube(), kTrim, Vec3(0, 5.f, 0), Vec3(14.1f, 0.25f, 12.1f));
  // The roof's base is 2.5 cm below the top of the cornice, which hides the joint. The wings do
  // the same at their own height.
  HipRoof(w, r, Vec3(0, kPlinth + 9.2f, 0), 15.f, 13.f, 4.f, roof);
  for (float s : {-1.f, 1.f}) {
    // The wings are 10 m wide, so at 12 m from the middle their inner walls touch the centre block
    // at x = 7. Their fronts are at z = -4, 2 m behind its front.
    const float x = s * 12.f;
    Part(w, "WingPlinth", r, Cube(), stone, Vec3(x, kPlinth / 2, 1.f), Vec3(10.3f, kPlinth, 10.3f));
    Part(w, "WingWalls", r, Cube(), wall, Vec3(x, kPlinth + 3.75f, 1.f), Vec3(10.f, 7.5f, 10.f));
    Part(w, "WingCornice", r, Cube(), kTrim, Vec3(x, kPlinth + 7.5f, 1.f), Vec3(10.5f, 0.45f, 10.5f));
    Part(w, "WingBand", r, Cube(), kTrim, Vec3(x, 4.5f, 1.f), Vec3(10.1f, 0.25f, 10.1f));
    HipRoof(w, r, Vec3(x, kPlinth + 7.7f, 1.f), 11.f, 11.f, 3.2f, roof);
    Part(w, "Chimney", r, Cube(), wall, Vec3(s * 4.6f, 12.3f, 1.5f), Vec3(1.f, 2.6f, 1.6f));
    Part(w, "ChimneyCap", r, Cube(), kTrim, Vec3(s * 4.6f, 13.7f, 1.5f), Vec3(1.2f, 0.25f, 1.8f));
  }
  // Portico: columns, entablature and pediment over the steps.
  Part(w, "Portico", r, Cube(), stone, Vec3(0, kPlinth / 2, -7.8f), Vec3(12.f, kPlinth, 3.6f));
  for (float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
    // The portico stacks without gaps: shafts from 0.8 to 8.5, capitals to 8.8, entablature to
    // 9.7, pediment on top. Changing one height shifts those above it.
    Part(w, "Column", r, Round(), kTrim, Vec3(x, kPlinth + 3.85f, -8.8f), Vec3(0.75f, 7.7f, 0.75f));
    Part(w, "Capital", r, Cube(), kTrim, Vec3(x, 8.65f, -8.8f), Vec3(1.f, 0.3f, 1.f));
  }
  Part(w, "Entablature", r, Cube(), kTrim, Vec3(0, 9.25f, -7.6f), Vec3(11.f, 0.9f, 3.f));
  // Turned by 90 degrees so that the triangle faces the front. Scale x is therefore its depth of 3
  // m and scale z its width of 11.6 m.
  Part(w, "Pediment", r, Gable(), kTrim, Vec3(0, 9.7f, -7.6f), Vec3(3.f, 2.6f, 11.6f), Vec3(0, 90, 0));
  Part(w, "Oculus", r, Round(), kGlass, Vec3(0, 10.6f, -9.12f), Vec3(1.2f, 0.06f, 1.2f), Vec3(90, 0, 0));
  // With the step below it this divides the plinth's 0.8 m into three rises of about 0.27.
  Part(w, "Steps", r, Cube(), stone, Vec3(0, 0.265f, -9.9f), Vec3(8.f, 0.53f, 0.6f));
  Part(w, "Steps", r, Cube(), stone, Vec3(0, 0.135f, -10.5f), Vec3(8.6f, 0.27f, 0.6f));
  Door(w, r, Vec3(0, kPlinth, -6.f), 0, 2.2f, 3.4f, Color::Hex(0x2C5F4A), kTrim);
  Part(w, "Fanlight", r, Cube(), kGlass, Vec3(0, 4.6f, -6.05f), Vec3(2.f, 0.5f, 0.06f));
  Glazing tall{.cross = false};
  for (float x : {-5.5f, 5.5f}) Window(w, r, Vec3(x, 2.9f, -6.f), 0, 1.3f, 2.3f, tall);
  for (float x : {-5.5f, -2.4f, 2.4f, 5.5f}) Window(w, r, Vec3(x, 7.4f, -6.f), 0, 1.3f, 2.2f, tall);
  for (float s : {-1.f, 1.f})
    for (float x : {9.f, 12.f, 15.f}) {
      Window(w, r, Vec3(s * x, 2.7f, -4.f), 0, 1.3f, 2.1f, tall);
      Window(w, r, Vec3(s * x, 6.4f, -4.f), 0, 1.3f, 2.f, tall);
    }
  for (float y : {2.7f, 6.4f}) Window(w, r, Vec3(-17.f, y, 1.f), 90, 1.3f, 2.f, tall);
  // Grounds: a gravel circle round a fountain, lamps, topiary and hedges.
  Part(w, "DriveCircle", r, Primitives::Cylinder(20), gravel, Vec3(0, kPave / 2, -19.5f),
       Vec3(19.f, kPave, 19.f));
  // A circle this large gets 20 sides instead of Round's 12. The lawn disc, 5 m in radius, covers
  // the middle of the 9.5 m gravel disc and leaves a ring as the drive; the Parking marker at x =
  // 7 lies on it.
  Part(w, "CircleLawn", r, Primitives::Cylinder(20), kLawn, Vec3(0, 0.03f, -19.5f), Vec3(10.f, 0.06f, 10.f));
  Paving(w, r, 0, -29.5f, 5.f, 1.2f, gravel);
  Part(w, "Basin", r, Round(), stone, Vec3(0, 0.35f, -19.5f), Vec3(5.f, 0.7f, 5.f));
  // As with the pools, the water is a solid 2 cm higher than the basin and narrower, so the
  // basin's edge shows as a rim.
  Part(w, "Water", r, Round(), kPool, Vec3(0, 0.36f, -19.5f), Vec3(4.3f, 0.72f, 4.3f));
  Part(w, "FountainColumn", r, Round(), stone, Vec3(0, 1.5f, -19.5f), Vec3(0.6f, 1.6f, 0.6f));
  Part(w, "FountainBowl", r, Round(), stone, Vec3(0, 2.3f, -19.5f), Vec3(2.f, 0.3f, 2.f));
  Part(w, "Spray", r, Spike(), Color::Hex(0xBDEFFB), Vec3(0, 3.f, -19.5f), Vec3(0.9f, 1.2f, 0.9f));
  Part(w, "Spray", r, Ball(), Color::Hex(0xBDEFFB), Vec3(0, 3.55f, -19.5f), Vec3(0.5f));
  for (float s : {-1.f, 1.f}) {
    Part(w, "LampPost", r, Round(), kInk, Vec3(s * 5.f, 1.6f, -11.4f), Vec3(0.18f, 3.2f, 0.18f));
    Part(w, "Lamp", r, Ball(), Color::Hex(0xFFE9A8), Vec3(s * 5.f, 3.4f, -11.4f), Vec3(0.5f));
    Part(w, "LampCap", r, Spike(), kInk, Vec3(s * 5.f, 3.75f, -11.4f), Vec3(0.55f, 0.3f, 0.55f));
    Part(w, "Topiary", r, Spike(), hedge, Vec3(s * 6.6f, 1.25f, -7.2f), Vec3(1.3f, 2.5f, 1.3f));
    Part(w, "Hedge", r, Soft(), hedge, Vec3(s * 12.f, 0.55f, -5.f), Vec3(9.4f, 1.1f, 1.2f));
    Tree(w, r, Vec3(s * 20.f, 0, -2.f), 8.f);
  }
  Markers(w, r, Vec3(7.f, kPave, -19.5f), Vec3(0, kPave, -11.4f));
  return r;
}

// A round tower with a ring at the top, a pointed roof and a flag.
void Turret(eng::World& w, GameObject* parent, Vec3 base, float radius, float height, float roofHeight,
            Color wall, Color roof, Color flag) {
  GameObject* g = Kit::Group(w, "Turret", parent, base);
  // Round has diameter 1, so the radius is doubled for its scale. `base` is the foot of the tower
  // at any height, which lets the castle also set a turret on its keep.
  const float d = radius * 2;
  Part(w, "TowerWall", g, Round(), wall, Vec3(0, height / 2, 0), Vec3(d, height, d));
  Part(w, "TowerTop", g, Round(), wall, Vec3(0, height + 0.6f, 0), Vec3(d * 1.15f, 1.2f, d * 1.15f));
  Part(w, "TowerRoof", g, Spike(), roof, Vec3(0, height + 1.2f + roofHeight / 2, 0),
       Vec3(d * 1.2f, roofHeight, d * 1.2f));
  // Tip of the roof. For a corner tower that is 15 + 1.2 + 7.5 = 23.7 m. The pole starts 0.2 below
  // the tip, so it grows out of the cone, and the flag hangs from the pole towards +x.
  const float top = height + 1.2f + roofHeight;
  Part(w, "FlagPole", g, Round(), Color::Hex(0x3A3F47), Vec3(0, top + 1.2f, 0), Vec3(0.15f, 2.8f, 0.15f));
  Part(w, "Flag", g, Cube(), flag, Vec3(0.95f, top + 2.05f, 0), Vec3(1.8f, 1.0f, 0.06f));
}

GameObject* Castle(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "house.castle", parent, Vec3(0));
  const Color wall = Color::Hex(0xB9B1A4), tower = Color::Hex(0xA89F92), keep = Color::Hex(0xC4BCAF),
              gate = Color::Hex(0x3A2E25), roof = Color::Hex(0x3A62C4), flag = Color::Hex(0xE74C3C),
              iron = Color::Hex(0x3A3F47), water = Color::Hex(0x3CA6D8);
  constexpr float kWall = 10.f;
  Plot(w, r, 0, -2.f, 60.f, 56.f);
  // Curtain walls round the courtyard, with merlons on top.
  Part(w, "Courtyard", r, Cube(), Color::Hex(0xC9BFA8), Vec3(0, 0.03f, 0), Vec3(33.5f, 0.06f, 25.5f));
  for (float s : {-1.f, 1.f}) {
    // The walls are 2.5 m thick and centred on z = +-14 and x = +-18, so the courtyard's 33.5 x
    // 25.5 m just fills the space between their inner faces.
    Part(w, "CurtainWall", r, Cube(), wall, Vec3(0, kWall / 2, s * 14.f), Vec3(36.f, kWall, 2.5f));
    Part(w, "CurtainWall", r, Cube(), wall, Vec3(s * 18.f, kWall / 2, 0), Vec3(2.5f, kWall, 28.f));
    // The middle of the front wall gets no merlons because the gatehouse stands there. The back
    // wall uses the same positions and has the same gap.
    for (float x : {7.8f, 10.4f, 13.f})
      for (float z : {-14.f, 14.f})
        Part(w, "Merlon", r, Cube(), wall, Vec3(s * x, kWall + 0.65f, z), Vec3(1.4f, 1.3f, 2.5f));
    for (float z : {-9.f, -6.f, -3.f, 0.f, 3.f, 6.f, 9.f})
      Part(w, "Merlon", r, Cube(), wall, Vec3(s * 18.f, kWall + 0.65f, z), Vec3(2.5f, 1.3f, 1.4f));
  }
  for (float x : {-18.f, 18.f})
    for (float z : {-14.f, 14.f}) Turret(w, r, Vec3(x, 0, z), 4.f, 15.f, 7.5f, tower, roof, flag);
  for (float x : {-18.f, 18.f})
    for (float y : {5.f, 10.f})
      Part(w, "ArrowSlit", r, Cube(), gate, Vec3(x, y, -18.f), Vec3(0.45f, 1.8f, 0.3f));
  // Gatehouse: two towers, the arch with its portcullis half up, and the drawbridge.
  for (float s : {-1.f, 1.f}) Turret(w, r, Vec3(s * 4.8f, 0, -15.f), 3.f, 13.4f, 5.5f, tower, roof, kGold);
  // Fills the space between the gate towers and overlaps both. Its front at z = -17.25 carries the
  // door, arch and portcullis.
  Part(w, "GateBlock", r, Cube(), wall, Vec3(0, 6.f, -15.f), Vec3(5.f, 12.f, 4.5f));
  for (float x : {-1.6f, 0.f, 1.6f})
    Part(w, "Merlon", r, Cube(), wall, Vec3(x, 12.6f, -16.7f), Vec3(1.1f, 1.2f, 1.1f));
  Part(w, "Door", r, Cube(), gate, Vec3(0, 2.3f, -17.3f), Vec3(3.4f, 4.6f, 0.3f));
  // An arch is a flat disc as wide as the opening, centred on its top edge. The lower half
  // disappears into the door and the upper half rounds it off. The keep's windows and door are
  // made in the same way.
  Part(w, "Arch", r, Round(), gate, Vec3(0, 4.6f, -17.3f), Vec3(3.4f, 0.3f, 3.4f), Vec3(90, 0, 0));
  for (float x : {-1.2f, -0.4f, 0.4f, 1.2f})
    Part(w, "Portcullis", r, Cube(), iron, Vec3(x, 4.7f, -17.5f), Vec3(0.16f, 2.6f, 0.2f));
  Part(w, "Portcullis", r, Cube(), iron, Vec3(0, 3.9f, -17.5f), Vec3(3.2f, 0.16f, 0.2f));
  // The bridge spans z from -22.8 to -17.6 and so clears the moat, which lies between -22 and
  // -18.5. The path outside starts where the bridge ends.
  Part(w, "Drawbridge", r, Cube(), Color::Hex(0x8B5A3C), Vec3(0, 0.2f, -20.2f), Vec3(3.6f, 0.3f, 5.2f));
  for (float s : {-1.f, 1.f})
    Part(w, "Chain", r, Cube(), iron, Vec3(s * 1.7f, 2.95f, -20.05f), Vec3(0.08f, 0.08f, 7.2f),
         Vec3(-45, 0, 0));
  // The moat all round, just above the lawn.
  for (float s : {-1.f, 1.f}) {
    // The front and back strips are full length and the side strips fit between them, ending at z
    // = +-18.5. They meet edge to edge, so no water surfaces overlap at the corners.
    Part(w, "Moat", r, Cube(), water, Vec3(0, 0.03f, s * 20.25f), Vec3(52.f, 0.04f, 3.5f));
    Part(w, "Moat", r, Cube(), water, Vec3(s * 24.25f, 0.03f, 0), Vec3(3.5f, 0.04f, 37.f));
  }
  // The keep, with its own turret, arched windows and banners.
  Part(w, "Keep", r, Cube(), keep, Vec3(0, 10.f, 4.f), Vec3(14.f, 20.f, 11.f));
  // The merlons are 1.3 m cubes set flush with the keep's outer faces, their centres 0.65 in from
  // the edge. The side rows start behind the front row's corner pieces.
  for (float x : {-6.35f, -3.8f, -1.27f, 1.27f, 3.8f, 6.35f})
    Part(w, "Merlon", r, Cube(), keep, Vec3(x, 20.65f, -0.85f), Vec3(1.3f, 1.3f, 1.3f));
  for (float s : {-1.f, 1.f})
    for (float z : {1.6f, 4.1f, 6.6f, 8.85f})
      Part(w, "Merlon", r, Cube(), keep, Vec3(s * 6.35f, 20.65f, z), Vec3(1.3f, 1.3f, 1.3f));
  for (float x : {-4.f, 0.f, 4.f}) {
    Part(w, "KeepWindow", r, Cube(), gate, Vec3(x, 14.f, -1.55f), Vec3(1.2f, 2.2f, 0.2f));
    Part(w, "KeepWindowArch", r, Round(), gate, Vec3(x, 15.1f, -1.55f), Vec3(1.2f, 0.2f, 1.2f),
         Vec3(90, 0, 0));
  }
  Part(w, "KeepDoor", r, Cube(), Color::Hex(0x8B5A3C), Vec3(0, 1.6f, -1.55f), Vec3(2.2f, 3.2f, 0.2f));
  Part(w, "KeepDoorArch", r, Round(), Color::Hex(0x8B5A3C), Vec3(0, 3.2f, -1.55f), Vec3(2.2f, 0.2f, 2.2f),
       Vec3(90, 0, 0));
  for (float s : {-1.f, 1.f}) {
    Part(w, "Banner", r, Cube(), flag, Vec3(s * 6.f, 15.f, -1.58f), Vec3(1.5f, 4.5f, 0.08f));
    // Set slightly in front of the banner so that the stripe isn't hidden by it.
    Part(w, "BannerStripe", r, Cube(), kGold, Vec3(s * 6.f, 13.6f, -1.64f), Vec3(1.5f, 0.3f, 0.06f));
  }
  // Stands on the keep's roof at y = 20; keep the two heights equal if the keep changes.
  Turret(w, r, Vec3(5.f, 20.f, 7.f), 2.2f, 10.f, 6.f, tower, roof, flag);
  Tree(w, r, Vec3(-27.f, 0, -25.f), 7.f);
  Tree(w, r, Vec3(27.5f, 0, 10.f), 8.f);
  Paving(w, r, 0, -26.4f, 4.f, 7.2f, kGravel);
  Paving(w, r, 8.f, -26.f, 4.f, 6.5f, kGravel);
  Markers(w, r, Vec3(8.f, kPave, -26.f), Vec3(0, kPave, -24.f));
  return r;
}

}  // namespace

// Must run before a house is asked for by its id. The builders are local to this source, so these
// entries are the only way to reach them, and a new house needs its own line here. Each id matches
// the name its builder gives to the root group.
void RegisterHouseModels() {
  ItemModels::Register("house.cottage", Cottage);
  ItemModels::Register("house.suburban", Suburban);
  ItemModels::Register("house.bungalow", Bungalow);
  ItemModels::Register("house.lodge", Lodge);
  ItemModels::Register("house.villa", Villa);
  ItemModels::Register("house.penthouse", Penthouse);
  ItemModels::Register("house.mansion", Mansion);
  ItemModels::Register("house.castle", Castle);
}

}  // namespace tt
