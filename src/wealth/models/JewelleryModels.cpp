// Catalogue models of this family, registered by id in ItemModels: watches, necklaces, rings and
// glasses at their real size, each standing on its lowest point.
#include <algorithm>
#include <cmath>
#include <vector>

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
using eng::Quat;
using eng::Vec2;
using eng::Vec3;
using eng::World;
using K = eng::ModelKit;

constexpr float kPi = 3.14159265f, kDeg = kPi / 180.f;

constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }
constexpr Color kGold = Hex(0xFFC83D), kGoldDeep = Hex(0xE0A526), kSilver = Hex(0xD5DCE4),
                kSilverDeep = Hex(0xA3ADB8), kPlatinum = Hex(0xEAEFF4), kRoseGold = Hex(0xF0A98A),
                kPearl = Hex(0xFFF5E6), kRuby = Hex(0xD7263D), kSapphire = Hex(0x1F5FD6),
                kEmerald = Hex(0x12A05C), kDiamond = Hex(0xB8F0FF), kInk = Hex(0x23324A);

MeshPtr Cube() { return Primitives::Box(); }
MeshPtr Round(int sides = 12) { return Primitives::Cylinder(sides); }
MeshPtr Bead() { return Primitives::Sphere(8, 6); }
MeshPtr Soft() { return Primitives::RoundedBox(Vec3(1.f), 0.3f, 1); }

Quat Turn(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDeg, axis); }
const Vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

GameObject* Turned(GameObject* g, Quat q) {
  g->transform.localRotation = q;
  return g;
}

// A faceted stone cut round: flat table, sloping crown, thin girdle, pavilion down to a point.
// Unit size (diameter 1, height 1, centred) with the table up.
MeshPtr Brilliant() {
  static const MeshPtr mesh = [] {
    constexpr int kSides = 8;
    const Vec2 profile[] = {{0.3f, 0.5f}, {0.5f, 0.16f}, {0.5f, 0.08f}, {0.f, -0.5f}};
    eng::MeshBuilder b;
    auto at = [](Vec2 p, int i) {
      const float a = 2 * kPi * (float(i) + 0.5f) / kSides;
      return Vec3(p.x * std::sin(a), p.y, p.x * std::cos(a));
    };
    for (int i = 0; i < kSides; ++i) {
      const Vec3 t0 = at(profile[0], i), t1 = at(profile[0], i + 1);
      b.TriangleFacing(Vec3(0, 0.5f, 0), t1, t0, Vec3(0, 1, 0));
      for (size_t k = 1; k < std::size(profile); ++k) {
        const Vec3 a0 = at(profile[k - 1], i), a1 = at(profile[k - 1], i + 1), b0 = at(profile[k], i),
                   b1 = at(profile[k], i + 1);
        const Vec3 mid = (a0 + a1 + b0 + b1) * 0.25f, out(mid.x, 0, mid.z);
        b.QuadFacing(a0, a1, b1, b0, out);
      }
    }
    return MeshPtr(b.Build());
  }();
  return mesh;
}

// Stones are drawn partly self-lit so that they sparkle against the metal round them.
GameObject* Glint(GameObject* g, float emission = 0.3f) {
  g->GetComponent<eng::MeshRenderer>()->emission = emission;
  return g;
}

// A faceted stone of this diameter and height with its table up, centred at `at`.
GameObject* Stone(World& w, GameObject* p, const char* name, Color c, Vec3 at, float diameter, float height) {
  return Glint(K::Part(w, name, p, Brilliant(), c, at, Vec3(diameter, height, diameter)));
}

// A faceted stone with its table to the front (-z).
GameObject* FrontStone(World& w, GameObject* p, const char* name, Color c, Vec3 at, Vec3 size) {
  return Turned(Glint(K::Part(w, name, p, Brilliant(), c, at, Vec3(size.x, size.z, size.y))), Turn(-90, kX));
}

// A disc or ring lying in the picture plane (facing -z), of this width, height and depth.
GameObject* Facing(World& w, GameObject* p, const char* name, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                   float roll = 0) {
  GameObject* g = K::Part(w, name, p, std::move(mesh), c, at, Vec3(size.x, size.z, size.y));
  return Turned(g, Turn(roll, kZ) * Turn(90, kX));
}

// A torus of this tube seen face on: outer width and height, and its depth front to back.
GameObject* Hoop(World& w, GameObject* p, const char* name, Color c, Vec3 at, float tube, Vec3 size,
                 int segments = 20) {
  return Facing(w, p, name, Primitives::Torus(tube, segments, 6), c, at,
                Vec3(size.x, size.y, size.z / (2 * tube)));
}

// A bar from a to b, `size` thick across (x) and deep (y), turned to follow the line.
GameObject* Bar(World& w, GameObject* p, const char* name, Color c, Vec3 a, Vec3 b, Vec2 size) {
  const Vec3 d = b - a;
  const float len = glm::length(d), yaw = std::atan2(d.x, d.z),
              pitch = std::asin(std::clamp(-d.y / len, -1.f, 1.f));
  return K::Part(w, name, p, Cube(), c, (a + b) * 0.5f, Vec3(size.x, size.y, len),
                 Vec3(pitch / kDeg, yaw / kDeg, 0));
}

// A round wire of this diameter from a to b.
GameObject* Rod(World& w, GameObject* p, const char* name, Color c, Vec3 a, Vec3 b, float diameter) {
  const Vec3 d = b - a;
  const float len = glm::length(d);
  const Vec3 dir = d / len, axis = glm::cross(kY, dir);
  const Quat q = glm::length(axis) < 1e-6f
                     ? (dir.y > 0 ? Quat(1, 0, 0, 0) : Turn(180, kX))
                     : glm::angleAxis(std::acos(std::clamp(dir.y, -1.f, 1.f)), glm::normalize(axis));
  return Turned(K::Part(w, name, p, Round(6), c, (a + b) * 0.5f, Vec3(diameter, len, diameter)), q);
}

// Builds a piece inside its root, then moves the parts so that the piece's bounds sit on the
// root's origin at their bottom centre, and only then hangs the root under `parent` (whose own
// turn or scale must not enter the measure).
template <typename Make>
GameObject* Piece(World& w, const char* id, GameObject* parent, Make make) {
  GameObject* root = K::Group(w, id, nullptr, Vec3(0));
  GameObject* body = K::Group(w, "Piece", root, Vec3(0));
  make(w, body);
  const eng::Bounds3 b = K::WorldBounds(root);
  body->transform.localPosition = Vec3(-b.Center().x, -b.min.y, -b.Center().z);
  if (parent) root->transform.SetParent(&parent->transform, false);
  return root;
}

// ---------------------------------------------------------------------------------------------
// Rings stand upright with the hole facing the front and the stone on top.

constexpr float kRingD = 0.021f;  // outside diameter

