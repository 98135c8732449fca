// Catalogue models of boats and yachts: metres, the waterline at y = 0, the bow towards -z.
// Hulls, deckhouses and sails are three small shared meshes; everything else is primitives.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene3d/MeshBuilder.h"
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

// Radians per degree. Dividing by it turns the results of acos and atan2 into the degrees that the
// Euler angles of a part are given in.
constexpr float kDeg = 0.017453293f;

constexpr Color kWhite = Color::Hex(0xFAFAF6), kCream = Color::Hex(0xF1E6CF), kTeak = Color::Hex(0xC98B4F),
                kGlass = Color::Hex(0x22344D), kChrome = Color::Hex(0xA9B2BC), kDark = Color::Hex(0x2B2F38),
                kNavy = Color::Hex(0x1F3A5F), kRed = Color::Hex(0xE74C3C), kGold = Color::Hex(0xFFC83D),
                kSail = Color::Hex(0xFFFCF4), kPool = Color::Hex(0x3CC6E8), kPad = Color::Hex(0x3A3F47);

// This mesh and the ones below are function-local statics: built on the first call and shared by
// every later one. Boats differ only in the scale, position and colour they give a part, so a
// shared mesh must never be altered for one boat.
MeshPtr Cube() {
  static const MeshPtr m = Primitives::Box();
  return m;
}
// The cylinder's axis is y, so a part's y scale is its length and x and z are its diameters. A
// roll of 90 lays it across the boat, a pitch of 90 lays it fore and aft.
MeshPtr Round() {
  static const MeshPtr m = Primitives::Cylinder(12);
  return m;
}
MeshPtr Ball() {
  static const MeshPtr m = Primitives::Sphere(10, 6);
  return m;
}
// The rounding is stretched along with the part, so thin parts such as seat backs get flatter
// corners on their short axis.
MeshPtr Soft() {
  static const MeshPtr m = Primitives::RoundedBox(Vec3(1), 0.25f, 1);
  return m;
}
// The ring lies flat in the xz plane; wheels need a pitch to stand up towards the helmsman.
MeshPtr Ring() {
  static const MeshPtr m = Primitives::Torus(0.16f, 12, 5);
  return m;
}

// Adds quad a b c d (a triangle when d == c) facing `out`, whichever way round it was given.
void Face(eng::MeshBuilder& b, Vec3 a, Vec3 b2, Vec3 c, Vec3 d, Vec3 out) { b.QuadFacing(a, b2, c, d, out); }

// The unit hull: 1 wide, 1 deep, 1 long; the keel at y = 0 amidships, the stem at z = -0.5, a
// flat transom at z = +0.5. t runs from the transom (0) to the stem (1). A full hull is a
// working boat's: a bluff bow, a deep forefoot and more sheer.
float HullHalfWidth(bool full, float t) {
  // Up to this t the sides run parallel at full beam; beyond it they close in on the stem.
  const float start = full ? 0.5f : 0.38f;
  if (t <= start) return 0.5f;
  const float u = std::min((t - start) / (1 - start), 1.f);
  // The higher power holds the beam longer before closing. Halfway along the curve (u = 0.5) a
  // sleek hull has 0.5 * sqrt(0.75) = 0.433 and a full one 0.5 * sqrt(0.875) = 0.468. The inner
  // max keeps rounding at the stem from putting a negative number under the root.
  return 0.5f * std::sqrt(std::max(0.f, 1 - std::pow(u, full ? 3.f : 2.f)));
}
// Deck height as a fraction of the hull's depth: level over the aft 35 percent, then rising with
// the square of the distance to 1 at the stem. For a sleek hull at t = 0.675, u is 0.5 and the
// height is 0.88 + 0.03 = 0.91. Anything standing on the foredeck has to ask for this height, not
// use the level deck.
float HullSheer(bool full, float t) {
  const float u = std::max(0.f, (t - 0.35f) / 0.65f);
  return full ? 0.82f + 0.18f * u * u : 0.88f + 0.12f * u * u;
}
// The level part of the deck, equal to the starting values in HullSheer; change both together.
// Boats derive their deck line from it: the speedboat's is -0.36 + 1.3 * 0.88 = 0.784 m above the
// water.
constexpr float kSleekDeck = 0.88f, kFullDeck = 0.82f;

// The hull in four colour bands, each its own mesh.
struct HullMeshes {
  // Separate because a part carries one colour. All four are cut from the same unit hull, so they
  // only meet without gaps when placed with the same position and scale.
  MeshPtr deck, topsides, stripe, bottom;
};

// Sweeps a cross-section from transom to stem and joins neighbouring stations with flat faces.
// Only the starboard points are computed; port is their mirror image, which keeps the hull
// symmetrical.
HullMeshes MakeHull(bool full) {
  struct Section {
    Vec3 deck, stripe, chine, keel;  // starboard points (x >= 0)
  };
  auto section = [full](float t) {
    const float w = HullHalfWidth(full, t), top = HullSheer(full, t);
    // The keel line is level up to amidships, then curves up to 0.5 at the stem of a sleek hull or
    // 0.25 of a full one, which leaves the full hull its deep forefoot.
    const float u = std::max(0.f, (t - 0.5f) / 0.5f), keel = (full ? 0.25f : 0.5f) * u * u;
    // Both lines are fractions of the height between keel and deck at this station, so the bands
    // narrow together towards the bow and never cross. A sleek hull has them at 0.282 and 0.461
    // near the transom, and at 0.66 and 0.762 at the stem.
    const float chine = keel + (top - keel) * (full ? 0.25f : 0.32f), stripe = chine + (top - chine) * 0.3f;
    const float z = 0.5f - t;
    return Section{{w, top, z}, {w * 0.97f, stripe, z}, {w * (full ? 0.95f : 0.86f), chine, z}, {0, keel, z}};
  };
  auto mirror = [](Vec3 p) { return Vec3(-p.x, p.y, p.z); };
  // Stations crowd towards the bow, where the outline bends most. The first must be 0 to meet the
  // transom; the last must be 1, where the half-width is zero and both sides meet, so the bow
  // needs no closing face.
  constexpr std::array<float, 9> kStations = {0, 0.25f, 0.45f, 0.6f, 0.72f, 0.82f, 0.9f, 0.96f, 1};
  eng::MeshBuilder deck, topsides, stripe, bottom;
  for (size_t i = 0; i + 1 < kStations.size(); ++i) {
    const Section a = section(kStations[i]), b = section(kStations[i + 1]);
    for (float s : {-1.f, 1.f}) {
      // Mirroring reverses the order of the corners; the outward direction handed to Face settles
      // which way each quad looks.
      auto side = [&](Vec3 p) { return s > 0 ? p : mirror(p); };
      const Vec3 out(s, 0, 0);
      Face(topsides, side(a.deck), side(b.deck), side(b.stripe), side(a.stripe), out);
      Face(stripe, side(a.stripe), side(b.stripe), side(b.chine), side(a.chine), out);
      // The keel points lie on the centreline and serve both sides unmirrored. The outward
      // direction also points down, since the bottom slopes in to the keel.
      Face(bottom, side(a.chine), side(b.chine), b.keel, a.keel, Vec3(s, -1, 0));
    }
    Face(deck, mirror(a.deck), mirror(b.deck), b.deck, a.deck, Vec3(0, 1, 0));
  }
  // Closes the open end at t = 0, band by band, so the colours run on round the stern.
  const Section t = section(0);
  const Vec3 back(0, 0, 1);
  Face(topsides, mirror(t.deck), t.deck, t.stripe, mirror(t.stripe), back);
  Face(stripe, mirror(t.stripe), t.stripe, t.chine, mirror(t.chine), back);
  // The keel is a single point here, so it is given twice and the face becomes a triangle.
  Face(bottom, mirror(t.chine), t.chine, t.keel, t.keel, back);
  return {deck.Build(), topsides.Build(), stripe.Build(), bottom.Build()};
}

