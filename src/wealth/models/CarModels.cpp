// Catalogue models of this family, registered by id in ItemModels.
//
// Every car is built from shared primitives plus one shape of our own, the tapered block (a box
// whose top face is narrowed and shifted), which gives raked cabins, wedge noses and spoilers.
#include <array>
#include <cmath>
#include <map>
#include <mutex>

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

// Part takes its angles in degrees while std::cos and std::sin want radians, so the spoke layout
// in Wheel needs this factor.
constexpr float kDeg = 0.017453293f;
constexpr Color kTyre = Color::Hex(0x2B2D33), kTrim = Color::Hex(0x3A3F4A), kChrome = Color::Hex(0xD5DCE3),
                kGlass = Color::Hex(0x3E5F82), kTint = Color::Hex(0x2C3A4E),
                kHeadlight = Color::Hex(0xFFF4C8), kTaillight = Color::Hex(0xE8333A),
                kIndicator = Color::Hex(0xFFA62B), kPlate = Color::Hex(0xF6F4EC),
                kCarbon = Color::Hex(0x25272E), kCream = Color::Hex(0xF6E7C1), kWhite = Color::Hex(0xF7F7F4);

// A unit cube that each part stretches through its scale. It suits hard-edged pieces, where uneven
// scaling does no harm.
MeshPtr Cube() { return Primitives::Box(); }
// Takes the real size instead of being scaled afterwards. Stretching a rounded box would stretch
// its corners too, so callers leave the scale at 1.
MeshPtr Soft(const Vec3& size, float radius) { return Primitives::RoundedBox(size, radius, 1); }
// The cylinder stands along y, with x and z scale as its diameter and y scale as its length. To
// lay it down, callers turn it 90 degrees about z (axis along x, as for wheels) or about x (axis
// along z, as for lamps and exhausts).
MeshPtr Round(int sides = 12) { return Primitives::Cylinder(sides); }
MeshPtr Ball() { return Primitives::Sphere(12, 8); }

// Parts of one model, all hung under its root unless another parent is given.
struct Kit {
  // Held by reference, so a Kit must not outlive the world. Each builder keeps its Kit on the
  // stack and returns only the root.
  eng::World& w;
  GameObject* root;

  // The position is relative to the parent, so a part hung under a wheel or windscreen group uses
  // that group's origin. Parent comes last, which is why grouped parts must spell out scale and
  // rotation even when these are plain.
  GameObject* Part(const char* name, MeshPtr mesh, Color c, Vec3 pos, Vec3 scale = Vec3(1),
                   Vec3 euler = Vec3(0), GameObject* parent = nullptr) {
    return eng::ModelKit::Part(w, name, parent ? parent : root, std::move(mesh), c, pos, scale, euler);
  }
  // A lamp lit a little by itself, so lights read even on the shaded side.
  GameObject* Lamp(const char* name, MeshPtr mesh, Color c, Vec3 pos, Vec3 scale, Vec3 euler = Vec3(0)) {
    // No parent is passed on, so a lamp always hangs under the root and its position is in car
    // coordinates.
    GameObject* g = Part(name, std::move(mesh), c, pos, scale, euler);
    // The renderer is used without a check, so this relies on Part having given the object a
    // MeshRenderer.
    g->GetComponent<eng::MeshRenderer>()->emission = 0.55f;
    return g;
  }
  // A round lamp facing forwards (front < 0) or backwards.
  void RoundLamp(const char* name, Color c, Vec3 pos, float diameter, float front) {
    // The quarter turn about x points the disc along z. Its 0.04 thickness is centred on pos, so
    // half of it sinks in when pos lies on the body's end face.
    Lamp(name, Round(), c, pos, Vec3(diameter, 0.04f, diameter), Vec3(90, 0, 0));
    // The wider rim is pushed away from the viewing side, so it frames the lamp without covering
    // it. With front = -1 it moves 0.012 towards the rear: the lamp's face is 0.02 ahead of pos,
    // the rim's only 0.003. Front is multiplied in, not just tested for its sign, so pass -1 or 1.
    Part("LampRim", Round(), kChrome, pos - Vec3(0, 0, front * 0.012f),
         Vec3(diameter * 1.2f, 0.03f, diameter * 1.2f), Vec3(90, 0, 0));
  }
};

// The builders fill this by position, so the field order matters. To set the whitewall or the cap,
// a style must also give spoke count and spoke colour, even when it has no spokes.
struct WheelStyle {
  float radius, width;
  Color rim;       // the disc, or the barrel behind the spokes
  int spokes = 0;  // 0: a plain disc with a cap
  Color spoke = kChrome;
  bool whitewall = false;
  Color cap = kChrome;
};

// A wheel standing on the ground at (x, z); its outer face on the side x points to.
void Wheel(Kit& k, float x, float z, const WheelStyle& s) {
  // The sign of x decides which way the spokes and cap face, so left and right wheels come out
  // mirrored without a separate argument.
  const float r = s.radius, side = x < 0 ? -1.f : 1.f;
  // Lifting the group by the radius makes the tyre touch y = 0, whatever the wheel size.
  GameObject* wheel = eng::ModelKit::Group(k.w, "Wheel", k.root, Vec3(x, r, z));
  const Vec3 axis(0, 0, 90);
  // Tyre, whitewall, rim and cap are nested discs on one axle. Each is smaller across but 0.01
  // wider than the one before, so its face stands clear instead of flickering in the same plane.
  // For r = 0.31 the diameters are 0.62 for the tyre, 0.38 for the rim and 0.13 for the cap.
  k.Part("Tyre", Round(), kTyre, Vec3(0), Vec3(2 * r, s.width, 2 * r), axis, wheel);
  if (s.whitewall)
    k.Part("Whitewall", Round(), kWhite, Vec3(0), Vec3(1.56f * r, s.width + 0.01f, 1.56f * r), axis, wheel);
  k.Part("Rim", Round(), s.rim, Vec3(0), Vec3(1.24f * r, s.width + 0.02f, 1.24f * r), axis, wheel);
  // The rim's face lies at width / 2 + 0.01, so spokes centred 0.002 further out stay visible.
  // They are built on the outer side only.
  const float face = side * (s.width / 2 + 0.012f);
  for (int i = 0; i < s.spokes; ++i) {
    // The angle places the spoke and also turns it, so its long side points away from the hub.
    // Five spokes give steps of 72 degrees. With zero spokes the loop body never runs, so there is
    // no division by zero.
    const float a = 360.f / float(s.spokes) * float(i), rad = a * kDeg;
    // A length of 0.56 r centred at 0.3 r reaches from 0.02 r to 0.58 r, which stays inside the
    // rim's radius of 0.62 r.
    k.Part("Spoke", Cube(), s.spoke, Vec3(face, std::cos(rad) * 0.3f * r, std::sin(rad) * 0.3f * r),
           Vec3(0.02f, 0.56f * r, 0.16f * r), Vec3(a, 0, 0), wheel);
  }
  // Being wider and shifted 0.02 outwards, the cap ends at width / 2 + 0.035, beyond the spokes'
  // outer face at width / 2 + 0.022, and so hides where they meet.
  k.Part("Cap", Round(8), s.cap, Vec3(side * 0.02f, 0, 0), Vec3(0.42f * r, s.width + 0.03f, 0.42f * r), axis,
         wheel);
}