// The band: a torus whose tube is the band's thickness, stretched to its width front to back.
void Band(World& w, GameObject* ring, Color c, float width, float thickness = 0.0021f) {
  const float tube = thickness / kRingD;
  Hoop(w, ring, "Band", c, Vec3(0, kRingD / 2, 0), tube, Vec3(kRingD, kRingD, width), 24);
}

// A point on the band's outside, `degrees` from the top towards the right.
Vec3 OnBand(float degrees, float lift = 0) {
  const float a = degrees * kDeg, r = kRingD / 2 + lift;
  return Vec3(r * std::sin(a), kRingD / 2 + r * std::cos(a), 0);
}

void RingSilver(World& w, GameObject* ring) {
  Band(w, ring, kSilver, 0.007f, 0.0018f);
  // Two inlaid lines near the edges and a polished ridge between them.
  for (float z : {-0.0026f, 0.0026f})
    Hoop(w, ring, "Groove", kSilverDeep, Vec3(0, kRingD / 2, z), 0.045f,
         Vec3(kRingD + 0.0002f, kRingD + 0.0002f, 0.0008f), 24);
  Hoop(w, ring, "Ridge", Hex(0xF2F5F8), Vec3(0, kRingD / 2, 0), 0.05f,
       Vec3(kRingD + 0.0003f, kRingD + 0.0003f, 0.0016f), 24);
}

void RingGold(World& w, GameObject* ring) {
  Band(w, ring, kGold, 0.0045f, 0.0024f);
  // A signet: a flat oval plate with an engraved crest.
  const float top = kRingD;
  K::Part(w, "Signet", ring, Round(16), kGold, Vec3(0, top - 0.0006f, 0), Vec3(0.012f, 0.0028f, 0.0105f));
  K::Part(w, "Bevel", ring, Primitives::Torus(0.1f, 16, 4), kGoldDeep, Vec3(0, top + 0.0008f, 0),
          Vec3(0.0118f, 0.003f, 0.0103f));
  K::Part(w, "Crest", ring, Round(16), kGoldDeep, Vec3(0, top + 0.0009f, 0), Vec3(0.0085f, 0.0004f, 0.0072f));
  K::Part(w, "CrestMark", ring, Primitives::Sphere(8, 4), kGold, Vec3(0, top + 0.0011f, 0),
          Vec3(0.0036f, 0.0008f, 0.0036f));
}

void RingRuby(World& w, GameObject* ring) {
  Band(w, ring, kGold, 0.003f);
  const float top = kRingD;
  K::Part(w, "Bezel", ring, Round(14), kGold, Vec3(0, top + 0.0006f, 0), Vec3(0.0105f, 0.003f, 0.0085f));
  Glint(K::Part(w, "Ruby", ring, Primitives::Sphere(12, 6), kRuby, Vec3(0, top + 0.0021f, 0),
                Vec3(0.0088f, 0.0058f, 0.0068f)),
        0.2f);
  K::Part(w, "Glint", ring, Primitives::Sphere(6, 4), Hex(0xFF8FA0), Vec3(-0.0014f, top + 0.0046f, -0.001f),
          Vec3(0.0022f, 0.0008f, 0.0016f));
  for (float s : {-1.f, 1.f}) {
    K::Part(w, "Setting", ring, Round(8), kGold, OnBand(s * 36, 0.0002f), Vec3(0.003f, 0.0016f, 0.003f),
            Vec3(0, 0, -s * 36));
    Turned(Stone(w, ring, "Diamond", kDiamond, OnBand(s * 36, 0.0011f), 0.0026f, 0.0018f), Turn(-s * 36, kZ));
  }
}

void RingSapphire(World& w, GameObject* ring) {
  Band(w, ring, kPlatinum, 0.0026f, 0.0019f);
  const float girdle = kRingD + 0.0032f;
  K::Part(w, "Basket", ring, Primitives::Cone(10), kPlatinum, Vec3(0, kRingD + 0.0009f, 0),
          Vec3(0.007f, 0.004f, 0.007f), Vec3(180, 0, 0));
  Stone(w, ring, "Sapphire", kSapphire, Vec3(0, girdle + 0.0004f, 0), 0.0072f, 0.0052f);
  // A halo of small diamonds round the sapphire.
  K::Part(w, "Halo", ring, Primitives::Torus(0.12f, 16, 4), kPlatinum, Vec3(0, girdle - 0.0002f, 0),
          Vec3(0.0104f, 0.007f, 0.0104f));
  for (int i = 0; i < 12; ++i) {
    const float a = 30.f * float(i) * kDeg;
    Stone(w, ring, "HaloDiamond", kDiamond,
          Vec3(0.0046f * std::sin(a), girdle + 0.0006f, 0.0046f * std::cos(a)), 0.0017f, 0.0012f);
  }
}

void RingDiamond(World& w, GameObject* ring) {
  Band(w, ring, kPlatinum, 0.0022f, 0.0017f);
  const float girdle = kRingD + 0.0055f, d = 0.0082f;
  // A tall six-claw setting holding one big stone.
  K::Part(w, "Collet", ring, Primitives::Torus(0.15f, 12, 4), kPlatinum, Vec3(0, kRingD + 0.0012f, 0),
          Vec3(0.0048f, 0.004f, 0.0048f));
  for (int i = 0; i < 6; ++i) {
    const float a = (60.f * float(i) + 30.f) * kDeg;
    const Vec3 base(0.0022f * std::sin(a), kRingD - 0.0004f, 0.0022f * std::cos(a));
    const Vec3 tip(0.0041f * std::sin(a), girdle + 0.0012f, 0.0041f * std::cos(a));
    Rod(w, ring, "Claw", kPlatinum, base, tip, 0.0008f);
    K::Part(w, "ClawTip", ring, Bead(), kPlatinum, tip, Vec3(0.001f));
  }
  Stone(w, ring, "Diamond", kDiamond, Vec3(0, girdle, 0), d, 0.0062f);
  K::Part(w, "Sparkle", ring, Primitives::Sphere(6, 4), Color::White(),
          Vec3(-0.0012f, girdle + 0.0031f, -0.0012f), Vec3(0.0018f, 0.0003f, 0.0018f));
}

// ---------------------------------------------------------------------------------------------
// Watches stand on the strap, closed in a loop as on a display cushion, the face to the front.

constexpr float kLoop = 0.031f;  // outer radius of the strap loop

struct StrapLook {
  Color outer, inner;
  float width, thickness;
  bool links;  // a metal bracelet: separate links with a bright centre row
};