const HullMeshes& Hull(bool full) {
  // Both shapes are built together on the first call and live until the program ends, so the
  // returned reference stays valid.
  static const HullMeshes sleek = MakeHull(false), working = MakeHull(true);
  return full ? working : sleek;
}

// A deckhouse: 1 x 1 x 1 with its floor at y = 0, a rounded front towards -z and straight
// sides. A raked one leans its front back by a quarter of its length, like a windscreen.
MeshPtr MakeCabin(bool raked) {
  constexpr std::array<float, 7> kStations = {0, 0.5f, 0.65f, 0.78f, 0.88f, 0.95f, 1};
  auto at = [raked](float t, float y, float s) {
    const float u = std::max(0.f, (t - 0.5f) / 0.5f);
    // The front curves in over the forward half but stops at a half-width of 0.1. That leaves a
    // flat panel 0.2 wide instead of a knife edge, and the face at t = 1 below fills it.
    const float w = std::max(0.5f * std::sqrt(std::max(0.f, 1 - u * u)), 0.1f);
    const float z = 0.5f - t;
    // Only the upper edge is raked. Its distance from the back wall shrinks to three quarters, so
    // the front edge moves from z = -0.5 to -0.25 while the back stays upright at 0.5.
    return Vec3(s * w, y, raked && y > 0 ? 0.5f - (0.5f - z) * 0.75f : z);
  };
  eng::MeshBuilder b;
  for (size_t i = 0; i + 1 < kStations.size(); ++i) {
    const float t0 = kStations[i], t1 = kStations[i + 1];
    for (float s : {-1.f, 1.f})
      Face(b, at(t0, 0, s), at(t1, 0, s), at(t1, 1, s), at(t0, 1, s), Vec3(s, 0, -0.3f));
    Face(b, at(t0, 1, -1), at(t1, 1, -1), at(t1, 1, 1), at(t0, 1, 1), Vec3(0, 1, 0));
    // The floor shows when the mesh serves as an overhanging roof, as in Bridge.
    Face(b, at(t0, 0, -1), at(t1, 0, -1), at(t1, 0, 1), at(t0, 0, 1), Vec3(0, -1, 0));
  }
  Face(b, at(1, 0, -1), at(1, 0, 1), at(1, 1, 1), at(1, 1, -1), Vec3(0, 0.3f, -1));
  Face(b, at(0, 0, -1), at(0, 0, 1), at(0, 1, 1), at(0, 1, -1), Vec3(0, 0, 1));
  return b.Build();
}

MeshPtr Cabin(bool raked) {
  static const MeshPtr straight = MakeCabin(false), swept = MakeCabin(true);
  return raked ? swept : straight;
}

// A two-sided sail filled by the wind: the luff up the y axis from the tack at the origin to
// (0, 1, 0), the foot aft to the clew at (0, clewHeight, 1), bellied out towards +x.
MeshPtr MakeSail(float clewHeight) {
  // The belly lies at x = 1, so a sail's x scale is the depth of its curve in metres, just as y is
  // its luff and z its foot. The belly sits a little higher when the clew is raised: 0.35 for the
  // mainsail, 0.425 for the jib.
  const Vec3 tack(0), head(0, 1, 0), clew(0, clewHeight, 1), belly(1, 0.35f + clewHeight * 0.3f, 0.33f);
  eng::MeshBuilder b;
  // Three triangles meet at the belly and are added once for each side, so the sail can be seen
  // from port and starboard.
  for (float s : {1.f, -1.f}) {
    const Vec3 out(s, 0, 0);
    Face(b, tack, head, belly, belly, out);
    Face(b, head, clew, belly, belly, out);
    Face(b, clew, tack, belly, belly, out);
  }
  return b.Build();
}

MeshPtr Mainsail() {
  static const MeshPtr m = MakeSail(0);
  return m;
}
// The raised clew lifts the jib's foot towards the stern; the mainsail's stays level along its
// boom.
MeshPtr Jib() {
  static const MeshPtr m = MakeSail(0.25f);
  return m;
}

// The position is that of the mesh's own origin: the centre for boxes, cylinders and balls, the
// keel for hulls, the floor for cabins and the tack for sails. Mixing these up shifts a part by
// half its height.
GameObject* Part(eng::World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 pos,
                 Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
  return Kit::Part(w, name, parent, std::move(mesh), c, pos, scale, euler);
}

// A round bar of diameter d from a to b (stays, rails, booms).
GameObject* Rod(eng::World& w, const char* name, GameObject* parent, Vec3 a, Vec3 b, float d, Color c) {
  const Vec3 v = b - a;
  const float len = glm::length(v);
  // The lower bound keeps two equal end points from dividing by zero.
  const Vec3 dir = v / std::max(len, 1e-6f);
  // The cylinder starts upright: pitch tips it away from y, then yaw turns it to its heading. A
  // boom pointing aft, (0, 0, 1), gets pitch 90 and yaw 0; a stanchion gets 0 and 0. The clamp
  // keeps a rounded dir.y just over 1 from making acos return NaN.
  const float pitch = std::acos(std::clamp(dir.y, -1.f, 1.f)) / kDeg, yaw = std::atan2(dir.x, dir.z) / kDeg;
  return Part(w, name, parent, Round(), c, (a + b) * 0.5f, Vec3(d, len, d), Vec3(pitch, yaw, 0));
}

// Filled by position in braces, so the order matters, and it is not the order of HullMeshes, where
// the deck comes first.
struct HullPaint {
  Color topsides, stripe, bottom, deck;
};