// Four wheels, front axle at zFront, their outer faces at +-outer.
void Wheels(Kit& k, float outer, float zFront, float zBack, const WheelStyle& front, const WheelStyle& back) {
  // Half the tyre width is taken off per axle, so front and rear tyres of different widths still
  // end flush at outer. With outer 0.96, a 0.34 tyre is centred at 0.79 and a 0.42 tyre at 0.75.
  for (float s : {-1.f, 1.f}) {
    Wheel(k, s * (outer - front.width / 2), zFront, front);
    Wheel(k, s * (outer - back.width / 2), zBack, back);
  }
}

// Dark wheel openings in the body sides, one disc per axle reaching the ground.
void Arches(Kit& k, float bodyWidth, float radius, std::initializer_list<float> axles) {
  // A single disc runs through the whole body and shows 0.003 on each side. Its centre is at its
  // own radius, so disc and tyre both touch the ground and the dark gap is widest at the top:
  // radius 0.37 around a 0.31 wheel leaves 0.12 there. The axle positions must match those given
  // to Wheels.
  for (float z : axles)
    k.Part("Arch", Round(), Color::Hex(0x1F2126), Vec3(0, radius, z),
           Vec3(2 * radius, bodyWidth + 0.006f, 2 * radius), Vec3(0, 0, 90));
}

// A glass greenhouse sitting on the body at height y: its foot runs from z0 to z1, its roof line
// from t0 to t1 and it narrows to topWidth x width at the top. The roof and the pillars (at the
// given z, which must lie under the roof) are painted in the body colour.
struct Cabin {
  // Filled by position. The z values are car coordinates and y is the foot of the glass, but
  // topWidth is a fraction of width, not a length.
  float width, y, height, z0, z1, t0, t1, topWidth;
};
void Greenhouse(Kit& k, const Cabin& c, Color body, Color glass, std::initializer_list<float> pillars) {
  // The block is modelled at unit length with its foot from -0.5 to 0.5, so the roof line is
  // turned into fractions of the foot around its middle. For the hatchback the foot -0.9 to 1.72
  // gives len 2.62 and mid 0.41, and the roof line -0.05 to 1.32 becomes about -0.18 to 0.35. z1
  // must be greater than z0, since len is a divisor.
  const float len = c.z1 - c.z0, mid = (c.z0 + c.z1) / 2;
  const float tf = (c.t0 - mid) / len, tb = (c.t1 - mid) / len;
  k.Part("Cabin", TaperedBlock(c.topWidth, tf, tb), glass, Vec3(0, c.y + c.height / 2, mid),
         Vec3(c.width, c.height, len));
  // The roof overhangs the glass by 0.02 at each side and 0.04 at each end. It is 0.07 thick but
  // raised only 0.025, so it sinks 0.01 into the cabin and leaves no gap.
  k.Part("Roof", Soft({c.width * c.topWidth + 0.04f, 0.07f, c.t1 - c.t0 + 0.08f}, 0.03f), body,
         Vec3(0, c.y + c.height + 0.025f, (c.t0 + c.t1) / 2));
  // Each pillar is one slab right through the cabin, showing on both sides at once. It narrows
  // like the glass and is slightly wider, so it stays just outside it all the way up. An empty
  // list gives an unbroken side window.
  for (float z : pillars)
    k.Part("Pillar", TaperedBlock(c.topWidth, -0.5f, 0.5f), body, Vec3(0, c.y + c.height / 2, z),
           Vec3(c.width + 0.03f, c.height, 0.12f));
}

void Mirrors(Kit& k, float x, float y, float z, Color c) {
  for (float s : {-1.f, 1.f}) {
    // The housing is 0.16 wide and centred 0.06 beyond x, so its inner 0.02 is sunk into the side.
    // Pass the x of the surface it should hang on.
    k.Part("Mirror", Soft({0.16f, 0.11f, 0.08f}, 0.03f), c, Vec3(s * (x + 0.06f), y, z));
    // The cars face -z, so the glass goes on the +z face for the driver to look into. That face is
    // 0.04 behind the centre, and the glass reaches 0.006 past it.
    k.Part("MirrorGlass", Cube(), kChrome, Vec3(s * (x + 0.06f), y, z + 0.041f), Vec3(0.12f, 0.07f, 0.01f));
  }
}

void Plates(Kit& k, float zFront, float yFront, float zBack, float yBack) {
  // The plate is 0.02 thick and moved out by half of that, so its inner face falls exactly on the
  // given z. The hatchback's bumper ends at 1.8 + 0.08 = 1.88, and it passes 1.89 to stay clear.
  k.Part("Plate", Cube(), kPlate, Vec3(0, yFront, zFront - 0.01f), Vec3(0.42f, 0.11f, 0.02f));
  k.Part("Plate", Cube(), kPlate, Vec3(0, yBack, zBack + 0.01f), Vec3(0.42f, 0.11f, 0.02f));
}

// Short, tall and friendly: a stubby bonnet, two doors, a sloping hatch and round eyes.
GameObject* Hatchback(eng::World& w, GameObject* parent) {
  // The root sits at the origin, with the ground at y = 0 and the front towards -z. The caller
  // places the car by moving the returned root.
  Kit k{w, eng::ModelKit::Group(w, "car.hatchback", parent, Vec3(0))};
  const Color paint = Color::Hex(0xFFC83D), line = Color::Hex(0xD9A52C);
  // Half the body width. Side details are put at s * half, so they follow when the car is made
  // wider or narrower.
  const float half = 0.84f;
  Arches(k, 2 * half, 0.37f, {-1.12f, 1.12f});
  k.Part("Body", Soft({2 * half, 0.64f, 3.6f}, 0.22f), paint, Vec3(0, 0.56f, 0));
  k.Part("Sill", Cube(), kTrim, Vec3(0, 0.3f, 0), Vec3(2 * half + 0.02f, 0.1f, 1.5f));
  // The body's top is at 0.56 + 0.32 = 0.88, so a foot at 0.86 buries the glass by 0.02 and leaves
  // no slit above the rounded edge.
  Greenhouse(k, {1.62f, 0.86f, 0.64f, -0.9f, 1.72f, -0.05f, 1.32f, 0.84f}, paint, kGlass, {0.55f});
  // With both top fractions at 0.5 the top face shrinks to a single line, which makes a wedge with
  // its ridge at +z. The half turn puts that ridge at the front.
  k.Part("Spoiler", TaperedBlock(1.f, 0.5f, 0.5f), paint, Vec3(0, 1.5f, 1.38f), Vec3(1.34f, 0.08f, 0.26f),
         Vec3(0, 180, 0));
  for (float s : {-1.f, 1.f}) {
    k.RoundLamp("Headlight", kHeadlight, Vec3(s * 0.56f, 0.66f, -1.8f), 0.26f, -1);
    k.Lamp("Indicator", Cube(), kIndicator, Vec3(s * 0.8f, 0.5f, -1.78f), Vec3(0.1f, 0.07f, 0.04f));
    k.Lamp("Taillight", Soft({0.2f, 0.24f, 0.05f}, 0.04f), kTaillight, Vec3(s * 0.68f, 0.74f, 1.79f),
           Vec3(1));
    // A strip 0.012 thick centred on the side face shows by 0.006, enough to read as a door gap
    // without cutting the body mesh.
    k.Part("DoorLine", Cube(), line, Vec3(s * half, 0.58f, 0.5f), Vec3(0.012f, 0.52f, 0.02f));
    k.Part("DoorLine", Cube(), line, Vec3(s * half, 0.58f, -0.7f), Vec3(0.012f, 0.4f, 0.02f));
    k.Part("Handle", Cube(), kTrim, Vec3(s * half, 0.76f, 0.3f), Vec3(0.02f, 0.04f, 0.16f));
  }
  k.Part("Grille", Soft({0.56f, 0.14f, 0.04f}, 0.04f), kTrim, Vec3(0, 0.48f, -1.8f));
  for (float z : {-1.8f, 1.8f})
    k.Part("Bumper", Soft({1.74f, 0.18f, 0.16f}, 0.06f), kTrim, Vec3(0, 0.32f, z));
  Mirrors(k, half, 0.98f, -0.68f, paint);
  Plates(k, -1.89f, 0.34f, 1.89f, 0.34f);
  const WheelStyle wheel{0.31f, 0.2f, Color::Hex(0xE9ECEF)};
  // The tyres end 0.02 outside the body, past the 0.003 by which the arch discs stick out, so the
  // arches stay behind the wheels.
  Wheels(k, half + 0.02f, -1.12f, 1.12f, wheel, wheel);
  return k.root;
}

