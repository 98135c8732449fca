// Catalogue models of this family, registered by id in ItemModels: city buildings, each on its
// own paved lot, from a newsstand kiosk to an observation tower.
#include <algorithm>
#include <cmath>
#include <initializer_list>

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
using eng::World;
using K = eng::ModelKit;

// Radians per degree: multiply degrees by it before std::sin or std::cos, and divide radians by it
// to get the degrees that K::Part and K::Group take as rotations.
constexpr float kPi = 3.14159265f, kDeg = kPi / 180.f;
// Top of every lot's paving; buildings stand on it.
constexpr float kLotTop = 0.15f;

constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }
// One palette shared by the builders, so a changed value recolours each building that uses it.
// Tints needed by a single building are written as Hex values inside its builder.
constexpr Color kPave = Hex(0xC8CDD4), kCurb = Hex(0xAEB5BF), kPaint = Hex(0xFFFFFF), kGlass = Hex(0x6EC6F0),
                kGlassDeep = Hex(0x2F6FA8), kWindow = Hex(0x2F5D8A), kWhite = Hex(0xFAF7F0),
                kCream = Hex(0xF4E9D8), kRoof = Hex(0xA9B1BC), kDark = Hex(0x3A404A), kWood = Hex(0x9A6440),
                kGold = Hex(0xFFC83D), kRed = Hex(0xE74C3C), kBlue = Hex(0x3D8BFD), kGreen = Hex(0x2ECC71),
                kOrange = Hex(0xF39C12), kTrunk = Hex(0x7E4E2E), kLeaf = Hex(0x4CAF50),
                kSteel = Hex(0xC3CAD3);

// These meshes are centred on their origin and one unit across, so the size handed to K::Part as
// scale is directly the finished size. The helpers below rely on this when they shift a part by
// half its height.
MeshPtr Cube() { return Primitives::Box(); }
MeshPtr Round(int sides = 12) { return Primitives::Cylinder(sides); }
MeshPtr Ball() { return Primitives::Sphere(10, 6); }
MeshPtr Tip(int sides = 12) { return Primitives::Cone(sides); }

// An unmoved group under the parent, so the parts of a building are placed in the coordinates of
// its lot: y = 0 is the ground and the origin is the middle of the lot. The id is the same string
// the builder is registered under.
GameObject* Root(World& w, const char* id, GameObject* parent) { return K::Group(w, id, parent, Vec3(0)); }

// A box by its bottom centre and size.
GameObject* Block(World& w, GameObject* p, const char* name, Color c, Vec3 foot, Vec3 size, float yaw = 0) {
  // The cube is centred, so its middle goes half a height above the foot: a foot at y = 0.15 with
  // height 2 gives a centre at 1.15. Yaw turns the box about its own vertical axis and leaves the
  // foot where it is.
  return K::Part(w, name, p, Cube(), c, foot + Vec3(0, size.y / 2, 0), size, Vec3(0, yaw, 0));
}

// An upright cylinder by its bottom centre, diameter and height.
GameObject* Drum(World& w, GameObject* p, const char* name, Color c, Vec3 foot, float diameter, float height,
                 int sides = 12) {
  return K::Part(w, name, p, Round(sides), c, foot + Vec3(0, height / 2, 0),
                 Vec3(diameter, height, diameter));
}

// A cylinder of this radius from a to b.
GameObject* Strut(World& w, GameObject* p, const char* name, Color c, Vec3 a, Vec3 b, float radius,
                  int sides = 8) {
  // The points a and b must differ, because the length is a divisor below.
  const Vec3 d = b - a;
  const float len = glm::length(d);
  // The mesh stands along y, so it is first tilted about x towards +z and then turned about y into
  // the heading of d. For d = (0, 0, 1) the tilt is 90 and the yaw 0; for a vertical spire both
  // are 0. The clamp matters because rounding can push d.y / len just past 1, where acos returns
  // NaN.
  const float tilt = std::acos(std::clamp(d.y / len, -1.f, 1.f)), yaw = std::atan2(d.x, d.z);
  // The mesh is centred, so it is placed at the midpoint. Its scale in x and z is a diameter,
  // hence twice the radius.
  return K::Part(w, name, p, Round(sides), c, (a + b) * 0.5f, Vec3(2 * radius, len, 2 * radius),
                 Vec3(tilt / kDeg, yaw / kDeg, 0));
}

// A flat roof on top of a block: a parapet in `rim` round a grey deck, by its bottom centre and
// the parapet's size.
void FlatRoof(World& w, GameObject* p, Vec3 foot, Vec3 size, Color rim) {
  // The parapet is a solid block and not a hollow wall, so whatever stands on the roof has to
  // start at foot.y + size.y.
  const float rimHeight = size.y;
  Block(w, p, "Parapet", rim, foot, size);
  // The visible parapet edge is 5% of the shorter side, at most 0.6. A 9.2 by 7.2 roof gets 0.36
  // and a deck of 8.48 by 6.48; a 64.4 by 44.4 roof would get 2.22 and is held at 0.6.
  const float inset = std::min(0.6f, 0.05f * std::min(size.x, size.z));
  Block(w, p, "RoofDeck", kRoof, foot + Vec3(0, rimHeight, 0),
        Vec3(size.x - 2 * inset, 0.04f, size.z - 2 * inset));
}

// A four-sided pyramid with its base square to the axes (unit size, centred), for hipped roofs:
// the engine's four-sided cone stands on a diamond.
MeshPtr Pyramid() {
  // The mesh is built on the first call and kept in a static, so the hipped roofs share one mesh
  // and differ by scale and colour alone.
  static const MeshPtr mesh = [] {
    eng::MeshBuilder b;
    // The base corners run in order round the square, which is what lets c[i] and c[(i + 1) % 4]
    // form one edge in the loop below.
    const Vec3 apex(0, 0.5f, 0),
        c[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
      const Vec3 a = c[i], n = c[(i + 1) % 4];
      // The last argument is a rough outward direction and not an exact normal. For the edge at z
      // = -0.5, a + n is (0, -1, -1) while the face leans along (0, 0.5, -1); their dot product is
      // 0.5, so the hint lies on the outer side although it points down.
      b.TriangleFacing(a, n, apex, a + n);  // away from the centre
    }
    b.QuadFacing(c[0], c[1], c[2], c[3], Vec3(0, -1, 0));
    return MeshPtr(b.Build());
  }();
  return mesh;
}

// A hipped roof by its bottom centre and size.
GameObject* Hip(World& w, GameObject* p, const char* name, Color c, Vec3 foot, Vec3 size) {
  return K::Part(w, name, p, Pyramid(), c, foot + Vec3(0, size.y / 2, 0), size);
}

// The paved lot under a building: a slab with a kerb round its edge.
void Lot(World& w, GameObject* root, float width, float depth, Color top = kPave) {
  // The slab is 0.4 smaller each way to leave room for a 0.2 kerb on each side. On a lot 4.2 deep
  // it ends at z = 1.9, and the kerb centred at 2.0 covers 1.9 to 2.1.
  Block(w, root, "Lot", top, Vec3(0), Vec3(width - 0.4f, kLotTop, depth - 0.4f));
  for (float s : {-1.f, 1.f}) {
    // The front and back kerbs take the full width and the side kerbs are shortened by 0.4 to fit
    // between them, so they do not overlap at the corners. All stand 0.03 above the paving.
    Block(w, root, "Kerb", kCurb, Vec3(0, 0, s * (depth / 2 - 0.1f)), Vec3(width, kLotTop + 0.03f, 0.2f));
    Block(w, root, "Kerb", kCurb, Vec3(s * (width / 2 - 0.1f), 0, 0),
          Vec3(0.2f, kLotTop + 0.03f, depth - 0.4f));
  }
}

// A block whose four faces show a grid of windows: a glass core, floor bands wrapped round it
// and posts passing through it from face to face, all in the wall colour.
void Windowed(World& w, GameObject* p, Vec3 foot, Vec3 size, int floors, int colsX, int colsZ, Color wall,
              Color glass, float band, float post) {
  // Bands and posts are this much larger than the glass overall, so they stand 0.06 in front of it
  // on each face. With no margin they would lie in the plane of the glass and flicker against it.
  constexpr float kProud = 0.12f;
  Block(w, p, "Glass", glass, foot, size);
  // Band is the share of a floor's height that the wall covers, and post the share of a column's
  // width. A block 18 high with 6 floors has fh = 3, and band = 0.42 makes each band 1.26 high.
  // The floor and column counts are divisors and must be at least 1.
  const float fh = size.y / float(floors), bh = band * fh;
  // Bands are centred on the floor lines, including the bottom and the top one, which is why the
  // loop runs to floors inclusive. The clamps cut the end bands to half height: with fh = 3 and bh
  // = 1.26 they cover 0 to 0.63, 2.37 to 3.63, and finally 17.37 to 18.
  for (int i = 0; i <= floors; ++i) {
    const float lo = std::max(0.f, float(i) * fh - bh / 2), hi = std::min(size.y, float(i) * fh + bh / 2);
    Block(w, p, "Band", wall, foot + Vec3(0, lo, 0), Vec3(size.x + kProud, hi - lo, size.z + kProud));
  }
  // Inner posts only: one at an edge would lie flat on the neighbouring face.
  auto posts = [&](int cols, float span, bool alongX) {
    const float cw = span / float(cols);
    // One post goes right through the block and so shows on two opposite faces. Seven columns over
    // 22 give cw = 3.143 and six posts, the first at -7.857; a single column gives none.
    for (int j = 1; j < cols; ++j) {
      const float c = -span / 2 + float(j) * cw;
      if (alongX)
        Block(w, p, "Post", wall, foot + Vec3(c, 0, 0), Vec3(post * cw, size.y, size.z + kProud));
      else
        Block(w, p, "Post", wall, foot + Vec3(0, 0, c), Vec3(size.x + kProud, size.y, post * cw));
    }
  };
  posts(colsX, size.x, true);
  posts(colsZ, size.z, false);
  // A corner post covers half an inner post's width of glass plus the 0.06 margin, so its outer
  // faces are flush with the bands. For 22 wide, 7 columns and post = 0.45 that is 0.707 + 0.06 =
  // 0.767, reaching from x = 10.293 to 11.06.
  const float ax = post * size.x / float(colsX) / 2 + kProud / 2,
              az = post * size.z / float(colsZ) / 2 + kProud / 2;
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f})
      Block(w, p, "Corner", wall,
            foot + Vec3(sx * (size.x / 2 + kProud / 2 - ax / 2), 0, sz * (size.z / 2 + kProud / 2 - az / 2)),
            Vec3(ax, size.y, az));
}

