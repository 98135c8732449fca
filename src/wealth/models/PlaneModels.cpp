// Catalogue models of this family, registered by id in ItemModels.
//
// Fuselages are a cylinder with a stretched sphere for the nose and an upswept cone for the tail;
// wings, fins and stabilisers are tapered blocks laid on their side.
#include <algorithm>
#include <cmath>

#include "engine/scene3d/MeshBuilder.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "wealth/catalog/ItemModels.h"
#include "wealth/models/ModelShapes.h"

namespace tt {

using eng::Color;
using eng::GameObject;
using eng::MeshPtr;
using eng::Primitives;
using eng::Vec3;

namespace {

constexpr float kDeg = 0.017453293f;
constexpr Color kWhite = Color::Hex(0xF7F7F4), kLightGrey = Color::Hex(0xDCE1E7),
                kGrey = Color::Hex(0x9AA3AD), kDark = Color::Hex(0x2B2D33), kGlass = Color::Hex(0x2F4A6A),
                kGold = Color::Hex(0xFFC83D), kMetal = Color::Hex(0xB8C0C8);

MeshPtr Cube() { return Primitives::Box(); }
MeshPtr Soft(const Vec3& size, float radius) { return Primitives::RoundedBox(size, radius, 1); }
MeshPtr Round(int sides = 12) { return Primitives::Cylinder(sides); }
MeshPtr Ball() { return Primitives::Sphere(12, 8); }

// Radius 0.5 round the z axis at z = -0.5, narrowing to a small tip at z = 0.5 whose top stays
// level with the base's top: a tail cone whose belly sweeps up. Its rings match a Cylinder(12)
// turned onto the z axis, so it closes a fuselage without a step.
MeshPtr TailCone() {
  static const MeshPtr mesh = [] {
    constexpr int kSides = 12;
    struct Ring {
      float z, r;
    };
    constexpr Ring rings[] = {{-0.5f, 0.5f}, {0.f, 0.36f}, {0.5f, 0.1f}};
    auto at = [&](const Ring& ring, int i) {
      const float a = 6.2831853f * float(i % kSides) / kSides;
      return Vec3(ring.r * std::cos(a), 0.5f - ring.r + ring.r * std::sin(a), ring.z);
    };
    auto centre = [](const Ring& ring) { return Vec3(0, 0.5f - ring.r, ring.z); };
    eng::MeshBuilder b;
    auto face = [&](Vec3 p, Vec3 q, Vec3 r, Vec3 s, Vec3 inside) {
      b.QuadFacing(p, q, r, s, (p + q + r + s) / 4.f - inside);
    };
    for (int i = 0; i < kSides; ++i) {
      for (int k = 0; k < 2; ++k)
        face(at(rings[k], i), at(rings[k], i + 1), at(rings[k + 1], i + 1), at(rings[k + 1], i),
             (centre(rings[k]) + centre(rings[k + 1])) / 2.f);
      const Vec3 base = centre(rings[0]), tip = centre(rings[2]);
      face(base, at(rings[0], i), at(rings[0], i + 1), base, tip);
      face(tip, at(rings[2], i), at(rings[2], i + 1), tip, base);
    }
    return MeshPtr(b.Build());
  }();
  return mesh;
}

// Parts of one aircraft, hung under its root unless another parent is given. The aircraft is
// drawn up round its fuselage; `shift` moves everything placed on the root so that the whole
// model, rotor and tail included, is centred on the root.
struct Craft {
  eng::World& w;
  GameObject* root;
  float shift = 0;