// A crew cab up front and an open load bed behind it, on big wheels.
GameObject* Pickup(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.pickup", parent, Vec3(0))};
  const Color paint = Color::Hex(0x2A9D8F), dark = Color::Hex(0x1F7A6F);
  // The radius feeds both the wheel style and the arches, which add 0.08, so a change of wheel
  // size keeps its clearance.
  const float half = 0.98f, r = 0.42f;
  Arches(k, 2 * half, r + 0.08f, {-1.65f, 1.6f});
  // The top lies at 0.72 + 0.25 = 0.97. The bed floor below is tied to that height: 0.02 thick at
  // 0.975, it rises 0.015 above the chassis. Raising one without the other would bury the floor or
  // leave it floating.
  k.Part("Chassis", Soft({2 * half, 0.5f, 5.4f}, 0.1f), paint, Vec3(0, 0.72f, 0));
  // This block runs from z = -2.7 to 0.3, so it also forms the lower half of the cab. It ends
  // exactly where the cabin's foot ends and the bed sides begin.
  k.Part("Bonnet", Soft({2 * half, 0.34f, 3.0f}, 0.1f), paint, Vec3(0, 1.1f, -1.2f));
  Greenhouse(k, {1.84f, 1.26f, 0.6f, -0.98f, 0.3f, -0.5f, 0.24f, 0.88f}, paint, kGlass, {-0.2f});
  // The load bed: a dark floor between two sides and a tailgate.
  k.Part("BedFloor", Cube(), Color::Hex(0x30343C), Vec3(0, 0.975f, 1.5f),
         Vec3(2 * half - 0.24f, 0.02f, 2.3f));
  for (float s : {-1.f, 1.f}) {
    k.Part("BedSide", Soft({0.12f, 0.36f, 2.4f}, 0.03f), paint, Vec3(s * (half - 0.06f), 1.12f, 1.5f));
    // The rail covers 1.29 to 1.32 while the side ends at 1.30, so it caps the edge with a small
    // overlap.
    k.Part("BedRail", Cube(), kTrim, Vec3(s * (half - 0.06f), 1.305f, 1.5f), Vec3(0.14f, 0.03f, 2.4f));
    k.Part("Step", Cube(), kTrim, Vec3(s * (half + 0.04f), 0.48f, -0.05f), Vec3(0.18f, 0.06f, 1.8f));
    k.Part("Headlight", Cube(), kHeadlight, Vec3(s * 0.72f, 1.1f, -2.71f), Vec3(0.32f, 0.2f, 0.04f));
    k.Lamp("Taillight", Cube(), kTaillight, Vec3(s * (half - 0.06f), 1.08f, 2.71f), Vec3(0.13f, 0.3f, 0.04f));
    k.Part("DoorLine", Cube(), dark, Vec3(s * half, 1.0f, -0.35f), Vec3(0.012f, 0.5f, 0.02f));
    k.Part("Handle", Cube(), kChrome, Vec3(s * half, 1.18f, -0.55f), Vec3(0.02f, 0.05f, 0.18f));
  }
  k.Part("Tailgate", Soft({2 * half - 0.02f, 0.36f, 0.1f}, 0.03f), paint, Vec3(0, 1.12f, 2.65f));
  k.Part("Grille", Soft({1.2f, 0.4f, 0.05f}, 0.03f), kChrome, Vec3(0, 1.02f, -2.71f));
  // The slats reach to -2.75, in front of the grille's face at -2.735, so they show as dark bars
  // on the chrome.
  for (float y : {0.94f, 1.04f, 1.14f})
    k.Part("Slat", Cube(), kTrim, Vec3(0, y, -2.74f), Vec3(1.08f, 0.04f, 0.02f));
  k.Part("Bumper", Soft({2 * half + 0.04f, 0.22f, 0.2f}, 0.05f), kChrome, Vec3(0, 0.6f, -2.72f));
  k.Part("Bumper", Soft({2 * half, 0.2f, 0.16f}, 0.05f), kTrim, Vec3(0, 0.6f, 2.72f));
  Mirrors(k, half, 1.45f, -0.85f, kTrim);
  Plates(k, -2.83f, 0.6f, 2.81f, 0.85f);
  // There are no spokes, so the chrome after the zero is never drawn. It is there only to reach
  // the whitewall and cap fields.
  const WheelStyle big{r, 0.32f, Color::Hex(0x9AA3AD), 0, kChrome, false, kTrim};
  Wheels(k, half + 0.04f, -1.65f, 1.6f, big, big);
  return k.root;
}

// The three-box family car: bonnet, four-door cabin, boot.
GameObject* Sedan(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.sedan", parent, Vec3(0))};
  const Color paint = Color::Hex(0x3D8BFD), dark = Color::Hex(0x2F6FD0);
  const float half = 0.9f;
  Arches(k, 2 * half, 0.38f, {-1.45f, 1.42f});
  k.Part("Body", Soft({2 * half, 0.56f, 4.8f}, 0.16f), paint, Vec3(0, 0.54f, 0));
  k.Part("Sill", Cube(), kTrim, Vec3(0, 0.3f, 0), Vec3(2 * half + 0.02f, 0.1f, 2.1f));
  Greenhouse(k, {1.7f, 0.82f, 0.56f, -0.92f, 1.3f, -0.22f, 0.86f, 0.82f}, paint, kGlass, {0.28f});
  for (float s : {-1.f, 1.f}) {
    // The door lines and the handles below are paired: each handle sits a little behind the front
    // edge of its door, as with -0.3 and -0.12. Move them together.
    for (float z : {-0.3f, 0.82f})
      k.Part("DoorLine", Cube(), dark, Vec3(s * half, 0.56f, z), Vec3(0.012f, 0.46f, 0.02f));
    for (float z : {-0.12f, 0.98f})
      k.Part("Handle", Cube(), kChrome, Vec3(s * half, 0.72f, z), Vec3(0.02f, 0.04f, 0.16f));
    // The strip runs along the foot of the glass, which is 0.85 from the middle, and hides the
    // seam where cabin and body meet at 0.82.
    k.Part("Trim", Cube(), kChrome, Vec3(s * (half - 0.06f), 0.835f, 0.19f), Vec3(0.02f, 0.025f, 2.1f));
    k.Lamp("Headlight", Cube(), kHeadlight, Vec3(s * 0.62f, 0.66f, -2.39f), Vec3(0.42f, 0.13f, 0.04f));
    k.Lamp("Indicator", Cube(), kIndicator, Vec3(s * 0.84f, 0.66f, -2.36f), Vec3(0.08f, 0.13f, 0.04f));
    k.Lamp("Taillight", Cube(), kTaillight, Vec3(s * 0.62f, 0.7f, 2.39f), Vec3(0.46f, 0.14f, 0.04f));
  }
  k.Part("Grille", Soft({0.72f, 0.16f, 0.04f}, 0.02f), kTrim, Vec3(0, 0.6f, -2.4f));
  k.Part("GrilleBar", Cube(), kChrome, Vec3(0, 0.6f, -2.42f), Vec3(0.74f, 0.03f, 0.02f));
  for (float z : {-2.4f, 2.4f})
    k.Part("Bumper", Soft({1.84f, 0.18f, 0.14f}, 0.06f), kTrim, Vec3(0, 0.34f, z));
  Mirrors(k, half - 0.04f, 0.9f, -0.76f, paint);
  Plates(k, -2.48f, 0.36f, 2.48f, 0.5f);
  const WheelStyle wheel{0.33f, 0.22f, Color::Hex(0xC6CDD4), 5, Color::Hex(0xE9ECEF)};
  Wheels(k, half + 0.02f, -1.45f, 1.42f, wheel, wheel);
  return k.root;
}