// A striped awning sloping down and out from the wall at `wallTop`, `width` wide and centred there.
void Awning(World& w, GameObject* p, Vec3 wallTop, float width, float depth, int stripes, Color a, Color b) {
  GameObject* g = K::Group(w, "Awning", p, wallTop);
  // A turn of -24 degrees about x lowers the -z side, so the stripes, laid from the wall towards
  // -z, slope down and away from it. The same 24 is used for the valance below and has to change
  // together with this one.
  GameObject* slope = K::Group(w, "Slope", g, Vec3(0), Vec3(-24, 0, 0));
  // Stripes must be at least 1. Colours alternate starting with a, so an odd count ends in the
  // same colour on both sides.
  const float sw = width / float(stripes);
  for (int i = 0; i < stripes; ++i) {
    const float x = -width / 2 + sw * (float(i) + 0.5f);
    K::Part(w, "Stripe", slope, Cube(), i % 2 ? b : a, Vec3(x, 0, -depth / 2), Vec3(sw, 0.06f, depth));
  }
  // The valance hangs from the front edge.
  const float fy = -depth * std::sin(24 * kDeg), fz = -depth * std::cos(24 * kDeg);
  // The valance hangs from the unturned group so that it stays vertical. fy and fz are where the
  // slope's front edge lands after its turn: a depth of 1.5 puts it 0.61 below the wall top and
  // 1.37 out.
  for (int i = 0; i < stripes; ++i) {
    const float x = -width / 2 + sw * (float(i) + 0.5f);
    K::Part(w, "Valance", g, Cube(), i % 2 ? b : a, Vec3(x, fy - 0.12f, fz), Vec3(sw, 0.25f, 0.04f));
  }
}

void Tree(World& w, GameObject* p, Vec3 foot, float height) {
  // Every measure is a share of the height. The crown spans 0.32 to 0.92 of it and so swallows the
  // top of the trunk, which ends at 0.45; a tree of height 6 therefore really reaches 5.52.
  Drum(w, p, "Trunk", kTrunk, foot, height * 0.08f, height * 0.45f, 6);
  K::Part(w, "Crown", p, Ball(), kLeaf, foot + Vec3(0, height * 0.62f, 0),
          Vec3(height * 0.55f, height * 0.6f, height * 0.55f));
}

// A small car seen from above in a parking bay: body and cabin.
void ParkedCar(World& w, GameObject* p, Vec3 foot, Color c, float yaw) {
  GameObject* car = K::Group(w, "Car", p, foot, Vec3(0, yaw, 0));
  // The car's length lies along its local z. The body starts 0.2 above the ground and ends at 0.9,
  // exactly where the cabin begins.
  Block(w, car, "Body", c, Vec3(0, 0.2f, 0), Vec3(1.8f, 0.7f, 4.2f));
  Block(w, car, "Cabin", Hex(0x9FD8F5), Vec3(0, 0.9f, 0.3f), Vec3(1.6f, 0.55f, 2.2f));
}

// An oval grandstand: outer wall, rim, two seating tiers with a concourse between, down to the
// pitch. Unit footprint (outer radius 0.5, height 1); scale it to the stadium's size.
MeshPtr Bowl() {
  // Built once by sweeping the profile round the vertical axis. The mesh carries its own colours,
  // so the caller passes white as the part's colour.
  static const MeshPtr mesh = [] {
    constexpr int kSegments = 28;
    // A profile entry is a corner of the cross-section, and its colour belongs to the band leading
    // to it. The first entry starts no band of its own, so its colour is not read; that is also
    // why the loop over k starts at 1.
    struct Step {
      float r, y;
      uint32_t rgba;  // colour of the band from the previous step to this one
    };
    const Color seatA = Hex(0xE74C3C), seatB = Hex(0xC0392B), concourse = Hex(0xE6DCCB), wall = Hex(0xEDEFF3),
                wallAlt = Hex(0x3D8BFD);
    // The cross-section goes up the outer wall, inwards across the rim and down the seats to the
    // edge of the pitch. Its numbers are shares of the final size: scaled to 220 by 30 by 180, the
    // concourse at 0.61 is 18.3 high and the inner edge at 0.3 lies 66 and 54 from the centre.
    const Step profile[] = {{0.5f, 0.f, 0},
                            {0.5f, 1.f, 0},  // outer wall, coloured per segment below
                            {0.472f, 1.f, Color::White().PackRGBA8()},
                            {0.445f, 0.86f, seatA.PackRGBA8()},
                            {0.42f, 0.73f, seatB.PackRGBA8()},
                            {0.398f, 0.61f, seatA.PackRGBA8()},
                            {0.386f, 0.61f, concourse.PackRGBA8()},
                            {0.386f, 0.54f, concourse.PackRGBA8()},
                            {0.358f, 0.37f, seatB.PackRGBA8()},
                            {0.33f, 0.2f, seatA.PackRGBA8()},
                            {0.305f, 0.05f, seatB.PackRGBA8()},
                            {0.3f, 0.05f, concourse.PackRGBA8()},
                            {0.3f, 0.f, concourse.PackRGBA8()}};
    eng::MeshBuilder b;
    auto at = [](float r, float y, int i) {
      // The angle starts at +z, and index kSegments comes back to the starting point, so the last
      // segment closes the ring without a special case.
      const float a = 2 * kPi * float(i) / kSegments;
      return Vec3(r * std::sin(a), y, r * std::cos(a));
    };
    for (int i = 0; i < kSegments; ++i) {
      for (size_t k = 1; k < std::size(profile); ++k) {
        const Step &s0 = profile[k - 1], &s1 = profile[k];
        // The wall colours alternate by segment. The pattern closes without two equal neighbours
        // because kSegments is even: segment 27 and segment 0 get different colours.
        b.color = k == 1 ? (i % 2 ? wall : wallAlt).PackRGBA8() : s1.rgba;
        const Vec3 a0 = at(s0.r, s0.y, i), a1 = at(s0.r, s0.y, i + 1), b0 = at(s1.r, s1.y, i),
                   b1 = at(s1.r, s1.y, i + 1);
        // The profile runs over the outside and then inwards: the face points away from the
        // axis on the wall and up (and in) on the tiers.
        const Vec3 mid = (a0 + a1 + b0 + b1) * 0.25f;
        Vec3 out = k == 1 ? Vec3(mid.x, 0, mid.z) : Vec3(-mid.x * 0.3f, 1, -mid.z * 0.3f);
        // A step with unchanged radius is a vertical drop facing the axis, here the edge of the
        // concourse and the wall at the pitch. The exact comparison works because both entries
        // repeat the same literal, so change such a pair together. The k > 1 test keeps out the
        // outer wall, which also has equal radii but faces outwards.
        if (s0.r == s1.r && k > 1) out = Vec3(-mid.x, 0, -mid.z);
        b.QuadFacing(a0, a1, b1, b0, out);
      }
    }
    return MeshPtr(b.Build());
  }();
  return mesh;
}

// A flat oval ring (outer radius 0.5, inner 0.39, height 1, centred), for a stadium roof.
MeshPtr RoofRing() {
  // Uses the same 28 segments and starting angle as Bowl, so the facets of roof and stand line up
  // when both are scaled about the same centre.
  static const MeshPtr mesh = [] {
    constexpr int kSegments = 28;
    constexpr float kOuter = 0.5f, kInner = 0.39f;
    eng::MeshBuilder b;
    auto at = [](float r, float y, int i) {
      const float a = 2 * kPi * float(i) / kSegments;
      return Vec3(r * std::sin(a), y, r * std::cos(a));
    };
    auto quad = [&](Vec3 a0, Vec3 a1, Vec3 b1, Vec3 b0, Vec3 out) { b.QuadFacing(a0, a1, b1, b0, out); };
    for (int i = 0; i < kSegments; ++i) {
      // The sum of the two edge directions points through the middle of the segment. It is not of
      // unit length and serves just to tell the outer face from the inner one.
      const Vec3 radial = at(1, 0, i) + at(1, 0, i + 1);
      // Each segment is a closed box section of four faces: top, bottom, outside and inside. The
      // ends stay open because the neighbouring segments meet there.
      quad(at(kInner, 0.5f, i), at(kInner, 0.5f, i + 1), at(kOuter, 0.5f, i + 1), at(kOuter, 0.5f, i),
           Vec3(0, 1, 0));
      quad(at(kInner, -0.5f, i), at(kInner, -0.5f, i + 1), at(kOuter, -0.5f, i + 1), at(kOuter, -0.5f, i),
           Vec3(0, -1, 0));
      quad(at(kOuter, -0.5f, i), at(kOuter, -0.5f, i + 1), at(kOuter, 0.5f, i + 1), at(kOuter, 0.5f, i),
           radial);
      quad(at(kInner, -0.5f, i), at(kInner, -0.5f, i + 1), at(kInner, 0.5f, i + 1), at(kInner, 0.5f, i),
           -radial);
    }
    return MeshPtr(b.Build());
  }();
  return mesh;
}

// ---------------------------------------------------------------------------------------------

