/*
 * Builds a person out of simple meshes on a tree of named joints, sized by one of two body frames
 * and coloured from a look and an outfit. FigureMaker first lays down the skin piece and the
 * joints, then hangs clothes, hair and accessories on them as PropMaterials pieces, either just
 * the worn styles or a full wardrobe with the worn ones shown. Meshes that can be recoloured are
 * listed with their piece, or with the skin piece, and the rest keep the colour they are built
 * with. Once the joints stand in their rest pose, the animator is attached to the root. The front
 * of the figure is towards -z and its left side towards +x.
 */
#include "wealth/characters/CharacterFigure.h"

#include <cmath>
#include <string>

#include "engine/scene3d/MeshBuilder.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Primitives.h"
#include "wealth/characters/CharacterAnimations.h"
#include "wealth/characters/CharacterLook.h"
#include "wealth/characters/Outfit.h"
#include "wealth/characters/PropMaterials.h"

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
  // The hip height is measured from the figure's root, and the shoes are placed so that their
  // soles touch y = 0 there.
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

// Scales red, green and blue and leaves alpha alone. Nothing is clamped; the factors used here are
// at most 1, so they only darken.
Color Shade(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

MeshPtr Ball() { return Primitives::Sphere(12, 8); }
MeshPtr Bead() { return Primitives::Sphere(8, 6); }
// Callers scale y by half the wanted length and put the centre half a length below the joint, so
// that the limb hangs from it.
MeshPtr Limb() { return Primitives::Capsule(2.f, 10, 2); }
MeshPtr Block(const Vec3& size, float radius) { return Primitives::RoundedBox(size, radius, 1); }

// A cone cut off at the top (radius 0.5 at the bottom, topRatio * 0.5 at the top, height 1,
// centred), for skirts. Built once and shared like the engine's primitives.
MeshPtr Skirt() {
  // Made on the first call only. All skirts share this mesh, so their size has to come from the
  // scale of the object and never from the vertices.
  static const MeshPtr mesh = [] {
    constexpr int kSides = 14;
    constexpr float kTop = 0.62f;
    eng::MeshBuilder b;
    // A point on the ring at step i. Step kSides comes round to step 0, which lets the loop ask
    // for i + 1 on its last side.
    auto at = [](int i, float r, float y) {
      const float a = 6.2831853f * float(i) / kSides;
      return Vec3(r * std::sin(a), y, r * std::cos(a));
    };
    for (int i = 0; i < kSides; ++i) {
      const Vec3 t0 = at(i, 0.5f * kTop, 0.5f), t1 = at(i + 1, 0.5f * kTop, 0.5f);
      const Vec3 b0 = at(i, 0.5f, -0.5f), b1 = at(i + 1, 0.5f, -0.5f);
      // The corner order of the side and both caps gives outward normals by the right-hand rule;
      // swapping two corners would turn that face inward.
      b.Quad(t1, t0, b0, b1);
      b.Triangle(Vec3(0, 0.5f, 0), t0, t1);
      b.Triangle(Vec3(0, -0.5f, 0), b1, b0);
    }
    return MeshPtr(b.Build());
  }();
  return mesh;
}

// An empty node whose scale is left alone, so whatever hangs below it is laid out in plain metres.
GameObject* Joint(eng::World& w, const std::string& name, GameObject* parent, Vec3 pos,
                  Vec3 euler = Vec3(0)) {
  GameObject* g = w.Create(name, parent);
  g->transform.localPosition = pos;
  g->transform.SetLocalEulerAngles(euler);
  return g;
}

// The scale sits on the mesh's own node, which gets no children here, so it never distorts another
// part. The colour is recorded in no piece, so a mesh made by calling this directly keeps it when
// its piece is repainted.
GameObject* Part(eng::World& w, const std::string& name, GameObject* parent, MeshPtr mesh, Color c, Vec3 pos,
                 Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
  GameObject* g = Joint(w, name, parent, pos, euler);
  g->transform.localScale = scale;
  g->AddComponent<eng::MeshRenderer>(std::move(mesh), c);
  return g;
}

// Serves to build one figure with a single call of Make. It keeps references to the world, look
// and outfit, so these must live until Make returns; the callers below do both in one expression,
// which also keeps temporaries alive.
class FigureMaker {
 public:
  FigureMaker(eng::World& w, const Look& look, const Outfit& outfit, bool wardrobe)
      : w_(w), k_(look), o_(outfit), wardrobe_(wardrobe),
        f_(look.build == Look::Build::Woman ? kWomanFrame : kManFrame) {}

  // The order matters. The skin piece comes first because Skin() adds to it and Each() finds the
  // root through it. Legs must exist before shoes and arms before sleeves, and the shirts must be
  // built before the jackets, which add a strip to each of them.
  void Make(GameObject* root) {
    skin_ = Joint(w_, "Skin", root, Vec3(0))->AddComponent<PropMaterials>();
    Setup(skin_, Outfit::Char, 0);
    GameObject* body = Joint(w_, "Body", root, Vec3(0));
    legs_[0] = Leg(body, +1);
    legs_[1] = Leg(body, -1);
    // The hips are a sibling of the legs under the body, so a hip swing carries the torso but
    // leaves the legs standing. The joint names must match those that CharacterAnimations looks
    // up.
    GameObject* hips = Joint(w_, "Hips", body, Vec3(0, f_.hipY, 0));
    Pelvis(hips);
    // The spine's origin is the bottom of the torso, so heights on the chest are counted from
    // there and f_.torso.y is the shoulder line.
    GameObject* spine = Joint(w_, "Spine", hips, Vec3(0, 0.05f, 0));
    arms_[0] = Arm(spine, +1);
    arms_[1] = Arm(spine, -1);
    Head(spine);
    Neck(spine);
    Each(Outfit::Shirt, [&](PropMaterials* p) { Shirt(p, spine); });
    Each(Outfit::Jacket, [&](PropMaterials* p) { Jacket(p, spine); });
    Each(Outfit::Tie, [&](PropMaterials* p) { Tie(p, spine); });
    Each(Outfit::Shoe, [&](PropMaterials* p) { Shoes(p); });
    if (k_.necklace) Necklace(spine);
  }

 private:
  struct Arms {
    GameObject* arm = nullptr;
    GameObject* fore = nullptr;
    float side = 1;
  };

  Color Own(Outfit::Type t) const { return o_.ColorOf(k_, t); }
  Color SkinColor() const { return Own(Outfit::Char); }

  void Setup(PropMaterials* p, Outfit::Type t, int style) {
    p->type = t;
    p->style = style;
    p->title = Outfit::StyleName(t, style);
    // The figure's own colour is always option 0, and the palette follows: its first entry becomes
    // option 1. Changing this order would shift the meaning of a colour index.
    p->materialOptions.push_back(Outfit::OwnColor(k_, t));
    for (const Color& c : Outfit::Palette(t)) p->materialOptions.push_back(c);
  }

  // Builds the worn style of a kind, or every style of it for a wardrobe (the worn one shown).
  template <class Fn>
  void Each(Outfit::Type t, Fn&& build, GameObject* joint = nullptr) {
    // If the worn style lies outside the range of styles, a plain figure gets no piece of this
    // kind and a wardrobe shows none.
    const int worn = o_[t].style;
    for (int s = 0; s < Outfit::StyleCount(t); ++s) {
      if (!wardrobe_ && s != worn) continue;
      // Without a joint the piece is put under the figure's root, and On() then makes its holders
      // under the joints it covers.
      GameObject* g = w_.Create(std::string(Outfit::TypeName(t)) + "." + Outfit::StyleName(t, s),
                                joint ? joint : skin_->gameObject()->parent());
      auto* p = g->AddComponent<PropMaterials>();
      Setup(p, t, s);
      build(p);
      // Comes after build, because only then are all the piece's meshes and parts in place.
      p->Show(s == worn);
    }
  }
  // The holder of a piece's meshes under `joint`: the piece itself, or one of its parts.
  GameObject* On(PropMaterials* p, GameObject* joint) {
    // Reuses a holder where there is one, so each piece has at most one per joint. A jacket under
    // the root ends up with five: spine, two upper arms and two forearms. Hair is created right
    // under the head, so it is its own holder and needs no parts.
    if (p->gameObject()->parent() == joint) return p->gameObject();
    for (GameObject* g : p->parts)
      if (g->parent() == joint) return g;
    GameObject* g = w_.Create(p->gameObject()->name, joint);
    p->parts.push_back(g);
    return g;
  }
  // A mesh of the piece painted with its colour times `shade`.
  GameObject* Cloth(PropMaterials* p, GameObject* joint, const std::string& name, MeshPtr mesh, float shade,
                    Vec3 pos, Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
    // The starting colour is the outfit's colour for the kind, so in a wardrobe the styles not
    // worn start with it too.
    GameObject* g = Part(w_, name, On(p, joint), std::move(mesh), Shade(Own(Outfit::Type(p->type)), shade), pos,
                         scale, euler);
    // The shade is stored next to the renderer so that a later repaint can keep the darker trims
    // in proportion to the new colour.
    p->cloth.emplace_back(g->GetComponent<eng::MeshRenderer>(), shade);
    return g;
  }
  // A skin-coloured mesh (follows the skin tone).
  GameObject* Skin(GameObject* parent, const std::string& name, MeshPtr mesh, float shade, Vec3 pos,
                   Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
    // The parent decides what the mesh moves with, while its paint belongs to the skin piece. The
    // blouse relies on this: its bare forearms hang in the shirt's holder but take the skin tone.
    GameObject* g = Part(w_, name, parent, std::move(mesh), Shade(SkinColor(), shade), pos, scale, euler);
    skin_->cloth.emplace_back(g->GetComponent<eng::MeshRenderer>(), shade);
    return g;
  }

  // Solves the skull's ellipsoid for its front z. For the woman's eye at x = 0.0535, y = 0, q is
  // about 0.849 and the result about -0.130. Outside the outline q is negative and is raised to 0,
  // which keeps the square root valid and gives z = 0.
  float SurfaceZ(float x, float y) const {  // the face's front at (x, y) from the head centre
    const float rx = 0.475f * f_.headD, ry = 0.5f * f_.headD, rz = 0.485f * f_.headD;
    const float q = 1 - (x / rx) * (x / rx) - (y / ry) * (y / ry);
    return -rz * std::sqrt(std::max(q, 0.f));
  }
  float Front() const { return -f_.torso.z / 2; }

  GameObject* Leg(GameObject* body, float side) {
    const bool skirt = k_.bottom == Look::Bottom::Skirt;
    GameObject* leg = Joint(w_, side > 0 ? "LegL" : "LegR", body, Vec3(side * f_.hipX, f_.hipY, 0));
    // The leg ends halfway up the shoe, so its rounded end stays inside: 0.84 - 0.035 = 0.805 m
    // for the woman.
    const float length = f_.hipY - f_.shoe.y * 0.5f;
    // Under a skirt the leg is bare, so it is thinner and follows the skin tone; trouser legs have
    // the look's fixed colour.
    const float r = skirt ? f_.legR * 0.85f : f_.legR;
    const Vec3 at(0, -length / 2, 0), scale(2 * r, length / 2, 2 * r);
    if (skirt)
      Skin(leg, "Leg", Limb(), 1.f, at, scale);
    else
      Part(w_, "Leg", leg, Limb(), k_.bottomColor, at, scale);
    return leg;
  }

  void Shoes(PropMaterials* p) {
    for (GameObject* leg : legs_) {
      // Takes the hip height back out, since the shoe hangs from the hip joint, and pushes the
      // shoe forward so that the toes stick out in front of the leg.
      const Vec3 at(0, -f_.hipY + f_.shoe.y / 2, -0.035f);
      if (p->style == Outfit::Sneaker) {
        Cloth(p, leg, "Shoe", Block(f_.shoe + Vec3(0.008f, 0, 0.01f), 0.04f), 1.f, at + Vec3(0, 0.012f, 0));
        // The sole reaches from the floor to 0.028 m and the upper starts at 0.012 m, so the two
        // overlap without a gap. The sole stays white whatever colour the shoe takes.
        Part(w_, "Sole", On(p, leg), Block({f_.shoe.x + 0.012f, 0.028f, f_.shoe.z + 0.016f}, 0.012f),
             Color::Hex(0xF7F7F7), Vec3(at.x, -f_.hipY + 0.014f, at.z));
      } else {
        Cloth(p, leg, "Shoe", Block(f_.shoe, 0.03f), 1.f, at);
      }
    }
  }

  void Pelvis(GameObject* hips) {
    const Vec3 t = f_.torso;
    if (k_.bottom == Look::Bottom::Skirt) {
      // From just inside the waist down to the knees; the torso hides the top edge.
      const float top = 0.07f, bottom = -0.33f, width = 0.5f;
      // The mesh is one unit high and one wide at the hem, so the scale is the size in metres: 0.4
      // tall, 0.5 wide, 0.36 deep. The top comes to 0.5 * 0.62 = 0.31 m wide.
      Part(w_, "Skirt", hips, Skirt(), k_.bottomColor, Vec3(0, (top + bottom) / 2, 0),
           Vec3(width, top - bottom, width * 0.72f));
    } else {
      // Reaches from -0.1 to 0.05 above the hips, so its top meets the bottom of the torso, and it
      // is narrower than the torso to stay within its outline.
      Part(w_, "Pelvis", hips, Block({t.x - 0.05f, 0.15f, t.z - 0.02f}, 0.05f), k_.bottomColor,
           Vec3(0, -0.025f, 0));
    }
  }

  // Hangs from the spine and not from the head, so it stays put while the head nods and turns.
  void Neck(GameObject* spine) {
    Skin(spine, "Neck", Primitives::Cylinder(10), 1.f, Vec3(0, f_.torso.y + 0.01f, 0),
         Vec3(2 * f_.neckR, 0.07f, 2 * f_.neckR));
  }

  // Sleeves under the arm joints, `thick` times the arm's own radius.
  void Sleeves(PropMaterials* p, float thick, bool bareForearm) {
    for (const Arms& a : arms_) {
      Cloth(p, a.arm, "Shoulder", Bead(), 1.f, Vec3(0), Vec3(1.9f * f_.upperR * thick));
      // The upper sleeve runs one arm radius past the elbow, so its rounded end overlaps the
      // forearm and the joint stays closed when it bends.
      const float len = f_.upperLen + f_.upperR, r = f_.upperR * thick;
      Cloth(p, a.arm, "UpperArm", Limb(), 1.f, Vec3(0, -len / 2, 0), Vec3(2 * r, len / 2, 2 * r));
      // A bare forearm ignores `thick` and is 15% slimmer than the arm's own radius: 0.036 * 0.85
      // = 0.0306 m for the woman.
      const float fr = bareForearm ? f_.foreR * 0.85f : f_.foreR * thick;
      const Vec3 at(0, -f_.foreLen / 2, 0), scale(2 * fr, f_.foreLen / 2, 2 * fr);
      if (bareForearm)
        Skin(On(p, a.fore), "Forearm", Limb(), 1.f, at, scale);
      else
        Cloth(p, a.fore, "Forearm", Limb(), 1.f, at, scale);
    }
  }

  // There is no bare chest or arm beneath: the shirt's own meshes give the figure its torso and
  // arms, so each style has to supply both.
  void Shirt(PropMaterials* p, GameObject* spine) {
    const Vec3 t = f_.torso;
    const float front = Front();
    const float hem = p->style == Outfit::Sweater ? 0.05f : 0.f;  // a sweater hangs over the waist
    // Adding the hem to the height and taking it off the centre lets the block grow downwards
    // only. The woman's sweater is 0.47 m tall and centred at 0.185, so it spans -0.05 to 0.42.
    Cloth(p, spine, "Torso", Block({t.x, t.y + hem, t.z}, 0.075f), 1.f, Vec3(0, (t.y - hem) / 2, 0));
    shirts_.push_back(p);
    Sleeves(p, 1.f, p->style == Outfit::Blouse);
    switch (p->style) {
      case Outfit::Blouse:
        Part(w_, "Belt", On(p, spine), Block({t.x + 0.004f, 0.035f, t.z + 0.004f}, 0.03f), k_.accent,
             Vec3(0, 0.035f, 0));
        // The blouse wears the buttoned shirt's collar as well.
        [[fallthrough]];
      case Outfit::Buttoned:
        for (float s : {-1.f, 1.f})
          Cloth(p, spine, "Collar", Block({0.07f, 0.05f, 0.012f}, 0.01f), 0.88f,
                Vec3(s * 0.035f, t.y - 0.03f, front - 0.014f), Vec3(1), Vec3(0, 0, s * 28));
        break;
      default:
        Cloth(p, spine, "Collar", Primitives::Torus(0.2f, 12, 6), 0.85f, Vec3(0, t.y - 0.005f, 0),
              Vec3(2.5f * f_.neckR));
        // The ribbed hem over trousers; a skirt's waist already closes the line.
        if (k_.bottom == Look::Bottom::Trousers)
          Cloth(p, spine, "Hem", Block({t.x - 0.01f, 0.05f, t.z + 0.012f}, 0.02f), 0.85f, Vec3(0, -0.03f, 0));
        break;
    }
  }

  void Jacket(PropMaterials* p, GameObject* spine) {
    // Style 0 is no jacket. Each() has already made its piece, so a wardrobe still holds one piece
    // per style.
    if (p->style == 0) return;
    const Vec3 t = f_.torso;
    // The front of the jacket body, 0.007 m ahead of the shirt's; strip, lapels and buttons are
    // all placed from it.
    const float front = -(t.z + 0.014f) / 2;
    Cloth(p, spine, "JacketBody", Block({t.x + 0.016f, t.y + 0.05f, t.z + 0.014f}, 0.04f), 1.f,
          Vec3(0, (t.y - 0.05f) / 2, 0));
    // The shirt between the lapels: part of the jacket, painted by whichever shirt is worn.
    GameObject* strip = Part(w_, "Shirt", On(p, spine), Block({0.13f, 0.2f, 0.01f}, 0.004f), Own(Outfit::Shirt),
                             Vec3(0, t.y - 0.1f, front - 0.002f));
    // Each shirt lists the strip among its own cloth, so repainting a shirt paints the strip too.
    // In a wardrobe that is one entry per shirt style.
    for (PropMaterials* shirt : shirts_) shirt->cloth.emplace_back(strip->GetComponent<eng::MeshRenderer>(), 1.f);
    for (float s : {-1.f, 1.f})
      Cloth(p, spine, "Lapel", Block({0.06f, 0.24f, 0.012f}, 0.004f), 1.f,
            Vec3(s * 0.066f, t.y - 0.13f, front - 0.004f), Vec3(1), Vec3(0, 0, s * 16));
    for (int i = 0; i < 2; ++i)
      Cloth(p, spine, "Button", Bead(), 0.6f, Vec3(0, t.y - 0.27f - 0.08f * i, front - 0.004f),
            Vec3(0.022f, 0.022f, 0.012f));
    // Wider than the shirt's sleeves so that they disappear inside, and long even over a blouse,
    // whose bare forearms are slimmer still.
    Sleeves(p, 1.14f, false);
    for (const Arms& a : arms_)
      Part(w_, "Cuff", On(p, a.fore), Primitives::Cylinder(10), k_.top2, Vec3(0, -f_.foreLen + 0.01f, 0),
           Vec3(2 * f_.foreR * 1.08f, 0.03f, 2 * f_.foreR * 1.08f));
  }

  void Tie(PropMaterials* p, GameObject* spine) {
    // Set far enough forward to work with or without a jacket: the long tie's face lies 0.022 m
    // ahead of the torso, in front of the shirt strip at 0.014 and the lapels at 0.017.
    const float top = f_.torso.y, z = Front() - 0.016f;
    if (p->style == Outfit::LongTie) {
      Cloth(p, spine, "TieKnot", Block({0.05f, 0.04f, 0.02f}, 0.008f), 1.f, Vec3(0, top - 0.035f, z - 0.002f));
      Cloth(p, spine, "Tie", Block({0.05f, 0.22f, 0.012f}, 0.004f), 1.f, Vec3(0, top - 0.16f, z));
      // A square turned by 45 degrees, centred on the tie's lower edge. Its diagonal of about
      // 0.051 m matches the tie's 0.05 m width, so the lower half reads as the point.
      Cloth(p, spine, "TieTip", Block({0.036f, 0.036f, 0.012f}, 0.004f), 1.f, Vec3(0, top - 0.27f, z), Vec3(1),
            Vec3(0, 0, 45));
    } else if (p->style == Outfit::BowTie) {
      for (float s : {-1.f, 1.f})
        Cloth(p, spine, "BowWing", Primitives::Cone(8), 1.f, Vec3(s * 0.032f, top - 0.04f, z),
              Vec3(0.04f, 0.05f, 0.02f), Vec3(0, 0, s * 90));
      Cloth(p, spine, "BowKnot", Bead(), 0.85f, Vec3(0, top - 0.04f, z - 0.004f), Vec3(0.024f));
    }
  }

  void Necklace(GameObject* spine) {
    // A thin chain lying on the chest around the neck, with a pendant at its front.
    const float ty = f_.torso.y;
    Part(w_, "Necklace", spine, Primitives::Torus(0.035f, 16, 4), Color::Hex(0xFFC83D),
         Vec3(0, ty - 0.035f, -0.035f), Vec3(0.17f, 0.17f, 0.2f), Vec3(-32, 0, 0));
    Part(w_, "Pendant", spine, Bead(), Color::Hex(0xFFC83D), Vec3(0, ty - 0.08f, Front() - 0.016f), Vec3(0.026f));
  }

  // Makes only the joints and the hand; the sleeves fill in the limb. The 5 degree spread and the
  // 8 degree elbow bend become part of the rest pose to which the clips add their turns.
  Arms Arm(GameObject* spine, float side) {
    const bool left = side > 0;
    Arms a;
    a.side = side;
    a.arm = Joint(w_, left ? "ArmL" : "ArmR", spine, Vec3(side * f_.shoulderX, f_.torso.y - 0.07f, 0),
                  Vec3(0, 0, side * 5));
    a.fore = Joint(w_, left ? "ForearmL" : "ForearmR", a.arm, Vec3(0, -f_.upperLen, 0), Vec3(8, 0, 0));
    const float h = f_.handR;
    // The hand's centre is 0.7 h past the wrist and its half height is 1.15 h, so it reaches 0.45
    // h back into the forearm and leaves no gap.
    Skin(a.fore, left ? "HandL" : "HandR", Ball(), 1.f, Vec3(0, -f_.foreLen - h * 0.7f, 0),
         Vec3(1.8f * h, 2.3f * h, 1.6f * h));
    return a;
  }

  void Head(GameObject* spine) {
    GameObject* head = Joint(w_, "Head", spine, Vec3(0, f_.torso.y + 0.02f, 0));
    const float d = f_.headD;
    // The centre of the skull, from which face, hair, hats and glasses are measured. The joint
    // itself sits at the base of the skull, so the head pivots at the neck.
    const Vec3 c(0, d / 2 + 0.015f, 0);
    Skin(head, "Skull", Ball(), 1.f, c, Vec3(0.95f * d, d, 0.97f * d));
    Face(head, c);
    Each(Outfit::Hair, [&](PropMaterials* p) { Hair(p, head, c); }, head);
    Each(Outfit::Hat, [&](PropMaterials* p) { Hat(p, head, c); }, head);
    Each(Outfit::Glass, [&](PropMaterials* p) { Glasses(p, head, c); }, head);
  }

  // Face and hair are laid out for a 0.26 m head and scaled to this one.
  Vec3 OnFace(Vec3 c, float x, float y, float out) const {
    const float u = f_.headD / 0.26f;
    // A positive `out` lifts a feature off the face, towards -z, and a negative one sinks it in:
    // the eyes use -0.004 and their glints 0.004.
    return c + Vec3(x * u, y * u, SurfaceZ(x * u, y * u) - out * u);
  }

  void Face(GameObject* head, Vec3 c) {
    const float u = f_.headD / 0.26f;
    const Color dark = Color::Hex(0x2B2B33);
    auto on = [&](float x, float y, float out) { return OnFace(c, x, y, out); };
    for (float s : {-1.f, 1.f}) {
      const float x = s * 0.048f;
      Part(w_, "Eye", head, Bead(), dark, on(x, 0, -0.004f), Vec3(0.034f, 0.046f, 0.02f) * u);
      // The shift of 0.007 is not mirrored, so both eyes catch the light on the same side.
      Part(w_, "Glint", head, Bead(), Color::White(), on(x + 0.007f, 0.012f, 0.004f), Vec3(0.012f * u));
      Part(w_, "Brow", head, Block(Vec3(0.046f, 0.011f, 0.012f) * u, 0.004f), Shade(Own(Outfit::Hair), 0.9f),
           on(s * 0.05f, 0.046f, -0.002f), Vec3(1), Vec3(0, 0, s * 7));
      Part(w_, "Cheek", head, Bead(), Color::Lerp(SkinColor(), Color::Hex(0xFF7F7F), 0.35f),
           on(s * 0.072f, -0.035f, -0.004f), Vec3(0.04f, 0.024f, 0.012f) * u);
      Skin(head, "Ear", Bead(), 0.95f, c + Vec3(s * 0.465f * f_.headD, -0.005f * u, 0.01f * u),
           Vec3(0.03f, 0.055f, 0.035f) * u);
    }
    Skin(head, "Nose", Bead(), 0.96f, on(0, -0.022f, -0.002f), Vec3(0.032f, 0.034f, 0.03f) * u);
    // A flat ring half sunk into the face reads as a smile.
    Part(w_, "Mouth", head, Primitives::Torus(0.22f, 12, 4), Color::Hex(0x9C3A3A), on(0, -0.05f, -0.012f),
         Vec3(0.05f * u), Vec3(-75, 0, 0));
  }

  void Glasses(PropMaterials* p, GameObject* head, Vec3 c) {
    const float u = f_.headD / 0.26f;
    auto on = [&](float x, float y, float out) { return OnFace(c, x, y, out); };
    if (p->style == Outfit::Round) {
      for (float s : {-1.f, 1.f})
        Cloth(p, head, "Lens", Primitives::Torus(0.12f, 12, 4), 1.f, on(s * 0.05f, 0.004f, 0.006f),
              Vec3(0.07f * u), Vec3(-90, 0, 0));
      Cloth(p, head, "Bridge", Primitives::Box(), 1.f, on(0, 0.01f, 0.008f), Vec3(0.03f, 0.006f, 0.006f) * u);
    } else if (p->style == Outfit::Shades) {
      // These lenses stay dark in any colour; only the bridge follows the piece's colour.
      for (float s : {-1.f, 1.f})
        Part(w_, "Lens", On(p, head), Block(Vec3(0.075f, 0.048f, 0.01f) * u, 0.012f), Color::Hex(0x1C2230),
             on(s * 0.05f, 0.002f, 0.008f));
      Cloth(p, head, "Bridge", Block(Vec3(0.19f, 0.012f, 0.012f) * u, 0.004f), 1.f, on(0, 0.026f, 0.012f));
    }
  }

  void Hat(PropMaterials* p, GameObject* head, Vec3 c) {
    const float d = f_.headD, u = d / 0.26f;
    auto at = [&](float x, float y, float z) { return c + Vec3(x, y, z) * u; };
    switch (p->style) {
      case Outfit::Cap:
        // At 1.1 of the head's width and 1.12 of its depth the crown is larger than the widest
        // hair cap, 1.06 by 1.07, so the cap stays inside at the sides.
        Cloth(p, head, "Crown", Ball(), 1.f, at(0, 0.06f, 0.012f), Vec3(1.1f, 0.8f, 1.12f) * d);
        Cloth(p, head, "Peak", Block(Vec3(0.2f, 0.014f, 0.12f) * u, 0.006f), 0.85f, at(0, 0.075f, -0.14f),
              Vec3(1), Vec3(-8, 0, 0));
        Cloth(p, head, "Button", Bead(), 0.6f, at(0, 0.165f, 0.012f), Vec3(0.025f * u));
        break;
      case Outfit::Fedora:
        Cloth(p, head, "Crown", Primitives::Cylinder(14), 1.f, at(0, 0.13f, 0.01f), Vec3(0.24f, 0.07f, 0.25f) * u);
        // Slightly wider than the crown, so it shows around it, and its colour is fixed.
        Part(w_, "Band", On(p, head), Primitives::Cylinder(14), Color::Hex(0x23242A), at(0, 0.085f, 0.01f),
             Vec3(0.245f, 0.016f, 0.255f) * u);
        Cloth(p, head, "Brim", Primitives::Cylinder(16), 0.85f, at(0, 0.07f, 0.01f),
              Vec3(0.38f, 0.008f, 0.4f) * u);
        break;
      case Outfit::Beanie:
        Cloth(p, head, "Crown", Ball(), 1.f, at(0, 0.05f, 0.018f), Vec3(1.1f, 0.92f, 1.12f) * d);
        Cloth(p, head, "Cuff", Primitives::Cylinder(14), 0.8f, at(0, 0.03f, 0.018f), Vec3(0.285f, 0.05f, 0.29f) * u);
        Cloth(p, head, "Pompom", Ball(), 0.9f, at(0, 0.18f, 0.018f), Vec3(0.06f * u));
        break;
      // Other styles add no mesh, but their piece exists all the same and keeps its place among
      // the styles.
      default:
        break;
    }
  }

  void Hair(PropMaterials* p, GameObject* head, Vec3 c) {
    const float d = f_.headD, u = d / 0.26f;
    const bool buzz = p->style == Outfit::Buzz;
    const bool woman = k_.build == Look::Build::Woman;
    const Vec3 capScale = buzz    ? Vec3(1.0f, 0.96f, 1.02f)
                          : woman ? Vec3(1.06f, 1.0f, 1.07f)
                                  : Vec3(1.02f, 0.97f, 1.05f);
    // Moves the cap up and back to leave the face clear. For the woman its front reaches 0.131 m
    // ahead of the skull's centre, short of the skull's own 0.141, while its top stands 0.038 m
    // above the skull.
    const Vec3 capAt = buzz ? Vec3(0, 0.02f, 0.014f) : Vec3(0, 0.034f, 0.022f);
    Cloth(p, head, "Hair", Ball(), 1.f, c + capAt * u, capScale * d);
    auto at = [&](float x, float y, float z) { return c + Vec3(x, y, z) * u; };
    switch (p->style) {
      case Outfit::Long:
        Cloth(p, head, "HairBack", Block(Vec3(0.26f, 0.34f, 0.1f) * u, 0.045f), 1.f, at(0, -0.11f, 0.07f));
        for (float s : {-1.f, 1.f})
          Cloth(p, head, "HairSide", Limb(), 1.f, at(s * 0.112f, -0.08f, 0.01f), Vec3(0.07f, 0.1f, 0.08f) * u);
        Cloth(p, head, "Fringe", Ball(), 1.f, at(-0.025f, 0.1f, -0.065f), Vec3(0.15f, 0.05f, 0.08f) * u,
              Vec3(10, 0, -18));
        break;
      case Outfit::Bun:
        Cloth(p, head, "Bun", Ball(), 1.f, at(0, 0.125f, 0.07f), Vec3(0.12f * u));
        break;
      case Outfit::Ponytail:
        Cloth(p, head, "Ponytail", Limb(), 1.f, at(0, -0.06f, 0.15f), Vec3(0.08f, 0.12f, 0.08f) * u,
              Vec3(-25, 0, 0));
        // Takes the look's accent colour and keeps it when the hair is recoloured.
        Part(w_, "HairTie", On(p, head), Bead(), k_.accent, at(0, 0.03f, 0.13f), Vec3(0.05f * u));
        break;
      case Outfit::Short:
        Cloth(p, head, "Quiff", Block(Vec3(0.15f, 0.04f, 0.09f) * u, 0.018f), 1.f, at(0.012f, 0.1f, -0.05f),
              Vec3(1), Vec3(-22, 0, -5));
        break;
      case Outfit::Quiff:
        Cloth(p, head, "Quiff", Block(Vec3(0.19f, 0.08f, 0.12f) * u, 0.03f), 1.f, at(0, 0.12f, -0.055f), Vec3(1),
              Vec3(-25, 0, 0));
        break;
      // A buzz cut lands here: the cap alone is the whole style.
      default:
        break;
    }
  }

  eng::World& w_;
  const Look& k_;
  const Outfit& o_;
  bool wardrobe_;
  const Frame& f_;
  PropMaterials* skin_ = nullptr;
  // Filled by Shirt() and read by Jacket(), in that order.
  std::vector<PropMaterials*> shirts_;
  // Index 0 is the left side (+x) and index 1 the right, for the arms as well.
  GameObject* legs_[2] = {};
  Arms arms_[2];
};

}  // namespace