// An open two-tone tourer with flowing fenders, running boards, chrome and a spare wheel on the
// back.
GameObject* Convertible(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.convertible", parent, Vec3(0))};
  const Color paint = Color::Hex(0x7FD1C0), leather = Color::Hex(0xB5532F);
  const float wheelX = 0.72f, r = 0.36f;
  // This car calls no Arches. The fenders below are stretched balls that cover the wheels from
  // above and outside, so no dark openings are needed.
  k.Part("Body", Soft({1.42f, 0.58f, 4.3f}, 0.22f), paint, Vec3(0, 0.72f, 0.05f));
  k.Part("Belt", Cube(), kChrome, Vec3(0, 0.86f, 0.05f), Vec3(1.44f, 0.04f, 3.9f));
  for (float s : {-1.f, 1.f}) {
    k.Part("Fender", Ball(), paint, Vec3(s * wheelX, 0.62f, -1.3f), Vec3(0.46f, 0.62f, 1.7f));
    k.Part("Fender", Ball(), paint, Vec3(s * wheelX, 0.62f, 1.5f), Vec3(0.46f, 0.6f, 1.5f));
    k.Part("RunningBoard", Cube(), kTrim, Vec3(s * 0.72f, 0.4f, 0.15f), Vec3(0.26f, 0.05f, 1.4f));
    // Big chrome bowls on the front fenders.
    k.Part("LampBowl", Ball(), kChrome, Vec3(s * 0.6f, 1.0f, -1.78f), Vec3(0.26f));
    k.Lamp("Headlight", Round(), kHeadlight, Vec3(s * 0.6f, 1.0f, -1.9f), Vec3(0.2f, 0.03f, 0.2f),
           Vec3(90, 0, 0));
    k.Lamp("Taillight", Ball(), kTaillight, Vec3(s * 0.62f, 0.8f, 2.22f), Vec3(0.1f, 0.14f, 0.1f));
  }
  // The open cockpit: a leather well with two bench seats and a wheel.
  k.Part("Cockpit", Cube(), leather, Vec3(0, 1.012f, 0.55f), Vec3(1.22f, 0.02f, 1.8f));
  // Each z is the reference point of one bench. The cushion goes ahead of it and the backrest
  // behind it, so a whole row moves with one number.
  for (float z : {0.15f, 1.15f}) {
    k.Part("Seat", Soft({1.16f, 0.16f, 0.5f}, 0.06f), kCream, Vec3(0, 1.05f, z - 0.12f));
    k.Part("Backrest", Soft({1.18f, 0.36f, 0.16f}, 0.07f), kCream, Vec3(0, 1.16f, z + 0.15f), Vec3(1),
           Vec3(-10, 0, 0));
  }
  k.Part("Dash", Soft({1.3f, 0.14f, 0.2f}, 0.05f), paint, Vec3(0, 1.06f, -0.4f));
  k.Part("SteeringWheel", Primitives::Torus(0.12f, 12, 4), Color::Hex(0xF2EFE6), Vec3(-0.3f, 1.2f, -0.22f),
         Vec3(0.36f), Vec3(-65, 0, 0));
  // Windscreen in a chrome frame, raked back a little.
  GameObject* screen = eng::ModelKit::Group(w, "Windscreen", k.root, Vec3(0, 1.06f, -0.5f), Vec3(-18, 0, 0));
  // Positions here count from the foot of the windscreen, where the group has its origin, so glass
  // and frame tilt as one piece. The pane covers heights 0.01 to 0.39, just under the top bar at
  // 0.4.
  k.Part("Glass", Cube(), Color::Hex(0xA9DDF2, 0.9f), Vec3(0, 0.2f, 0), Vec3(1.24f, 0.38f, 0.02f), Vec3(0),
         screen);
  k.Part("Frame", Cube(), kChrome, Vec3(0, 0.4f, 0), Vec3(1.3f, 0.04f, 0.04f), Vec3(0), screen);
  for (float s : {-1.f, 1.f})
    k.Part("Frame", Cube(), kChrome, Vec3(s * 0.63f, 0.2f, 0), Vec3(0.04f, 0.42f, 0.04f), Vec3(0), screen);
  k.Part("FoldedTop", Soft({1.3f, 0.2f, 0.38f}, 0.08f), kCream, Vec3(0, 1.06f, 1.62f));
  // The tall chrome grille with its vertical bars and the hood ornament.
  k.Part("Grille", Soft({0.62f, 0.56f, 0.14f}, 0.08f), kChrome, Vec3(0, 0.86f, -2.12f));
  for (float x : {-0.16f, 0.f, 0.16f})
    k.Part("GrilleBar", Cube(), kTrim, Vec3(x, 0.86f, -2.2f), Vec3(0.05f, 0.42f, 0.02f));
  k.Part("Ornament", Primitives::Sphere(8, 6), kChrome, Vec3(0, 1.16f, -2.02f), Vec3(0.07f, 0.09f, 0.16f));
  // The bumpers are round bars laid across the car: after the turn about z, the y scale of 1.76 is
  // their length.
  for (float z : {-2.26f, 2.32f})
    k.Part("Bumper", Round(), kChrome, Vec3(0, 0.46f, z), Vec3(0.12f, 1.76f, 0.12f), Vec3(0, 0, 90));
  GameObject* spare = eng::ModelKit::Group(w, "SpareWheel", k.root, Vec3(0, 0.9f, 2.28f));
  // These discs face along z, unlike road wheels. All are 0.16 thick, so tyre, cover and cap are
  // shifted back by 0, 0.02 and 0.04 to let each smaller one stand out behind the last.
  k.Part("Tyre", Round(), kTyre, Vec3(0), Vec3(0.62f, 0.16f, 0.62f), Vec3(90, 0, 0), spare);
  k.Part("Cover", Round(), paint, Vec3(0, 0, 0.02f), Vec3(0.5f, 0.16f, 0.5f), Vec3(90, 0, 0), spare);
  k.Part("Cap", Round(8), kChrome, Vec3(0, 0, 0.04f), Vec3(0.16f, 0.16f, 0.16f), Vec3(90, 0, 0), spare);
  const WheelStyle wheel{r, 0.2f, Color::Hex(0xE24A4A), 0, kChrome, true, kChrome};
  // Wheels takes off half the 0.2 tyre width, so adding 0.1 puts the wheel centres back at wheelX,
  // right under the fenders.
  Wheels(k, wheelX + 0.1f, -1.42f, 1.5f, wheel, wheel);
  return k.root;
}