GameObject* Kiosk(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.kiosk", parent);
  Lot(w, root, 5.f, 4.2f);
  // The street side of a building is towards -z. Front is the z of the booth's front wall, 0.3 -
  // 1.7 / 2 = -0.55, and must follow if the booth is moved or resized. Subtracting from it brings
  // a part out towards the street.
  const float g = kLotTop, front = -0.55f;
  const Color green = Hex(0x2E9E5B), dark = Hex(0x1F7544);
  Block(w, root, "Plinth", dark, Vec3(0, g, 0.3f), Vec3(2.5f, 0.25f, 1.8f));
  Block(w, root, "Booth", green, Vec3(0, g + 0.25f, 0.3f), Vec3(2.4f, 2.05f, 1.7f));
  Block(w, root, "Hatch", Hex(0x3A2A1E), Vec3(0, g + 1.05f, front - 0.01f), Vec3(1.0f, 0.85f, 0.04f));
  Block(w, root, "Seller", Hex(0xFF9E6B), Vec3(0, g + 1.12f, front + 0.3f), Vec3(0.4f, 0.55f, 0.3f));
  K::Part(w, "SellerHead", root, Ball(), Hex(0xF2C29B), Vec3(0, g + 1.8f, front + 0.3f), Vec3(0.26f));
  Block(w, root, "Counter", kWood, Vec3(0, g + 1.0f, front - 0.12f), Vec3(1.2f, 0.07f, 0.3f));
  // Magazines hung on both sides of the hatch, in rows.
  const Color covers[] = {kRed, kGold, kBlue, Hex(0xFF7AB6), kGreen, Hex(0x9B59B6), kWhite, kOrange};
  // A running index over both sides, three rows and two columns. Twelve magazines draw on eight
  // covers, so the modulo starts over and the first four covers appear twice.
  int n = 0;
  for (float s : {-1.f, 1.f})
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c)
        Block(w, root, "Magazine", covers[n++ % 8],
              Vec3(s * (0.72f + 0.24f * float(c)), g + 0.55f + 0.5f * float(r), front - 0.03f),
              Vec3(0.2f, 0.28f, 0.03f));
  Block(w, root, "Roof", dark, Vec3(0, g + 2.3f, 0.3f), Vec3(2.9f, 0.14f, 2.2f));
  Block(w, root, "BackDoor", dark, Vec3(0.5f, g + 0.25f, 1.17f), Vec3(0.8f, 1.8f, 0.06f));
  Block(w, root, "Sign", kGold, Vec3(0, g + 2.44f, front - 0.2f), Vec3(2.5f, 0.5f, 0.16f));
  Block(w, root, "SignBand", kRed, Vec3(0, g + 2.56f, front - 0.29f), Vec3(2.2f, 0.22f, 0.03f));
  Block(w, root, "Lamp", Hex(0xFFF3C4), Vec3(0, g + 2.94f, front - 0.2f), Vec3(0.3f, 0.12f, 0.12f));
  Awning(w, root, Vec3(0, g + 2.15f, front), 1.5f, 0.6f, 5, kRed, kWhite);
  // Bundles of newspapers on the pavement and a rack of them at the side.
  for (int i = 0; i < 3; ++i) {
    // The three stacks are 0.22, 0.30 and 0.38 high and turned by -10, 2 and 14 degrees. The
    // headline repeats both formulas with a lift of 0.01, so it lies on top of its stack at the
    // same angle.
    const Vec3 at(-1.6f + 0.55f * float(i), g, front - 0.9f);
    Block(w, root, "Papers", kWhite, at, Vec3(0.42f, 0.22f + 0.08f * float(i), 0.32f), float(i) * 12 - 10);
    Block(w, root, "Headline", Hex(0x5B6470), at + Vec3(0, 0.23f + 0.08f * float(i), 0),
          Vec3(0.34f, 0.01f, 0.12f), float(i) * 12 - 10);
  }
  Block(w, root, "Rack", Hex(0x5B6470), Vec3(1.6f, g, -0.6f), Vec3(0.5f, 1.1f, 0.5f));
  // The covers start at the fourth colour and the magazines lean back by 12 degrees, just in front
  // of the rack's face at z = -0.85.
  for (int i = 0; i < 3; ++i)
    K::Part(w, "RackMagazine", root, Cube(), covers[(i + 3) % 8],
            Vec3(1.6f, g + 0.3f + 0.3f * float(i), -0.87f), Vec3(0.34f, 0.24f, 0.04f), Vec3(-12, 0, 0));
  return root;
}

GameObject* Coffee(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.coffee", parent);
  Lot(w, root, 12.f, 12.f);
  // Front is the wall centre minus half its depth, 2 - 3.5 = -1.5, and h is the wall height; the
  // roof parts are stacked from g + h.
  const float g = kLotTop, front = -1.5f, h = 4.2f;
  const Color brown = Hex(0x7A4A2A), latte = Hex(0xE8C9A0);
  Block(w, root, "Walls", kCream, Vec3(0, g, 2.f), Vec3(9.f, h, 7.f));
  Block(w, root, "Base", brown, Vec3(0, g, 2.f), Vec3(9.1f, 0.6f, 7.1f));
  FlatRoof(w, root, Vec3(0, g + h, 2.f), Vec3(9.2f, 0.5f, 7.2f), brown);
  for (float s : {-1.f, 1.f})
    Block(w, root, "SideWindow", kGlass, Vec3(s * 4.5f, g + 1.f, 2.f), Vec3(0.12f, 1.8f, 3.f));
  Block(w, root, "BackDoor", brown, Vec3(2.5f, g, 5.52f), Vec3(1.1f, 2.3f, 0.1f));
  // The layers step out towards the street so that no two faces share a plane: the pane ends 0.07
  // in front of the wall, the mullion 0.11 and the sill 0.225.
  for (float x : {-2.6f, 2.6f}) {
    Block(w, root, "Window", kGlass, Vec3(x, g + 0.7f, front - 0.02f), Vec3(2.8f, 2.3f, 0.1f));
    Block(w, root, "Sill", kWhite, Vec3(x, g + 0.6f, front - 0.1f), Vec3(3.0f, 0.12f, 0.25f));
    Block(w, root, "Mullion", kWhite, Vec3(x, g + 0.7f, front - 0.08f), Vec3(0.1f, 2.3f, 0.06f));
  }
  Block(w, root, "Door", brown, Vec3(0, g, front - 0.03f), Vec3(1.3f, 2.6f, 0.1f));
  Block(w, root, "DoorGlass", kGlass, Vec3(0, g + 1.1f, front - 0.09f), Vec3(0.8f, 1.1f, 0.04f));
  Awning(w, root, Vec3(0, g + 3.4f, front), 8.6f, 1.5f, 9, brown, kCream);
  Block(w, root, "SignBoard", brown, Vec3(0, g + 3.55f, front - 0.06f), Vec3(4.f, 0.55f, 0.1f));
  Block(w, root, "SignBar", latte, Vec3(0, g + 3.7f, front - 0.12f), Vec3(3.4f, 0.24f, 0.04f));
  // A giant cup of coffee on the roof.
  const Vec3 cup(0, g + h + 0.5f, 2.f);
  // The cup group starts at the top of the 0.5 high parapet. The cup is a solid cylinder, so the
  // coffee is a disc that shows by rising 0.05 above its rim, from 2.05 to 2.15 against the cup's
  // 2.1.
  Drum(w, root, "Saucer", kWhite, cup, 3.4f, 0.22f, 16);
  K::Part(w, "Cup", root, Round(16), kWhite, cup + Vec3(0, 1.1f, 0), Vec3(2.4f, 2.0f, 2.4f));
  Drum(w, root, "CupBand", Hex(0xC0392B), cup + Vec3(0, 0.8f, 0), 2.44f, 0.5f, 16);
  Drum(w, root, "Coffee", Hex(0x5A3A22), cup + Vec3(0, 2.05f, 0), 2.2f, 0.1f, 16);
  // A torus lies flat by default and needs the quarter turn about x to stand upright. Its centre
  // is 1.3 from the cup's axis and the cup's radius is 1.2, so the inner half of the ring
  // disappears in the cup.
  K::Part(w, "Handle", root, Primitives::Torus(0.16f, 12, 4), kWhite, cup + Vec3(1.3f, 1.15f, 0), Vec3(1.1f),
          Vec3(90, 0, 0));
  // The puffs swing left, right, left, while rising by 0.65 and shrinking from 0.7 to 0.46.
  for (int i = 0; i < 3; ++i)
    K::Part(w, "Steam", root, Ball(), Color::White(),
            cup + Vec3(0.3f * float(i % 2 ? 1 : -1), 2.6f + 0.65f * float(i), 0),
            Vec3(0.7f - 0.12f * float(i)));
  // A terrace of tables under umbrellas.
  const Color shades[] = {kRed, Hex(0x2A9D8F)};
  for (int i = 0; i < 2; ++i) {
    const Vec3 t(i ? 3.1f : -3.1f, g, -3.6f);
    Drum(w, root, "Table", kWhite, t + Vec3(0, 0.72f, 0), 0.9f, 0.05f, 10);
    Drum(w, root, "TableLeg", kDark, t, 0.08f, 0.72f, 6);
    Drum(w, root, "Pole", kDark, t, 0.06f, 2.4f, 6);
    // The cone is centred at 2.5 and 0.5 high, so it covers 2.25 to 2.75 and the pole's top at 2.4
    // ends inside it.
    K::Part(w, "Umbrella", root, Tip(8), shades[i], t + Vec3(0, 2.5f, 0), Vec3(2.6f, 0.5f, 2.6f));
    for (float s : {-1.f, 1.f}) {
      Block(w, root, "Chair", kWood, t + Vec3(s * 0.8f, 0, 0), Vec3(0.45f, 0.45f, 0.45f));
      Block(w, root, "ChairBack", kWood, t + Vec3(s * 1.0f, 0.45f, 0), Vec3(0.06f, 0.45f, 0.45f));
    }
  }
  for (float x : {-5.f, 5.f}) {
    Block(w, root, "Planter", brown, Vec3(x, g, front - 0.4f), Vec3(0.7f, 0.6f, 0.7f));
    K::Part(w, "Shrub", root, Ball(), kLeaf, Vec3(x, g + 0.95f, front - 0.4f), Vec3(0.9f, 0.8f, 0.9f));
  }
  return root;
}