// A hull of `size` (beam, depth, length) centred on x, z with its keel at y = keel.
void AddHull(eng::World& w, GameObject* root, bool full, Vec3 pos, Vec3 size, const HullPaint& p) {
  const HullMeshes& m = Hull(full);
  Part(w, "Hull", root, m.topsides, p.topsides, pos, size);
  Part(w, "BootStripe", root, m.stripe, p.stripe, pos, size);
  Part(w, "Bottom", root, m.bottom, p.bottom, pos, size);
  Part(w, "Deck", root, m.deck, p.deck, pos, size);
}

// The hull's half-beam in metres at world z, for parts fitted to its sides.
float SideX(bool full, float beam, float length, float z) {
  // Turns z back into t, the reverse of z = 0.5 - t in MakeHull, for a hull centred on z = 0. On
  // the fishing boat (beam 3.8, length 11) z = -2.5 gives t = 0.727 and a half-beam of about 1.81
  // m.
  return beam * HullHalfWidth(full, 0.5f - z / length);
}

// Rails along both sides of a sleek hull's foredeck from z0 to z1, `height` above the deck,
// each on three stanchions.
void BowRails(eng::World& w, GameObject* root, Vec3 hull, Vec3 size, float z0, float z1, float height,
              float d) {
  auto at = [&](float z, float s) {
    // Each foot stands on the rising deck, 0.12 m in from the edge. hull and size must be the
    // values given to AddHull, or the rails leave the deck.
    const float deck = hull.y + size.y * HullSheer(false, 0.5f - z / size.z);
    return Vec3(hull.x + s * (SideX(false, size.x, size.z, z) - 0.12f), deck, z);
  };
  for (float s : {-1.f, 1.f}) {
    const Vec3 up(0, height, 0);
    Rod(w, "BowRail", root, at(z0, s) + up, at(z1, s) + up, d, kChrome);
    for (float f : {0.f, 0.5f, 1.f}) {
      const Vec3 foot = at(z0 + (z1 - z0) * f, s);
      Rod(w, "Stanchion", root, foot, foot + up, d * 0.8f, kChrome);
    }
  }
}

// A deck level of a yacht: white walls and a dark window band wrapped round them.
void DeckLevel(eng::World& w, GameObject* root, Vec3 pos, Vec3 size, float bandHeight, Color wall) {
  // The band is the same shape made slightly larger: 0.06 m proud on each side and 0.15 m at each
  // end, which keeps glass and wall from sharing a surface. On a level 2.2 m high with a 1 m band,
  // it runs from 0.66 to 1.66 m above the floor.
  Part(w, "DeckHouse", root, Cabin(false), wall, pos, size);
  Part(w, "Windows", root, Cabin(false), kGlass, pos + Vec3(0, size.y * 0.3f, 0),
       Vec3(size.x + 0.12f, bandHeight, size.z + 0.3f));
}

// A bridge deck: raked glass all round under an overhanging white roof.
void Bridge(eng::World& w, GameObject* root, Vec3 pos, Vec3 size, float roofExtraAft) {
  // The roof has to cover the raked glass, whose top edge starts at -0.25 of its length. The shift
  // puts the roof's front at -0.3 of the length and its back at half the length plus roofExtraAft.
  // For a length of 8.5 and 3 m extra, it runs from -2.55 to 7.25 about the bridge's centre.
  Part(w, "Bridge", root, Cabin(true), kGlass, pos, size);
  Part(w, "BridgeRoof", root, Cabin(false), kWhite,
       pos + Vec3(0, size.y, roofExtraAft * 0.5f + size.z * 0.1f),
       Vec3(size.x + 0.4f, std::max(0.2f, size.y * 0.12f), size.z * 0.8f + roofExtraAft));
}

// A landing pad: a dark disc, a yellow ring and a white H readable from the bow.
void Helipad(eng::World& w, GameObject* root, Vec3 centre, float diameter) {
  Part(w, "Helipad", root, Round(), kPad, centre, Vec3(diameter, 0.2f, diameter));
  // The disc is 0.2 thick about its centre, so its surface is 0.1 up. The bars of the H are
  // centred 0.01 above that and 0.04 thick, so they stand 0.03 proud and are not lost in the disc.
  const float top = centre.y + 0.1f, h = diameter * 0.42f;
  Part(w, "PadRing", root, Primitives::Torus(0.06f, 16, 3), kGold, Vec3(centre.x, top, centre.z),
       Vec3(diameter * 0.85f, 0.1f, diameter * 0.85f));
  for (float s : {-1.f, 1.f})
    Part(w, "PadH", root, Cube(), kWhite, centre + Vec3(s * h * 0.35f, 0.11f, 0), Vec3(h * 0.14f, 0.04f, h));
  Part(w, "PadH", root, Cube(), kWhite, centre + Vec3(0, 0.11f, 0), Vec3(h * 0.7f, 0.04f, h * 0.14f));
}

// A plunge pool on deck: white coping with the water just proud of it.
void DeckPool(eng::World& w, GameObject* root, Vec3 centre, float width, float length) {
  // The coping is a solid block, not a frame. The water has the same height but sits 0.01 higher,
  // so it covers the middle and leaves a 0.4 m rim on every side.
  Part(w, "PoolCoping", root, Cube(), kWhite, centre + Vec3(0, 0.16f, 0),
       Vec3(width + 0.8f, 0.32f, length + 0.8f));
  Part(w, "Pool", root, Cube(), kPool, centre + Vec3(0, 0.17f, 0), Vec3(width, 0.32f, length));
}

// A row of long hull windows on both sides at height y.
void HullWindows(eng::World& w, GameObject* root, bool full, Vec3 hull, Vec3 size, float y, float height,
                 std::initializer_list<float> zs, float length) {
  for (float z : zs)
    for (float s : {-1.f, 1.f}) {
      // The half-beam is taken at the pane's middle only and the pane stays parallel to the
      // centreline. With a beam of 6 on the parallel part, its centre is at 2.975 and its outer
      // face at 3.015, just outside the hull. Only hull.x is used: y and the z values are the
      // boat's own.
      const float x = s * (SideX(full, size.x, size.z, z) * 0.985f + 0.02f);
      Part(w, "HullWindow", root, Cube(), kGlass, Vec3(hull.x + x, y, z), Vec3(0.08f, height, length));
    }
}