// A tall, square-shouldered luxury off-roader: roof rails, a big chrome grille and dark cladding.
GameObject* Suv(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.suv", parent, Vec3(0))};
  const Color paint = Color::Hex(0xF1EEE6), line = Color::Hex(0xC9C5BA);
  const float half = 0.98f, r = 0.4f;
  Arches(k, 2 * half, r + 0.08f, {-1.58f, 1.55f});
  k.Part("Body", Soft({2 * half, 0.78f, 5.0f}, 0.14f), paint, Vec3(0, 0.83f, 0));
  // The length is chosen to fit between the wheel openings, which end at about -1.10 and 1.07. The
  // cladding stands out further than the arch discs, so a longer strip would cover them.
  k.Part("Cladding", Cube(), kTrim, Vec3(0, 0.52f, 0), Vec3(2 * half + 0.02f, 0.2f, 2.15f));
  k.Part("Bumper", Soft({2 * half + 0.02f, 0.28f, 0.2f}, 0.06f), kTrim, Vec3(0, 0.56f, -2.46f));
  k.Part("Bumper", Soft({2 * half + 0.02f, 0.28f, 0.2f}, 0.06f), kTrim, Vec3(0, 0.56f, 2.46f));
  Greenhouse(k, {1.86f, 1.22f, 0.62f, -1.02f, 2.4f, -0.35f, 2.3f, 0.9f}, paint, kTint, {0.45f, 1.55f});
  for (float s : {-1.f, 1.f}) {
    k.Part("RoofRail", Cube(), kTrim, Vec3(s * 0.66f, 1.98f, 0.98f), Vec3(0.06f, 0.05f, 2.5f));
    // The roof's top is at 1.90 and the rail's underside at 1.955. Feet from 1.89 to 1.97 sink
    // into both, so the rail is visibly carried.
    for (float z : {-0.2f, 2.1f})
      k.Part("RailFoot", Cube(), kTrim, Vec3(s * 0.66f, 1.93f, z), Vec3(0.07f, 0.08f, 0.1f));
    for (float z : {-0.1f, 1.05f})
      k.Part("DoorLine", Cube(), line, Vec3(s * half, 0.86f, z), Vec3(0.012f, 0.6f, 0.02f));
    for (float z : {0.08f, 1.22f})
      k.Part("Handle", Cube(), kChrome, Vec3(s * half, 1.04f, z), Vec3(0.02f, 0.05f, 0.18f));
    k.Part("Trim", Cube(), kChrome, Vec3(s * (half - 0.05f), 1.225f, 0.7f), Vec3(0.02f, 0.03f, 3.3f));
    k.Lamp("Headlight", Cube(), Color::Hex(0xE8F6FF), Vec3(s * 0.7f, 1.0f, -2.51f),
           Vec3(0.42f, 0.09f, 0.04f));
    k.Lamp("Taillight", Cube(), kTaillight, Vec3(s * 0.78f, 1.02f, 2.51f), Vec3(0.3f, 0.16f, 0.04f));
  }
  // At 1.3 wide the bar reaches 0.65 to each side, just past the inner edges of the taillights at
  // 0.63, so the three read as one strip.
  k.Lamp("LightBar", Cube(), kTaillight, Vec3(0, 1.06f, 2.51f), Vec3(1.3f, 0.04f, 0.03f));
  k.Part("Grille", Soft({0.92f, 0.42f, 0.06f}, 0.03f), kChrome, Vec3(0, 0.88f, -2.5f));
  for (float y : {0.78f, 0.88f, 0.98f})
    k.Part("Slat", Cube(), kTrim, Vec3(0, y, -2.54f), Vec3(0.8f, 0.04f, 0.02f));
  k.Part("SkidPlate", Cube(), kChrome, Vec3(0, 0.44f, -2.56f), Vec3(0.9f, 0.06f, 0.04f));
  Mirrors(k, half - 0.02f, 1.34f, -0.9f, paint);
  Plates(k, -2.58f, 0.6f, 2.58f, 0.78f);
  const WheelStyle wheel{r, 0.3f, Color::Hex(0x7D8793), 6, kChrome, false, kChrome};
  Wheels(k, half + 0.03f, -1.58f, 1.55f, wheel, wheel);
  return k.root;
}

// Long bonnet with a scoop, fastback roof, fat rear tyres, racing stripes and four round eyes.
GameObject* Muscle(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.muscle", parent, Vec3(0))};
  const Color paint = Color::Hex(0xF77F00), stripe = Color::Hex(0x1E2028);
  const float half = 0.96f;
  Arches(k, 2 * half, 0.39f, {-1.5f, 1.42f});
  k.Part("Body", Soft({2 * half, 0.56f, 4.8f}, 0.08f), paint, Vec3(0, 0.52f, 0));
  // The roof line ends at 0.58 but the foot at 1.62, so the rear glass falls over 1.04 while the
  // windscreen takes only 0.54. That uneven slope makes the fastback. The empty list leaves out
  // the pillars.
  Greenhouse(k, {1.7f, 0.8f, 0.46f, -0.62f, 1.62f, -0.08f, 0.58f, 0.8f}, paint, kGlass, {});
  // The top face starts at fraction 0.1 and ends at 0.5, so the front slopes up and the back is
  // upright. The base is at 0.80, level with the bonnet.
  k.Part("Scoop", TaperedBlock(0.8f, 0.1f, 0.5f), stripe, Vec3(0, 0.87f, -1.35f), Vec3(0.56f, 0.14f, 0.8f));
  k.Part("ScoopMouth", Cube(), Color::Hex(0x0E0F12), Vec3(0, 0.87f, -1.76f), Vec3(0.42f, 0.08f, 0.02f));
  // The same wedge as other spoilers but not turned, so its ridge stays at the rear and the tail
  // kicks up.
  k.Part("Ducktail", TaperedBlock(1.f, 0.5f, 0.5f), stripe, Vec3(0, 0.86f, 2.22f), Vec3(1.8f, 0.12f, 0.34f));
  // Twin stripes over bonnet, roof and boot.
  for (float s : {-1.f, 1.f}) {
    const float x = s * 0.2f;
    // The paint is a slab 0.012 thick centred 0.005 above the body's top at 0.80, so it shows by
    // 0.011 without sharing a plane with the bonnet.
    k.Part("Stripe", Cube(), stripe, Vec3(x, 0.805f, -1.25f), Vec3(0.2f, 0.012f, 2.3f));
    k.Part("Stripe", Cube(), stripe, Vec3(x, 0.805f, 2.0f), Vec3(0.2f, 0.012f, 0.78f));
    k.Part("Stripe", Cube(), stripe, Vec3(x, 1.3f, 0.25f), Vec3(0.2f, 0.012f, 0.72f));
    k.Part("SideStripe", Cube(), stripe, Vec3(s * half, 0.46f, 0), Vec3(0.012f, 0.06f, 4.0f));
    k.RoundLamp("Headlight", kHeadlight, Vec3(s * 0.5f, 0.6f, -2.41f), 0.18f, -1);
    k.RoundLamp("Headlight", kHeadlight, Vec3(s * 0.74f, 0.6f, -2.41f), 0.18f, -1);
    k.Lamp("Taillight", Cube(), kTaillight, Vec3(s * 0.55f, 0.64f, 2.41f), Vec3(0.62f, 0.12f, 0.04f));
    k.Part("Exhaust", Round(8), kChrome, Vec3(s * 0.5f, 0.26f, 2.42f), Vec3(0.1f, 0.3f, 0.1f),
           Vec3(90, 0, 0));
    k.Part("Handle", Cube(), kChrome, Vec3(s * half, 0.72f, 0.55f), Vec3(0.02f, 0.04f, 0.16f));
    k.Part("DoorLine", Cube(), Color::Hex(0xC96600), Vec3(s * half, 0.54f, 0.78f),
           Vec3(0.012f, 0.44f, 0.02f));
  }
  k.Part("Grille", Cube(), Color::Hex(0x14151A), Vec3(0, 0.6f, -2.4f), Vec3(1.84f, 0.26f, 0.03f));
  for (float z : {-2.43f, 2.43f})
    k.Part("Bumper", Soft({2 * half + 0.02f, 0.12f, 0.14f}, 0.05f), kChrome, Vec3(0, 0.4f, z));
  Mirrors(k, half - 0.06f, 0.9f, -0.5f, kChrome);
  Plates(k, -2.51f, 0.3f, 2.44f, 0.6f);
  const WheelStyle front{0.34f, 0.25f, Color::Hex(0xB8C0C8), 5, kChrome, false, kChrome};
  const WheelStyle back{0.36f, 0.34f, Color::Hex(0xB8C0C8), 5, kChrome, false, kChrome};
  // Different styles per axle give the car its stance. Both pairs end at 0.99, so the wider rear
  // tyres grow inwards, centred at 0.82 against 0.865 in front.
  Wheels(k, half + 0.03f, -1.5f, 1.42f, front, back);
  return k.root;
}