GameObject* CharacterFigure::Build(eng::World& world, int catalogueIndex, GameObject* parent) {
  // Clamped here as well as in Dress, because the stored outfit has to be loaded for the same
  // figure that will be built.
  const int index = Look::Clamp(catalogueIndex);
  return Dress(world, index, Outfit::Load(index), false, parent);
}

GameObject* CharacterFigure::Dress(eng::World& world, int catalogueIndex, const Outfit& outfit, bool wardrobe,
                                   GameObject* parent) {
  const int index = Look::Clamp(catalogueIndex);
  GameObject* root = world.Create("Character" + std::to_string(index), parent);
  FigureMaker(world, Look::For(index), outfit, wardrobe).Make(root);
  // Has to follow Make: it finds the joints by name and records their present pose as the rest
  // pose, so on an empty root it would have nothing to animate.
  CharacterAnimations::Attach(*root);
  return root;
}

GameObject* CharacterFigure::Build(eng::World& world, const CharacterLook& look, const std::string& name,
                                   GameObject* parent) {
  GameObject* root = world.Create(name, parent);
  // Uses the look's default outfit, so no stored outfit is read. That temporary lives until Make
  // has returned, which is as long as the maker refers to it.
  FigureMaker(world, look, Outfit::Default(look), false).Make(root);
  CharacterAnimations::Attach(*root);
  return root;
}

// Returns null for a null root, so callers can pass on a figure that may not exist, but they must
// check the result.
eng::Animator* CharacterFigure::AnimatorOf(GameObject* root) {
  return root ? root->GetComponent<eng::Animator>() : nullptr;
}

}  // namespace tt