// The strap round the loop, leaving out the part hidden behind the case, with its clasp or buckle
// and the two ends running from the loop up to the case's lugs (a case `caseHeight` tall).
void Strap(World& w, GameObject* watch, const StrapLook& s, Color buckle, float caseHeight) {
  const int n = s.links ? 24 : 18;
  const float r = kLoop - s.thickness / 2, chord = 2 * kPi * r / float(n);
  constexpr float kHidden = 38.f;
  for (int i = 0; i < n; ++i) {
    // One piece lies flat at the bottom, so the loop stands level on it.
    const float a = 360.f * float(i) / float(n);
    if (std::fabs(a - 90.f) < kHidden) continue;
    const float rad = a * kDeg;
    const Vec3 at(0, kLoop - r * std::cos(rad), -r * std::sin(rad));
    const Quat q = Turn(a, kX);
    if (s.links) {
      Turned(K::Part(w, "Link", watch, Cube(), s.outer, at, Vec3(s.width, s.thickness, chord * 0.88f)), q);
      Turned(K::Part(w, "LinkCentre", watch, Cube(), s.inner, at + q * Vec3(0, -0.0004f, 0),
                     Vec3(s.width * 0.4f, s.thickness * 1.01f, chord * 0.9f)),
             q);
    } else {
      Turned(K::Part(w, "Strap", watch, Cube(), s.outer, at, Vec3(s.width, s.thickness, chord * 1.04f)), q);
    }
  }
  for (float side : {-1.f, 1.f}) {
    const float a = (90.f - side * (kHidden + 4.f)) * kDeg;
    const Vec3 loop(0, kLoop - r * std::cos(a), -r * std::sin(a));
    const Vec3 lug(0, kLoop + side * caseHeight * 0.48f, -kLoop + 0.001f);
    Bar(w, watch, "StrapEnd", s.outer, loop, lug, Vec2(s.width, s.thickness));
  }
  // The clasp or buckle sits at the bottom of the loop.
  if (s.links) {
    K::Part(w, "Clasp", watch, Cube(), buckle, Vec3(0, s.thickness * 0.6f, 0),
            Vec3(s.width * 0.9f, s.thickness * 1.2f, 0.012f));
  } else {
    const float bh = s.thickness * 1.6f;
    K::Part(w, "Buckle", watch, Primitives::Torus(0.1f, 12, 4), buckle, Vec3(0, bh / 2, 0),
            Vec3(s.width * 1.25f, bh / 0.2f, 0.011f));
    K::Part(w, "Keeper", watch, Cube(), s.outer, Vec3(0, s.thickness * 0.65f, 0.01f),
            Vec3(s.width * 1.05f, s.thickness * 1.3f, 0.004f));
  }
}

// The watch head on the front of the loop: the case's centre and the front of its dial.
struct Head {
  Vec3 centre;
  float dialZ;
};

// A round case of this diameter and thickness with lugs, crown and dial.
Head RoundCase(World& w, GameObject* watch, float diameter, float thickness, Color metal, Color dial,
               Color bezel, float bezelWidth) {
  const Vec3 c(0, kLoop, -kLoop - thickness / 2 + 0.002f);
  Facing(w, watch, "Case", Round(20), metal, c, Vec3(diameter, diameter, thickness));
  const float front = c.z - thickness / 2;
  Facing(w, watch, "Dial", Round(20), dial, Vec3(c.x, c.y, front - 0.0003f),
         Vec3(diameter - 2 * bezelWidth, diameter - 2 * bezelWidth, 0.0006f));
  Hoop(w, watch, "Bezel", bezel, Vec3(c.x, c.y, front - 0.0008f), bezelWidth / diameter,
       Vec3(diameter, diameter, 0.0022f), 24);
  for (float sy : {-1.f, 1.f})
    for (float sx : {-1.f, 1.f})
      K::Part(w, "Lug", watch, Cube(), metal, c + Vec3(sx * diameter * 0.3f, sy * diameter * 0.46f, 0.001f),
              Vec3(0.0035f, 0.008f, thickness * 0.6f), Vec3(sy * 20, 0, 0));
  K::Part(w, "Crown", watch, Round(10), metal, c + Vec3(diameter / 2 + 0.0015f, 0, 0),
          Vec3(0.005f, 0.003f, 0.005f), Vec3(0, 0, 90));
  return {c, front - 0.0009f};
}

// A hand pointing at `degrees` clockwise from twelve, of this length and width.
void Hand(World& w, GameObject* watch, const Head& h, float degrees, float length, float width, Color c,
          float lift = 0) {
  const float a = degrees * kDeg;
  const Vec3 dir(std::sin(a), std::cos(a), 0);
  Turned(K::Part(w, "Hand", watch, Cube(), c,
                 h.centre + dir * (length * 0.4f) + Vec3(0, 0, h.dialZ - h.centre.z - lift),
                 Vec3(width, length * 1.2f, 0.0005f)),
         Turn(-degrees, kZ));
}

// Twelve hour markers at this radius; the quarters larger.
void Markers(World& w, GameObject* watch, const Head& h, float radius, Vec2 size, Color c, Color quarters,
             float lift = 0) {
  for (int i = 0; i < 12; ++i) {
    const float deg = 30.f * float(i), a = deg * kDeg;
    const bool q = i % 3 == 0;
    Turned(K::Part(w, "Marker", watch, Cube(), q ? quarters : c,
                   Vec3(h.centre.x + radius * std::sin(a), h.centre.y + radius * std::cos(a),
                        h.dialZ + 0.0002f - lift),
                   Vec3(size.x * (q ? 1.4f : 1.f), size.y * (q ? 1.3f : 1.f), 0.0006f)),
           Turn(-deg, kZ));
  }
}

void Pin(World& w, GameObject* watch, const Head& h, Color c) {
  Facing(w, watch, "Pin", Round(10), c, Vec3(h.centre.x, h.centre.y, h.dialZ - 0.0012f),
         Vec3(0.0022f, 0.0022f, 0.0008f));
}