// Jet black and very long, a row of tinted windows, chrome all round.
GameObject* Limousine(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.limousine", parent, Vec3(0))};
  const Color paint = Color::Hex(0x23262E), line = Color::Hex(0x3A3E48);
  const float half = 0.98f;
  Arches(k, 2 * half, 0.42f, {-3.0f, 3.05f});
  k.Part("Body", Soft({2 * half, 0.6f, 8.6f}, 0.14f), paint, Vec3(0, 0.56f, 0));
  // Four pillars split the long glass into five panes. Each z must lie between the roof ends at
  // -1.55 and 2.85, or the pillar would stick out of the sloping glass.
  Greenhouse(k, {1.82f, 0.86f, 0.56f, -2.2f, 3.35f, -1.55f, 2.85f, 0.86f}, paint, kTint,
             {-0.85f, 0.25f, 1.25f, 2.25f});
  for (float s : {-1.f, 1.f}) {
    // The belt is 0.013 proud of the side, more than the door lines at 0.006, so it runs over them
    // unbroken.
    k.Part("Belt", Cube(), kChrome, Vec3(s * (half + 0.003f), 0.82f, 0), Vec3(0.02f, 0.04f, 8.2f));
    // A length of 5.1 ends at 2.55 either way, just short of the wheel openings, whose inner edges
    // are at -2.58 and 2.63.
    k.Part("Rocker", Cube(), kChrome, Vec3(s * (half + 0.003f), 0.34f, 0), Vec3(0.02f, 0.05f, 5.1f));
    // Four lines close three doors, which is why the handle list below is one shorter. Each handle
    // is 0.2 behind its door's front line.
    for (float z : {-1.0f, 0.1f, 1.1f, 2.1f})
      k.Part("DoorLine", Cube(), line, Vec3(s * half, 0.56f, z), Vec3(0.012f, 0.44f, 0.02f));
    for (float z : {-0.8f, 0.3f, 1.3f})
      k.Part("Handle", Cube(), kChrome, Vec3(s * half, 0.74f, z), Vec3(0.02f, 0.04f, 0.16f));
    k.Lamp("Headlight", Cube(), kHeadlight, Vec3(s * 0.66f, 0.66f, -4.29f), Vec3(0.4f, 0.14f, 0.04f));
    k.Lamp("Taillight", Cube(), kTaillight, Vec3(s * 0.68f, 0.7f, 4.29f), Vec3(0.4f, 0.14f, 0.04f));
  }
  k.Part("Grille", Soft({0.86f, 0.24f, 0.06f}, 0.03f), kChrome, Vec3(0, 0.6f, -4.3f));
  for (float y : {0.54f, 0.62f}) k.Part("Slat", Cube(), paint, Vec3(0, y, -4.34f), Vec3(0.76f, 0.03f, 0.02f));
  k.Part("Ornament", Primitives::Sphere(8, 6), kChrome, Vec3(0, 0.87f, -4.12f), Vec3(0.06f, 0.08f, 0.14f));
  for (float z : {-4.32f, 4.32f})
    k.Part("Bumper", Soft({2 * half + 0.02f, 0.14f, 0.14f}, 0.05f), kChrome, Vec3(0, 0.36f, z));
  Mirrors(k, half - 0.04f, 0.94f, -2.05f, paint);
  Plates(k, -4.4f, 0.38f, 4.4f, 0.5f);
  const WheelStyle wheel{0.35f, 0.24f, kChrome, 0, kChrome, false, paint};
  Wheels(k, half + 0.02f, -3.0f, 3.05f, wheel, wheel);
  return k.root;
}

// Low and wide with a wedge nose, a cabin set far back and a wing on stalks.
GameObject* Sports(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.sports", parent, Vec3(0))};
  const Color paint = Color::Hex(0xE63946), deep = Color::Hex(0xB82832);
  const float half = 0.97f;
  k.Part("Body", Soft({2 * half, 0.32f, 4.5f}, 0.1f), paint, Vec3(0, 0.34f, 0));
  // This block makes the wedge nose. It rests on the body at 0.50 and rises to 0.74. The foot
  // starts at z = -2.17, but the top only at 0.03 - 0.12 * 4.4 = -0.50, so the front climbs gently
  // over 1.67 while the tail is almost upright.
  k.Part("Deck", TaperedBlock(0.9f, -0.12f, 0.48f), paint, Vec3(0, 0.62f, 0.03f), Vec3(1.9f, 0.24f, 4.4f));
  Greenhouse(k, {1.5f, 0.74f, 0.4f, -0.9f, 1.45f, -0.1f, 0.8f, 0.7f}, paint, kTint, {});
  // Swelling wings over the wheels.
  for (float s : {-1.f, 1.f})
    for (float z : {-1.38f, 1.35f})
      k.Part("Haunch", Ball(), paint, Vec3(s * 0.72f, 0.56f, z), Vec3(0.52f, 0.32f, 1.25f));
  // The wing on two stalks.
  k.Part("Wing", TaperedBlock(1.f, 0.5f, 0.5f), kCarbon, Vec3(0, 1.02f, 2.0f), Vec3(1.8f, 0.08f, 0.36f));
  for (float s : {-1.f, 1.f}) {
    k.Part("WingStalk", Cube(), kCarbon, Vec3(s * 0.55f, 0.88f, 2.02f), Vec3(0.05f, 0.22f, 0.12f));
    k.Part("WingEnd", Cube(), kCarbon, Vec3(s * 0.91f, 1.02f, 2.0f), Vec3(0.03f, 0.16f, 0.4f));
    // The half turn brings the wedge's ridge to the front, so the intake is tallest at its leading
    // edge and tapers away towards the rear wheel.
    k.Part("Intake", TaperedBlock(1.f, 0.5f, 0.5f), kCarbon, Vec3(s * (half + 0.01f), 0.5f, 0.55f),
           Vec3(0.04f, 0.22f, 0.7f), Vec3(0, 180, 0));
    k.Lamp("Headlight", TaperedBlock(1.f, -0.5f, -0.1f), Color::Hex(0xEAF7FF), Vec3(s * 0.62f, 0.6f, -2.14f),
           Vec3(0.44f, 0.08f, 0.22f));
    k.Lamp("Taillight", Cube(), kTaillight, Vec3(s * 0.66f, 0.66f, 2.21f), Vec3(0.5f, 0.07f, 0.04f));
    k.Part("Exhaust", Round(8), kChrome, Vec3(s * 0.26f, 0.3f, 2.24f), Vec3(0.1f, 0.06f, 0.1f),
           Vec3(90, 0, 0));
    k.Part("Exhaust", Round(8), kChrome, Vec3(s * 0.4f, 0.3f, 2.24f), Vec3(0.1f, 0.06f, 0.1f),
           Vec3(90, 0, 0));
    k.Part("DoorLine", Cube(), deep, Vec3(s * half, 0.42f, 0.16f), Vec3(0.012f, 0.26f, 0.02f));
  }
  k.Part("Mouth", Soft({1.3f, 0.14f, 0.04f}, 0.03f), kCarbon, Vec3(0, 0.34f, -2.25f));
  k.Part("Splitter", Cube(), kCarbon, Vec3(0, 0.2f, -2.22f), Vec3(1.9f, 0.04f, 0.18f));
  k.Part("Diffuser", Cube(), kCarbon, Vec3(0, 0.26f, 2.2f), Vec3(1.5f, 0.14f, 0.12f));
  k.Part("BonnetVent", Cube(), kCarbon, Vec3(0, 0.725f, -1.0f), Vec3(0.5f, 0.012f, 0.3f), Vec3(-8, 0, 0));
  Mirrors(k, 0.8f, 0.86f, -0.62f, paint);
  const WheelStyle front{0.33f, 0.26f, kCarbon, 5, Color::Hex(0xC9D0D8), false, Color::Hex(0xFFC83D)};
  const WheelStyle back{0.34f, 0.3f, kCarbon, 5, Color::Hex(0xC9D0D8), false, Color::Hex(0xFFC83D)};
  Wheels(k, half + 0.03f, -1.38f, 1.35f, front, back);
  return k.root;
}