GameObject* Laundromat(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.laundromat", parent);
  Lot(w, root, 13.f, 11.f);
  // Front is the wall's street face, 1.2 - 4 = -2.8. The washers, the door and the sign are all
  // placed relative to it.
  const float g = kLotTop, front = -2.8f, h = 4.6f;
  const Color aqua = Hex(0x57C7E3), deep = Hex(0x1F7FB8);
  Block(w, root, "Walls", kWhite, Vec3(0, g, 1.2f), Vec3(11.f, h, 8.f));
  Block(w, root, "Fascia", aqua, Vec3(0, g + h - 1.2f, 1.2f), Vec3(11.15f, 1.2f, 8.15f));
  FlatRoof(w, root, Vec3(0, g + h, 1.2f), Vec3(11.2f, 0.35f, 8.2f), deep);
  Block(w, root, "Window", Hex(0xBDE8F7), Vec3(0, g + 0.3f, front - 0.02f), Vec3(10.f, 2.9f, 0.1f));
  Block(w, root, "Door", deep, Vec3(0, g, front - 0.06f), Vec3(1.4f, 2.7f, 0.1f));
  Block(w, root, "DoorGlass", kGlass, Vec3(0, g + 0.9f, front - 0.12f), Vec3(0.9f, 1.4f, 0.04f));
  // The row of front-loading washers seen in the window.
  for (int i = 0; i < 6; ++i) {
    // Two groups of three, at -4.1, -2.9, -1.7 and at 1.7, 2.9, 4.1. The gap between them leaves
    // the 1.4 wide door free.
    const float x = (i < 3 ? -4.1f : 1.7f) + 1.2f * float(i % 3);
    // The machines are shallow reliefs in front of the pane, each layer further out than the last:
    // the washer ends 0.16 from the wall, the porthole 0.20 and the suds 0.22. The quarter turn
    // about x makes the flat end of a cylinder face the street.
    Block(w, root, "Washer", kWhite, Vec3(x, g + 0.3f, front - 0.1f), Vec3(1.0f, 1.15f, 0.12f));
    K::Part(w, "Porthole", root, Round(12), Hex(0x5A6B80), Vec3(x, g + 0.8f, front - 0.18f),
            Vec3(0.66f, 0.04f, 0.66f), Vec3(90, 0, 0));
    K::Part(w, "Suds", root, Round(12), Hex(0x9EDCF5), Vec3(x, g + 0.8f, front - 0.2f),
            Vec3(0.46f, 0.04f, 0.46f), Vec3(90, 0, 0));
    K::Part(w, "Rim", root, Primitives::Torus(0.1f, 12, 4), kSteel, Vec3(x, g + 0.8f, front - 0.2f),
            Vec3(0.72f), Vec3(90, 0, 0));
    Block(w, root, "Dial", i % 2 ? kRed : kGold, Vec3(x + 0.3f, g + 1.22f, front - 0.17f),
          Vec3(0.18f, 0.1f, 0.03f));
  }
  // The sign: a big washer disc with bubbles rising from it.
  const Vec3 sign(-3.2f, g + h - 0.6f, front - 0.12f);
  K::Part(w, "SignDisc", root, Round(16), kWhite, sign, Vec3(1.6f, 0.12f, 1.6f), Vec3(90, 0, 0));
  K::Part(w, "SignWindow", root, Round(16), deep, sign + Vec3(0, 0, -0.07f), Vec3(1.0f, 0.04f, 1.0f),
          Vec3(90, 0, 0));
  Block(w, root, "SignBar", kWhite, Vec3(1.5f, g + h - 0.85f, front - 0.12f), Vec3(5.5f, 0.5f, 0.08f));
  Block(w, root, "SignBarInk", deep, Vec3(1.5f, g + h - 0.75f, front - 0.17f), Vec3(4.8f, 0.3f, 0.03f));
  // Soap bubbles rising from the sign past the roof line.
  const float bubbles[][3] = {{0.9f, 0.5f, 0.45f}, {1.3f, 1.2f, 0.65f},  {0.7f, 1.9f, 0.4f},
                              {1.6f, 2.3f, 0.55f}, {-0.6f, 1.4f, 0.35f}, {0.2f, 2.8f, 0.5f}};
  // Each row holds the x and y offset from the sign's centre and the diameter. The sign sits at g
  // + 4.0, so the highest bubble, offset by 2.8, floats at g + 6.8, well over the parapet top at g
  // + 4.95.
  for (const auto& b : bubbles)
    K::Part(w, "Bubble", root, Ball(), Hex(0xCFF1FF), sign + Vec3(b[0], b[1], -0.3f), Vec3(b[2]));
  Block(w, root, "BackDoor", deep, Vec3(3.f, g, 5.22f), Vec3(1.1f, 2.3f, 0.1f));
  Block(w, root, "Vent", kSteel, Vec3(3.f, g + h + 0.35f, 3.f), Vec3(1.2f, 0.8f, 1.2f));
  Drum(w, root, "Chimney", kSteel, Vec3(-3.f, g + h + 0.35f, 3.5f), 0.5f, 1.4f, 8);
  // A bench and a laundry basket out front.
  Block(w, root, "Bench", kWood, Vec3(3.8f, g + 0.4f, front - 1.1f), Vec3(2.2f, 0.1f, 0.5f));
  for (float s : {-1.f, 1.f})
    Block(w, root, "BenchLeg", kDark, Vec3(3.8f + s * 0.9f, g, front - 1.1f), Vec3(0.1f, 0.4f, 0.4f));
  Drum(w, root, "Basket", Hex(0xFF7AB6), Vec3(-4.4f, g, front - 1.1f), 0.6f, 0.45f, 10);
  K::Part(w, "Clothes", root, Ball(), Hex(0xFFF3C4), Vec3(-4.4f, g + 0.5f, front - 1.1f),
          Vec3(0.5f, 0.25f, 0.5f));
  return root;
}

GameObject* CornerStore(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.cornerstore", parent);
  Lot(w, root, 13.f, 13.f);
  // The walls are a square centred on the lot, so the same half width locates both street faces.
  const float g = kLotTop, h = 7.4f, half = 5.f;
  const Color brick = Hex(0xC8553D), stone = Hex(0xEADCC4), awnA = Hex(0x1E9E55);
  Block(w, root, "Walls", brick, Vec3(0, g, 0), Vec3(10.f, h, 10.f));
  Block(w, root, "Cornice", stone, Vec3(0, g + h, 0), Vec3(10.4f, 0.45f, 10.4f));
  FlatRoof(w, root, Vec3(0, g + h + 0.45f, 0), Vec3(10.f, 0.5f, 10.f), brick);
  Block(w, root, "Course", stone, Vec3(0, g + 3.7f, 0), Vec3(10.2f, 0.3f, 10.2f));
  // The shop fronts on the front and the right-hand street, with the door on the corner.
  for (int side = 0; side < 2; ++side) {
    // Both fronts are laid out once, in a group whose local x runs along the wall and whose -z
    // points out into the street. The turn of -90 degrees sends local -z to +x, so the second copy
    // faces the right-hand street.
    GameObject* face = K::Group(w, "Frontage", root, side ? Vec3(half, g, 0) : Vec3(0, g, -half),
                                Vec3(0, side ? -90.f : 0.f, 0));
    Block(w, face, "ShopWindow", kGlass, Vec3(-1.0f, 0.7f, -0.02f), Vec3(6.0f, 2.3f, 0.1f));
    for (float x : {-4.1f, -1.f, 2.1f})
      Block(w, face, "Frame", kWhite, Vec3(x, 0.6f, -0.08f), Vec3(0.15f, 2.5f, 0.08f));
    Block(w, face, "Sill", kWhite, Vec3(-1.f, 0.6f, -0.1f), Vec3(6.3f, 0.12f, 0.22f));
    Block(w, face, "SignBoard", kGold, Vec3(-0.6f, 3.05f, -0.06f), Vec3(8.f, 0.6f, 0.1f));
    Block(w, face, "SignInk", kRed, Vec3(-1.f, 3.17f, -0.12f), Vec3(5.f, 0.36f, 0.03f));
    Awning(w, face, Vec3(-0.6f, 3.0f, 0), 8.f, 1.4f, 8, awnA, kWhite);
    // Window, sill and lintel share one x. The window runs from 4.6 to 6.4 and the lintel starts
    // exactly there.
    for (float x : {-3.3f, -0.6f, 2.1f}) {
      Block(w, face, "UpperWindow", kWindow, Vec3(x, 4.6f, -0.02f), Vec3(1.3f, 1.8f, 0.1f));
      Block(w, face, "Lintel", stone, Vec3(x, 6.4f, -0.06f), Vec3(1.6f, 0.25f, 0.12f));
      Block(w, face, "UpperSill", stone, Vec3(x, 4.5f, -0.08f), Vec3(1.6f, 0.14f, 0.2f));
    }
  }
  // The door stands on the front face beside the shop window: the window ends at x = 2.0 and the
  // door begins at 3.15. A wider window or a shifted frontage would run into it.
  Block(w, root, "CornerDoor", Hex(0x1E6B45), Vec3(3.9f, g, -half - 0.04f), Vec3(1.5f, 2.6f, 0.1f));
  Block(w, root, "DoorGlass", kGlass, Vec3(3.9f, g + 1.0f, -half - 0.1f), Vec3(0.9f, 1.3f, 0.04f));
  // Crates of fruit on a stand under the front awning.
  const Color fruit[] = {kRed, kOrange, Hex(0xF7D23E), Hex(0x7BC043)};
  for (int i = 0; i < 4; ++i) {
    const float x = -4.f + 1.25f * float(i);
    // The crates rest on the stand's top, 0.5 above the paving. Tilting by -15 degrees lowers the
    // street side, which turns the fruit towards the viewer; box and fruit tilt together because
    // they belong to the group.
    GameObject* crate = K::Group(w, "Crate", root, Vec3(x, g + 0.5f, -half - 0.75f), Vec3(-15, 0, 0));
    Block(w, crate, "Box", kWood, Vec3(0), Vec3(1.1f, 0.35f, 0.8f));
    K::Part(w, "Fruit", crate, Ball(), fruit[i], Vec3(0, 0.38f, 0), Vec3(1.0f, 0.3f, 0.7f));
    // The z formula puts the middle fruit at -0.15 and the outer two at -0.015, so the row bows
    // towards the street.
    for (float fx : {-0.3f, 0.f, 0.3f})
      K::Part(w, "Fruit", crate, Ball(), fruit[i], Vec3(fx, 0.5f, -0.15f + 0.15f * std::fabs(fx) * 3),
              Vec3(0.26f));
  }
  Block(w, root, "Stand", kWood, Vec3(-2.1f, g, -half - 0.75f), Vec3(5.2f, 0.5f, 0.9f));
  Block(w, root, "AirCon", kSteel, Vec3(-2.f, g + h + 0.95f, 2.f), Vec3(1.8f, 1.0f, 1.4f));
  // The roof stands at h + 0.95: the walls, the cornice of 0.45 and the parapet of 0.5. The tank
  // is 2 high and ends at h + 2.95, where the cone centred at h + 3.25 has its base.
  Drum(w, root, "WaterTank", kWood, Vec3(2.f, g + h + 0.95f, 2.5f), 2.0f, 2.0f, 10);
  K::Part(w, "TankRoof", root, Tip(10), kDark, Vec3(2.f, g + h + 3.25f, 2.5f), Vec3(2.2f, 0.6f, 2.2f));
  return root;
}