void WatchSport(World& w, GameObject* watch) {
  const Color orange = Hex(0xFF7A1A), body = Hex(0x2B2F36), screen = Hex(0x1C2B2A), lcd = Hex(0x7CF2C0);
  Strap(w, watch, {orange, orange, 0.022f, 0.0034f, false}, body, 0.047f);
  // A chunky rounded-square digital case.
  const float t = 0.013f;
  const Vec3 c(0, kLoop, -kLoop - t / 2 + 0.002f);
  K::Part(w, "Case", watch, Soft(), body, c, Vec3(0.042f, 0.047f, t));
  const float front = c.z - t / 2;
  K::Part(w, "Frame", watch, Soft(), orange, Vec3(c.x, c.y, front - 0.0006f), Vec3(0.037f, 0.041f, 0.0016f));
  K::Part(w, "Screen", watch, Cube(), screen, Vec3(c.x, c.y - 0.002f, front - 0.0014f),
          Vec3(0.029f, 0.024f, 0.0008f));
  // The time: four digits drawn with segment bars, a colon and a status strip.
  const float dz = front - 0.0019f, dy = c.y - 0.003f;
  const float digitsX[] = {-0.0105f, -0.0045f, 0.0045f, 0.0105f};
  const int segments[4] = {0b0110000, 0b1101101, 0b1111001, 0b0110011};  // 1 2 3 4
  for (int d = 0; d < 4; ++d) {
    const float x = digitsX[d];
    const Vec3 seg[7][2] = {{{x, dy + 0.0062f, dz}, {0.0034f, 0.0008f, 0.0004f}},            // top
                            {{x + 0.0019f, dy + 0.0031f, dz}, {0.0008f, 0.0034f, 0.0004f}},  // upper right
                            {{x + 0.0019f, dy - 0.0031f, dz}, {0.0008f, 0.0034f, 0.0004f}},  // lower right
                            {{x, dy - 0.0062f, dz}, {0.0034f, 0.0008f, 0.0004f}},            // bottom
                            {{x - 0.0019f, dy - 0.0031f, dz}, {0.0008f, 0.0034f, 0.0004f}},  // lower left
                            {{x - 0.0019f, dy + 0.0031f, dz}, {0.0008f, 0.0034f, 0.0004f}},  // upper left
                            {{x, dy, dz}, {0.0034f, 0.0008f, 0.0004f}}};                     // middle
    for (int k = 0; k < 7; ++k)
      if (segments[d] & (1 << (6 - k))) K::Part(w, "Segment", watch, Cube(), lcd, seg[k][0], seg[k][1]);
  }
  for (float y : {-0.002f, 0.002f})
    K::Part(w, "Colon", watch, Cube(), lcd, Vec3(c.x, dy + y, dz), Vec3(0.0009f, 0.0009f, 0.0004f));
  K::Part(w, "Status", watch, Cube(), orange, Vec3(c.x - 0.004f, c.y + 0.0078f, dz),
          Vec3(0.014f, 0.0018f, 0.0004f));
  K::Part(w, "Battery", watch, Cube(), lcd, Vec3(c.x + 0.009f, c.y + 0.0078f, dz),
          Vec3(0.005f, 0.0018f, 0.0004f));
  for (float sx : {-1.f, 1.f})
    for (float sy : {-1.f, 1.f})
      K::Part(w, "Button", watch, Round(8), sx < 0 ? orange : body, c + Vec3(sx * 0.0222f, sy * 0.011f, 0),
              Vec3(0.0045f, 0.003f, 0.0045f), Vec3(0, 0, 90));
}

void WatchDiver(World& w, GameObject* watch) {
  const Color steel = Hex(0xC9D1DA), navy = Hex(0x14306B), blue = Hex(0x1E5BD8), lume = Hex(0xF4FFF6);
  Strap(w, watch, {steel, Hex(0xEEF2F6), 0.02f, 0.0035f, true}, steel, 0.042f);
  const Head h = RoundCase(w, watch, 0.042f, 0.013f, steel, navy, blue, 0.0055f);
  // The diving bezel: a bright pip at twelve and minute ticks round it.
  K::Part(w, "Pip", watch, Primitives::Cone(3), lume,
          Vec3(h.centre.x, h.centre.y + 0.0181f, h.dialZ - 0.0013f), Vec3(0.0036f, 0.003f, 0.001f),
          Vec3(0, 0, 180));
  for (int i = 1; i < 12; ++i) {
    const float deg = 30.f * float(i), a = deg * kDeg;
    Turned(K::Part(w, "Tick", watch, Cube(), Hex(0xDCE6F5),
                   Vec3(h.centre.x + 0.0183f * std::sin(a), h.centre.y + 0.0183f * std::cos(a),
                        h.dialZ - 0.0013f),
                   Vec3(0.0008f, i % 3 ? 0.0018f : 0.003f, 0.0005f)),
           Turn(-deg, kZ));
  }
  for (int i = 0; i < 12; ++i) {
    const float a = 30.f * float(i) * kDeg;
    const bool q = i % 3 == 0;
    K::Part(w, "Lume", watch, Round(10), lume,
            Vec3(h.centre.x + 0.011f * std::sin(a), h.centre.y + 0.011f * std::cos(a), h.dialZ + 0.0001f),
            q ? Vec3(0.0034f, 0.0006f, 0.0034f) : Vec3(0.0024f, 0.0006f, 0.0024f), Vec3(90, 0, 0));
  }
  Hand(w, watch, h, 300, 0.008f, 0.0018f, lume);
  Hand(w, watch, h, 60, 0.0115f, 0.0013f, lume, 0.0004f);
  Hand(w, watch, h, 170, 0.013f, 0.0005f, kRuby, 0.0008f);
  Pin(w, watch, h, steel);
  for (float sy : {-1.f, 1.f})
    K::Part(w, "CrownGuard", watch, Cube(), steel, h.centre + Vec3(0.021f, sy * 0.0042f, 0.0009f),
            Vec3(0.0035f, 0.0025f, 0.008f));
}

void WatchGold(World& w, GameObject* watch) {
  const Color leather = Hex(0x7A4A2A), cream = Hex(0xFFF6E0);
  Strap(w, watch, {leather, leather, 0.019f, 0.0028f, false}, kGold, 0.038f);
  const Head h = RoundCase(w, watch, 0.038f, 0.009f, kGold, cream, kGold, 0.0028f);
  Markers(w, watch, h, 0.0135f, Vec2(0.0009f, 0.0038f), kGoldDeep, kGoldDeep);
  // A small seconds dial above six.
  const Vec3 sub(h.centre.x, h.centre.y - 0.0075f, h.dialZ + 0.0001f);
  Hoop(w, watch, "SubDial", kGoldDeep, sub, 0.1f, Vec3(0.0075f, 0.0075f, 0.0004f), 16);
  Turned(K::Part(w, "SubHand", watch, Cube(), kInk, sub + Vec3(0.0011f, 0.0011f, -0.0003f),
                 Vec3(0.0005f, 0.0032f, 0.0003f)),
         Turn(-45, kZ));
  Hand(w, watch, h, 310, 0.0075f, 0.0014f, kGoldDeep);
  Hand(w, watch, h, 50, 0.011f, 0.001f, kGoldDeep, 0.0004f);
  Pin(w, watch, h, kGold);
}

void WatchDiamond(World& w, GameObject* watch) {
  const Color pink = Hex(0xF7C6D9);
  Strap(w, watch, {kSilver, kGold, 0.019f, 0.0033f, true}, kSilver, 0.039f);
  const Head h = RoundCase(w, watch, 0.039f, 0.011f, kSilver, pink, kSilver, 0.0045f);
  // A bezel set all round with diamonds, and diamond hour markers.
  for (int i = 0; i < 18; ++i) {
    const float a = 20.f * float(i) * kDeg;
    FrontStone(
        w, watch, "BezelDiamond", kDiamond,
        Vec3(h.centre.x + 0.0172f * std::sin(a), h.centre.y + 0.0172f * std::cos(a), h.dialZ - 0.0014f),
        Vec3(0.0034f, 0.0034f, 0.0024f));
  }
  for (int i = 0; i < 12; ++i) {
    const float a = 30.f * float(i) * kDeg;
    const float s = i % 3 ? 0.0016f : 0.0028f;
    FrontStone(
        w, watch, "MarkerDiamond", i % 3 ? kSilverDeep : kDiamond,
        Vec3(h.centre.x + 0.0112f * std::sin(a), h.centre.y + 0.0112f * std::cos(a), h.dialZ - 0.0004f),
        Vec3(s, s, 0.0014f));
  }
  Hand(w, watch, h, 290, 0.0068f, 0.0013f, kSilverDeep);
  Hand(w, watch, h, 40, 0.0098f, 0.0009f, kSilverDeep, 0.0004f);
  Pin(w, watch, h, kGold);
}