// Open wheels on arms, a needle nose with a front wing, the driver in a halo, a tall rear wing.
GameObject* Racer(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.racer", parent, Vec3(0))};
  const Color paint = Color::Hex(0x1D5FD6), accent = Color::Hex(0xFFC83D);
  k.Part("Floor", Cube(), kCarbon, Vec3(0, 0.08f, 0.45f), Vec3(1.4f, 0.04f, 3.0f));
  // The tub starts at z = -1.1 and the nose below, 1.8 long around -1.95, ends at -1.05. That
  // overlap of 0.05 closes the joint, so move or resize them together.
  k.Part("Tub", Soft({0.74f, 0.5f, 2.6f}, 0.14f), paint, Vec3(0, 0.35f, 0.2f));
  // Nose pointing forwards: the block's top face becomes its tip.
  k.Part("Nose", TaperedBlock(0.45f, -0.5f, 0.05f), paint, Vec3(0, 0.32f, -1.95f), Vec3(0.6f, 1.8f, 0.44f),
         Vec3(-90, 0, 0));
  k.Part("FrontWing", Cube(), accent, Vec3(0, 0.13f, -2.62f), Vec3(1.84f, 0.05f, 0.42f));
  k.Part("FrontFlap", Cube(), accent, Vec3(0, 0.2f, -2.44f), Vec3(1.6f, 0.04f, 0.16f), Vec3(-20, 0, 0));
  // The top face covers only the first quarter of the length, so the cover stands upright behind
  // the driver and then slopes down over the rest, from z = 0.65 to 2.0.
  k.Part("EngineCover", TaperedBlock(0.4f, -0.5f, -0.25f), paint, Vec3(0, 0.78f, 1.1f),
         Vec3(0.66f, 0.46f, 1.8f));
  k.Part("Airbox", Cube(), Color::Hex(0x0E0F12), Vec3(0, 0.94f, 0.22f), Vec3(0.16f, 0.12f, 0.02f));
  k.Part("Cockpit", Soft({0.46f, 0.04f, 0.8f}, 0.02f), Color::Hex(0x14151A), Vec3(0, 0.6f, -0.25f));
  k.Part("Helmet", Ball(), accent, Vec3(0, 0.7f, -0.05f), Vec3(0.27f, 0.28f, 0.3f));
  k.Part("Visor", Ball(), Color::Hex(0x14151A), Vec3(0, 0.72f, -0.12f), Vec3(0.22f, 0.1f, 0.2f));
  k.Part("Halo", Primitives::Torus(0.1f, 14, 4), kCarbon, Vec3(0, 0.82f, -0.15f), Vec3(0.52f, 0.4f, 0.8f));
  k.Part("HaloPost", Cube(), kCarbon, Vec3(0, 0.72f, -0.54f), Vec3(0.05f, 0.2f, 0.05f), Vec3(-20, 0, 0));
  k.Part("Number", Round(12), kWhite, Vec3(0, 0.58f, -1.55f), Vec3(0.28f, 0.02f, 0.28f), Vec3(-6, 0, 0));
  k.Part("RearWing", Cube(), accent, Vec3(0, 0.92f, 2.45f), Vec3(1.0f, 0.06f, 0.42f), Vec3(-8, 0, 0));
  k.Part("RearFlap", Cube(), paint, Vec3(0, 1.02f, 2.6f), Vec3(1.0f, 0.05f, 0.18f), Vec3(-20, 0, 0));
  k.Part("Pylon", Cube(), kCarbon, Vec3(0, 0.7f, 2.35f), Vec3(0.06f, 0.4f, 0.18f));
  k.Lamp("RainLight", Cube(), kTaillight, Vec3(0, 0.3f, 2.46f), Vec3(0.12f, 0.08f, 0.04f));
  for (float s : {-1.f, 1.f}) {
    // The wings' half widths are 0.92 in front and 0.5 at the rear, and the endplates are placed
    // from these numbers by hand. A wider wing needs its plates moved too.
    k.Part("Endplate", Cube(), paint, Vec3(s * 0.92f, 0.2f, -2.6f), Vec3(0.03f, 0.2f, 0.5f));
    k.Part("Endplate", Cube(), paint, Vec3(s * 0.52f, 0.9f, 2.45f), Vec3(0.03f, 0.42f, 0.56f));
    k.Part("Sidepod", Soft({0.44f, 0.4f, 1.5f}, 0.12f), paint, Vec3(s * 0.55f, 0.32f, 0.55f));
    k.Part("PodIntake", Soft({0.36f, 0.26f, 0.04f}, 0.05f), Color::Hex(0x0E0F12),
           Vec3(s * 0.56f, 0.36f, -0.2f));
    // The sidepod's flat side is at 0.55 + 0.22 = 0.77, so the stripe shows by 0.009.
    k.Part("PodStripe", Cube(), accent, Vec3(s * 0.774f, 0.34f, 0.6f), Vec3(0.01f, 0.06f, 1.3f));
    k.Part("Mirror", Soft({0.14f, 0.07f, 0.04f}, 0.02f), kCarbon, Vec3(s * 0.46f, 0.7f, -0.5f));
    // Suspension arms out to the exposed wheels.
    k.Part("Arm", Cube(), kCarbon, Vec3(s * 0.55f, 0.36f, -1.55f), Vec3(0.5f, 0.04f, 0.06f),
           Vec3(0, 8 * s, 0));
    // Multiplying the yaw by s mirrors the arm for the other side. The sign is opposite to that of
    // the upper arm, so the pair spreads apart when seen from above.
    k.Part("Arm", Cube(), kCarbon, Vec3(s * 0.55f, 0.26f, -1.5f), Vec3(0.5f, 0.03f, 0.05f),
           Vec3(0, -8 * s, 0));
    k.Part("Arm", Cube(), kCarbon, Vec3(s * 0.62f, 0.34f, 1.5f), Vec3(0.3f, 0.04f, 0.06f));
  }
  const WheelStyle front{0.33f, 0.34f, kCarbon, 0, kChrome, true, accent};
  const WheelStyle back{0.36f, 0.42f, kCarbon, 0, kChrome, true, accent};
  // There is no body side to measure from, so the track is a plain number. The front wheels are
  // centred at 0.79, and the front arms, which reach to about 0.8, end inside them.
  Wheels(k, 0.96f, -1.55f, 1.5f, front, back);
  return k.root;
}

