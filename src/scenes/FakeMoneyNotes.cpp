/*
 * Draws banknotes as vertex-coloured meshes and assembles the note objects that show them.
 * MakeNote starts from a thin box and lays flat shapes on its top through Print, each layer
 * slightly higher than the last so that overlapping shapes don't flicker. Colour is state on the
 * MeshBuilder: it is set before the shapes that use it and holds until it is changed. PlainNote
 * and UvNote each keep one finished mesh, and Build hangs both looks under a note and hands them
 * to its FakeMoneyChanger.
 */
#include "scenes/FakeMoneyNotes.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "bonus/fake_money/FakeMoneyChanger.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/MeshBuilder.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Rigidbody.h"

namespace tt {
namespace {
using namespace eng;

uint32_t Rgba(uint32_t rgb) { return Color::Hex(rgb).PackRGBA8(); }

// Print on the top face: flat shapes a hair above the paper, in the note's (u, v) plane where
// u runs across the note (world -x, to the right on screen) and v along it (world -z, up).
struct Print {
  // A reference, so the shapes go into the caller's mesh in whatever colour it has at that moment.
  MeshBuilder& mb;
  // The height of the current layer; MakeNote raises it before drawing over something already
  // printed.
  float y;
  // Both axes flip: (0.1, 0.2) on the note lands at x = -0.1, z = -0.2.
  Vec3 At(float u, float v) const { return {-u, y, -v}; }
  void Rect(float u0, float v0, float u1, float v1) {
    mb.QuadFacing(At(u0, v0), At(u1, v0), At(u1, v1), At(u0, v1), kUp);
  }
  // A stroke from a to b, `w` wide.
  void Line(Vec2 a, Vec2 b, float w) {
    Vec2 d = b - a;
    const float len = glm::length(d);
    // A stroke without length has no direction, and the divisions below would be by zero.
    if (len <= 0.f) return;
    const Vec2 n = Vec2(-d.y, d.x) / len * (w * 0.5f);
    // Each end grows by half the width: a stroke from (0, 0) to (0, 1) with w = 0.2 covers v from
    // -0.1 to 1.1 and u from -0.1 to 0.1.
    const Vec2 e = d / len * (w * 0.5f);  // square caps so strokes meet at the corners
    a -= e;
    b += e;
    mb.QuadFacing(At(a.x + n.x, a.y + n.y), At(b.x + n.x, b.y + n.y), At(b.x - n.x, b.y - n.y),
                  At(a.x - n.x, a.y - n.y), kUp);
  }
  // A fan of triangles around the centre; ru and rv are radii, not diameters.
  void Ellipse(float cu, float cv, float ru, float rv, int segments = 20) {
    for (int i = 0; i < segments; ++i) {
      const float a0 = 6.2831853f * i / segments, a1 = 6.2831853f * (i + 1) / segments;
      mb.TriangleFacing(At(cu, cv), At(cu + ru * std::cos(a0), cv + rv * std::sin(a0)),
                        At(cu + ru * std::cos(a1), cv + rv * std::sin(a1)), kUp);
    }
  }
};

// Stroke glyphs on a 0.6 x 1 box, for the few letters the notes need.
using Strokes = std::initializer_list<std::pair<Vec2, Vec2>>;
// Copying an initializer_list doesn't copy its elements, so the lists must stay static: the
// returned copy points into their storage.
Strokes Glyph(char c) {
  static const Strokes kF = {{{0, 0}, {0, 1}}, {{0, 1}, {0.6f, 1}}, {{0, 0.52f}, {0.45f, 0.52f}}};
  static const Strokes kA = {{{0, 0}, {0.3f, 1}}, {{0.3f, 1}, {0.6f, 0}}, {{0.12f, 0.38f}, {0.48f, 0.38f}}};
  static const Strokes kK = {{{0, 0}, {0, 1}}, {{0.6f, 1}, {0, 0.42f}}, {{0.2f, 0.6f}, {0.6f, 0}}};
  static const Strokes kE = {
      {{0, 0}, {0, 1}}, {{0, 1}, {0.6f, 1}}, {{0, 0.5f}, {0.45f, 0.5f}}, {{0, 0}, {0.6f, 0}}};
  static const Strokes k1 = {{{0.3f, 0}, {0.3f, 1}}, {{0.08f, 0.78f}, {0.3f, 1}}};
  static const Strokes k0 = {
      {{0, 0}, {0.6f, 0}}, {{0.6f, 0}, {0.6f, 1}}, {{0.6f, 1}, {0, 1}}, {{0, 1}, {0, 0}}};
  switch (c) {
    case 'F':
      return kF;
    case 'A':
      return kA;
    case 'K':
      return kK;
    case 'E':
      return kE;
    case '1':
      return k1;
    // Every character without a case of its own, a space included, is drawn as a 0.
    default:
      return k0;
  }
}

// Text from (u, v), `h` high, turned by `deg` about its start.
void Write(Print& p, const char* text, Vec2 at, float h, float deg, float stroke) {
  const float c = std::cos(glm::radians(deg)), s = std::sin(glm::radians(deg));
  // Turns a point in glyph units, scales it by h and moves it to the start. The stroke width isn't
  // scaled, so it is given in the note's own units.
  auto place = [&](Vec2 q) { return at + Vec2(q.x * c - q.y * s, q.x * s + q.y * c) * h; };
  float x = 0;
  // A glyph is 0.6 wide and the next starts 0.9 on, a gap of 0.3. "100" thus spans 2.4 units, or
  // 0.12 at h = 0.05.
  for (const char* ch = text; *ch; ++ch, x += 0.9f)
    for (const auto& [a, b] : Glyph(*ch)) p.Line(place(a + Vec2(x, 0)), place(b + Vec2(x, 0)), stroke);
}

// A box from its centre and full size; `v` maps corner signs of -1 and 1 to points.
void Box(MeshBuilder& mb, Vec3 c, Vec3 s) {
  const Vec3 h = s * 0.5f;
  auto v = [&](float x, float y, float z) { return c + Vec3(x * h.x, y * h.y, z * h.z); };
  mb.QuadFacing(v(-1, 1, -1), v(1, 1, -1), v(1, 1, 1), v(-1, 1, 1), kUp);
  mb.QuadFacing(v(-1, -1, -1), v(1, -1, -1), v(1, -1, 1), v(-1, -1, 1), -kUp);
  mb.QuadFacing(v(-1, -1, -1), v(1, -1, -1), v(1, 1, -1), v(-1, 1, -1), -kForward);
  mb.QuadFacing(v(-1, -1, 1), v(1, -1, 1), v(1, 1, 1), v(-1, 1, 1), kForward);
  mb.QuadFacing(v(-1, -1, -1), v(-1, 1, -1), v(-1, 1, 1), v(-1, -1, 1), -kRight);
  mb.QuadFacing(v(1, -1, -1), v(1, 1, -1), v(1, 1, 1), v(1, -1, 1), kRight);
}

struct Palette {
  // Colours as 0xRRGGBB; Rgba packs them when they are set on the builder.
  uint32_t paper, edge, frame, oval, portrait, ink;
};

// Declared here because MakeNote calls it before its definition.
void Stamp(MeshBuilder& mb);

MeshPtr MakeNote(const Palette& c, bool stamped = false) {
  MeshBuilder mb;
  const Vec3 s = FakeMoneyNotes::kSize;
  // For kSize these are 0.15, 0.33 and 0.006; the note is centred on its origin.
  const float hu = s.x / 2, hv = s.z / 2, top = s.y / 2;
  mb.color = Rgba(c.edge);
  Box(mb, Vec3(0), s);
  Print p{mb, top + 0.0008f};
  mb.color = Rgba(c.paper);
  // The inset of 0.012 leaves a rim of the edge colour around the paper.
  p.Rect(-hu + 0.012f, -hv + 0.012f, hu - 0.012f, hv - 0.012f);
  // The printed frame and the band across the middle.
  p.y += 0.0008f;
  mb.color = Rgba(c.frame);
  const float f = 0.03f, fw = 0.012f;
  p.Rect(-hu + f, -hv + f, hu - f, -hv + f + fw);
  p.Rect(-hu + f, hv - f - fw, hu - f, hv - f);
  p.Rect(-hu + f, -hv + f, -hu + f + fw, hv - f);
  p.Rect(hu - f - fw, -hv + f, hu - f, hv - f);
  // Two thin bars mark the band's borders; the oval reaches only v = 0.125, so it stays clear of
  // them and can share their layer.
  p.Rect(-hu + f, -0.2f, hu - f, -0.17f);
  p.Rect(-hu + f, 0.17f, hu - f, 0.2f);
  // The oval with a portrait: a head and shoulders.
  mb.color = Rgba(c.oval);
  p.Ellipse(0, 0, 0.085f, 0.125f, 24);
  // The portrait lies over the oval and needs a higher layer. The ink shares this one, as the
  // numbers don't touch the portrait.
  p.y += 0.0008f;
  mb.color = Rgba(c.portrait);
  p.Ellipse(0, 0.025f, 0.032f, 0.04f, 16);
  p.Ellipse(0, -0.07f, 0.06f, 0.04f, 16);
  // "100" at two corners.
  mb.color = Rgba(c.ink);
  Write(p, "100", {-hu + 0.05f, hv - 0.11f}, 0.05f, 0, 0.011f);
  // Starts 0.125 left of the 0.05 margin, room for the 0.12 that the text takes.
  Write(p, "100", {hu - 0.05f - 0.125f, -hv + 0.06f}, 0.05f, 0, 0.011f);
  if (stamped) Stamp(mb);
  return mb.Build();
}

// A stamp turned across the note: a frame with "FAKE" in it, reading upwards, in a colour that
// glows under the lamp.
void Stamp(MeshBuilder& mb) {
  // Comes to y = 0.010, above the highest print layer at 0.0084, so the stamp covers all of it.
  Print p{mb, FakeMoneyNotes::kSize.y / 2 + 0.004f};
  mb.color = Rgba(0xFF4FD8);
  const float deg = 62;
  const float c = std::cos(glm::radians(deg)), s = std::sin(glm::radians(deg));
  // Turns about the note's centre.
  auto turn = [&](Vec2 q) { return Vec2(q.x * c - q.y * s, q.x * s + q.y * c); };
  const Vec2 corners[4] = {turn({-0.27f, -0.07f}), turn({0.27f, -0.07f}), turn({0.27f, 0.07f}),
                           turn({-0.27f, 0.07f})};
  // The modulo joins the last corner back to the first.
  for (int i = 0; i < 4; ++i) p.Line(corners[i], corners[(i + 1) % 4], 0.014f);
  // Write turns the text only about its own start, so the start is turned here by the same angle
  // to keep the word inside the frame. The word is 3.3 * 0.09, about 0.3 long, in a frame of 0.54.
  Write(p, "FAKE", turn({-0.2f, -0.045f}), 0.09f, deg, 0.02f);
}

}  // namespace

MeshPtr FakeMoneyNotes::PlainNote() {
  // Built on the first call and shared afterwards, so a change to this mesh would show on every
  // plain note.
  static const MeshPtr kMesh = MakeNote({.paper = 0xD5ECC2,
                                         .edge = 0xB6D6A0,
                                         .frame = 0x4F9A5B,
                                         .oval = 0x9CCB8B,
                                         .portrait = 0x3E7D4A,
                                         .ink = 0x2F6B3E});
  return kMesh;
}

MeshPtr FakeMoneyNotes::UvNote() {
  static const MeshPtr kMesh = MakeNote({.paper = 0xB49BF2,
                                         .edge = 0x9A7FE0,
                                         .frame = 0x6A45C8,
                                         .oval = 0xC7B2FF,
                                         .portrait = 0x5530A8,
                                         .ink = 0x4B2A9A},
                                        true);
  return kMesh;
}

GameObject* FakeMoneyNotes::Build(World& w, GameObject* parent) {
  GameObject* note = w.Create("Note", parent);
  // Much thicker than the paper: it spans y = -0.015 to 0.035, where the note itself is 0.012
  // high.
  note->AddComponent<BoxCollider>(Vec3(0, 0.01f, 0), Vec3(kSize.x, 0.05f, kSize.z));
  note->AddComponent<Rigidbody>();
  auto* changer = note->AddComponent<FakeMoneyChanger>();
  // BuildFakeMoneyScene finds both looks by the names "Plain" and "Marked" to rename them, so the
  // names must match there.
  GameObject* plain = w.Create("Plain", note);
  plain->AddComponent<MeshRenderer>(PlainNote());
  GameObject* marked = w.Create("Marked", note);
  marked->AddComponent<MeshRenderer>(UvNote())->emission = 0.55f;
  marked->SetActive(false);
  // The plain look goes first and the marked one second; only the first is active at this point.
  changer->moneys = {plain, marked};
  return note;
}

}  // namespace tt