// A toothed wheel facing the front: a rim with spokes round a hub.
void Gear(World& w, GameObject* watch, Vec3 at, float diameter, Color c) {
  Hoop(w, watch, "GearRim", c, at, 0.12f, Vec3(diameter, diameter, 0.0006f), 12);
  for (float deg : {0.f, 60.f, 120.f})
    Turned(K::Part(w, "Spoke", watch, Cube(), c, at, Vec3(0.0005f, diameter * 0.85f, 0.0004f)),
           Turn(deg, kZ));
  Facing(w, watch, "Hub", Round(8), Hex(0xB23A48), at + Vec3(0, 0, -0.0004f),
         Vec3(0.0014f, 0.0014f, 0.0005f));
}

void WatchTourbillon(World& w, GameObject* watch) {
  const Color strap = Hex(0x23262B), works = Hex(0x1B1E24), bridge = Hex(0x59616E);
  Strap(w, watch, {strap, strap, 0.021f, 0.0034f, false}, kRoseGold, 0.043f);
  const Head h = RoundCase(w, watch, 0.043f, 0.012f, kRoseGold, works, kRoseGold, 0.003f);
  // The open dial: a chapter ring over the movement, its wheels and bridges on show.
  const float chapter = 0.036f;
  Hoop(w, watch, "Chapter", Hex(0x3A3F48), Vec3(h.centre.x, h.centre.y, h.dialZ - 0.0002f), 0.08f,
       Vec3(chapter, chapter, 0.0005f), 24);
  Markers(w, watch, h, 0.0158f, Vec2(0.0008f, 0.0022f), kRoseGold, kRoseGold, 0.0008f);
  Gear(w, watch, h.centre + Vec3(-0.0068f, 0.0055f, h.dialZ - h.centre.z + 0.0001f), 0.011f, kGold);
  Gear(w, watch, h.centre + Vec3(0.0072f, 0.0062f, h.dialZ - h.centre.z + 0.0001f), 0.0085f, kGold);
  Gear(w, watch, h.centre + Vec3(0.0065f, -0.0025f, h.dialZ - h.centre.z + 0.0002f), 0.006f, kGoldDeep);
  for (float deg : {-35.f, 35.f})
    Turned(
        K::Part(w, "Bridge", watch, Cube(), bridge,
                h.centre + Vec3(0, 0.002f, h.dialZ - h.centre.z - 0.0003f), Vec3(0.0026f, 0.026f, 0.0005f)),
        Turn(deg, kZ));
  // The tourbillon cage above six: a turning carriage with the balance wheel and a jewel.
  const Vec3 cage = h.centre + Vec3(0, -0.0085f, h.dialZ - h.centre.z - 0.0006f);
  Hoop(w, watch, "Cage", kRoseGold, cage, 0.1f, Vec3(0.0125f, 0.0125f, 0.001f), 16);
  Hoop(w, watch, "Balance", kGold, cage + Vec3(0, 0, 0.0004f), 0.12f, Vec3(0.0082f, 0.0082f, 0.0006f), 12);
  for (float deg : {0.f, 120.f, 240.f})
    Turned(K::Part(w, "CageArm", watch, Cube(), kRoseGold, cage + Turn(deg, kZ) * Vec3(0, 0.003f, -0.0002f),
                   Vec3(0.0008f, 0.0058f, 0.0005f)),
           Turn(deg, kZ));
  K::Part(w, "Jewel", watch, Bead(), kRuby, cage + Vec3(0, 0, -0.0005f), Vec3(0.0016f));
  Hand(w, watch, h, 320, 0.0082f, 0.0013f, kRoseGold, 0.0008f);
  Hand(w, watch, h, 75, 0.0125f, 0.0009f, kRoseGold, 0.0012f);
  Pin(w, watch, h, kRoseGold);
}

// ---------------------------------------------------------------------------------------------
// Necklaces hang as a loop in the picture plane, the clasp at the top and the lowest point (or
// the pendant) at the bottom.

// Points along an ellipse of half-width a and half-height b round (0, cy), starting at the
// bottom and going round once. Each point asks for the gap to the next one (by its angle t from
// the bottom); the gaps are then stretched a little so that the last one closes the loop.
struct Spot {
  Vec3 at;
  float angle;  // of the tangent, degrees
  float gap;
};
template <typename Gap>
std::vector<Spot> AlongLoop(float a, float b, float cy, Gap gapAt) {
  constexpr int kSteps = 360;
  auto point = [&](float t) { return Vec3(a * std::sin(t), cy - b * std::cos(t), 0); };
  std::vector<float> length(kSteps + 1, 0.f);
  for (int i = 0; i < kSteps; ++i)
    length[i + 1] =
        length[i] + glm::length(point(2 * kPi * float(i + 1) / kSteps) - point(2 * kPi * float(i) / kSteps));
  const float total = length[kSteps];
  auto paramAt = [&](float s) {
    const int i = int(std::upper_bound(length.begin(), length.end(), s) - length.begin()) - 1;
    const int k = std::clamp(i, 0, kSteps - 1);
    const float f = (s - length[k]) / std::max(length[k + 1] - length[k], 1e-9f);
    return 2 * kPi * (float(k) + f) / kSteps;
  };
  std::vector<float> starts, gaps;
  for (float s = 0; s < total - 0.5f * gapAt(2 * kPi);) {
    const float gap = gapAt(paramAt(s));
    starts.push_back(s);
    gaps.push_back(gap);
    s += gap;
  }
  float used = 0;
  for (float g : gaps) used += g;
  const float stretch = total / used;
  std::vector<Spot> spots;
  for (size_t i = 0; i < starts.size(); ++i) {
    const float t = paramAt(starts[i] * stretch);
    const Vec3 d(a * std::cos(t), b * std::sin(t), 0);
    spots.push_back({point(t), std::atan2(d.y, d.x) / kDeg, gaps[i] * stretch});
  }
  return spots;
}

// A chain of oval links round the loop, every other link turned edge on.
void Chain(World& w, GameObject* p, float a, float b, float cy, float linkLength, float wire, Color c,
           Color alt) {
  const auto spots = AlongLoop(a, b, cy, [&](float) { return linkLength * 0.78f; });
  const float tube = std::min(0.25f, wire / linkLength);
  int i = 0;
  for (const Spot& s : spots) {
    const bool flat = i % 2 == 0;
    GameObject* link = K::Part(w, "Link", p, Primitives::Torus(tube, 8, 4), flat ? c : alt, s.at,
                               Vec3(linkLength, wire / (2 * tube), linkLength * 0.62f));
    Turned(link, Turn(s.angle, kZ) * (flat ? Turn(90, kX) : Quat(1, 0, 0, 0)));
    ++i;
  }
}