GameObject* GasStation(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.gasstation", parent);
  Lot(w, root, 28.f, 24.f, Hex(0x8A919B));
  const float g = kLotTop;
  const Color red = Hex(0xE53935), white = Hex(0xF7F8FA);
  // The canopy over the pumps.
  const Vec3 canopy(0, g + 5.2f, -3.f);
  // The canopy, the stripe and the band are solid blocks, each decoration slightly wider than the
  // canopy so that it shows outside its faces. The stripe ends at 0.30, where the band starts.
  Block(w, root, "Canopy", white, canopy, Vec3(15.f, 1.1f, 10.f));
  Block(w, root, "CanopyBand", red, canopy + Vec3(0, 0.3f, 0), Vec3(15.15f, 0.55f, 10.15f));
  Block(w, root, "CanopyStripe", kGold, canopy + Vec3(0, 0.18f, 0), Vec3(15.2f, 0.12f, 10.2f));
  for (float x : {-4.f, 4.f}) {
    // The pillar starts on the 0.25 high island and runs 0.05 into the canopy, whose underside is
    // at g + 5.2, so no gap shows.
    Drum(w, root, "Pillar", white, Vec3(x, g + 0.25f, -3.f), 0.6f, 5.f, 10);
    Block(w, root, "Island", Hex(0xC9CED6), Vec3(x, g, -3.f), Vec3(1.4f, 0.25f, 6.5f));
    for (float z : {-5.2f, -0.8f}) {
      Block(w, root, "Pump", white, Vec3(x, g + 0.25f, z), Vec3(0.9f, 1.9f, 0.6f));
      Block(w, root, "PumpHead", red, Vec3(x, g + 2.15f, z), Vec3(0.95f, 0.4f, 0.65f));
      Block(w, root, "Screen", Hex(0x23324A), Vec3(x, g + 1.3f, z - 0.31f), Vec3(0.6f, 0.45f, 0.02f));
      Block(w, root, "Nozzle", Hex(0x2B2F36), Vec3(x + 0.5f, g + 0.9f, z), Vec3(0.1f, 0.5f, 0.12f));
      // The hose hangs from the top of the nozzle block, 0.9 + 0.5 = 1.4 above the paving, down
      // and out towards the street.
      Strut(w, root, "Hose", Hex(0x2B2F36), Vec3(x + 0.5f, g + 1.4f, z), Vec3(x + 0.55f, g + 0.3f, z - 0.5f),
            0.04f, 5);
    }
    for (float z : {-7.f, 1.f})
      Block(w, root, "Bollard", kGold, Vec3(x, g + 0.25f, z), Vec3(0.3f, 0.8f, 0.3f));
  }
  // Lane arrows on the forecourt.
  for (float x : {-8.f, 0.f, 8.f})
    Block(w, root, "LaneLine", kPaint, Vec3(x, g, -3.f), Vec3(0.2f, 0.02f, 8.f));
  // The shop behind the forecourt.
  const float shopZ = 7.5f;
  // The shop is 6 deep, so its front wall is at shopZ - 3. The offsets of 3.02 to 3.06 on the
  // glass, door and frames bring each of them a little further out from that wall.
  Block(w, root, "Shop", white, Vec3(0, g, shopZ), Vec3(14.f, 4.f, 6.f));
  Block(w, root, "ShopBand", red, Vec3(0, g + 3.2f, shopZ), Vec3(14.15f, 0.9f, 6.15f));
  Block(w, root, "ShopRoof", kRoof, Vec3(0, g + 3.9f, shopZ), Vec3(13.8f, 0.1f, 5.8f));
  Block(w, root, "ShopGlass", kGlass, Vec3(-1.f, g + 0.2f, shopZ - 3.02f), Vec3(9.f, 2.8f, 0.08f));
  Block(w, root, "ShopDoor", Hex(0x2F6FA8), Vec3(4.6f, g, shopZ - 3.04f), Vec3(1.6f, 2.6f, 0.08f));
  for (float x : {-4.f, 0.f, 3.f})
    Block(w, root, "ShopFrame", kSteel, Vec3(x, g + 0.2f, shopZ - 3.06f), Vec3(0.12f, 2.8f, 0.05f));
  Block(w, root, "AirStand", Hex(0x3D8BFD), Vec3(-6.2f, g, shopZ - 3.6f), Vec3(0.6f, 1.3f, 0.5f));
  // The price sign on its pole at the front corner.
  const Vec3 pole(-11.5f, g, -9.5f);
  // The sign's parts are measured from the foot of the pole. The price board covers 3.1 to 5.0 and
  // the head sits right on top of it; the prices and grades share the same row heights of 3.3,
  // 3.85 and 4.4, the top row in green.
  Block(w, root, "SignPole", kSteel, pole, Vec3(0.5f, 5.f, 0.5f));
  Block(w, root, "SignHead", red, pole + Vec3(0, 5.f, 0), Vec3(2.8f, 1.4f, 0.5f));
  Block(w, root, "SignLogo", kGold, pole + Vec3(0, 5.35f, -0.27f), Vec3(1.8f, 0.7f, 0.04f));
  Block(w, root, "PriceBoard", Hex(0x23324A), pole + Vec3(0, 3.1f, 0), Vec3(2.4f, 1.9f, 0.45f));
  for (int i = 0; i < 3; ++i) {
    Block(w, root, "Price", i == 2 ? kGreen : kGold, pole + Vec3(0.3f, 3.3f + 0.55f * float(i), -0.25f),
          Vec3(1.4f, 0.32f, 0.04f));
    Block(w, root, "Grade", i == 2 ? kGreen : kWhite, pole + Vec3(-0.85f, 3.3f + 0.55f * float(i), -0.25f),
          Vec3(0.4f, 0.32f, 0.04f));
  }
  return root;
}

GameObject* Apartments(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.apartments", parent);
  Lot(w, root, 28.f, 22.f);
  // Front is the face of the upper floors, 1 - 7 = -6. The ground floor is 0.4 deeper and stands
  // 0.2 in front of it, so parts on the ground floor start from front - 0.2 or beyond.
  const float g = kLotTop, front = -6.f;
  const Color wall = Hex(0xE8916B), trim = Hex(0xF6E7D3);
  Block(w, root, "Ground", trim, Vec3(0, g, 1.f), Vec3(22.4f, 3.2f, 14.4f));
  Windowed(w, root, Vec3(0, g + 3.2f, 1.f), Vec3(22.f, 18.f, 14.f), 6, 7, 4, wall, kWindow, 0.42f, 0.45f);
  FlatRoof(w, root, Vec3(0, g + 21.2f, 1.f), Vec3(22.6f, 0.6f, 14.6f), trim);
  // Balconies on every upper floor of the street side.
  for (int f = 0; f < 6; ++f)
    for (int c : {1, 3, 5}) {
      // Repeats the window grid of the Windowed call above: 7 columns over 22 and floors 3 high
      // from g + 3.2. Columns 1, 3 and 5 are centred at -6.29, 0 and 6.29. Change the grid and
      // this formula together, or the balconies leave their windows.
      const float x = -11.f + (float(c) + 0.5f) * 22.f / 7.f, y = g + 3.2f + 3.f * float(f);
      Block(w, root, "Balcony", trim, Vec3(x, y, front - 0.8f), Vec3(2.8f, 0.2f, 1.6f));
      Block(w, root, "Rail", f % 2 ? Hex(0x2A9D8F) : kWhite, Vec3(x, y + 0.2f, front - 1.55f),
            Vec3(2.8f, 0.9f, 0.1f));
    }
  // The entrance with its canopy and the ground-floor shops.
  Block(w, root, "Entrance", kGlassDeep, Vec3(0, g, front - 0.25f), Vec3(3.f, 2.7f, 0.1f));
  Block(w, root, "Canopy", Hex(0x2A9D8F), Vec3(0, g + 2.9f, front - 1.f), Vec3(4.f, 0.25f, 2.f));
  for (float x : {-7.f, 7.f}) {
    Block(w, root, "ShopGlass", kGlass, Vec3(x, g + 0.3f, front - 0.25f), Vec3(5.5f, 2.3f, 0.1f));
    Awning(w, root, Vec3(x, g + 3.0f, front - 0.2f), 5.8f, 1.2f, 6, x < 0 ? kRed : kBlue, kWhite);
  }
  for (float x : {-9.f, 9.f}) Tree(w, root, Vec3(x, g, front - 3.f), 4.5f);
  // A water tank and the stair house on the roof.
  Block(w, root, "StairHouse", trim, Vec3(-6.f, g + 21.8f, 3.f), Vec3(4.f, 2.8f, 4.f));
  // The parapet ends at 3.2 + 18 + 0.6 = 21.8 and carries the roof parts. The legs of 1.6 lead to
  // the tank's foot at 23.4, and the tank of 2.6 to the base of its cone at 26.0.
  for (float x : {4.f, 6.f})
    for (float z : {2.f, 4.f})
      Block(w, root, "TankLeg", kDark, Vec3(x, g + 21.8f, z), Vec3(0.2f, 1.6f, 0.2f));
  Drum(w, root, "WaterTank", kWood, Vec3(5.f, g + 23.4f, 3.f), 3.f, 2.6f, 10);
  K::Part(w, "TankRoof", root, Tip(10), kDark, Vec3(5.f, g + 26.4f, 3.f), Vec3(3.3f, 0.8f, 3.3f));
  return root;
}

GameObject* Offices(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.offices", parent);
  Lot(w, root, 40.f, 32.f);
  // Top is the roof line: a lobby of 6 plus nine floors of 4.2, which make 37.8. That 37.8 is
  // written again in the Windowed call and has to stay equal.
  const float g = kLotTop, sx = 30.f, sz = 20.f, front = -sz / 2, top = g + 6.f + 37.8f;
  const Color frame = Hex(0xF2F4F7), glass = Hex(0x3FB7C9);
  // A recessed double-height lobby on piers, then nine floors of ribbon windows.
  Block(w, root, "Lobby", Hex(0x2C6E8A), Vec3(0, g, 0), Vec3(sx - 2.f, 6.f, sz - 2.f));
  // The factors spread the piers between the corners. The outer ones are centred at 14.2 and reach
  // 14.9, just under the edge of the floors above at 15, while the lobby walls stay back at 14.
  for (float x : {-1.f, -0.33f, 0.33f, 1.f})
    for (float z : {-1.f, 1.f})
      Block(w, root, "Pier", frame, Vec3(x * (sx / 2 - 0.8f), g, z * (sz / 2 - 0.8f)), Vec3(1.4f, 6.f, 1.4f));
  Windowed(w, root, Vec3(0, g + 6.f, 0), Vec3(sx, 37.8f, sz), 9, 12, 8, frame, glass, 0.42f, 0.08f);
  // Two orange fins up the street front carry the company's colour.
  for (float x : {-5.f, 5.f})
    Block(w, root, "Fin", kOrange, Vec3(x, g + 6.f, front - 0.5f), Vec3(0.8f, 38.6f, 1.f));
  // The parapet is a solid 2.4 high, so the plant, fans and antenna start at top + 2.4. It
  // overhangs the facade by 0.3, and the logo is therefore placed at front - 0.36 to stand in
  // front of it.
  FlatRoof(w, root, Vec3(0, top, 0), Vec3(sx + 0.6f, 2.4f, sz + 0.6f), frame);
  Block(w, root, "Logo", kOrange, Vec3(0, top + 0.5f, front - 0.36f), Vec3(8.f, 1.4f, 0.1f));
  Block(w, root, "LogoMark", kWhite, Vec3(-3.1f, top + 0.65f, front - 0.42f), Vec3(1.1f, 1.1f, 0.04f));
  Block(w, root, "Canopy", frame, Vec3(0, g + 5.f, front - 2.f), Vec3(9.f, 0.5f, 4.f));
  // The lobby is 2 less deep than the tower, which puts its wall at front + 1; the doors belong to
  // that wall and not to the facade above.
  Block(w, root, "Doors", kGlass, Vec3(0, g, front + 0.9f), Vec3(6.f, 3.2f, 0.1f));
  // Plant and an antenna on the roof.
  Block(w, root, "Plant", kSteel, Vec3(5.f, top + 2.4f, 2.f), Vec3(8.f, 2.6f, 6.f));
  for (float x : {-8.f, -4.5f}) Drum(w, root, "Fan", kRoof, Vec3(x, top + 2.4f, 3.f), 2.6f, 1.2f, 10);
  Strut(w, root, "Antenna", kSteel, Vec3(-10.f, top + 2.4f, -5.f), Vec3(-10.f, top + 12.f, -5.f), 0.18f, 6);
  K::Part(w, "Beacon", root, Ball(), kRed, Vec3(-10.f, top + 12.2f, -5.f), Vec3(0.6f));
  // The plaza: planters with trees either side of the steps.
  for (float x : {-17.f, 17.f})
    for (float z : {-12.f, 2.f}) {
      Block(w, root, "Planter", kCurb, Vec3(x, g, z), Vec3(3.f, 0.7f, 3.f));
      Tree(w, root, Vec3(x, g + 0.7f, z), 6.f);
    }
  Block(w, root, "Step", kCurb, Vec3(0, g, front - 4.3f), Vec3(12.f, 0.25f, 1.2f));
  return root;
}