// Like the other builders, it hangs all parts under one group at the origin and returns that
// group. The hull's negative y is its draught: here the keel is 0.18 m under water and the deck at
// -0.18 + 0.75 * 0.88 = 0.48 m.
GameObject* JetSki(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "boat.jetski", parent, Vec3(0));
  const Color body = Color::Hex(0xFFC531), seat = Color::Hex(0x23262E);
  AddHull(w, r, false, Vec3(0, -0.18f, 0), Vec3(1.15f, 0.75f, 3.2f),
          {body, kRed, Color::Hex(0xF2F2F2), kDark});
  Part(w, "Body", r, Soft(), body, Vec3(0, 0.58f, 0.25f), Vec3(0.72f, 0.3f, 2.1f));
  Part(w, "Hood", r, Ball(), body, Vec3(0, 0.55f, -0.72f), Vec3(0.92f, 0.55f, 1.5f));
  Part(w, "Headlight", r, Ball(), kWhite, Vec3(0, 0.68f, -1.38f), Vec3(0.22f, 0.1f, 0.12f));
  Part(w, "SeatTrim", r, Soft(), kRed, Vec3(0, 0.76f, 0.6f), Vec3(0.54f, 0.08f, 1.3f));
  Part(w, "Seat", r, Soft(), seat, Vec3(0, 0.86f, 0.6f), Vec3(0.5f, 0.18f, 1.22f));
  Part(w, "Steering", r, Soft(), seat, Vec3(0, 0.92f, -0.22f), Vec3(0.34f, 0.3f, 0.32f), Vec3(-20, 0, 0));
  Part(w, "Screen", r, Cube(), Color::Hex(0x3B5B82), Vec3(0, 1.0f, -0.42f), Vec3(0.5f, 0.24f, 0.03f),
       Vec3(55, 0, 0));
  // Rolled to lie across the boat, so its y scale of 0.78 is the span. The grips reach 0.44 from
  // the centre and cover the bar's ends at 0.39.
  Part(w, "Handlebar", r, Round(), kChrome, Vec3(0, 1.08f, -0.2f), Vec3(0.05f, 0.78f, 0.05f), Vec3(0, 0, 90));
  for (float s : {-1.f, 1.f}) {
    Part(w, "Grip", r, Round(), seat, Vec3(s * 0.36f, 1.08f, -0.2f), Vec3(0.075f, 0.16f, 0.075f),
         Vec3(0, 0, 90));
    Part(w, "Mirror", r, Soft(), seat, Vec3(s * 0.3f, 1.04f, -0.36f), Vec3(0.14f, 0.08f, 0.04f));
  }
  Part(w, "Nozzle", r, Round(), Color::Hex(0x3A3F47), Vec3(0, 0.08f, 1.66f), Vec3(0.22f, 0.22f, 0.22f),
       Vec3(90, 0, 0));
  return r;
}

GameObject* Speedboat(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "boat.speedboat", parent, Vec3(0));
  const float len = 7.2f, beam = 2.5f, deck = -0.36f + 1.3f * kSleekDeck;
  AddHull(w, r, false, Vec3(0, -0.36f, 0), Vec3(beam, 1.3f, len), {kWhite, kRed, kNavy, kCream});
  Part(w, "Cockpit", r, Cube(), kTeak, Vec3(0, deck + 0.02f, 1.3f), Vec3(1.9f, 0.04f, 3.4f));
  Part(w, "Windscreen", r, Cube(), Color::Hex(0x4E7FA8), Vec3(0, deck + 0.28f, -0.55f),
       Vec3(2.1f, 0.6f, 0.04f), Vec3(50, 0, 0));
  // Sits on the upper edge of the windscreen, which is tipped 50 degrees aft: half its height of
  // 0.6 adds 0.3 * cos 50 = 0.19 to y and 0.3 * sin 50 = 0.23 to z. Changing the screen's angle or
  // height means moving this bar too.
  Part(w, "ScreenFrame", r, Round(), kChrome, Vec3(0, deck + 0.47f, -0.32f), Vec3(0.05f, 2.1f, 0.05f),
       Vec3(0, 0, 90));
  Part(w, "Console", r, Soft(), kWhite, Vec3(-0.5f, deck + 0.3f, -0.05f), Vec3(0.8f, 0.6f, 0.5f));
  Part(w, "Wheel", r, Ring(), kDark, Vec3(-0.5f, deck + 0.62f, 0.22f), Vec3(0.4f, 0.4f, 0.4f),
       Vec3(60, 0, 0));
  for (float s : {-1.f, 1.f}) {
    Part(w, "Seat", r, Soft(), kCream, Vec3(s * 0.5f, deck + 0.25f, 0.75f), Vec3(0.6f, 0.42f, 0.55f));
    Part(w, "SeatBack", r, Soft(), kRed, Vec3(s * 0.5f, deck + 0.6f, 1.02f), Vec3(0.6f, 0.6f, 0.16f));
  }
  Part(w, "Bench", r, Soft(), kCream, Vec3(0, deck + 0.25f, 2.35f), Vec3(2.0f, 0.42f, 0.7f));
  Part(w, "BenchBack", r, Soft(), kRed, Vec3(0, deck + 0.6f, 2.75f), Vec3(2.0f, 0.55f, 0.18f));
  Part(w, "SunPad", r, Soft(), kCream, Vec3(0, deck + 0.1f, 3.25f), Vec3(2.1f, 0.22f, 0.6f));
  for (float s : {-1.f, 1.f}) {
    // The motors hang behind the transom at len / 2: the cowl is 0.65 long, so its front face
    // clears the hull by 0.025 m. Their heights are measured from the water, not from the deck.
    const float x = s * 0.5f, z = len / 2 + 0.35f;
    Part(w, "Outboard", r, Soft(), kDark, Vec3(x, 1.15f, z), Vec3(0.5f, 0.75f, 0.65f));
    Part(w, "OutboardBand", r, Soft(), kRed, Vec3(x, 0.95f, z), Vec3(0.52f, 0.12f, 0.67f));
    Part(w, "OutboardLeg", r, Cube(), Color::Hex(0x4A4F57), Vec3(x, 0.3f, z + 0.05f),
         Vec3(0.16f, 0.9f, 0.3f));
    Part(w, "Propeller", r, Round(), kChrome, Vec3(x, -0.12f, z + 0.22f), Vec3(0.38f, 0.05f, 0.38f),
         Vec3(90, 0, 0));
  }
  BowRails(w, r, Vec3(0, -0.36f, 0), Vec3(beam, 1.3f, len), -0.9f, -3.f, 0.35f, 0.05f);
  Part(w, "NavLight", r, Ball(), kWhite, Vec3(0, deck + 0.18f, -3.35f), Vec3(0.12f));
  return r;
}