void Clasp(World& w, GameObject* p, Vec3 top, float size, Color c) {
  K::Part(w, "Clasp", p, Primitives::Capsule(1.6f, 8, 2), c, top, Vec3(size * 0.7f, size * 0.9f, size * 0.7f),
          Vec3(0, 0, 90));
  Hoop(w, p, "ClaspRing", c, top + Vec3(size * 0.95f, 0, 0), 0.2f,
       Vec3(size * 0.7f, size * 0.7f, size * 0.25f), 10);
}

void NecklaceSilver(World& w, GameObject* n) {
  const float a = 0.058f, b = 0.078f, cy = b + 0.0034f;
  Chain(w, n, a, b, cy, 0.0095f, 0.0017f, kSilver, Hex(0x9AA5B1));
  Clasp(w, n, Vec3(0, cy + b, 0), 0.004f, kSilver);
}

void NecklaceGold(World& w, GameObject* n) {
  const float a = 0.065f, b = 0.085f, cy = b + 0.0052f;
  // Heavy curb links, bright and deep gold by turns.
  Chain(w, n, a, b, cy, 0.015f, 0.0032f, kGold, kGoldDeep);
  Clasp(w, n, Vec3(0, cy + b, 0), 0.008f, kGold);
}

void NecklacePearl(World& w, GameObject* n) {
  const float a = 0.062f, b = 0.08f;
  // Pearls graduated from 6 mm at the clasp to 10 mm at the front.
  auto size = [](float t) { return 0.006f + 0.004f * (0.5f + 0.5f * std::cos(t)); };
  const float cy = b + size(0) / 2;
  const auto spots = AlongLoop(a, b, cy, [&](float t) { return size(t) * 1.02f; });
  const Color tones[] = {kPearl, Hex(0xFBEBDD), Hex(0xFFF9F0)};
  for (size_t i = 0; i < spots.size(); ++i)
    K::Part(w, "Pearl", n, Primitives::Sphere(10, 6), tones[i % 3], spots[i].at, Vec3(spots[i].gap / 1.02f));
  K::Part(w, "Clasp", n, Round(10), kGold, Vec3(0, cy + b, 0), Vec3(0.007f, 0.004f, 0.007f), Vec3(0, 0, 90));
}

void NecklaceEmerald(World& w, GameObject* n) {
  // An octagonal emerald in a gold frame with a ring of small diamonds, on a fine gold chain.
  const Vec3 stone(0, 0.015f, 0);
  const Vec2 size(0.016f, 0.022f);
  K::Part(w, "Frame", n, Soft(), kGold, stone + Vec3(0, 0, 0.0012f),
          Vec3(size.x + 0.006f, size.y + 0.006f, 0.0035f));
  FrontStone(w, n, "Emerald", kEmerald, stone + Vec3(0, 0, -0.001f), Vec3(size.x, size.y, 0.007f));
  for (int i = 0; i < 12; ++i) {
    const float t = 30.f * float(i) * kDeg;
    FrontStone(w, n, "Accent", kDiamond, stone + Vec3(0.0105f * std::sin(t), 0.0135f * std::cos(t), -0.0008f),
               Vec3(0.0022f, 0.0022f, 0.0016f));
  }
  const Vec3 bail = stone + Vec3(0, size.y / 2 + 0.0055f, 0);
  Hoop(w, n, "Bail", kGold, bail, 0.16f, Vec3(0.0045f, 0.0065f, 0.0024f), 12);
  const float a = 0.06f, b = 0.082f, cy = bail.y + 0.002f + b;
  Hoop(w, n, "Chain", kGold, Vec3(0, cy, 0), 0.012f, Vec3(2 * a, 2 * b, 0.0014f), 32);
  Clasp(w, n, Vec3(0, cy + b, 0), 0.0035f, kGold);
}

void NecklaceDiamond(World& w, GameObject* n) {
  // A stiff round collar: a platinum band set all round with large diamonds, drops hanging along
  // its front and a big pear-shaped stone at the centre.
  const float a = 0.056f, b = 0.058f, drop = 0.03f, cy = drop + b;
  Hoop(w, n, "Collar", kPlatinum, Vec3(0, cy, 0.0016f), 0.034f, Vec3(2 * a + 0.004f, 2 * b + 0.004f, 0.0028f),
       32);
  const auto spots = AlongLoop(a, b, cy, [](float) { return 0.0084f; });
  for (size_t i = 0; i < spots.size(); ++i) {
    const Spot& s = spots[i];
    FrontStone(w, n, "Diamond", kDiamond, s.at + Vec3(0, 0, -0.0008f), Vec3(0.0078f, 0.0078f, 0.0048f));
    const size_t fromFront = std::min(i, spots.size() - i);
    if (fromFront > 0 && fromFront <= 5) {
      const float len = 0.016f - 0.0024f * float(fromFront);
      const Vec3 tip = s.at + Vec3(0, -0.004f - len, 0);
      Rod(w, n, "DropWire", kPlatinum, s.at + Vec3(0, -0.003f, 0.0004f), tip, 0.0009f);
      FrontStone(w, n, "Drop", kDiamond, tip + Vec3(0, -0.0024f, -0.0004f), Vec3(0.0048f, 0.006f, 0.0034f));
    }
  }
  const Vec3 pear(0, 0.0085f, -0.0006f);
  Rod(w, n, "PearWire", kPlatinum, Vec3(0, drop - 0.003f, 0.0004f), pear + Vec3(0, 0.009f, 0), 0.0012f);
  FrontStone(w, n, "Pear", kDiamond, pear, Vec3(0.013f, 0.017f, 0.009f));
  // The pear's point, upwards towards the collar.
  Glint(K::Part(w, "PearTip", n, Primitives::Cone(8), kDiamond, pear + Vec3(0, 0.0105f, 0.0004f),
                Vec3(0.009f, 0.0065f, 0.005f)));
}

// ---------------------------------------------------------------------------------------------
// Glasses stand open on the lenses and the ends of the arms, the lenses to the front.

constexpr float kLensX = 0.032f, kHingeX = 0.068f, kArmLength = 0.14f;

// The two arms from the hinges back over the ears, ending down at the ground.
void Arms(World& w, GameObject* p, float hingeY, Vec2 size, Color c, Color tips) {
  for (float s : {-1.f, 1.f}) {
    const Vec3 hinge(s * kHingeX, hingeY, 0.004f), bend(s * (kHingeX + 0.002f), hingeY, kArmLength - 0.025f);
    const Vec3 end(s * (kHingeX + 0.001f), size.y * 0.6f, kArmLength);
    Bar(w, p, "Arm", c, hinge, bend, size);
    Bar(w, p, "EarTip", tips, bend, end, size * 1.15f);
  }
}