GameObject* Mall(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.mall", parent);
  Lot(w, root, 110.f, 96.f, Hex(0x5A6069));
  // Front is the street face of the hall, 20 - 22 = -2. The anchor stores are 4 deeper about the
  // same centre, so their faces are at front - 2 and their glass and signs use offsets beyond
  // that.
  const float g = kLotTop, bz = 20.f, depth = 44.f, front = bz - depth / 2;
  const Color sand = Hex(0xF2D7A6), coral = Hex(0xFF7F50), teal = Hex(0x2A9D8F), plum = Hex(0x8E5BB5);
  // The long main hall and the two anchor stores at its ends.
  Block(w, root, "Hall", sand, Vec3(0, g, bz), Vec3(64.f, 12.f, depth));
  Block(w, root, "HallBand", coral, Vec3(0, g + 10.f, bz), Vec3(64.3f, 1.9f, depth + 0.3f));
  // The parapet begins 0.1 below the hall's top of 12, so the coral band and the roof join without
  // the sand-coloured wall showing between them.
  FlatRoof(w, root, Vec3(0, g + 11.9f, bz), Vec3(64.4f, 0.4f, depth + 0.4f), coral);
  Block(w, root, "AnchorL", teal, Vec3(-40.f, g, bz), Vec3(20.f, 16.f, depth + 4.f));
  FlatRoof(w, root, Vec3(-40.f, g + 16.f, bz), Vec3(20.6f, 0.8f, depth + 4.6f), kWhite);
  Block(w, root, "AnchorR", plum, Vec3(40.f, g, bz), Vec3(20.f, 16.f, depth + 4.f));
  FlatRoof(w, root, Vec3(40.f, g + 16.f, bz), Vec3(20.6f, 0.8f, depth + 4.6f), kWhite);
  for (float x : {-40.f, 40.f}) {
    Block(w, root, "AnchorGlass", kGlass, Vec3(x, g, front - 2.05f), Vec3(12.f, 5.f, 0.1f));
    Block(w, root, "AnchorSign", x < 0 ? kGold : kWhite, Vec3(x, g + 10.f, front - 2.1f),
          Vec3(12.f, 3.f, 0.2f));
    Block(w, root, "AnchorSignInk", x < 0 ? kRed : plum, Vec3(x, g + 10.8f, front - 2.25f),
          Vec3(9.f, 1.4f, 0.05f));
  }
  for (float x : {-18.f, 0.f, 18.f})
    Block(w, root, "LoadingDoor", kSteel, Vec3(x, g, bz + depth / 2 + 0.05f), Vec3(5.f, 4.5f, 0.1f));
  // The glass barrel vault along the hall and the dome over the entrance court.
  K::Part(w, "Vault", root, Round(12), kGlass, Vec3(0, g + 12.f, bz + 4.f), Vec3(12.f, 50.f, 10.f),
          Vec3(0, 0, 90));
  // The vault is a cylinder laid along x with its axis at roof level, so its upper half shows. The
  // ribs get the same quarter turn about z and are 0.4 larger than the vault's 12 by 10 section,
  // which makes them stand out as hoops.
  for (float x : {-20.f, -10.f, 10.f, 20.f})
    K::Part(w, "Rib", root, Primitives::Torus(0.06f, 12, 4), kWhite, Vec3(x, g + 12.f, bz + 4.f),
            Vec3(12.4f, 5.f, 10.4f), Vec3(0, 0, 90));
  // The drum lifts the dome by 2. The dome is a whole ellipsoid centred on the drum's top, so its
  // lower half is hidden; its radius of 5 puts the crown at g + 19, where the finial sits.
  Drum(w, root, "DomeDrum", kWhite, Vec3(0, g + 12.f, front + 8.f), 16.f, 2.f, 16);
  K::Part(w, "Dome", root, Primitives::Sphere(16, 8), kGlass, Vec3(0, g + 14.f, front + 8.f),
          Vec3(15.f, 10.f, 15.f));
  K::Part(w, "Finial", root, Ball(), kGold, Vec3(0, g + 19.2f, front + 8.f), Vec3(1.2f));
  // The entrance portal and shop signs along the front.
  Block(w, root, "Portal", coral, Vec3(0, g, front - 1.f), Vec3(16.f, 14.f, 2.f));
  Block(w, root, "PortalGlass", kGlassDeep, Vec3(0, g, front - 2.05f), Vec3(10.f, 9.f, 0.1f));
  // A flat disc turned to face the street and centred on the upper edge of the glass. Its z scale
  // of 6 becomes the height, so the upper half adds an arch of 3 over the 9 high glass.
  K::Part(w, "PortalArch", root, Round(16), kGlassDeep, Vec3(0, g + 9.f, front - 2.f), Vec3(10.f, 0.1f, 6.f),
          Vec3(90, 0, 0));
  Block(w, root, "PortalSign", kWhite, Vec3(0, g + 12.2f, front - 2.1f), Vec3(9.f, 1.2f, 0.1f));
  const Color shops[] = {kRed, kBlue, kGold, kGreen, Hex(0xFF7AB6), kOrange};
  for (int i = 0; i < 6; ++i) {
    // Three shops at -26, -19 and -12 and three at 12, 19 and 26. The middle stays free for the
    // portal, which reaches 8 to each side.
    const float x = (i < 3 ? -26.f : 12.f) + 7.f * float(i % 3);
    Block(w, root, "ShopGlass", kGlass, Vec3(x, g, front - 0.05f), Vec3(5.6f, 4.f, 0.1f));
    Block(w, root, "ShopSign", shops[i], Vec3(x, g + 6.f, front - 0.1f), Vec3(5.2f, 1.6f, 0.2f));
    Awning(w, root, Vec3(x, g + 4.8f, front), 5.6f, 1.6f, 4, shops[i], kWhite);
  }
  // The car park in front, with bays, parked cars, trees and the pylon sign.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i <= 12; ++i)
      Block(w, root, "Bay", kPaint, Vec3(-36.f + 6.f * float(i), g, -14.f - 16.f * float(row)),
            Vec3(0.3f, 0.02f, 6.f));
  const Color cars[] = {kRed, kWhite, kBlue, kGold, kDark, kGreen, Hex(0xFF7AB6)};
  // Each pair is the row and the bay. The thirteen lines of a row stand at -36 + 6 * i and the
  // cars at -33 + 6 * bay, midway between two lines, so bays run from 0 to 11. This table and the
  // colours above must hold one entry for each of the seven cars.
  const int bays[][2] = {{0, 1}, {0, 4}, {0, 5}, {0, 9}, {1, 2}, {1, 6}, {1, 10}};
  for (int i = 0; i < 7; ++i)
    ParkedCar(w, root, Vec3(-33.f + 6.f * float(bays[i][1]), g, -14.f - 16.f * float(bays[i][0])), cars[i],
              0);
  for (float x : {-45.f, -30.f, 30.f, 45.f}) Tree(w, root, Vec3(x, g, -43.f), 7.f);
  const Vec3 pylon(46.f, g, -22.f);
  Block(w, root, "Pylon", coral, pylon, Vec3(3.f, 16.f, 1.2f));
  // Doubling the index takes every second shop colour, 0, 2 and 4, so more than three signs would
  // run past the six entries.
  for (int i = 0; i < 3; ++i)
    Block(w, root, "PylonSign", shops[i * 2], pylon + Vec3(0, 9.f + 2.2f * float(i), -0.65f),
          Vec3(2.4f, 1.6f, 0.1f));
  return root;
}

