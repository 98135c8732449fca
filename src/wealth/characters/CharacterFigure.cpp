#include "wealth/characters/CharacterFigure.h"

#include <cmath>
#include <string>

#include "engine/scene3d/MeshBuilder.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Primitives.h"
#include "wealth/characters/CharacterAnimations.h"
#include "wealth/characters/CharacterLook.h"

namespace tt {
namespace {

using eng::Color;
using eng::GameObject;
using eng::MeshPtr;
using eng::Primitives;
using eng::Vec3;
using Look = CharacterLook;

// Measurements of one build, in metres.
struct Frame {
  float hipY, hipX, legR;
  Vec3 torso;  // width, height, depth
  float shoulderX, upperLen, upperR, foreLen, foreR, handR;
  float headD, neckR;
  Vec3 shoe;
};
constexpr Frame kWomanFrame{
    0.84f,  0.085f, 0.052f, {0.31f, 0.42f, 0.19f}, 0.18f, 0.26f, 0.042f, 0.25f, 0.036f,
    0.046f, 0.29f,  0.045f, {0.095f, 0.07f, 0.21f}};
constexpr Frame kManFrame{0.86f,  0.095f, 0.074f, {0.38f, 0.48f, 0.22f}, 0.205f, 0.29f, 0.054f, 0.27f, 0.046f,
                          0.052f, 0.3f,   0.055f, {0.115f, 0.08f, 0.25f}};

Color Shade(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

MeshPtr Ball() { return Primitives::Sphere(12, 8); }
MeshPtr Bead() { return Primitives::Sphere(8, 6); }
MeshPtr Limb() { return Primitives::Capsule(2.f, 10, 2); }
MeshPtr Block(const Vec3& size, float radius) { return Primitives::RoundedBox(size, radius, 1); }

// A cone cut off at the top (radius 0.5 at the bottom, topRatio * 0.5 at the top, height 1,
// centred), for skirts. Built once and shared like the engine's primitives.
MeshPtr Skirt() {
  static const MeshPtr mesh = [] {
    constexpr int kSides = 14;
    constexpr float kTop = 0.62f;
    eng::MeshBuilder b;
    auto at = [](int i, float r, float y) {
      const float a = 6.2831853f * float(i) / kSides;
      return Vec3(r * std::sin(a), y, r * std::cos(a));
    };
    for (int i = 0; i < kSides; ++i) {
      const Vec3 t0 = at(i, 0.5f * kTop, 0.5f), t1 = at(i + 1, 0.5f * kTop, 0.5f);
      const Vec3 b0 = at(i, 0.5f, -0.5f), b1 = at(i + 1, 0.5f, -0.5f);
      b.Quad(t1, t0, b0, b1);
      b.Triangle(Vec3(0, 0.5f, 0), t0, t1);
      b.Triangle(Vec3(0, -0.5f, 0), b1, b0);
    }
    return MeshPtr(b.Build());
  }();
  return mesh;
}

GameObject* Joint(eng::World& w, const std::string& name, GameObject* parent, Vec3 pos,
                  Vec3 euler = Vec3(0)) {
  GameObject* g = w.Create(name, parent);
  g->transform.localPosition = pos;
  g->transform.SetLocalEulerAngles(euler);
  return g;
}

GameObject* Part(eng::World& w, const std::string& name, GameObject* parent, MeshPtr mesh, Color c, Vec3 pos,
                 Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
  GameObject* g = Joint(w, name, parent, pos, euler);
  g->transform.localScale = scale;
  g->AddComponent<eng::MeshRenderer>(std::move(mesh), c);
  return g;
}

// A capsule of this radius hanging down from its parent's origin over `length`.
GameObject* Hanging(eng::World& w, const std::string& name, GameObject* parent, Color c, float radius,
                    float length) {
  return Part(w, name, parent, Limb(), c, Vec3(0, -length / 2, 0), Vec3(2 * radius, length / 2, 2 * radius));
}

class FigureMaker {
 public:
  FigureMaker(eng::World& w, const Look& look)
      : w_(w), k_(look), f_(look.build == Look::Build::Woman ? kWomanFrame : kManFrame) {}

  void Make(GameObject* root) {
    GameObject* body = Joint(w_, "Body", root, Vec3(0));
    Leg(body, +1);
    Leg(body, -1);
    GameObject* hips = Joint(w_, "Hips", body, Vec3(0, f_.hipY, 0));
    Pelvis(hips);
    GameObject* spine = Joint(w_, "Spine", hips, Vec3(0, 0.05f, 0));
    Torso(spine);
    Arm(spine, +1);
    Arm(spine, -1);
    Head(spine);
  }

 private:
  Color Sleeve() const { return k_.top1; }
  float SurfaceZ(float x, float y) const {  // the face's front at (x, y) from the head centre
    const float rx = 0.475f * f_.headD, ry = 0.5f * f_.headD, rz = 0.485f * f_.headD;
    const float q = 1 - (x / rx) * (x / rx) - (y / ry) * (y / ry);
    return -rz * std::sqrt(std::max(q, 0.f));
  }

  void Leg(GameObject* body, float side) {
    const bool skirt = k_.bottom == Look::Bottom::Skirt;
    GameObject* leg = Joint(w_, side > 0 ? "LegL" : "LegR", body, Vec3(side * f_.hipX, f_.hipY, 0));
    const float length = f_.hipY - f_.shoe.y * 0.5f;
    Hanging(w_, "Leg", leg, skirt ? k_.skin : k_.bottomColor, skirt ? f_.legR * 0.85f : f_.legR, length);
    Part(w_, "Shoe", leg, Block(f_.shoe, 0.03f), k_.shoes, Vec3(0, -f_.hipY + f_.shoe.y / 2, -0.035f));
  }

  void Pelvis(GameObject* hips) {
    const Vec3 t = f_.torso;
    if (k_.bottom == Look::Bottom::Skirt) {
      // From just inside the waist down to the knees; the torso hides the top edge.
      const float top = 0.07f, bottom = -0.33f, width = 0.5f;
      Part(w_, "Skirt", hips, Skirt(), k_.bottomColor, Vec3(0, (top + bottom) / 2, 0),
           Vec3(width, top - bottom, width * 0.72f));
    } else {
      Part(w_, "Pelvis", hips, Block({t.x - 0.05f, 0.15f, t.z - 0.02f}, 0.05f), k_.bottomColor,
           Vec3(0, -0.025f, 0));
    }
  }

  void Torso(GameObject* spine) {
    const Vec3 t = f_.torso;
    const float front = -t.z / 2;
    // A jacket or sweater hangs a little over the trousers.
    const float hem = k_.top == Look::Top::Jacket || k_.top == Look::Top::Sweater ? 0.05f : 0.f;
    Part(w_, "Torso", spine, Block({t.x, t.y + hem, t.z}, 0.075f), k_.top1, Vec3(0, (t.y - hem) / 2, 0));
    Part(w_, "Neck", spine, Primitives::Cylinder(10), k_.skin, Vec3(0, t.y + 0.01f, 0),
         Vec3(2 * f_.neckR, 0.07f, 2 * f_.neckR));
    switch (k_.top) {
      case Look::Top::Blouse:
        Part(w_, "Belt", spine, Block({t.x + 0.012f, 0.035f, t.z + 0.012f}, 0.015f), k_.accent,
             Vec3(0, 0.035f, 0));
        for (float s : {-1.f, 1.f})
          Part(w_, "Collar", spine, Block({0.07f, 0.05f, 0.012f}, 0.01f), k_.top2,
               Vec3(s * 0.035f, t.y - 0.03f, front - 0.004f), Vec3(1), Vec3(0, 0, s * 28));
        break;
      case Look::Top::ShirtTie:
        Tie(spine, front, t.y);
        break;
      case Look::Top::Jacket:
        Part(w_, "Shirt", spine, Block({0.13f, 0.2f, 0.01f}, 0.004f), k_.top2,
             Vec3(0, t.y - 0.1f, front - 0.002f));
        for (float s : {-1.f, 1.f})
          Part(w_, "Lapel", spine, Block({0.06f, 0.24f, 0.012f}, 0.004f), k_.top1,
               Vec3(s * 0.066f, t.y - 0.13f, front - 0.006f), Vec3(1), Vec3(0, 0, s * 16));
        if (k_.build == Look::Build::Man) Tie(spine, front - 0.004f, t.y);
        for (int i = 0; i < 2; ++i)
          Part(w_, "Button", spine, Bead(), Shade(k_.top1, 0.6f),
               Vec3(0, t.y - 0.27f - 0.08f * i, front - 0.006f), Vec3(0.022f, 0.022f, 0.012f));
        break;
      case Look::Top::Sweater:
        Part(w_, "Collar", spine, Primitives::Torus(0.2f, 12, 6), k_.top2, Vec3(0, t.y - 0.005f, 0),
             Vec3(2.5f * f_.neckR, 2.5f * f_.neckR, 2.5f * f_.neckR));
        Part(w_, "Hem", spine, Block({t.x + 0.012f, 0.05f, t.z + 0.012f}, 0.02f), Shade(k_.top1, 0.85f),
             Vec3(0, -0.03f, 0));
        break;
    }
    if (k_.necklace) {
      // A thin chain lying on the chest around the neck, with a pendant at its front.
      Part(w_, "Necklace", spine, Primitives::Torus(0.035f, 16, 4), Color::Hex(0xFFC83D),
           Vec3(0, t.y - 0.035f, -0.035f), Vec3(0.17f, 0.17f, 0.2f), Vec3(-32, 0, 0));
      Part(w_, "Pendant", spine, Bead(), Color::Hex(0xFFC83D), Vec3(0, t.y - 0.08f, front - 0.008f),
           Vec3(0.026f));
    }
  }

  void Tie(GameObject* spine, float front, float top) {
    const Color tie = k_.accent;
    Part(w_, "TieKnot", spine, Block({0.05f, 0.04f, 0.02f}, 0.008f), tie,
         Vec3(0, top - 0.035f, front - 0.006f));
    Part(w_, "Tie", spine, Block({0.05f, 0.22f, 0.012f}, 0.004f), tie, Vec3(0, top - 0.16f, front - 0.004f));
    Part(w_, "TieTip", spine, Block({0.036f, 0.036f, 0.012f}, 0.004f), tie,
         Vec3(0, top - 0.27f, front - 0.004f), Vec3(1), Vec3(0, 0, 45));
  }

  void Arm(GameObject* spine, float side) {
    const bool left = side > 0;
    GameObject* arm = Joint(w_, left ? "ArmL" : "ArmR", spine,
                            Vec3(side * f_.shoulderX, f_.torso.y - 0.07f, 0), Vec3(0, 0, side * 5));
    Part(w_, "Shoulder", arm, Bead(), Sleeve(), Vec3(0), Vec3(1.9f * f_.upperR));
    Hanging(w_, "UpperArm", arm, Sleeve(), f_.upperR, f_.upperLen + f_.upperR);
    GameObject* fore =
        Joint(w_, left ? "ForearmL" : "ForearmR", arm, Vec3(0, -f_.upperLen, 0), Vec3(8, 0, 0));
    const bool bare = k_.top == Look::Top::Blouse;
    Hanging(w_, "Forearm", fore, bare ? k_.skin : Sleeve(), bare ? f_.foreR * 0.85f : f_.foreR, f_.foreLen);
    if (k_.top == Look::Top::Jacket)
      Part(w_, "Cuff", fore, Primitives::Cylinder(10), k_.top2, Vec3(0, -f_.foreLen + 0.01f, 0),
           Vec3(2 * f_.foreR * 0.95f, 0.03f, 2 * f_.foreR * 0.95f));
    const float h = f_.handR;
    Part(w_, left ? "HandL" : "HandR", fore, Ball(), k_.skin, Vec3(0, -f_.foreLen - h * 0.7f, 0),
         Vec3(1.8f * h, 2.3f * h, 1.6f * h));
  }

  void Head(GameObject* spine) {
    GameObject* head = Joint(w_, "Head", spine, Vec3(0, f_.torso.y + 0.02f, 0));
    const float d = f_.headD;
    const Vec3 c(0, d / 2 + 0.015f, 0);
    Part(w_, "Skull", head, Ball(), k_.skin, c, Vec3(0.95f * d, d, 0.97f * d));
    Face(head, c);
    Hair(head, c);
  }

  // Face and hair are laid out for a 0.26 m head and scaled to this one.
  void Face(GameObject* head, Vec3 c) {
    const float u = f_.headD / 0.26f;
    const Color dark = Color::Hex(0x2B2B33);
    auto on = [&](float x, float y, float out) {
      return c + Vec3(x * u, y * u, SurfaceZ(x * u, y * u) - out * u);
    };
    for (float s : {-1.f, 1.f}) {
      const float x = s * 0.048f;
      Part(w_, "Eye", head, Bead(), dark, on(x, 0, -0.004f), Vec3(0.034f, 0.046f, 0.02f) * u);
      Part(w_, "Glint", head, Bead(), Color::White(), on(x + 0.007f, 0.012f, 0.004f), Vec3(0.012f * u));
      Part(w_, "Brow", head, Block(Vec3(0.046f, 0.011f, 0.012f) * u, 0.004f), Shade(k_.hairColor, 0.9f),
           on(s * 0.05f, 0.046f, -0.002f), Vec3(1), Vec3(0, 0, s * 7));
      Part(w_, "Cheek", head, Bead(), Color::Lerp(k_.skin, Color::Hex(0xFF7F7F), 0.35f),
           on(s * 0.072f, -0.035f, -0.004f), Vec3(0.04f, 0.024f, 0.012f) * u);
      Part(w_, "Ear", head, Bead(), Shade(k_.skin, 0.95f),
           c + Vec3(s * 0.465f * f_.headD, -0.005f * u, 0.01f * u), Vec3(0.03f, 0.055f, 0.035f) * u);
    }
    Part(w_, "Nose", head, Bead(), Shade(k_.skin, 0.96f), on(0, -0.022f, -0.002f),
         Vec3(0.032f, 0.034f, 0.03f) * u);
    // A flat ring half sunk into the face reads as a smile.
    Part(w_, "Mouth", head, Primitives::Torus(0.22f, 12, 4), Color::Hex(0x9C3A3A), on(0, -0.05f, -0.012f),
         Vec3(0.05f * u), Vec3(-75, 0, 0));
    if (k_.glasses) {
      for (float s : {-1.f, 1.f})
        Part(w_, "Lens", head, Primitives::Torus(0.12f, 12, 4), dark, on(s * 0.05f, 0.004f, 0.006f),
             Vec3(0.07f * u), Vec3(-90, 0, 0));
      Part(w_, "Bridge", head, Primitives::Box(), dark, on(0, 0.01f, 0.008f),
           Vec3(0.03f, 0.006f, 0.006f) * u);
    }
  }

  void Hair(GameObject* head, Vec3 c) {
    const Color h = k_.hairColor;
    const float d = f_.headD, u = d / 0.26f;
    const bool buzz = k_.hair == Look::Hair::Buzz;
    const bool woman = k_.build == Look::Build::Woman;
    const Vec3 capScale = buzz    ? Vec3(1.0f, 0.96f, 1.02f)
                          : woman ? Vec3(1.06f, 1.0f, 1.07f)
                                  : Vec3(1.02f, 0.97f, 1.05f);
    const Vec3 capAt = buzz ? Vec3(0, 0.02f, 0.014f) : Vec3(0, 0.034f, 0.022f);
    Part(w_, "Hair", head, Ball(), h, c + capAt * u, capScale * d);
    auto at = [&](float x, float y, float z) { return c + Vec3(x, y, z) * u; };
    switch (k_.hair) {
      case Look::Hair::Long:
        Part(w_, "HairBack", head, Block(Vec3(0.26f, 0.34f, 0.1f) * u, 0.045f), h, at(0, -0.11f, 0.07f));
        for (float s : {-1.f, 1.f})
          Part(w_, "HairSide", head, Limb(), h, at(s * 0.112f, -0.08f, 0.01f), Vec3(0.07f, 0.1f, 0.08f) * u);
        Part(w_, "Fringe", head, Ball(), h, at(-0.025f, 0.1f, -0.065f), Vec3(0.15f, 0.05f, 0.08f) * u,
             Vec3(10, 0, -18));
        break;
      case Look::Hair::Bun:
        Part(w_, "Bun", head, Ball(), h, at(0, 0.125f, 0.07f), Vec3(0.12f * u));
        break;
      case Look::Hair::Ponytail:
        Part(w_, "Ponytail", head, Limb(), h, at(0, -0.06f, 0.15f), Vec3(0.08f, 0.12f, 0.08f) * u,
             Vec3(-25, 0, 0));
        Part(w_, "HairTie", head, Bead(), k_.accent, at(0, 0.03f, 0.13f), Vec3(0.05f * u));
        break;
      case Look::Hair::Short:
        Part(w_, "Quiff", head, Block(Vec3(0.15f, 0.04f, 0.09f) * u, 0.018f), h, at(0.012f, 0.1f, -0.05f),
             Vec3(1), Vec3(-22, 0, -5));
        break;
      case Look::Hair::Quiff:
        Part(w_, "Quiff", head, Block(Vec3(0.19f, 0.08f, 0.12f) * u, 0.03f), h, at(0, 0.12f, -0.055f),
             Vec3(1), Vec3(-25, 0, 0));
        break;
      case Look::Hair::Buzz:
        break;
    }
  }

  eng::World& w_;
  const Look& k_;
  const Frame& f_;
};

}  // namespace

GameObject* CharacterFigure::Build(eng::World& world, int catalogueIndex, GameObject* parent) {
  const int index = Look::Clamp(catalogueIndex);
  return Build(world, Look::For(index), "Character" + std::to_string(index), parent);
}

GameObject* CharacterFigure::Build(eng::World& world, const CharacterLook& look, const std::string& name,
                                   GameObject* parent) {
  GameObject* root = world.Create(name, parent);
  FigureMaker(world, look).Make(root);
  CharacterAnimations::Attach(*root);
  return root;
}

eng::Animator* CharacterFigure::AnimatorOf(GameObject* root) {
  return root ? root->GetComponent<eng::Animator>() : nullptr;
}

}  // namespace tt