// The outline of an aviator lens in a unit box: round at the top, the lower half drawn out towards
// the outer corner and the whole turned a little down there. side < 0 is the left lens.
std::vector<Vec2> TeardropOutline(float side, float grow) {
  constexpr int kPoints = 20;
  std::vector<Vec2> points;
  const float roll = -side * 10.f * kDeg, c = std::cos(roll), s = std::sin(roll);
  for (int i = 0; i < kPoints; ++i) {
    const float t = 2 * kPi * float(i) / kPoints;
    Vec2 p(0.5f * std::sin(t), 0.5f * std::cos(t));
    p.x += side * 0.14f * std::max(0.f, -2.f * p.y) * (0.5f + p.x * side);
    p *= 1.f + grow;
    points.emplace_back(c * p.x - s * p.y, s * p.x + c * p.y);
  }
  return points;
}

// A quad or triangle that must face `out`, whatever order its corners came in.
void Facet(eng::MeshBuilder& b, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 out) { b.TriangleFacing(p0, p1, p2, out); }
void Facet(eng::MeshBuilder& b, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 out) {
  b.QuadFacing(p0, p1, p2, p3, out);
}

// The aviator lens (a flat plate of the outline, depth 1) and its wire rim (a ring just outside
// it), built once for each side. Their bounds are those of the drawn shape, which a turned
// primitive's would not be.
MeshPtr AviatorPiece(float side, bool rim) {
  static MeshPtr cache[2][2];
  MeshPtr& mesh = cache[side > 0][rim];
  if (mesh) return mesh;
  eng::MeshBuilder b;
  const auto inner = TeardropOutline(side, 0.f), outer = TeardropOutline(side, 0.08f);
  const size_t n = inner.size();
  const Vec3 front(0, 0, -1), back(0, 0, 1);
  auto at = [](Vec2 p, float z) { return Vec3(p, z); };
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    if (!rim) {
      Facet(b, Vec3(0, 0, -0.5f), at(inner[i], -0.5f), at(inner[j], -0.5f), front);
      Facet(b, Vec3(0, 0, 0.5f), at(inner[i], 0.5f), at(inner[j], 0.5f), back);
      const Vec2 mid = (inner[i] + inner[j]) * 0.5f;
      Facet(b, at(inner[i], -0.5f), at(inner[j], -0.5f), at(inner[j], 0.5f), at(inner[i], 0.5f),
            Vec3(mid, 0));
    } else {
      Facet(b, at(inner[i], -0.5f), at(inner[j], -0.5f), at(outer[j], -0.5f), at(outer[i], -0.5f), front);
      Facet(b, at(inner[i], 0.5f), at(inner[j], 0.5f), at(outer[j], 0.5f), at(outer[i], 0.5f), back);
      const Vec2 mid = (outer[i] + outer[j]) * 0.5f;
      Facet(b, at(outer[i], -0.5f), at(outer[j], -0.5f), at(outer[j], 0.5f), at(outer[i], 0.5f),
            Vec3(mid, 0));
      Facet(b, at(inner[i], -0.5f), at(inner[j], -0.5f), at(inner[j], 0.5f), at(inner[i], 0.5f),
            -Vec3(mid, 0));
    }
  }
  mesh = MeshPtr(b.Build());
  return mesh;
}

void GlassAviator(World& w, GameObject* f) {
  const Color lens = Hex(0x3F6B4E), wire = kGold;
  const Vec3 size(0.052f, 0.044f, 0.0018f);
  const float cy = size.y * 0.58f;
  for (float s : {-1.f, 1.f}) {
    // Teardrops: wide at the top and drooping outwards.
    const Vec3 c(s * kLensX, cy, 0);
    K::Part(w, "Lens", f, AviatorPiece(s, false), lens, c + Vec3(0, 0, -0.0004f), size);
    Facing(w, f, "LensShine", Round(12), Hex(0x6E9C7E), c + Vec3(-s * 0.005f, 0.01f, -0.0015f),
           Vec3(0.022f, 0.01f, 0.0004f));
    K::Part(w, "Rim", f, AviatorPiece(s, true), wire, c, Vec3(size.x, size.y, 0.0024f));
    K::Part(w, "NosePad", f, Bead(), kSilver, Vec3(s * 0.009f, cy - 0.006f, 0.007f),
            Vec3(0.004f, 0.007f, 0.003f));
  }
  // The double bridge of an aviator: a straight brow bar and a low arch.
  Rod(w, f, "BrowBar", wire, Vec3(-0.044f, cy + 0.02f, -0.0005f), Vec3(0.044f, cy + 0.02f, -0.0005f),
      0.0016f);
  Rod(w, f, "Bridge", wire, Vec3(-0.007f, cy + 0.012f, 0), Vec3(0.007f, cy + 0.012f, 0), 0.0016f);
  Arms(w, f, cy + 0.014f, Vec2(0.0016f, 0.0018f), wire, Hex(0x2B2F36));
}
void GlassRound(World& w, GameObject* f) {
  const Color shell = Hex(0x6B3A1E), shellLight = Hex(0x9A5A2E), clear = Hex(0xD8F1FB);
  const float d = 0.046f, cy = d / 2 + 0.003f;
  for (float s : {-1.f, 1.f}) {
    const Vec3 c(s * 0.03f, cy, 0);
    Facing(w, f, "Lens", Round(18), clear, c, Vec3(d - 0.004f, d - 0.004f, 0.0016f));
    Facing(w, f, "Shine", Round(12), Color::White(), c + Vec3(-0.008f, 0.008f, -0.001f),
           Vec3(0.009f, 0.005f, 0.0003f), 35);
    Hoop(w, f, "Rim", shell, c, 0.09f, Vec3(d + 0.003f, d + 0.003f, 0.0055f), 20);
    K::Part(w, "Rivet", f, Bead(), kSilver, Vec3(s * 0.054f, cy + 0.009f, -0.003f), Vec3(0.0018f));
    Bar(w, f, "EndPiece", shell, Vec3(s * 0.053f, cy + 0.008f, 0), Vec3(s * kHingeX, cy + 0.008f, 0.003f),
        Vec2(0.004f, 0.0045f));
  }
  // A keyhole bridge.
  Bar(w, f, "Bridge", shell, Vec3(-0.008f, cy + 0.01f, 0), Vec3(0.008f, cy + 0.01f, 0), Vec2(0.003f, 0.004f));
  for (float s : {-1.f, 1.f})
    Bar(w, f, "Keyhole", shell, Vec3(s * 0.008f, cy + 0.01f, 0), Vec3(s * 0.0045f, cy + 0.002f, 0),
        Vec2(0.0025f, 0.0035f));
  Arms(w, f, cy + 0.008f, Vec2(0.0025f, 0.004f), shellLight, shell);
}