GameObject* FishingBoat(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "boat.fishing", parent, Vec3(0));
  // The deck line comes out at -0.8 + 2.6 * 0.82 = 1.332 m. Deck gear is placed from it and the
  // mast gear from the roof above, so a new keel or depth carries them along.
  const float len = 11.f, beam = 3.8f, depth = 2.6f, keel = -0.8f, deck = keel + depth * kFullDeck;
  const Color hull = Color::Hex(0x2D6CB5), house = Color::Hex(0xF5F3EE), orange = Color::Hex(0xFF7A29),
              steel = Color::Hex(0xF39C12);
  AddHull(w, r, true, Vec3(0, keel, 0), Vec3(beam, depth, len),
          {hull, house, Color::Hex(0xC0392B), Color::Hex(0xC7A46E)});
  // Wheelhouse forward of amidships.
  const float roof = deck + 2.1f;
  Part(w, "Wheelhouse", r, Cube(), house, Vec3(0, deck + 1.05f, -1.1f), Vec3(2.6f, 2.1f, 3.0f));
  Part(w, "Roof", r, Cube(), kRed, Vec3(0, roof + 0.09f, -1.1f), Vec3(2.9f, 0.18f, 3.3f));
  // The wheelhouse wall ends at z = -2.6; the pane is centred 0.02 ahead of it to show on the
  // outside. The side windows and the door are offset from their walls in the same way.
  Part(w, "FrontWindows", r, Cube(), kGlass, Vec3(0, deck + 1.55f, -2.62f), Vec3(2.2f, 0.65f, 0.06f));
  for (float s : {-1.f, 1.f})
    Part(w, "SideWindow", r, Cube(), kGlass, Vec3(s * 1.31f, deck + 1.55f, -1.6f), Vec3(0.06f, 0.6f, 1.5f));
  Part(w, "Door", r, Cube(), hull, Vec3(0.6f, deck + 0.9f, 0.42f), Vec3(0.8f, 1.7f, 0.06f));
  Part(w, "LifeRing", r, Primitives::Torus(0.22f, 12, 5), orange, Vec3(-0.55f, deck + 1.3f, 0.46f),
       Vec3(0.7f), Vec3(90, 0, 0));
  // Mast with a crossbar and the two trawl outriggers swung out.
  const float mastZ = -0.6f;
  Part(w, "Mast", r, Round(), house, Vec3(0, roof + 2.4f, mastZ), Vec3(0.14f, 4.8f, 0.14f));
  Part(w, "Crossbar", r, Round(), house, Vec3(0, roof + 3.6f, mastZ), Vec3(0.1f, 2.0f, 0.1f), Vec3(0, 0, 90));
  Part(w, "MastLight", r, Ball(), kGold, Vec3(0, roof + 4.9f, mastZ), Vec3(0.22f));
  for (float s : {-1.f, 1.f}) {
    // The tips stand 9.2 m apart, far outside the 3.8 m beam. The line drops from the tip to deck
    // - 0.2, which is the top edge of the door hanging on it, so these heights have to move
    // together.
    const Vec3 tip(s * 4.6f, roof + 4.0f, mastZ);
    Rod(w, "Outrigger", r, Vec3(s * 0.15f, roof + 0.7f, mastZ), tip, 0.12f, steel);
    Rod(w, "TrawlLine", r, tip, Vec3(s * 4.6f, deck - 0.2f, mastZ + 1.2f), 0.03f, kDark);
    Part(w, "TrawlDoor", r, Cube(), orange, Vec3(s * 4.6f, deck - 0.45f, mastZ + 1.25f),
         Vec3(0.12f, 0.5f, 0.8f));
  }
  Part(w, "RadarPost", r, Round(), kDark, Vec3(0.8f, roof + 0.35f, -2.1f), Vec3(0.1f, 0.5f, 0.1f));
  Part(w, "Radar", r, Cube(), kDark, Vec3(0.8f, roof + 0.62f, -2.1f), Vec3(1.1f, 0.08f, 0.16f),
       Vec3(0, 25, 0));
  Part(w, "Exhaust", r, Round(), kDark, Vec3(-0.9f, roof + 0.8f, 0.1f), Vec3(0.36f, 1.6f, 0.36f));
  Part(w, "ExhaustBand", r, Round(), kRed, Vec3(-0.9f, roof + 1.3f, 0.1f), Vec3(0.38f, 0.25f, 0.38f));
  // Aft working deck: net drum, gantry, crates and buoys.
  Part(w, "NetDrum", r, Round(), Color::Hex(0x3FA34D), Vec3(0, deck + 0.7f, 2.6f), Vec3(1.0f, 2.0f, 1.0f),
       Vec3(0, 0, 90));
  // The drum is 2 m long, so flanges 0.1 thick at 1.05 sit flush against its ends.
  for (float s : {-1.f, 1.f})
    Part(w, "DrumFlange", r, Round(), kDark, Vec3(s * 1.05f, deck + 0.7f, 2.6f), Vec3(1.3f, 0.1f, 1.3f),
         Vec3(0, 0, 90));
  const float gantryZ = 4.7f;
  for (float s : {-1.f, 1.f})
    Part(w, "Gantry", r, Round(), steel, Vec3(s * 1.4f, deck + 1.5f, gantryZ), Vec3(0.18f, 3.0f, 0.18f));
  // The posts are 3 m high about a centre at 1.5, so their tops meet the beam here; the block
  // below hangs from its underside.
  Part(w, "GantryBeam", r, Round(), steel, Vec3(0, deck + 3.0f, gantryZ), Vec3(0.2f, 3.0f, 0.2f),
       Vec3(0, 0, 90));
  Part(w, "Block", r, Cube(), kDark, Vec3(0, deck + 2.75f, gantryZ), Vec3(0.3f, 0.35f, 0.2f));
  Part(w, "Crate", r, Cube(), Color::Hex(0x3D8BFD), Vec3(-1.1f, deck + 0.2f, 1.2f), Vec3(0.7f, 0.4f, 0.5f));
  Part(w, "Crate", r, Cube(), Color::Hex(0xF1C40F), Vec3(-1.05f, deck + 0.6f, 1.2f), Vec3(0.7f, 0.4f, 0.5f),
       Vec3(0, 8, 0));
  Part(w, "Crate", r, Cube(), Color::Hex(0x3D8BFD), Vec3(1.1f, deck + 0.2f, 1.0f), Vec3(0.7f, 0.4f, 0.5f));
  for (float x : {1.2f, 0.7f})
    Part(w, "Buoy", r, Ball(), orange, Vec3(x, deck + 0.25f, 4.0f + x * 0.2f), Vec3(0.5f));
  // SideX is told this is a full hull, matching the AddHull call, so the fenders follow the real
  // outline: 1.86 m out at z = -2.5 and 1.95 m at 1.5. The roll turns each ring flat against the
  // side.
  for (float z : {-2.5f, 1.5f})
    for (float s : {-1.f, 1.f})
      Part(w, "Fender", r, Primitives::Torus(0.25f, 10, 4), kDark,
           Vec3(s * (SideX(true, beam, len, z) + 0.05f), deck - 0.5f, z), Vec3(0.6f), Vec3(0, 0, 90));
  return r;
}