// The lowest and widest: a teardrop canopy, a shark fin, a swan-neck wing and LED strips.
GameObject* Hyper(eng::World& w, GameObject* parent) {
  Kit k{w, eng::ModelKit::Group(w, "car.hyper", parent, Vec3(0))};
  const Color paint = Color::Hex(0x7A3CF0), accent = Color::Hex(0xB6F23A);
  const float half = 1.02f;
  k.Part("Body", Soft({2 * half, 0.3f, 4.7f}, 0.1f), paint, Vec3(0, 0.29f, 0));
  // The top runs from z = -1.56 to 2.35 and the foot from -2.31 to 2.35, so the nose slopes while
  // the tail drops straight down. The base at 0.44 sits exactly on the body.
  k.Part("Deck", TaperedBlock(0.84f, -0.34f, 0.5f), paint, Vec3(0, 0.56f, 0.02f), Vec3(2.0f, 0.24f, 4.66f));
  k.Part("Canopy", Ball(), kTint, Vec3(0, 0.7f, 0.05f), Vec3(1.36f, 0.72f, 2.7f));
  // A second ball, narrower than the canopy but a little taller and higher, so only its middle
  // breaks through the glass. It is also set further back, which makes the stripe follow the
  // roof's curve without a mesh of its own.
  k.Part("RoofStripe", Ball(), paint, Vec3(0, 0.72f, 0.25f), Vec3(0.5f, 0.74f, 2.3f));
  // Only the front fifth of the top is kept, so the fin is highest at the front and slopes down to
  // the tail. Its base is at 0.67, sunk 0.01 into the deck.
  k.Part("Fin", TaperedBlock(1.f, -0.5f, -0.3f), paint, Vec3(0, 0.83f, 1.55f), Vec3(0.05f, 0.32f, 1.3f));
  k.Part("Wing", TaperedBlock(1.f, 0.5f, 0.5f), kCarbon, Vec3(0, 1.1f, 2.05f), Vec3(1.96f, 0.08f, 0.46f));
  // The wing is a wedge with its ridge at z = 2.28 and height 1.14. The strip lies on that ridge,
  // so it has to follow if the wing moves.
  k.Part("WingEdge", Cube(), accent, Vec3(0, 1.15f, 2.27f), Vec3(1.96f, 0.02f, 0.03f));
  k.Part("Splitter", Cube(), kCarbon, Vec3(0, 0.14f, -2.3f), Vec3(2.0f, 0.04f, 0.24f));
  k.Part("SplitterEdge", Cube(), accent, Vec3(0, 0.14f, -2.43f), Vec3(2.0f, 0.04f, 0.02f));
  k.Part("Mouth", Soft({1.1f, 0.12f, 0.04f}, 0.03f), kCarbon, Vec3(0, 0.3f, -2.35f));
  k.Lamp("TailBar", Cube(), kTaillight, Vec3(0, 0.6f, 2.36f), Vec3(1.7f, 0.04f, 0.03f));
  k.Part("Diffuser", Cube(), kCarbon, Vec3(0, 0.24f, 2.33f), Vec3(1.7f, 0.16f, 0.08f));
  for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
    k.Part("DiffuserFin", Cube(), kCarbon, Vec3(x, 0.17f, 2.42f), Vec3(0.03f, 0.14f, 0.2f));
  k.Part("Exhaust", Round(10), kChrome, Vec3(0, 0.44f, 2.36f), Vec3(0.16f, 0.06f, 0.16f), Vec3(90, 0, 0));
  for (float s : {-1.f, 1.f}) {
    k.Part("WingNeck", Cube(), kCarbon, Vec3(s * 0.4f, 0.86f, 2.12f), Vec3(0.04f, 0.36f, 0.16f),
           Vec3(-15, 0, 0));
    k.Part("WingEnd", Cube(), paint, Vec3(s * 0.99f, 1.1f, 2.05f), Vec3(0.03f, 0.2f, 0.5f));
    k.Part("SideScoop", TaperedBlock(1.f, 0.5f, 0.5f), kCarbon, Vec3(s * (half + 0.012f), 0.42f, 0.5f),
           Vec3(0.04f, 0.24f, 0.9f), Vec3(0, 180, 0));
    k.Part("SideSkirt", Cube(), kCarbon, Vec3(s * (half + 0.005f), 0.17f, 0), Vec3(0.02f, 0.06f, 1.9f));
    k.Part("SkirtEdge", Cube(), accent, Vec3(s * (half + 0.01f), 0.2f, 0), Vec3(0.01f, 0.015f, 1.9f));
    // Both yaw and roll carry the sign of s, so the slanted strips are true mirror images. Leaving
    // it out of one would make both lamps lean the same way.
    k.Lamp("Headlight", Cube(), Color::Hex(0xDDF6FF), Vec3(s * 0.68f, 0.5f, -2.2f), Vec3(0.44f, 0.04f, 0.06f),
           Vec3(0, s * 14, -s * 8));
    k.Part("Intake", Soft({0.38f, 0.14f, 0.04f}, 0.03f), kCarbon, Vec3(s * 0.7f, 0.28f, -2.35f));
    k.Part("Mirror", Soft({0.18f, 0.06f, 0.08f}, 0.02f), paint, Vec3(s * 0.78f, 0.78f, -0.62f));
  }
  const WheelStyle front{0.35f, 0.3f, kCarbon, 6, Color::Hex(0x9AA3AD), false, accent};
  const WheelStyle back{0.36f, 0.34f, kCarbon, 6, Color::Hex(0x9AA3AD), false, accent};
  Wheels(k, half + 0.03f, -1.42f, 1.4f, front, back);
  return k.root;
}

}  // namespace

// This is the one function here with a name outside the file; the builders are reached only
// through the pointers handed over. No car is built at this point. Each id repeats the name its
// builder gives the root group, so rename both together.
void RegisterCarModels() {
  ItemModels::Register("car.hatchback", Hatchback);
  ItemModels::Register("car.pickup", Pickup);
  ItemModels::Register("car.sedan", Sedan);
  ItemModels::Register("car.convertible", Convertible);
  ItemModels::Register("car.suv", Suv);
  ItemModels::Register("car.muscle", Muscle);
  ItemModels::Register("car.limousine", Limousine);
  ItemModels::Register("car.sports", Sports);
  ItemModels::Register("car.racer", Racer);
  ItemModels::Register("car.hyper", Hyper);
}

}  // namespace tt