void GlassGold(World& w, GameObject* f) {
  const Color lens = Hex(0x5A3414), tint = Hex(0x8C5A24);
  const float h = 0.046f, cy = h / 2 + 0.0004f;
  for (float s : {-1.f, 1.f}) {
    const Vec3 c(s * kLensX, cy, 0);
    K::Part(w, "Rim", f, Soft(), kGold, c + Vec3(0, 0, 0.0006f), Vec3(0.058f, h, 0.0045f));
    K::Part(w, "Lens", f, Soft(), lens, c + Vec3(0, -0.0004f, -0.0012f), Vec3(0.051f, h - 0.0072f, 0.0032f));
    K::Part(w, "Tint", f, Soft(), tint, c + Vec3(0, 0.01f, -0.0026f), Vec3(0.049f, 0.012f, 0.0008f));
    K::Part(w, "Stud", f, Bead(), kGoldDeep, Vec3(s * 0.06f, cy + 0.016f, -0.0025f), Vec3(0.003f));
  }
  // A heavy gold brow bar right across the top.
  K::Part(w, "Brow", f, Cube(), kGoldDeep, Vec3(0, cy + h / 2 - 0.0015f, -0.0008f),
          Vec3(0.128f, 0.0055f, 0.0055f));
  K::Part(w, "Bridge", f, Cube(), kGold, Vec3(0, cy + 0.008f, 0), Vec3(0.012f, 0.004f, 0.004f));
  for (float s : {-1.f, 1.f})
    K::Part(w, "NosePad", f, Bead(), kSilver, Vec3(s * 0.008f, cy - 0.004f, 0.006f),
            Vec3(0.004f, 0.007f, 0.003f));
  Arms(w, f, cy + 0.016f, Vec2(0.003f, 0.0045f), kGold, kGoldDeep);
}

void GlassDesigner(World& w, GameObject* f) {
  const Color acetate = Hex(0x1E1E24), lens = Hex(0x5B2A6E), sheen = Hex(0x9B59B6);
  const float h = 0.05f, cy = h / 2 + 0.0035f;
  for (float s : {-1.f, 1.f}) {
    // Oversized cat-eye fronts, swept up at the outer corners.
    const Vec3 c(s * 0.034f, cy, 0);
    const Quat tilt = Turn(s * 9, kZ);
    Turned(K::Part(w, "Rim", f, Soft(), acetate, c + Vec3(0, 0, 0.0008f), Vec3(0.064f, h, 0.0075f)), tilt);
    Turned(
        K::Part(w, "Lens", f, Soft(), lens, c + Vec3(0, -0.001f, -0.0022f), Vec3(0.054f, h - 0.011f, 0.004f)),
        tilt);
    Turned(K::Part(w, "Sheen", f, Soft(), sheen, c + Vec3(0, 0.008f, -0.0042f), Vec3(0.05f, 0.01f, 0.0008f)),
           tilt);
    Turned(K::Part(w, "Wing", f, Cube(), acetate, c + Vec3(s * 0.03f, 0.021f, 0.0008f),
                   Vec3(0.014f, 0.009f, 0.0075f)),
           Turn(s * 28, kZ));
    for (float dy : {-0.004f, 0.004f})
      K::Part(w, "Stud", f, Bead(), kGold, c + Vec3(s * 0.031f, 0.014f + dy, -0.0035f), Vec3(0.0028f));
  }
  K::Part(w, "Bridge", f, Cube(), acetate, Vec3(0, cy + 0.008f, 0.0008f), Vec3(0.012f, 0.007f, 0.0075f));
  Arms(w, f, cy + 0.012f, Vec2(0.0045f, 0.008f), acetate, acetate);
  // Gold bars down the arms, close to the hinges.
  for (float s : {-1.f, 1.f})
    Bar(w, f, "Emblem", kGold, Vec3(s * (kHingeX + 0.0026f), cy + 0.012f, 0.012f),
        Vec3(s * (kHingeX + 0.0029f), cy + 0.012f, 0.04f), Vec2(0.0012f, 0.0045f));
}

void GlassDiamond(World& w, GameObject* f) {
  const Color lens = Hex(0xF6A5C0);
  const float d = 0.05f, cy = d / 2 + 0.0025f;
  for (float s : {-1.f, 1.f}) {
    const Vec3 c(s * kLensX, cy, 0);
    Facing(w, f, "Lens", Round(16), lens, c, Vec3(0.056f, d - 0.004f, 0.0018f));
    Facing(w, f, "Shine", Round(12), Hex(0xFFD3E2), c + Vec3(-s * 0.008f, 0.009f, -0.001f),
           Vec3(0.022f, 0.009f, 0.0003f));
    Hoop(w, f, "Rim", kSilver, c, 0.04f, Vec3(0.0585f, d - 0.0015f, 0.0022f), 20);
    // Diamonds set right round each rim.
    for (int i = 0; i < 14; ++i) {
      const float t = (360.f / 14.f) * float(i) * kDeg;
      FrontStone(w, f, "RimDiamond", kDiamond,
                 c + Vec3(0.0292f * std::sin(t), (d / 2 - 0.0008f) * std::cos(t), -0.0014f),
                 Vec3(0.0034f, 0.0034f, 0.0022f));
    }
  }
  Rod(w, f, "Bridge", kSilver, Vec3(-0.0045f, cy + 0.011f, 0), Vec3(0.0045f, cy + 0.011f, 0), 0.002f);
  FrontStone(w, f, "BridgeDiamond", kDiamond, Vec3(0, cy + 0.011f, -0.0016f),
             Vec3(0.0042f, 0.0042f, 0.0026f));
  Arms(w, f, cy + 0.012f, Vec2(0.002f, 0.003f), kSilver, kSilver);
  for (float s : {-1.f, 1.f})
    for (int i = 0; i < 3; ++i)
      Turned(Stone(w, f, "ArmDiamond", kDiamond,
                   Vec3(s * (kHingeX + 0.0015f), cy + 0.012f, 0.012f + 0.007f * float(i)), 0.0026f, 0.0018f),
             Turn(s * -90, kZ));
}

}  // namespace

void RegisterJewelleryModels() {
  struct Entry {
    const char* id;
    void (*make)(World&, GameObject*);
  };
  static const Entry kPieces[] = {
      {"ring.silver", RingSilver},
      {"ring.gold", RingGold},
      {"ring.ruby", RingRuby},
      {"ring.sapphire", RingSapphire},
      {"ring.diamond", RingDiamond},
      {"watch.sport", WatchSport},
      {"watch.diver", WatchDiver},
      {"watch.gold", WatchGold},
      {"watch.diamond", WatchDiamond},
      {"watch.tourbillon", WatchTourbillon},
      {"necklace.silver", NecklaceSilver},
      {"necklace.pearl", NecklacePearl},
      {"necklace.gold", NecklaceGold},
      {"necklace.emerald", NecklaceEmerald},
      {"necklace.diamond", NecklaceDiamond},
      {"glass.aviator", GlassAviator},
      {"glass.round", GlassRound},
      {"glass.gold", GlassGold},
      {"glass.designer", GlassDesigner},
      {"glass.diamond", GlassDiamond},
  };
  for (const Entry& e : kPieces)
    ItemModels::Register(e.id, [e](World& w, GameObject* parent) { return Piece(w, e.id, parent, e.make); });
}

}  // namespace tt