GameObject* Sailboat(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "boat.sailboat", parent, Vec3(0));
  const float len = 12.f, beam = 3.9f, keel = -0.5f, deck = keel + 1.8f * kSleekDeck;
  AddHull(w, r, false, Vec3(0, keel, 0), Vec3(beam, 1.8f, len), {kNavy, kGold, Color::Hex(0xB03A2E), kTeak});
  // The fin's top reaches 0.1 m into the hull so no gap shows, and its lower end comes to the
  // middle of the bulb.
  Part(w, "Keel", r, Cube(), kDark, Vec3(0, keel - 0.7f, 0.4f), Vec3(0.22f, 1.6f, 1.4f), Vec3(-8, 0, 0));
  Part(w, "KeelBulb", r, Ball(), kDark, Vec3(0, keel - 1.5f, 0.55f), Vec3(0.45f, 0.4f, 1.7f));
  Part(w, "Rudder", r, Cube(), kDark, Vec3(0, keel - 0.2f, 4.9f), Vec3(0.12f, 1.1f, 0.6f), Vec3(-10, 0, 0));
  Part(w, "CabinTrunk", r, Cabin(true), kWhite, Vec3(0, deck, -0.6f), Vec3(2.5f, 0.62f, 4.6f));
  for (float z : {-1.4f, -0.2f, 0.9f})
    for (float s : {-1.f, 1.f})
      Part(w, "Porthole", r, Cube(), kGlass, Vec3(s * 1.25f, deck + 0.32f, z), Vec3(0.06f, 0.2f, 0.7f));
  Part(w, "CockpitSole", r, Cube(), Color::Hex(0xA86F3C), Vec3(0, deck + 0.03f, 3.6f),
       Vec3(2.4f, 0.04f, 3.4f));
  for (float s : {-1.f, 1.f})
    Part(w, "Coaming", r, Cube(), kWhite, Vec3(s * 1.35f, deck + 0.18f, 3.5f), Vec3(0.12f, 0.36f, 3.2f));
  Part(w, "Pedestal", r, Round(), kChrome, Vec3(0, deck + 0.35f, 4.55f), Vec3(0.14f, 0.7f, 0.14f));
  Part(w, "Wheel", r, Ring(), kChrome, Vec3(0, deck + 0.78f, 4.75f), Vec3(1.1f, 1.1f, 1.1f), Vec3(90, 0, 0));
  // Masthead rig: mast, spreaders, boom, mainsail and jib.
  const float mastZ = -1.8f, top = deck + 15.5f;
  Part(w, "Mast", r, Round(), Color::Hex(0xEDEFF2), Vec3(0, deck + 7.75f, mastZ), Vec3(0.2f, 15.5f, 0.2f));
  // The spreaders get shorter with height: 1.61 m for the lower one and 1.34 m for the upper.
  for (float y : {6.5f, 11.f})
    Part(w, "Spreader", r, Cube(), Color::Hex(0xEDEFF2), Vec3(0, deck + y, mastZ),
         Vec3(2.0f - y * 0.06f, 0.07f, 0.1f));
  const float boomY = deck + 1.4f;
  Rod(w, "Boom", r, Vec3(0, boomY, mastZ), Vec3(0, boomY, 3.2f), 0.16f, Color::Hex(0xEDEFF2));
  // Placed by its tack, just above the boom and aft of the mast. The height leaves the head 0.4 m
  // below the masthead, and the 4.9 m foot ends with the boom at z = 3.2.
  Part(w, "Mainsail", r, Mainsail(), kSail, Vec3(0, boomY + 0.1f, mastZ + 0.1f),
       Vec3(0.6f, top - boomY - 0.5f, 4.9f));
  const Vec3 tack(0, deck + 0.35f, -5.8f), head(0, top - 0.8f, mastZ);
  const Vec3 luff = head - tack;
  // The jib's mesh has its luff straight up, so it is scaled to the distance from tack to head and
  // then pitched aft onto that line. Here the luff rises 14.35 m over 4 m, which makes about 14.9
  // m and 15.6 degrees.
  const float rake = std::atan2(luff.z, luff.y) / kDeg;
  Part(w, "Jib", r, Jib(), kSail, tack, Vec3(0.5f, glm::length(luff), 3.6f), Vec3(rake, 0, 0));
  Rod(w, "Forestay", r, Vec3(0, deck + 0.2f, -5.9f), Vec3(0, top, mastZ), 0.03f, kDark);
  Rod(w, "Backstay", r, Vec3(0, top, mastZ), Vec3(0, deck + 0.1f, 5.8f), 0.03f, kDark);
  for (float s : {-1.f, 1.f})
    Rod(w, "Shroud", r, Vec3(s * 1.8f, deck + 0.1f, mastZ + 0.3f), Vec3(0, top - 1.f, mastZ), 0.03f, kDark);
  Part(w, "MastLight", r, Ball(), kWhite, Vec3(0, top + 0.1f, mastZ), Vec3(0.2f));
  return r;
}