GameObject* Hotel(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.hotel", parent);
  Lot(w, root, 64.f, 44.f);
  // Front is the podium's street face, 5 - 9 = -4. The tower has the same depth and centre and is
  // flush with it.
  const float g = kLotTop, front = -4.f;
  const Color stone = Hex(0xF6E7C8), copper = Hex(0x3FA68C), slate = Hex(0x4A5568), glass = Hex(0x355C8C);
  // The central tower and the two lower wings, each with its steep roof.
  Windowed(w, root, Vec3(0, g + 4.f, 5.f), Vec3(16.f, 36.f, 18.f), 10, 5, 5, stone, glass, 0.38f, 0.42f);
  // The wings reach from x = 8 to 26, from the tower's side to the podium's end. Being 16 deep
  // about z = 6, they step back 2 behind the tower at the front and line up with it at the back.
  // Seven floors over a height of 25 end at g + 29, where the cornice begins.
  for (float x : {-17.f, 17.f}) {
    Windowed(w, root, Vec3(x, g + 4.f, 6.f), Vec3(18.f, 25.f, 16.f), 7, 5, 4, stone, glass, 0.38f, 0.42f);
    Block(w, root, "WingCornice", kGold, Vec3(x, g + 29.f, 6.f), Vec3(18.6f, 0.5f, 16.6f));
    Hip(w, root, "WingRoof", slate, Vec3(x, g + 29.5f, 6.f), Vec3(18.f, 5.f, 16.f));
  }
  Block(w, root, "Podium", stone, Vec3(0, g, 5.f), Vec3(52.f, 4.f, 18.f));
  Block(w, root, "PodiumTrim", kGold, Vec3(0, g + 4.f, 5.f), Vec3(52.4f, 0.4f, 18.4f));
  Block(w, root, "TowerCornice", kGold, Vec3(0, g + 40.f, 5.f), Vec3(16.8f, 0.6f, 18.8f));
  Hip(w, root, "TowerRoof", copper, Vec3(0, g + 40.6f, 5.f), Vec3(17.f, 10.f, 19.f));
  // The tower roof ends in a point at g + 50.6. The spire starts 0.6 below it, where the pyramid
  // is already wide enough to hide its foot.
  Strut(w, root, "Spire", kGold, Vec3(0, g + 50.f, 5.f), Vec3(0, g + 57.f, 5.f), 0.3f, 6);
  K::Part(w, "SpireBall", root, Ball(), kGold, Vec3(0, g + 57.3f, 5.f), Vec3(1.2f));
  // The arcade of the ground floor, the portico and the red carpet.
  for (int i = 0; i < 8; ++i) {
    // Eight evenly spaced places from -22.75 to 22.75. The test below drops the two at -3.25 and
    // 3.25, which would lie behind the portico where the doors are, and leaves six arches.
    const float x = -22.75f + 6.5f * float(i);
    if (std::fabs(x) < 5.f) continue;
    Block(w, root, "Arch", glass, Vec3(x, g + 0.2f, front - 0.02f), Vec3(3.6f, 3.f, 0.1f));
    K::Part(w, "ArchTop", root, Round(12), glass, Vec3(x, g + 3.2f, front - 0.02f), Vec3(3.6f, 0.1f, 1.6f),
            Vec3(90, 0, 0));
  }
  Block(w, root, "Portico", kWhite, Vec3(0, g + 4.6f, front - 3.f), Vec3(12.f, 0.8f, 6.f));
  Block(w, root, "PorticoTrim", kGold, Vec3(0, g + 5.f, front - 3.f), Vec3(12.2f, 0.25f, 6.2f));
  for (float x : {-5.5f, -2.f, 2.f, 5.5f})
    Drum(w, root, "Column", kWhite, Vec3(x, g, front - 5.5f), 0.7f, 4.6f, 10);
  Block(w, root, "Doors", kGold, Vec3(0, g, front - 0.05f), Vec3(5.f, 3.6f, 0.1f));
  Block(w, root, "DoorGlass", glass, Vec3(0, g, front - 0.1f), Vec3(4.2f, 3.2f, 0.06f));
  Block(w, root, "Carpet", Hex(0xC62828), Vec3(0, g, front - 9.f), Vec3(3.f, 0.04f, 18.f));
  // The steps fall and narrow away from the doors: 0.45 high and 9 wide beside the wall, then 0.30
  // and 8, then 0.15 and 7. Each starts from the paving, so no step needs support.
  for (int i = 0; i < 3; ++i)
    Block(w, root, "Stair", stone, Vec3(0, g + 0.f, front - 0.6f - 0.5f * float(i)),
          Vec3(9.f - float(i), 0.15f * float(3 - i), 0.5f));
  const Color flags[] = {kRed, kBlue, kGreen};
  for (int i = 0; i < 3; ++i) {
    // The flag is 3 wide and centred 1.6 from the pole, so it begins 0.1 from the axis, inside the
    // pole, and flies to one side.
    const Vec3 foot(10.f + 4.f * float(i), g, front - 14.f);
    Drum(w, root, "FlagPole", kSteel, foot, 0.25f, 14.f, 6);
    Block(w, root, "Flag", flags[i], foot + Vec3(1.6f, 11.f, 0), Vec3(3.f, 2.f, 0.08f));
  }
  for (float x : {-4.f, 4.f}) {
    Drum(w, root, "Tub", kGold, Vec3(x * 2.4f, g, front - 1.5f), 1.2f, 0.9f, 10);
    K::Part(w, "Topiary", root, Ball(), Hex(0x2E8B3E), Vec3(x * 2.4f, g + 1.7f, front - 1.5f), Vec3(1.6f));
  }
  return root;
}

GameObject* Stadium(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.stadium", parent);
  Lot(w, root, 250.f, 210.f);
  const float g = kLotTop, sx = 220.f, sz = 180.f, h = 30.f;
  K::Part(w, "Bowl", root, Bowl(), Color::White(), Vec3(0, g, 0), Vec3(sx, h, sz));
  // The bowl is open below an inner diameter of 0.6. The field takes 0.61 of the footprint, so its
  // edge tucks under the lowest seats; being 0.3 high and centred at 0.15, it ends at g + 0.3,
  // where the mown stripes start.
  K::Part(w, "Field", root, Round(20), Hex(0x4CAF50), Vec3(0, g + 0.15f, 0),
          Vec3(sx * 0.61f, 0.3f, sz * 0.61f));
  // The pitch, mown in stripes, and its markings.
  for (int i = 0; i < 10; ++i)
    Block(w, root, "Stripe", i % 2 ? Hex(0x5CBF4A) : Hex(0x4AA83D),
          Vec3(-45.f + 10.f * float(i), g + 0.3f, 0), Vec3(10.f, 0.1f, 64.f));
  const Color line = kPaint;
  // This is the top of the stripes, 0.3 + 0.1, on which the markings lie. The ten stripes of 10 by
  // 64 set the pitch size, and the lines at 50 and 32 run along its edges.
  const float y = g + 0.4f;
  for (float s : {-1.f, 1.f}) {
    Block(w, root, "Touchline", line, Vec3(0, y, s * 32.f), Vec3(100.f, 0.05f, 0.6f));
    Block(w, root, "GoalLine", line, Vec3(s * 50.f, y, 0), Vec3(0.6f, 0.05f, 64.f));
    // The penalty box joins up from three lines: its front at 34 and two sides, 16 long and
    // centred at 42, which reach from there to the goal line at 50.
    Block(w, root, "BoxFront", line, Vec3(s * 34.f, y, 0), Vec3(0.6f, 0.05f, 40.f));
    for (float z : {-20.f, 20.f})
      Block(w, root, "BoxSide", line, Vec3(s * 42.f, y, z), Vec3(16.f, 0.05f, 0.6f));
    GameObject* goal = K::Group(w, "Goal", root, Vec3(s * 51.f, y, 0));
    for (float z : {-3.7f, 3.7f}) Block(w, goal, "GoalPost", line, Vec3(0, 0, z), Vec3(0.4f, 2.4f, 0.4f));
    Block(w, goal, "CrossBar", line, Vec3(0, 2.4f, 0), Vec3(0.4f, 0.4f, 7.8f));
  }
  Block(w, root, "Halfway", line, Vec3(0, y, 0), Vec3(0.6f, 0.05f, 64.f));
  K::Part(w, "CentreCircle", root, Primitives::Torus(0.02f, 20, 3), line, Vec3(0, y + 0.03f, 0),
          Vec3(18.f, 2.f, 18.f));
  // The roof ring on slender columns, floodlight masts and the scoreboard.
  const float roofY = g + h + 9.f;
  // The ring is 2 high and centred on roofY, while the columns stand on the bowl's rim and are 9
  // high up to roofY. They therefore end in the middle of the ring's thickness and need no exact
  // fit.
  K::Part(w, "Roof", root, RoofRing(), Hex(0xF7F8FA), Vec3(0, roofY, 0), Vec3(sx + 4.f, 2.f, sz + 4.f));
  for (int i = 0; i < 16; ++i) {
    // The half step turns the columns by 11.25 degrees, so none stands on an axis, where the gates
    // and the scoreboard are. Their 0.485 radius falls on the flat rim of Bowl between 0.472 and
    // 0.5; a change to that profile must be matched here.
    const float a = 2 * kPi * (float(i) + 0.5f) / 16;
    const Vec3 at(0.485f * sx * std::sin(a), g + h, 0.485f * sz * std::cos(a));
    Block(w, root, "RoofColumn", kSteel, at, Vec3(1.2f, 9.f, 1.2f));
  }
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f}) {
      // The masts stand clear of the oval stand: (86 / 110)^2 + (70 / 90)^2 is about 1.22, and a
      // value above 1 lies outside.
      const Vec3 foot(x * 86.f, g, z * 70.f);
      Block(w, root, "MastBase", kSteel, foot, Vec3(3.f, 2.f, 3.f));
      Strut(w, root, "Mast", kSteel, foot, foot + Vec3(0, 56.f, 0), 0.8f, 6);
      // Yaw turns the lamp's local +z towards the centre of the pitch; for the mast at (86, 70) it
      // is about -129 degrees. The 20 degree turn about x then makes that side look down at the
      // field.
      const float yaw = std::atan2(-foot.x, -foot.z) / kDeg;
      K::Part(w, "Floodlight", root, Cube(), Hex(0xFFF7CF), foot + Vec3(0, 58.f, 0), Vec3(9.f, 5.f, 1.2f),
              Vec3(20, yaw, 0));
    }
  Block(w, root, "Scoreboard", Hex(0x23324A), Vec3(0, roofY + 1.f, 0.45f * sz), Vec3(30.f, 10.f, 1.5f));
  Block(w, root, "ScoreScreen", kGold, Vec3(0, roofY + 2.5f, 0.45f * sz - 0.8f), Vec3(26.f, 6.5f, 0.2f));
  // Gates round the outside, the main one facing the street.
  for (int i = 0; i < 4; ++i) {
    // The gates sit at the ends of the oval's two axes, which is why the distance switches between
    // half the depth and half the width. Yaw 0 gives the street side at -z, and since each group
    // turns by its own angle, local -z points away from the stadium at all four.
    const float yaw = 90.f * float(i), a = yaw * kDeg;
    const float r = i % 2 ? sx / 2 : sz / 2;
    GameObject* gate =
        K::Group(w, "Gate", root, Vec3(-r * std::sin(a), g, -r * std::cos(a)), Vec3(0, yaw, 0));
    Block(w, gate, "GateFrame", kBlue, Vec3(0, 0, -0.5f), Vec3(24.f, 14.f, 3.f));
    Block(w, gate, "GateOpening", Hex(0x23324A), Vec3(0, 0, -2.05f), Vec3(18.f, 9.f, 0.2f));
    Block(w, gate, "GateSign", kGold, Vec3(0, 10.5f, -2.05f), Vec3(16.f, 2.2f, 0.2f));
  }
  return root;
}