  GameObject* Part(const char* name, MeshPtr mesh, Color c, Vec3 pos, Vec3 scale = Vec3(1),
                   Vec3 euler = Vec3(0), GameObject* parent = nullptr) {
    return eng::ModelKit::Part(w, name, parent ? parent : root, std::move(mesh), c, parent ? pos : Moved(pos),
                               scale, euler);
  }
  GameObject* Group(const char* name, Vec3 pos, Vec3 euler = Vec3(0), GameObject* parent = nullptr) {
    return eng::ModelKit::Group(w, name, parent ? parent : root, parent ? pos : Moved(pos), euler);
  }
  Vec3 Moved(Vec3 p) const { return p + Vec3(0, 0, shift); }
  // A square bar from a to b.
  GameObject* Strut(const char* name, Vec3 a, Vec3 b, float thickness, Color c) {
    const Vec3 d = b - a;
    const float len = glm::length(d);
    const float pitch = std::acos(std::clamp(d.y / len, -1.f, 1.f)) / kDeg;
    const float yaw = std::abs(d.x) + std::abs(d.z) > 1e-6f ? std::atan2(d.x, d.z) / kDeg : 0.f;
    return Part(name, Cube(), c, (a + b) * 0.5f, Vec3(thickness, len, thickness), Vec3(pitch, yaw, 0));
  }
};

// A fuselage along z: a cylinder from zFront to zBack, a nose of noseLength and an upswept tail
// of tailLength. Height differs from width for a slightly oval section.
struct Body {
  float y, width, height, zFront, zBack, noseLength, tailLength;
};
void Fuselage(Craft& k, const Body& b, Color c) {
  const float len = b.zBack - b.zFront;
  k.Part("Fuselage", Round(), c, Vec3(0, b.y, (b.zFront + b.zBack) / 2), Vec3(b.width, len, b.height),
         Vec3(90, 0, 0));
  k.Part("Nose", Ball(), c, Vec3(0, b.y, b.zFront), Vec3(b.width, 2 * b.noseLength, b.height),
         Vec3(90, 0, 0));
  k.Part("Tail", TailCone(), c, Vec3(0, b.y, b.zBack + b.tailLength / 2),
         Vec3(b.width, b.height, b.tailLength));
}

// The cockpit glazing of a nose ellipsoid (centre c on the axis, half width hw, half height h,
// half length l): a thin dark slice across the nose, a little fatter and raised, leaning back by
// 35 degrees, so it shows as a band round the upper front. `at` is how far along the nose it sits.
void Cockpit(Craft& k, Vec3 c, float hw, float h, float l, float at) {
  const float z = c.z - at * l, fit = std::sqrt(1 - at * at);
  k.Part("Cockpit", Ball(), kGlass, Vec3(0, c.y + 0.1f * h, z),
         Vec3(2.04f * hw * fit, 0.3f * l, 2.f * h * fit), Vec3(55, 0, 0));
}
void Cockpit(Craft& k, const Body& b, float at) {
  Cockpit(k, Vec3(0, b.y, b.zFront), b.width / 2, b.height / 2, b.noseLength, at);
}

// One wing (or stabiliser) from its root at (x, y, z) out to side (+1 right, -1 left). sweep
// moves the tip's leading edge back; the tip is tipChord long and tipThickness as thick as the
// root. Returns the root pivot, tilted by the dihedral, with the tip at (side * span, 0, tipZ).
struct WingSpec {
  float x, y, z, span, rootChord, tipChord, sweep, thickness, tipThickness, dihedral;
};
GameObject* Wing(Craft& k, float side, const WingSpec& s, Color c, float* tipZ = nullptr) {
  GameObject* root = k.Group("Wing", Vec3(side * s.x, s.y, s.z), Vec3(0, 0, side * s.dihedral));
  const float front = -0.5f + s.sweep / s.rootChord, back = front + s.tipChord / s.rootChord;
  k.Part("Panel", TaperedBlock(s.tipThickness, front, back), c, Vec3(side * s.span / 2, 0, 0),
         Vec3(s.thickness, s.span, s.rootChord), Vec3(0, 0, -90 * side), root);
  if (tipZ) *tipZ = s.rootChord * (front + back) / 2;
  return root;
}

// A tail fin standing on y at z (the root chord's middle), swept back by sweep at the top.
void Fin(Craft& k, float y, float z, float height, float rootChord, float tipChord, float sweep,
         float thickness, Color c) {
  const float front = -0.5f + sweep / rootChord;
  k.Part("Fin", TaperedBlock(0.55f, front, front + tipChord / rootChord), c, Vec3(0, y + height / 2, z),
         Vec3(thickness, height, rootChord));
}

// A jet engine along z centred at p: nacelle, dark intake with a spinner, exhaust cone.
void JetEngine(Craft& k, Vec3 p, float diameter, float length, Color c) {
  k.Part("Nacelle", Round(), c, p, Vec3(diameter, length, diameter), Vec3(90, 0, 0));
  k.Part("Lip", Round(), kLightGrey, p - Vec3(0, 0, length / 2),
         Vec3(diameter * 1.02f, 0.12f * diameter, diameter * 1.02f), Vec3(90, 0, 0));
  k.Part("Intake", Round(), kDark, p - Vec3(0, 0, length / 2 + 0.07f * diameter),
         Vec3(diameter * 0.84f, 0.02f * diameter, diameter * 0.84f), Vec3(90, 0, 0));
  k.Part("Spinner", Primitives::Cone(10), kMetal, p - Vec3(0, 0, length / 2 + 0.1f * diameter),
         Vec3(0.3f * diameter, 0.3f * diameter, 0.3f * diameter), Vec3(-90, 0, 0));
  k.Part("Exhaust", Primitives::Cone(10), kGrey, p + Vec3(0, 0, length / 2 + 0.15f * diameter),
         Vec3(0.62f * diameter, 0.4f * diameter, 0.62f * diameter), Vec3(90, 0, 0));
}

// A landing-gear leg from `top` down to wheels of radius r standing on the ground; `axles`
// wheels one behind the other, each `width` wide across.
void Gear(Craft& k, Vec3 top, float r, float width, int axles) {
  const float spacing = 2.3f * r;
  const float z0 = top.z - spacing * float(axles - 1) / 2;
  k.Strut("Leg", top, Vec3(top.x, r, top.z), std::max(0.08f, 0.35f * r), kGrey);
  if (axles > 1)
    k.Part("Bogie", Cube(), kGrey, Vec3(top.x, r, top.z),
           Vec3(0.3f * r, 0.3f * r, spacing * float(axles - 1)));
  for (int i = 0; i < axles; ++i) {
    const Vec3 c(top.x, r, z0 + spacing * float(i));
    k.Part("Tyre", Round(), kDark, c, Vec3(2 * r, width, 2 * r), Vec3(0, 0, 90));
    k.Part("Hub", Round(8), kMetal, c, Vec3(r, width + 0.04f, r), Vec3(0, 0, 90));
  }
}

// A row of cabin windows along both sides at height y, from z0 to z1.
void WindowRow(Craft& k, float x, float y, float z0, float z1, int count, Vec3 size) {
  for (int i = 0; i < count; ++i) {
    const float z = z0 + (z1 - z0) * float(i) / float(count - 1);
    for (float s : {-1.f, 1.f}) k.Part("Window", Ball(), kGlass, Vec3(s * x, y, z), size);
  }
}

// A propeller in the xy plane at p, its blades tipped in yellow.
void Propeller(Craft& k, Vec3 p, int blades, float diameter, Color spinner) {
  k.Part("Spinner", Primitives::Cone(12), spinner, p + Vec3(0, 0, -0.15f), Vec3(0.42f, 0.5f, 0.42f),
         Vec3(-90, 0, 0));
  GameObject* prop = k.Group("Propeller", p, Vec3(0, 0, 25));
  const float r = diameter / 2;
  for (int i = 0; i < blades; ++i) {
    const float a = 360.f / float(blades) * float(i), rad = a * kDeg;
    const Vec3 dir(-std::sin(rad), std::cos(rad), 0);
    k.Part("Blade", Cube(), kDark, dir * (r * 0.5f), Vec3(0.18f, r, 0.05f), Vec3(0, 0, a), prop);
    k.Part("BladeTip", Cube(), kGold, dir * (r * 0.93f), Vec3(0.19f, r * 0.14f, 0.06f), Vec3(0, 0, a), prop);
  }
}

// A single-engine low-wing trainer in white and red, on spatted wheels.
GameObject* PropPlane(eng::World& w, GameObject* parent) {
  Craft k{w, eng::ModelKit::Group(w, "plane.prop", parent, Vec3(0)), 0.37f};
  const Color red = Color::Hex(0xE74C3C);
  const float y = 1.5f;
  k.Part("Cowling", Round(), red, Vec3(0, y, -3.8f), Vec3(1.24f, 1.0f, 1.32f), Vec3(90, 0, 0));
  k.Part("Fuselage", Round(), kWhite, Vec3(0, y, -1.8f), Vec3(1.24f, 3.0f, 1.32f), Vec3(90, 0, 0));
  k.Part("Tail", TailCone(), kWhite, Vec3(0, y, 1.85f), Vec3(1.24f, 1.32f, 4.3f));
  k.Part("Stripe", Cube(), red, Vec3(0, y - 0.1f, -1.8f), Vec3(1.27f, 0.14f, 3.0f));
  k.Part("Canopy", Ball(), kGlass, Vec3(0, y + 0.52f, -1.55f), Vec3(1.0f, 2.5f, 0.95f), Vec3(90, 0, 0));
  k.Part("CanopyFrame", Cube(), kWhite, Vec3(0, y + 0.66f, -1.45f), Vec3(0.86f, 0.05f, 0.07f));
  Propeller(k, Vec3(0, y, -4.4f), 2, 1.9f, kWhite);
  float tipZ = 0;
  const WingSpec wing{0.4f, y - 0.45f, -1.5f, 5.0f, 1.75f, 1.2f, 0.15f, 0.24f, 0.6f, 5.f};
  for (float s : {-1.f, 1.f}) {
    GameObject* root = Wing(k, s, wing, kWhite, &tipZ);
    k.Part("WingTip", Soft({0.2f, 0.18f, 1.2f}, 0.06f), red, Vec3(s * wing.span, 0, tipZ), Vec3(1), Vec3(0),
           root);
    k.Part("WingStripe", Cube(), red, Vec3(s * 3.6f, 0.09f, tipZ * 0.7f), Vec3(0.5f, 0.02f, 1.3f), Vec3(0),
           root);
    Wing(k, s, {0.15f, y + 0.38f, 3.45f, 1.75f, 0.95f, 0.6f, 0.3f, 0.1f, 0.6f, 0.f}, kWhite);
    // Main wheels in fairings on sprung legs.
    const float x = s * 1.35f;
    k.Strut("Leg", Vec3(s * 0.35f, 0.95f, -1.0f), Vec3(x, 0.42f, -1.0f), 0.07f, kWhite);
    k.Part("Tyre", Round(), kDark, Vec3(x, 0.29f, -1.0f), Vec3(0.58f, 0.16f, 0.58f), Vec3(0, 0, 90));
    k.Part("Spat", Ball(), red, Vec3(x, 0.4f, -1.0f), Vec3(0.28f, 0.42f, 0.95f));
  }
  Fin(k, y + 0.52f, 3.3f, 1.35f, 1.5f, 0.6f, 0.75f, 0.1f, red);
  k.Strut("NoseLeg", Vec3(0, 0.95f, -3.6f), Vec3(0, 0.22f, -3.6f), 0.06f, kGrey);
  k.Part("NoseTyre", Round(), kDark, Vec3(0, 0.22f, -3.6f), Vec3(0.44f, 0.12f, 0.44f), Vec3(0, 0, 90));
  k.Part("NoseSpat", Ball(), red, Vec3(0, 0.3f, -3.6f), Vec3(0.2f, 0.32f, 0.66f));
  k.Part("Antenna", Cube(), kDark, Vec3(0, y + 0.78f, 0.4f), Vec3(0.03f, 0.3f, 0.08f), Vec3(-15, 0, 0));
  return k.root;
}

// A high-wing bush plane in yellow and blue standing on two long floats.
GameObject* Seaplane(eng::World& w, GameObject* parent) {
  Craft k{w, eng::ModelKit::Group(w, "plane.seaplane", parent, Vec3(0)), -0.22f};
  const Color yellow = Color::Hex(0xFFC83D), blue = Color::Hex(0x2A63B8), floatWhite = Color::Hex(0xF4F1EA);
  const float y = 2.35f, top = y + 0.65f;
  k.Part("Cowling", Round(), blue, Vec3(0, y, -3.9f), Vec3(1.5f, 1.0f, 1.5f), Vec3(90, 0, 0));
  k.Part("EngineFace", Round(), kDark, Vec3(0, y, -4.41f), Vec3(1.2f, 0.02f, 1.2f), Vec3(90, 0, 0));
  k.Part("Fuselage", Round(), yellow, Vec3(0, y, -1.7f), Vec3(1.34f, 3.4f, 1.44f), Vec3(90, 0, 0));
  k.Part("Tail", TailCone(), yellow, Vec3(0, y, 2.6f), Vec3(1.34f, 1.44f, 5.2f));
  k.Part("Stripe", Cube(), blue, Vec3(0, y - 0.2f, -1.7f), Vec3(1.37f, 0.16f, 3.4f));
  // A raised cabin under the wing, glazed at the front and sides.
  k.Part("Cabin", Soft({1.3f, 0.7f, 2.6f}, 0.15f), yellow, Vec3(0, top - 0.05f, -1.9f));
  k.Part("Windscreen", TaperedBlock(0.9f, 0.5f, 0.5f), kGlass, Vec3(0, top - 0.02f, -3.52f),
         Vec3(1.2f, 0.62f, 0.7f));
  k.Part("CabinWindows", Cube(), kGlass, Vec3(0, top, -1.95f), Vec3(1.33f, 0.4f, 1.9f));
  Propeller(k, Vec3(0, y, -4.5f), 3, 2.2f, blue);
  float tipZ = 0;
  const WingSpec wing{0.f, top + 0.43f, -1.9f, 6.6f, 1.7f, 1.45f, 0.1f, 0.26f, 0.8f, 2.f};
  for (float s : {-1.f, 1.f}) {
    GameObject* root = Wing(k, s, wing, yellow, &tipZ);
    k.Part("WingTip", Soft({0.22f, 0.24f, 1.45f}, 0.08f), blue, Vec3(s * wing.span, 0, tipZ), Vec3(1),
           Vec3(0), root);
    Wing(k, s, {0.15f, y + 0.36f, 4.55f, 2.0f, 1.1f, 0.7f, 0.35f, 0.12f, 0.6f, 0.f}, yellow);
    k.Strut("WingStrut", Vec3(s * 0.6f, y - 0.4f, -1.95f), Vec3(s * 3.3f, wing.y - 0.05f, -2.3f), 0.09f,
            kGrey);
    k.Strut("WingStrut", Vec3(s * 0.6f, y - 0.4f, -1.95f), Vec3(s * 3.3f, wing.y - 0.05f, -1.5f), 0.09f,
            kGrey);
    // The float: a long hull, a raised rounded bow, a short stern and its struts.
    const float x = s * 1.45f;
    k.Part("Float", Soft({0.74f, 0.56f, 5.0f}, 0.2f), floatWhite, Vec3(x, 0.3f, -0.3f));
    k.Part("FloatBow", Ball(), floatWhite, Vec3(x, 0.41f, -2.75f), Vec3(0.74f, 2.0f, 0.6f), Vec3(84, 0, 0));
    k.Part("FloatStern", Ball(), floatWhite, Vec3(x, 0.36f, 2.2f), Vec3(0.6f, 1.4f, 0.42f), Vec3(95, 0, 0));
    k.Part("FloatStripe", Cube(), blue, Vec3(x, 0.44f, -0.3f), Vec3(0.76f, 0.08f, 4.9f));
    for (float z : {-2.0f, 0.3f}) {
      k.Strut("FloatStrut", Vec3(x, 0.55f, z), Vec3(s * 0.45f, y - 0.55f, z), 0.1f, kGrey);
      k.Strut("FloatStrut", Vec3(x, 0.55f, z + 0.6f), Vec3(s * 0.45f, y - 0.55f, z), 0.08f, kGrey);
    }
  }
  for (float z : {-2.0f, 0.3f})
    k.Part("Spreader", Cube(), kGrey, Vec3(0, 0.95f, z), Vec3(2.9f, 0.08f, 0.08f));
  Fin(k, y + 0.55f, 4.4f, 1.6f, 1.9f, 0.8f, 0.9f, 0.12f, blue);
  return k.root;
}

// A light helicopter: bubble cabin, four-blade rotor, slim boom with a tail rotor, skids.
GameObject* Helicopter(eng::World& w, GameObject* parent) {
  Craft k{w, eng::ModelKit::Group(w, "plane.helicopter", parent, Vec3(0)), -1.12f};
  const Color blue = Color::Hex(0x3D8BFD), deep = Color::Hex(0x2A63B8);
  k.Part("Cabin", Ball(), blue, Vec3(0, 1.75f, -0.5f), Vec3(2.0f, 2.1f, 3.6f));
  k.Part("Belly", Ball(), kWhite, Vec3(0, 1.5f, -0.5f), Vec3(2.04f, 1.66f, 3.64f));
  k.Part("Bubble", Ball(), kGlass, Vec3(0, 1.9f, -1.3f), Vec3(1.74f, 1.6f, 2.4f));
  for (float s : {-1.f, 1.f})
    k.Part("SideWindow", Ball(), kGlass, Vec3(s * 0.7f, 2.0f, 0.2f), Vec3(0.7f, 0.8f, 1.3f));
  k.Part("Engine", Soft({1.2f, 0.7f, 2.4f}, 0.2f), kLightGrey, Vec3(0, 2.8f, 0.3f));
  k.Part("Exhaust", Round(10), kDark, Vec3(0, 2.95f, 1.55f), Vec3(0.36f, 0.3f, 0.36f), Vec3(90, 0, 0));
  k.Part("Fairing", TailCone(), blue, Vec3(0, 2.05f, 1.8f), Vec3(1.2f, 1.3f, 2.6f));
  k.Part("Boom", Round(), blue, Vec3(0, 2.42f, 4.6f), Vec3(0.42f, 4.2f, 0.46f), Vec3(90, 0, 0));
  k.Part("BoomStripe", Cube(), kWhite, Vec3(0, 2.42f, 4.6f), Vec3(0.44f, 0.1f, 4.1f));
  Fin(k, 2.3f, 6.55f, 1.5f, 1.1f, 0.55f, 0.6f, 0.1f, deep);
  k.Part("Ventral", TaperedBlock(0.6f, 0.1f, 0.5f), deep, Vec3(0, 2.05f, 6.6f), Vec3(0.1f, 0.6f, 0.7f),
         Vec3(180, 0, 0));
  k.Part("Stabiliser", Cube(), deep, Vec3(0, 2.42f, 5.6f), Vec3(1.9f, 0.07f, 0.5f));
  for (float s : {-1.f, 1.f})
    k.Part("StabiliserEnd", Cube(), deep, Vec3(s * 0.95f, 2.5f, 5.6f), Vec3(0.05f, 0.3f, 0.45f));
  // Tail rotor on the right of the fin.
  k.Part("TailHub", Round(8), kDark, Vec3(0.14f, 3.2f, 6.75f), Vec3(0.18f, 0.16f, 0.18f), Vec3(0, 0, 90));
  for (float a : {30.f, 120.f})
    k.Part("TailBlade", Cube(), kLightGrey, Vec3(0.22f, 3.2f, 6.75f), Vec3(0.04f, 1.5f, 0.16f),
           Vec3(a, 0, 0));
  // Main rotor.
  k.Part("Mast", Round(10), kDark, Vec3(0, 3.35f, -0.1f), Vec3(0.22f, 0.5f, 0.22f));
  k.Part("RotorHub", Ball(), kDark, Vec3(0, 3.62f, -0.1f), Vec3(0.5f, 0.26f, 0.5f));
  for (int i = 0; i < 4; ++i) {
    const float a = 20.f + 90.f * float(i), rad = a * kDeg;
    const Vec3 dir(std::sin(rad), 0, std::cos(rad));
    k.Part("Blade", Cube(), kDark, Vec3(0, 3.64f, -0.1f) + dir * 2.75f, Vec3(0.34f, 0.06f, 5.2f),
           Vec3(0, a, 0));
    k.Part("BladeTip", Cube(), kGold, Vec3(0, 3.645f, -0.1f) + dir * 5.2f, Vec3(0.35f, 0.065f, 0.3f),
           Vec3(0, a, 0));
  }
  // Skids on two bent cross tubes.
  for (float s : {-1.f, 1.f}) {
    k.Part("Skid", Round(8), kDark, Vec3(s * 1.15f, 0.07f, -0.2f), Vec3(0.12f, 3.8f, 0.12f), Vec3(90, 0, 0));
    k.Part("SkidTip", Round(8), kDark, Vec3(s * 1.15f, 0.2f, -2.2f), Vec3(0.12f, 0.45f, 0.12f),
           Vec3(-55, 0, 0));
    for (float z : {-1.2f, 0.8f})
      k.Strut("CrossTube", Vec3(s * 1.15f, 0.07f, z), Vec3(s * 0.6f, 0.95f, z), 0.1f, kDark);
  }
  for (float z : {-1.2f, 0.8f}) k.Part("CrossBar", Cube(), kDark, Vec3(0, 0.93f, z), Vec3(1.3f, 0.1f, 0.1f));
  return k.root;
}

// A twin-engine business jet: engines on the rear fuselage, a T-tail, winglets, oval windows.
GameObject* BizJet(eng::World& w, GameObject* parent) {
  Craft k{w, eng::ModelKit::Group(w, "plane.bizjet", parent, Vec3(0)), -1.57f};
  const Color navy = Color::Hex(0x23324A);
  const Body body{2.0f, 2.0f, 2.1f, -5.0f, 5.0f, 3.0f, 5.6f};
  Fuselage(k, body, kWhite);
  Cockpit(k, body, 0.55f);
  WindowRow(k, 0.99f, 2.2f, -3.6f, 2.4f, 6, Vec3(0.08f, 0.42f, 0.32f));
  for (float s : {-1.f, 1.f}) {
    k.Part("Cheatline", Cube(), navy, Vec3(s * 1.0f, 1.78f, 0), Vec3(0.03f, 0.16f, 10.0f));
    k.Part("Pinstripe", Cube(), kGold, Vec3(s * 1.0f, 1.64f, 0), Vec3(0.03f, 0.05f, 10.0f));
  }
  k.Part("Door", Cube(), kLightGrey, Vec3(-1.0f, 2.0f, -4.3f), Vec3(0.03f, 1.3f, 0.7f));
  float tipZ = 0;
  const WingSpec wing{0.7f, 1.35f, 0.9f, 8.0f, 3.3f, 1.1f, 2.6f, 0.36f, 0.45f, 4.f};
  for (float s : {-1.f, 1.f}) {
    GameObject* root = Wing(k, s, wing, kLightGrey, &tipZ);
    k.Part("Winglet", TaperedBlock(0.5f, 0.15f, 0.55f), navy, Vec3(s * wing.span, 0.6f, tipZ + 0.15f),
           Vec3(0.08f, 1.3f, 1.1f), Vec3(0, 0, -s * wing.dihedral), root);
    JetEngine(k, Vec3(s * 1.85f, 2.7f, 6.3f), 1.05f, 2.7f, kWhite);
    k.Part("Pylon", TaperedBlock(0.6f, -0.2f, 0.4f), kLightGrey, Vec3(s * 1.2f, 2.55f, 6.4f),
           Vec3(0.9f, 0.28f, 1.6f), Vec3(0, 0, s * 90));
    // The T-tail's stabiliser sits on the fin top.
    Wing(k, s, {0.05f, 5.55f, 10.1f, 2.8f, 1.7f, 0.9f, 1.0f, 0.16f, 0.6f, 0.f}, kWhite);
  }
  Fin(k, 2.75f, 8.9f, 2.9f, 3.2f, 1.6f, 2.0f, 0.24f, navy);
  k.Part("FinStripe", Cube(), kGold, Vec3(0, 4.0f, 9.3f), Vec3(0.26f, 0.14f, 2.2f));
  Gear(k, Vec3(0, 1.1f, -5.6f), 0.3f, 0.2f, 1);
  for (float s : {-1.f, 1.f}) Gear(k, Vec3(s * 1.5f, 1.2f, 1.4f), 0.36f, 0.24f, 1);
  return k.root;
}

// A twin-engine narrow-body airliner: blue tail with a gold coin, engines under swept wings.
GameObject* Airliner(eng::World& w, GameObject* parent) {
  Craft k{w, eng::ModelKit::Group(w, "plane.airliner", parent, Vec3(0)), -2.65f};
  const Color blue = Color::Hex(0x2A63B8), sky = Color::Hex(0x3D8BFD);
  const float y = 3.3f;
  const Body body{y, 3.9f, 4.1f, -12.0f, 11.0f, 4.6f, 9.8f};
  Fuselage(k, body, kWhite);
  Cockpit(k, body, 0.55f);
  for (float s : {-1.f, 1.f}) {
    k.Part("Windows", Cube(), kGlass, Vec3(s * 1.96f, y + 0.55f, -0.5f), Vec3(0.04f, 0.34f, 21.0f));
    k.Part("Cheatline", Cube(), blue, Vec3(s * 1.96f, y - 0.1f, -0.5f), Vec3(0.04f, 0.36f, 23.0f));
    k.Part("Cheatline", Cube(), sky, Vec3(s * 1.96f, y - 0.4f, -0.5f), Vec3(0.04f, 0.14f, 23.0f));
    for (float z : {-10.6f, 9.6f})
      k.Part("Door", Cube(), kLightGrey, Vec3(s * 1.97f, y + 0.35f, z), Vec3(0.04f, 1.8f, 0.85f));
  }
  k.Part("Belly", Round(), kLightGrey, Vec3(0, y - 1.1f, 1.2f), Vec3(3.1f, 7.0f, 2.0f), Vec3(90, 0, 0));
  float tipZ = 0;
  const WingSpec wing{1.5f, y - 1.15f, 1.4f, 16.0f, 7.0f, 1.7f, 7.4f, 0.8f, 0.35f, 5.f};
  for (float s : {-1.f, 1.f}) {
    GameObject* root = Wing(k, s, wing, kLightGrey, &tipZ);
    k.Part("Winglet", TaperedBlock(0.5f, 0.2f, 0.6f), blue, Vec3(s * wing.span, 1.0f, tipZ + 0.3f),
           Vec3(0.16f, 2.2f, 1.7f), Vec3(0, 0, -s * wing.dihedral), root);
    const float ex = s * 5.8f;
    JetEngine(k, Vec3(ex, 1.55f, -2.6f), 2.1f, 4.2f, blue);
    k.Part("Pylon", TaperedBlock(0.6f, -0.3f, 0.5f), kLightGrey, Vec3(ex, 2.6f, -1.4f),
           Vec3(0.4f, 0.7f, 3.6f));
    Wing(k, s, {0.4f, y + 0.9f, 18.4f, 6.0f, 3.8f, 1.5f, 3.0f, 0.35f, 0.5f, 4.f}, kLightGrey);
  }
  Fin(k, y + 1.3f, 17.6f, 7.0f, 6.2f, 2.2f, 5.2f, 0.5f, blue);
  for (float s : {-1.f, 1.f})
    k.Part("Logo", Round(14), kGold, Vec3(s * 0.26f, y + 4.3f, 18.4f), Vec3(2.0f, 0.03f, 2.0f),
           Vec3(0, 0, 90));
  Gear(k, Vec3(0, y - 1.6f, -10.5f), 0.45f, 0.7f, 1);
  for (float s : {-1.f, 1.f}) Gear(k, Vec3(s * 3.0f, y - 1.2f, 2.6f), 0.6f, 0.9f, 1);
  return k.root;
}

// The four-engine wide-body with the upper-deck hump over its front, red tail and a gold coin.
GameObject* Jumbo(eng::World& w, GameObject* parent) {
  Craft k{w, eng::ModelKit::Group(w, "plane.jumbo", parent, Vec3(0)), -3.68f};
  const Color red = Color::Hex(0xE74C3C);
  const float y = 5.1f;
  const Body body{y, 6.4f, 6.7f, -23.0f, 19.0f, 6.6f, 17.0f};
  Fuselage(k, body, kWhite);
  // The upper deck: its front bulges over the nose and carries the cockpit.
  const Vec3 hump(0, y + 2.3f, -17.0f);
  k.Part("Hump", Ball(), kWhite, hump, Vec3(4.9f, 22.0f, 6.0f), Vec3(90, 0, 0));
  k.Part("HumpFairing", Ball(), kWhite, Vec3(0, y + 2.3f, -7.0f), Vec3(4.9f, 28.0f, 6.0f), Vec3(90, 0, 0));
  Cockpit(k, hump, 2.45f, 3.0f, 11.0f, 0.78f);
  for (float s : {-1.f, 1.f}) {
    k.Part("Windows", Cube(), kGlass, Vec3(s * 3.2f, y + 0.8f, -2.0f), Vec3(0.06f, 0.45f, 40.0f));
    k.Part("UpperWindows", Cube(), kGlass, Vec3(s * 2.36f, y + 3.6f, -11.0f), Vec3(0.06f, 0.4f, 16.0f));
    k.Part("Cheatline", Cube(), red, Vec3(s * 3.2f, y - 0.05f, -2.0f), Vec3(0.06f, 0.5f, 42.0f));
    k.Part("Cheatline", Cube(), kGold, Vec3(s * 3.2f, y - 0.45f, -2.0f), Vec3(0.06f, 0.18f, 42.0f));
  }
  k.Part("Belly", Round(), kLightGrey, Vec3(0, y - 1.9f, 0.0f), Vec3(5.0f, 14.0f, 3.2f), Vec3(90, 0, 0));
  float tipZ = 0;
  const WingSpec wing{2.6f, y - 1.9f, 0.0f, 29.0f, 14.0f, 4.0f, 21.0f, 1.4f, 0.3f, 6.f};
  const float rise = std::tan(wing.dihedral * kDeg);
  for (float s : {-1.f, 1.f}) {
    GameObject* root = Wing(k, s, wing, kLightGrey, &tipZ);
    k.Part("WingTip", Soft({0.4f, 0.5f, 4.0f}, 0.15f), red, Vec3(s * wing.span, 0, tipZ), Vec3(1), Vec3(0),
           root);
    // Each engine hangs under the wing's leading edge where it passes over.
    for (float d : {6.8f, 14.4f}) {
      const float ex = s * (wing.x + d), wingY = wing.y + d * rise;
      const float lead = wing.z - wing.rootChord / 2 + d * wing.sweep / wing.span;
      JetEngine(k, Vec3(ex, wingY - 2.0f, lead - 2.3f), 2.9f, 5.6f, kWhite);
      k.Part("Pylon", TaperedBlock(0.6f, -0.3f, 0.5f), kLightGrey, Vec3(ex, wingY - 0.9f, lead - 0.6f),
             Vec3(0.5f, 1.0f, 5.0f));
    }
    Wing(k, s, {0.6f, y + 1.4f, 30.5f, 11.0f, 7.5f, 2.6f, 6.5f, 0.6f, 0.45f, 5.f}, kLightGrey);
  }
  Fin(k, y + 2.4f, 29.5f, 11.0f, 11.5f, 4.2f, 9.0f, 0.8f, red);
  for (float s : {-1.f, 1.f})
    k.Part("Logo", Round(14), kGold, Vec3(s * 0.4f, y + 8.0f, 31.0f), Vec3(3.4f, 0.04f, 3.4f),
           Vec3(0, 0, 90));
  Gear(k, Vec3(0, y - 2.6f, -20.5f), 0.65f, 1.0f, 1);
  for (float s : {-1.f, 1.f})
    for (float x : {2.0f, 5.0f}) Gear(k, Vec3(s * x, y - 2.4f, x < 3 ? 3.5f : 1.0f), 0.7f, 1.1f, 2);
  return k.root;
}

}  // namespace

void RegisterPlaneModels() {
  ItemModels::Register("plane.prop", PropPlane);
  ItemModels::Register("plane.seaplane", Seaplane);
  ItemModels::Register("plane.helicopter", Helicopter);
  ItemModels::Register("plane.bizjet", BizJet);
  ItemModels::Register("plane.airliner", Airliner);
  ItemModels::Register("plane.jumbo", Jumbo);
}

}  // namespace tt