GameObject* Catamaran(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "boat.catamaran", parent, Vec3(0));
  // hullX is the distance from the centreline to the middle of each hull. With hulls 1.5 m wide,
  // the boat measures 7.2 m across and leaves 4.2 m of open water between them.
  const float len = 13.f, hullX = 2.85f, keel = -0.55f, hullDeck = keel + 1.9f * kSleekDeck;
  const Color turquoise = Color::Hex(0x1ABC9C);
  for (float s : {-1.f, 1.f})
    AddHull(w, r, false, Vec3(s * hullX, keel, 0), Vec3(1.5f, 1.9f, len),
            {kWhite, turquoise, Color::Hex(0x23324A), Color::Hex(0xF0EEE8)});
  // One call per hull, because the panes are set to both sides of the given hull.x; each hull gets
  // windows inside and out.
  HullWindows(w, r, false, Vec3(-hullX, 0, 0), Vec3(1.5f, 1.9f, len), 0.75f, 0.22f, {-1.2f, 2.6f}, 2.6f);
  HullWindows(w, r, false, Vec3(hullX, 0, 0), Vec3(1.5f, 1.9f, len), 0.75f, 0.22f, {-1.2f, 2.6f}, 2.6f);
  // As wide as the distance between the hulls' middles, so it rests on both. It starts at z =
  // -2.2, where the trampoline ends; the trampoline in turn reaches forward to the front beam at
  // -5.8.
  Part(w, "BridgeDeck", r, Cube(), Color::Hex(0xF4F2EC), Vec3(0, hullDeck - 0.2f, 2.1f),
       Vec3(5.7f, 0.45f, 8.6f));
  Part(w, "Trampoline", r, Cube(), Color::Hex(0x2B3245), Vec3(0, hullDeck - 0.15f, -4.0f),
       Vec3(4.3f, 0.05f, 3.6f));
  Part(w, "FrontBeam", r, Round(), kWhite, Vec3(0, hullDeck - 0.1f, -5.8f), Vec3(0.22f, 5.8f, 0.22f),
       Vec3(0, 0, 90));
  const float saloon = hullDeck + 0.02f;
  Part(w, "Saloon", r, Cabin(true), kWhite, Vec3(0, saloon, 1.6f), Vec3(5.0f, 1.7f, 6.5f));
  Part(w, "SaloonWindows", r, Cabin(true), kGlass, Vec3(0, saloon + 0.65f, 1.62f), Vec3(5.08f, 0.7f, 6.55f));
  Part(w, "Cockpit", r, Cube(), kTeak, Vec3(0, hullDeck + 0.05f, 5.6f), Vec3(5.2f, 0.04f, 1.6f));
  Part(w, "Hardtop", r, Cube(), kWhite, Vec3(0, saloon + 1.75f, 5.4f), Vec3(5.1f, 0.14f, 2.4f));
  for (float s : {-1.f, 1.f})
    Part(w, "HardtopPost", r, Round(), kWhite, Vec3(s * 2.35f, saloon + 0.9f, 6.3f),
         Vec3(0.12f, 1.7f, 0.12f));
  const float mastZ = -1.1f, mastFoot = saloon + 1.35f, top = mastFoot + 16.f;
  Part(w, "Mast", r, Round(), Color::Hex(0xEDEFF2), Vec3(0, mastFoot + 8.f, mastZ), Vec3(0.24f, 16.f, 0.24f));
  const float boomY = mastFoot + 0.6f;
  Rod(w, "Boom", r, Vec3(0, boomY, mastZ), Vec3(0, boomY, 5.0f), 0.18f, Color::Hex(0xEDEFF2));
  Part(w, "Mainsail", r, Mainsail(), kSail, Vec3(0, boomY + 0.1f, mastZ + 0.1f),
       Vec3(0.8f, top - boomY - 0.4f, 5.9f));
  Part(w, "SailStripe", r, Cube(), turquoise, Vec3(0.02f, boomY + 0.35f, mastZ + 3.0f),
       Vec3(0.05f, 0.3f, 5.6f));
  // The same fitting as the sailboat's jib: length and pitch both come from the line between tack
  // and head, so moving the mast keeps the sail on its stay.
  const Vec3 tack(0, hullDeck, -5.8f), head(0, top - 1.2f, mastZ);
  const Vec3 luff = head - tack;
  Part(w, "Jib", r, Jib(), kSail, tack, Vec3(0.5f, glm::length(luff), 3.8f),
       Vec3(std::atan2(luff.z, luff.y) / kDeg, 0, 0));
  for (float s : {-1.f, 1.f})
    Rod(w, "Shroud", r, Vec3(s * 2.8f, hullDeck, mastZ + 0.8f), Vec3(0, top - 1.f, mastZ), 0.04f, kDark);
  return r;
}

GameObject* MotorYacht(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "boat.motoryacht", parent, Vec3(0));
  const float len = 24.f, beam = 6.f, depth = 3.4f, keel = -0.95f, deck = keel + depth * kSleekDeck;
  const Vec3 size(beam, depth, len);
  AddHull(w, r, false, Vec3(0, keel, 0), size, {kWhite, kNavy, Color::Hex(0x2A63B8), kTeak});
  HullWindows(w, r, false, Vec3(0), size, 1.15f, 0.34f, {-3.0f, 0.6f, 4.2f}, 2.2f);
  DeckLevel(w, r, Vec3(0, deck, 1.5f), Vec3(5.0f, 2.2f, 13.f), 1.0f, kWhite);
  Bridge(w, r, Vec3(0, deck + 2.2f, 1.8f), Vec3(4.4f, 1.5f, 8.5f), 3.f);
  // The sum of the storeys below: 2.2 for the deck level, 1.5 for the bridge and 0.2 for its roof,
  // which is at its minimum thickness here. Arch and radar stand on this height, so changing a
  // storey means changing this too.
  const float roof = deck + 3.7f + 0.2f;
  for (float s : {-1.f, 1.f})
    Part(w, "ArchLeg", r, Soft(), kWhite, Vec3(s * 1.5f, roof + 0.6f, 4.3f), Vec3(0.3f, 1.3f, 0.8f),
         Vec3(-12, 0, 0));
  Part(w, "Arch", r, Soft(), kWhite, Vec3(0, roof + 1.25f, 4.45f), Vec3(3.4f, 0.28f, 0.9f));
  Part(w, "Radome", r, Ball(), kWhite, Vec3(0, roof + 1.6f, 4.4f), Vec3(0.75f, 0.5f, 0.75f));
  Part(w, "Radar", r, Cube(), kDark, Vec3(0, roof + 1.45f, 5.1f), Vec3(1.5f, 0.08f, 0.2f));
  Part(w, "SunPad", r, Soft(), kCream, Vec3(0, deck + 0.45f, -7.2f), Vec3(2.6f, 0.3f, 2.6f));
  Part(w, "AftDeck", r, Cube(), Color::Hex(0xB37A44), Vec3(0, deck + 0.03f, 10.f), Vec3(5.4f, 0.04f, 3.8f));
  // Centred half its length behind the transom, so its front edge touches the hull.
  Part(w, "SwimPlatform", r, Cube(), kTeak, Vec3(0, 0.45f, len / 2 + 0.7f), Vec3(5.4f, 0.16f, 1.4f));
  BowRails(w, r, Vec3(0, keel, 0), size, -4.8f, -10.5f, 0.9f, 0.07f);
  Part(w, "Ensign", r, Cube(), kRed, Vec3(0.45f, deck + 1.3f, len / 2 - 0.2f), Vec3(0.03f, 0.5f, 0.8f));
  Part(w, "EnsignStaff", r, Round(), kChrome, Vec3(0, deck + 0.9f, len / 2 - 0.5f), Vec3(0.05f, 1.8f, 0.05f),
       Vec3(20, 0, 0));
  return r;
}