GameObject* Skyscraper(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.skyscraper", parent);
  Lot(w, root, 60.f, 60.f);
  const float g = kLotTop;
  const Color glass = Hex(0x2E6DB4), steel = Hex(0xD7DEE8), stone = Hex(0xB8C2D0);
  Block(w, root, "Podium", stone, Vec3(0, g, 0), Vec3(46.f, 11.6f, 46.f));
  FlatRoof(w, root, Vec3(0, g + 11.6f, 0), Vec3(46.4f, 0.4f, 46.4f), stone);
  // Two blocks crossing through the podium, each 0.3 longer than it one way, so one block shows as
  // a glazed strip on two opposite sides.
  Block(w, root, "PodiumGlass", kGlass, Vec3(0, g, 0), Vec3(46.3f, 8.f, 30.f));
  Block(w, root, "PodiumGlass", kGlass, Vec3(0, g, 0), Vec3(30.f, 8.f, 46.3f));
  // Three glass tiers, each narrower, with steel floor bands and mullions on every face.
  struct Tier {
    float size, height;
  };
  const Tier tiers[] = {{36.f, 96.f}, {29.f, 72.f}, {22.f, 48.f}};
  // A running height: it starts at the podium's top, 11.6 + 0.4 above the paving, and each tier
  // moves it up, so the tiers must be drawn from the bottom. The crown and spire stand on its
  // final value, which is g + 231.6.
  float base = g + 12.f;
  for (const Tier& t : tiers) {
    Block(w, root, "Tier", glass, Vec3(0, base, 0), Vec3(t.size, t.height, t.size));
    // A band every 12, stopping short of the tier's top because the gold setback closes it. The
    // tiers of 96, 72 and 48 get seven, five and three bands.
    for (float y = 12.f; y < t.height; y += 12.f)
      Block(w, root, "Band", steel, Vec3(0, base + y - 0.5f, 0), Vec3(t.size + 0.4f, 1.0f, t.size + 0.4f));
    for (int j = 1; j < 4; ++j) {
      // Mullions stand at the quarters of the side, and one block passes through the tier to show
      // on both opposite faces.
      const float c = -t.size / 2 + t.size * float(j) / 4;
      Block(w, root, "Mullion", steel, Vec3(c, base, 0), Vec3(0.7f, t.height, t.size + 0.4f));
      Block(w, root, "Mullion", steel, Vec3(0, base, c), Vec3(t.size + 0.4f, t.height, 0.7f));
    }
    for (float x : {-1.f, 1.f})
      for (float z : {-1.f, 1.f})
        Block(w, root, "Fin", steel, Vec3(x * t.size / 2, base, z * t.size / 2),
              Vec3(1.6f, t.height + 1.f, 1.6f), 45);
    // The corner fins are 1 higher than their tier and end inside the setback of 1.2, so their
    // tops stay covered. Both additions to base are needed before the next tier starts.
    base += t.height;
    Block(w, root, "Setback", kGold, Vec3(0, base, 0), Vec3(t.size + 1.f, 1.2f, t.size + 1.f));
    base += 1.2f;
  }
  // The lit crown and the spire.
  Block(w, root, "Crown", Hex(0x9FD8F5), Vec3(0, base, 0), Vec3(16.f, 10.f, 16.f));
  Block(w, root, "CrownCap", kGold, Vec3(0, base + 10.f, 0), Vec3(17.f, 1.5f, 17.f));
  Hip(w, root, "CrownTop", steel, Vec3(0, base + 11.5f, 0), Vec3(16.f, 8.f, 16.f));
  // The pyramid under the spire ends at base + 19.5. Starting at base + 15 buries the foot of the
  // spire in it.
  Strut(w, root, "Spire", steel, Vec3(0, base + 15.f, 0), Vec3(0, base + 46.f, 0), 0.7f, 6);
  K::Part(w, "Beacon", root, Ball(), kRed, Vec3(0, base + 46.5f, 0), Vec3(1.6f));
  // The entrance and the plaza.
  Block(w, root, "Entrance", kGlassDeep, Vec3(0, g, -23.2f), Vec3(10.f, 7.f, 0.6f));
  Block(w, root, "Canopy", kGold, Vec3(0, g + 7.f, -25.f), Vec3(14.f, 0.6f, 4.f));
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f}) Tree(w, root, Vec3(x * 26.f, g, z * 26.f), 6.f);
  return root;
}

GameObject* SpaceTower(World& w, GameObject* parent) {
  GameObject* root = Root(w, "estate.spacetower", parent);
  Lot(w, root, 56.f, 56.f);
  // Waist and deck are the heights the whole tower hangs on: the legs bend at the waist, and the
  // saucer's parts are stacked from the deck.
  const float g = kLotTop, waist = g + 62.f, deck = g + 150.f;
  const Color white = Hex(0xF4F6F8), saucer = Hex(0xF39C12), halo = Hex(0xFFC83D);
  Drum(w, root, "Plaza", Hex(0xC9CED6), Vec3(0, g, 0), 40.f, 0.3f, 16);
  Drum(w, root, "Pavilion", Hex(0x2A9D8F), Vec3(0, g, 0), 14.f, 5.f, 12);
  Drum(w, root, "PavilionRoof", white, Vec3(0, g + 5.f, 0), 15.f, 0.8f, 12);
  // Three pairs of legs pinch in to a waist, then spread out under the deck.
  for (int i = 0; i < 3; ++i)
    for (float s : {-1.f, 1.f}) {
      // The two legs of a pair stand 9 degrees either side of its direction at foot and top, but
      // 20 degrees at the waist. There the radius is just 4.5, and 9 degrees would leave 1.4
      // between the axes of legs 2.2 thick; 20 degrees gives 3.1 and keeps them apart.
      const float a = (120.f * float(i) + s * 9.f) * kDeg, am = (120.f * float(i) + s * 20.f) * kDeg;
      const Vec3 foot(18.f * std::sin(a), g, 18.f * std::cos(a));
      const Vec3 mid(4.5f * std::sin(am), waist, 4.5f * std::cos(am));
      const Vec3 top(9.f * std::sin(a), deck - 8.f, 9.f * std::cos(a));
      Block(w, root, "Footing", Hex(0xC9CED6), foot, Vec3(3.f, 1.2f, 3.f), 120.f * float(i));
      // The leg starts 1.0 above the paving, inside the 1.2 high footing. Both halves use the same
      // mid point, so the bend stays closed if the waist moves.
      Strut(w, root, "Leg", white, foot + Vec3(0, 1.f, 0), mid, 1.1f);
      Strut(w, root, "Leg", white, mid, top, 1.1f);
    }
  Drum(w, root, "Core", Hex(0xD7DEE8), Vec3(0, g + 5.f, 0), 5.f, deck - g - 5.f, 10);
  K::Part(w, "WaistRing", root, Primitives::Torus(0.08f, 12, 4), white, Vec3(0, waist, 0),
          Vec3(12.f, 6.f, 12.f));
  K::Part(w, "Halo", root, Primitives::Torus(0.06f, 16, 4), halo, Vec3(0, g + 100.f, 0),
          Vec3(16.f, 6.f, 16.f));
  // The spokes start on the tower's axis, where the core of radius 2.5 hides their inner ends, and
  // reach 7.5 out to the halo.
  for (int i = 0; i < 6; ++i) {
    const float a = 60.f * float(i) * kDeg;
    Strut(w, root, "HaloSpoke", white, Vec3(0, g + 100.f, 0),
          Vec3(7.5f * std::sin(a), g + 100.f, 7.5f * std::cos(a)), 0.3f, 5);
  }
  Block(w, root, "Lift", kGold, Vec3(0, g + 80.f, -2.7f), Vec3(1.8f, 3.f, 0.8f));
  // The saucer: a cone underneath, the glazed deck, the halo roof and the spire.
  K::Part(w, "Underside", root, Tip(20), saucer, Vec3(0, deck - 5.f, 0), Vec3(40.f, 10.f, 40.f),
          Vec3(180, 0, 0));
  // The cone below is turned over, so its base is on top and ends level with the deck's foot. The
  // window drum is 0.4 wider than the deck and shorter, which leaves a dark edge above and below
  // the glass.
  Drum(w, root, "Deck", Hex(0x23324A), Vec3(0, deck, 0), 34.f, 3.5f, 20);
  Drum(w, root, "Windows", kGlass, Vec3(0, deck + 0.5f, 0), 34.4f, 2.4f, 20);
  Drum(w, root, "Rim", white, Vec3(0, deck + 3.5f, 0), 42.f, 1.0f, 20);
  K::Part(w, "RimTrim", root, Primitives::Torus(0.06f, 20, 4), saucer, Vec3(0, deck + 4.f, 0),
          Vec3(42.5f, 2.f, 42.5f));
  // Stacked from the deck: 3.5 of deck and 1.0 of rim put the upper storey at 4.5. The roof cone,
  // 7 high and centred at 9.5, covers 6 to 13; the spire starts at 12, inside its tip.
  Drum(w, root, "Upper", white, Vec3(0, deck + 4.5f, 0), 28.f, 3.f, 20);
  Drum(w, root, "UpperGlass", kGlass, Vec3(0, deck + 5.f, 0), 28.4f, 1.8f, 20);
  K::Part(w, "Roof", root, Tip(20), saucer, Vec3(0, deck + 9.5f, 0), Vec3(28.f, 7.f, 28.f));
  Strut(w, root, "Spire", white, Vec3(0, deck + 12.f, 0), Vec3(0, deck + 34.f, 0), 0.6f, 6);
  K::Part(w, "SpireTip", root, Ball(), kRed, Vec3(0, deck + 34.3f, 0), Vec3(1.4f));
  return root;
}

}  // namespace

// The builders are local to this file and are reached through the ids registered here, so this
// must run before one of the ids is looked up. Each id repeats the name its builder gives to the
// root group; keep the two equal when adding or renaming a building.
void RegisterRealEstateModels() {
  ItemModels::Register("estate.kiosk", Kiosk);
  ItemModels::Register("estate.coffee", Coffee);
  ItemModels::Register("estate.laundromat", Laundromat);
  ItemModels::Register("estate.cornerstore", CornerStore);
  ItemModels::Register("estate.gasstation", GasStation);
  ItemModels::Register("estate.apartments", Apartments);
  ItemModels::Register("estate.offices", Offices);
  ItemModels::Register("estate.mall", Mall);
  ItemModels::Register("estate.hotel", Hotel);
  ItemModels::Register("estate.stadium", Stadium);
  ItemModels::Register("estate.skyscraper", Skyscraper);
  ItemModels::Register("estate.spacetower", SpaceTower);
}

}  // namespace tt