GameObject* MegaYacht(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "boat.megayacht", parent, Vec3(0));
  const float len = 60.f, beam = 11.f, depth = 7.f, keel = -2.f, deck = keel + depth * kSleekDeck;
  const Vec3 size(beam, depth, len);
  AddHull(w, r, false, Vec3(0, keel, 0), size, {Color::Hex(0x1F2D4A), kGold, Color::Hex(0xB03A2E), kTeak});
  HullWindows(w, r, false, Vec3(0), size, 2.2f, 0.5f, {-8.f, 8.f}, 11.f);
  // The storeys are stacked by hand: 3.2 + 3.0 puts the bridge at 6.2, and its 2.4 takes the sun
  // deck to 8.6 plus 0.35 to clear the roof. Each number has to follow a change below it.
  DeckLevel(w, r, Vec3(0, deck, 2.f), Vec3(9.6f, 3.2f, 38.f), 1.5f, kWhite);
  DeckLevel(w, r, Vec3(0, deck + 3.2f, 3.f), Vec3(8.8f, 3.0f, 30.f), 1.4f, kWhite);
  Bridge(w, r, Vec3(0, deck + 6.2f, 2.f), Vec3(8.f, 2.4f, 20.f), 6.f);
  const float sun = deck + 8.6f + 0.35f;
  Bridge(w, r, Vec3(0, sun, 4.f), Vec3(5.f, 1.8f, 8.f), 2.f);
  const float top = sun + 1.8f + 0.3f;
  Part(w, "Mast", r, Soft(), kWhite, Vec3(0, top + 2.f, 5.f), Vec3(0.6f, 4.f, 1.4f), Vec3(12, 0, 0));
  Part(w, "MastYard", r, Cube(), kWhite, Vec3(0, top + 3.4f, 5.3f), Vec3(5.f, 0.3f, 0.4f));
  for (float s : {-1.f, 1.f})
    Part(w, "Radome", r, Ball(), kWhite, Vec3(s * 1.8f, top + 0.6f, 6.5f), Vec3(1.4f));
  const float padZ = -21.5f;
  // The foredeck has already risen here, so the height comes from HullSheer: about 4.67 m against
  // 4.16 m for the level deck, which would bury the pad. The extra 0.1 is half the disc's
  // thickness and rests it on the deck.
  Helipad(w, r, Vec3(0, keel + depth * HullSheer(false, 0.5f - padZ / len) + 0.1f, padZ), 6.6f);
  // Fits between the deckhouse, which ends at z = 21, and the transom at 30: with its rim the pool
  // covers 21.8 to 26.2.
  DeckPool(w, r, Vec3(0, deck, 24.f), 4.6f, 3.6f);
  Part(w, "BeachClub", r, Cube(), kTeak, Vec3(0, 0.6f, len / 2 + 1.2f), Vec3(10.f, 0.3f, 2.4f));
  return r;
}

GameObject* SuperYacht(eng::World& w, GameObject* parent) {
  GameObject* r = Kit::Group(w, "boat.superyacht", parent, Vec3(0));
  const float len = 110.f, beam = 17.f, depth = 10.f, keel = -2.8f, deck = keel + depth * kSleekDeck;
  const Vec3 size(beam, depth, len);
  const Color silver = Color::Hex(0xBFC7D1), gold = Color::Hex(0xE0B34A);
  AddHull(w, r, false, Vec3(0, keel, 0), size, {silver, gold, Color::Hex(0x23324A), kTeak});
  HullWindows(w, r, false, Vec3(0), size, 3.0f, 0.7f, {-14.f, 6.f, 26.f}, 16.f);
  DeckLevel(w, r, Vec3(0, deck, 6.f), Vec3(15.2f, 4.f, 72.f), 1.8f, kWhite);
  DeckLevel(w, r, Vec3(0, deck + 4.f, 7.f), Vec3(14.2f, 3.6f, 60.f), 1.7f, kWhite);
  DeckLevel(w, r, Vec3(0, deck + 7.6f, 6.f), Vec3(13.f, 3.4f, 46.f), 1.6f, kWhite);
  // Wraps the top edge of the second level, which ends at deck + 7.6. It is 0.2 wider and 0.5
  // longer than that level, so it stands out from the wall.
  Part(w, "GoldTrim", r, Cabin(false), gold, Vec3(0, deck + 7.35f, 7.f), Vec3(14.4f, 0.2f, 60.5f));
  Bridge(w, r, Vec3(0, deck + 11.f, 4.f), Vec3(11.6f, 3.f, 30.f), 8.f);
  const float roof = deck + 14.f + 0.5f;
  // Centred on the roof, so only the upper half of the ball, 2.5 m high, shows as a dome.
  Part(w, "Dome", r, Ball(), Color::Hex(0x3E7CB1), Vec3(0, roof, 8.f), Vec3(8.f, 5.f, 10.f));
  Part(w, "Mast", r, Soft(), gold, Vec3(0, roof + 4.f, 17.f), Vec3(1.f, 8.f, 2.4f), Vec3(15, 0, 0));
  for (float s : {-1.f, 1.f})
    Part(w, "Radome", r, Ball(), kWhite, Vec3(s * 2.4f, roof + 0.9f, 17.5f), Vec3(1.8f));
  const float padZ = -40.f;
  Helipad(w, r, Vec3(0, keel + depth * HullSheer(false, 0.5f - padZ / len) + 0.1f, padZ), 9.6f);
  // Uses the second level's roof aft of the third. That roof runs to z = 37 and the third level's
  // window band ends at 29.15; a pad of 7.5 m covers 29.25 to 36.75, so there is hardly room to
  // enlarge it.
  Helipad(w, r, Vec3(0, deck + 7.6f, 33.f), 7.5f);
  DeckPool(w, r, Vec3(0, deck, 47.f), 8.f, 5.f);
  // Reuses the sleek hull at a smaller scale. It goes through Part because AddHull would place all
  // four bands, and the tender takes only topsides and deck.
  Part(w, "Tender", r, Hull(false).topsides, kWhite, Vec3(4.5f, deck + 4.f, 39.f), Vec3(2.4f, 1.2f, 7.f));
  Part(w, "TenderDeck", r, Hull(false).deck, kTeak, Vec3(4.5f, deck + 4.f, 39.f), Vec3(2.4f, 1.2f, 7.f));
  Part(w, "BeachClub", r, Cube(), kTeak, Vec3(0, 0.8f, len / 2 + 1.5f), Vec3(15.f, 0.4f, 3.f));
  return r;
}

}  // namespace

// The builders are local to this source file, so registering them is the way they are reached from
// outside. Each key is also the name its builder gives the root group; keep the two alike.
// Register before a boat's model is first asked for.
void RegisterBoatModels() {
  ItemModels::Register("boat.jetski", JetSki);
  ItemModels::Register("boat.speedboat", Speedboat);
  ItemModels::Register("boat.fishing", FishingBoat);
  ItemModels::Register("boat.sailboat", Sailboat);
  ItemModels::Register("boat.catamaran", Catamaran);
  ItemModels::Register("boat.motoryacht", MotorYacht);
  ItemModels::Register("boat.megayacht", MegaYacht);
  ItemModels::Register("boat.superyacht", SuperYacht);
}

}  // namespace tt
