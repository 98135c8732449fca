/*
 * Assembles three of the machine models from primitive parts, together with the BodyKit helpers
 * for frames, slopes, rear covers and small side screens. A model function hangs its parts on the
 * machine object it is given and returns a MachineBody: two empty groups for the buttons to stand
 * on plus the button designs, so no button is made here. Parts around the screen take their depth
 * from look::kScreenZ, while stands, keyboards and consoles use fixed positions. Many offsets of a
 * few millimetres sink one part into another or lift it clear, which keeps visible faces from
 * sharing a plane and flickering.
 */
#include "trading/machines/MachineBodies.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/World.h"
#include "trading/machines/MachineLook.h"
#include "trading/office/OfficeProps.h"

namespace tt {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::GameObject;
using eng::Primitives;
using eng::Vec2;
using eng::Vec3;
using P = OfficeProps;

constexpr float kDeg = 0.017453293f;
using look::Cube;
using look::Glowing;
using look::Soft;

}  // namespace

// With z and d as computed, the bars reach from kScreenZ - depth to kScreenZ + 0.004. The 4 mm
// behind the screen plane closes the gap to the case: RetroTerminal's front face lies 2 mm behind
// the screen, so its bars bite 2 mm into it.
void BodyKit::Bezel(GameObject* m, float height, float border, float depth, Color c) {
  eng::World& w = m->world();
  const Vec2 s = look::kScreenSize;
  // From just behind the screen to `depth` in front of it.
  const float z = look::kScreenZ - depth / 2 + 0.002f, d = depth + 0.004f;
  for (float k : {-1.f, 1.f}) {
    // The horizontal bars span the full outer width and own the corners; the upright ones are only
    // as tall as the screen, so the bars meet without overlapping.
    P::Part(w, "Bezel", m, Cube(), c, Vec3(0, height + k * (s.y + border) / 2, z),
            Vec3(s.x + 2 * border, border, d));
    P::Part(w, "Bezel", m, Cube(), c, Vec3(k * (s.x + border) / 2, height, z), Vec3(border, s.y, d));
  }
}

// Works back from the wanted face to the block's centre: the normal is +y turned by -tilt about x,
// at 25 degrees (0, 0.906, -0.423), and the centre lies half the thickness down it. In the
// returned object's space the top face is at y = 0.1 and the front edge at z = -size.y / 2, which
// callers rely on to place lips and keys. The mesh carries the size and the scale stays 1, so
// those children are not stretched.
GameObject* BodyKit::Slope(GameObject* parent, Vec3 top, Vec2 size, float tilt, Color c) {
  // Thick enough to bury the underside: for a top at 0.085, 0.22 deep and tilted 25 degrees, the
  // rear edge is 0.131 up and its lower corner ends about 5 cm below the desk top.
  constexpr float kThick = 0.2f;
  const Vec3 normal(0, std::cos(tilt * kDeg), -std::sin(tilt * kDeg));
  return P::Part(parent->world(), "Console", parent, Soft({size.x, kThick, size.y}, 0.012f), c,
                 top - normal * (kThick / 2), Vec3(1), Vec3(-tilt, 0, 0));
}

GameObject* BodyKit::SlopeSurface(GameObject* parent, const std::string& name, Vec3 top, float tilt,
                                  float x) {
  // Turned like the block, so its +y is the slope's normal and a shift along x stays on the face.
  // `top` and `tilt` must match those given to Slope, or the buttons leave the surface.
  return P::Group(parent->world(), name, parent, top + Vec3(x, 0, 0), Vec3(-tilt, 0, 0));
}

void BodyKit::Back(GameObject* parent, Vec3 back, Vec2 size, Color cover, Color badge) {
  eng::World& w = parent->world();
  // 2 cm thick but centred 8 mm out, so the panel sinks 2 mm into the back face and stands 18 mm
  // proud of it.
  P::Part(w, "BackCover", parent, Soft({size.x, size.y, 0.02f}, 0.012f), cover, back + Vec3(0, 0, 0.008f));
  P::Part(w, "Badge", parent, Primitives::Cylinder(20), badge, back + Vec3(0, size.y * 0.2f, 0.019f),
          Vec3(0.07f, 0.01f, 0.07f), Vec3(90, 0, 0));
  const Color vent(cover.r * 0.75f, cover.g * 0.75f, cover.b * 0.75f);
  // The 3 cm step does not scale with the cover. A cover less than about 0.17 high would push the
  // last slot past its lower edge; at 0.2 it ends 11 mm inside.
  for (int i = 0; i < 3; ++i)
    P::Part(w, "Vent", parent, Cube(), vent, back + Vec3(0, -size.y * 0.12f - 0.03f * float(i), 0.0185f),
            Vec3(size.x * 0.55f, 0.01f, 0.004f));
}

// `design` should have the proportions of `size`, or the content is stretched: 920 x 320 units on
// 0.46 x 0.16 m is 2000 units per metre both ways.
GameObject* BodyKit::StaticScreen(GameObject* parent, const std::string& name, Vec3 pos, Vec2 size,
                                  Vec2 design, Color background) {
  // Half a texel per design unit is plenty for a screen at the edge of the view.
  eng::Canvas* c = ui::MakeWorldCanvas(parent->world(), name, design, 0.5f, size, parent);
  c->transform().localPosition = pos;
  c->background = background;
  return c->gameObject();
}

void BodyKit::Quotes(GameObject* screen, const Quote* quotes, int count, int columns, float textSize) {
  // Rounds up so a partly filled last row still gets its space; `columns` must not be 0.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const Quote& q = quotes[i];
    const bool up = q.change >= 0;
    const float col = float(i % columns), row = float(i / columns);
    // Rows count from the top but anchors grow upwards, hence the 1 - ... terms. With 4 quotes in
    // 2 columns, i = 3 gives column 1, row 1 and the anchors (0.5, 0) to (1, 0.5). The negative
    // size leaves a gap between cells.
    ui::Place place{{col / float(columns), 1 - (row + 1) / float(rows)},
                    {(col + 1) / float(columns), 1 - row / float(rows)},
                    {0.5f, 0.5f},
                    {0.f, 0.f},
                    {-16.f, -8.f}};
    // Always a sign and an arrow besides the colour.
    const std::string text = fmt::format("{} {}{:.1f}% {}", q.name, up ? "+" : "\u2212", std::fabs(q.change),
                                         up ? "\u25B2" : "\u25BC");
    auto style = look::Bold(textSize, up ? Color::Hex(0x4CEB8B) : Color::Hex(0xFF6B5E));
    style.bestFit = true;
    ui::MakeText(screen, "Quote", place, text, style);
  }
}

MachineBody MachineBodies::RetroTerminal(GameObject* m) {
  eng::World& w = m->world();
  const Color beige = Color::Hex(0xE9DDC4), beigeDark = Color::Hex(0xCDBE9F), groove = Color::Hex(0xB5A583);
  const float h = kScreenHeight[0];
  // A chunky case whose front face stands just behind the screen, with the tube's hump behind.
  P::Part(w, "Case", m, Soft({0.70f, 0.54f, 0.36f}, 0.035f), beige, Vec3(0, 0.37f, look::kScreenZ + 0.182f));
  P::Part(w, "Tube", m, Soft({0.52f, 0.42f, 0.2f}, 0.05f), beigeDark, Vec3(0, 0.38f, 0.36f));
  P::Part(w, "Plinth", m, Soft({0.56f, 0.1f, 0.32f}, 0.02f), beigeDark, Vec3(0, 0.05f, 0.11f));
  BodyKit::Back(m, Vec3(0, 0.39f, 0.45f), {0.4f, 0.3f}, beige, Color::Hex(0xE74C3C));
  BodyKit::Bezel(m, h, 0.022f, 0.014f, Color::Hex(0x4A4F5C));
  // 1 mm in front of the case's front face, so these thin parts are partly sunk into it and still
  // show.
  const float face = look::kScreenZ + 0.001f;
  P::Part(w, "Badge", m, Soft({0.12f, 0.026f, 0.006f}, 0.004f), Color::Hex(0x8C7A5B),
          Vec3(-0.22f, 0.135f, face));
  Glowing(P::Part(w, "PowerLed", m, Primitives::Sphere(8, 6), Color::Hex(0x2ECC71), Vec3(0.3f, 0.135f, face),
                  Vec3(0.016f)));
  for (int i = 0; i < 3; ++i) {
    P::Part(w, "Groove", m, Cube(), groove, Vec3(0.16f, 0.12f + 0.015f * float(i), face),
            Vec3(0.1f, 0.006f, 0.004f));
    P::Part(w, "Vent", m, Cube(), groove, Vec3(0, 0.641f, 0.0f + 0.06f * float(i)),
            Vec3(0.42f, 0.004f, 0.014f));
  }

  // The keyboard in front: key rows on top, the two big keys on its front face.
  GameObject* kb = P::Group(w, "Keyboard", m, Vec3(0, 0, -0.17f));
  P::Part(w, "Body", kb, Soft({0.62f, 0.12f, 0.16f}, 0.02f), beige, Vec3(0, 0.06f, 0));
  for (int i = 0; i < 3; ++i)
    P::Part(w, "Keys", kb, Soft({0.5f, 0.014f, 0.026f}, 0.005f), beigeDark,
            Vec3(0, 0.124f, -0.035f + 0.035f * float(i)));
  MachineBody b;
  // The keyboard body is 0.16 deep, so z = -0.08 is its front face. The -90 degree turn points the
  // surface's +y out of that face, towards -z, as MachineButtonRig::Build expects of a normal.
  b.buySurface = P::Group(w, "BuySurface", kb, Vec3(-0.15f, 0.06f, -0.08f), Vec3(-90, 0, 0));
  b.sellSurface = P::Group(w, "SellSurface", kb, Vec3(0.15f, 0.06f, -0.08f), Vec3(-90, 0, 0));
  b.buy = {.buy = true,
           .cap = MachineButtonRig::Cap::Square,
           .footprint = {0.21f, 0.074f},
           .collar = Color::Hex(0x3A3F4B)};
  // Copying first keeps both buttons the same shape; the flag alone then selects the sell name,
  // colours and label.
  b.sell = b.buy;
  b.sell.buy = false;
  return b;
}

MachineBody MachineBodies::SleekMonitor(GameObject* m) {
  eng::World& w = m->world();
  const Color graphite = Color::Hex(0x262A33), alu = Color::Hex(0xC3CBD6), cyan = Color::Hex(0x38E1FF);
  const float face = look::kScreenZ + 0.002f;
  // Half the thickness is added to `face`, so the panel's front lands exactly on `face`, 2 mm
  // behind the screen.
  P::Part(w, "Panel", m, Soft({0.62f, 0.44f, 0.03f}, 0.012f), graphite, Vec3(0, 0.39f, face + 0.015f));
  P::Part(w, "Back", m, Soft({0.36f, 0.24f, 0.05f}, 0.02f), Color::Hex(0x1E2128),
          Vec3(0, 0.41f, face + 0.05f));
  Glowing(P::Part(w, "Logo", m, Soft({0.05f, 0.008f, 0.004f}, 0.003f), cyan, Vec3(0, 0.195f, face - 0.001f)));
  BodyKit::Back(m, Vec3(0, 0.41f, -0.01f), {0.3f, 0.2f}, Color::Hex(0x31353F), cyan);
  P::Part(w, "Neck", m, Soft({0.07f, 0.26f, 0.028f}, 0.01f), alu, Vec3(0, 0.14f, 0.012f), Vec3(1),
          Vec3(8, 0, 0));
  P::Part(w, "Foot", m, Soft({0.3f, 0.016f, 0.22f}, 0.008f), alu, Vec3(0, 0.008f, 0.03f));

  GameObject* pad = P::Group(w, "Pad", m, Vec3(0, 0, -0.215f));
  P::Part(w, "Body", pad, Soft({0.5f, 0.03f, 0.13f}, 0.012f), graphite, Vec3(0, 0.015f, 0));
  Glowing(P::Part(w, "Neon", pad, Cube(), cyan, Vec3(0, 0.015f, -0.066f), Vec3(0.44f, 0.006f, 0.004f)));
  P::Part(w, "Dial", pad, Primitives::Cylinder(16), alu, Vec3(0, 0.036f, 0), Vec3(0.05f, 0.012f, 0.05f));
  MachineBody b;
  // The pad is 0.03 high and flat, so its top already has +y as the normal and the surfaces need
  // no turn.
  b.buySurface = P::Group(w, "BuySurface", pad, Vec3(-0.13f, 0.03f, 0));
  b.sellSurface = P::Group(w, "SellSurface", pad, Vec3(0.13f, 0.03f, 0));
  b.buy = {.buy = true,
           .cap = MachineButtonRig::Cap::Round,
           .footprint = {0.11f, 0.11f},
           .collar = Color::Hex(0x3A4050)};
  b.sell = b.buy;
  b.sell.buy = false;
  return b;
}

MachineBody MachineBodies::DualScreen(GameObject* m) {
  eng::World& w = m->world();
  const Color white = Color::Hex(0xEEF1F6), blue = theme::kSecondary, grey = Color::Hex(0xD5DBE5);
  const float face = look::kScreenZ + 0.002f;
  P::Part(w, "Panel", m, Soft({0.62f, 0.43f, 0.032f}, 0.014f), white, Vec3(0, 0.415f, face + 0.016f));
  Glowing(P::Part(w, "Accent", m, Soft({0.24f, 0.007f, 0.004f}, 0.003f), blue, Vec3(0, 0.22f, face - 0.001f)),
          0.6f);
  BodyKit::Back(m, Vec3(0, 0.43f, -0.05f), {0.5f, 0.32f}, grey, blue);
  P::Part(w, "Pole", m, Primitives::Cylinder(12), look::kChrome, Vec3(0, 0.4f, 0.02f),
          Vec3(0.045f, 0.8f, 0.045f));
  P::Part(w, "Foot", m, Primitives::Cylinder(20), look::kChrome, Vec3(0, 0.01f, 0.03f),
          Vec3(0.3f, 0.02f, 0.24f));

  // The second screen above, tipped down towards the viewer, with a few market quotes.
  GameObject* upper = P::Group(w, "UpperScreen", m, Vec3(0, 0.76f, -0.06f), Vec3(-8, 0, 0));
  P::Part(w, "Panel", upper, Soft({0.5f, 0.2f, 0.03f}, 0.012f), white, Vec3(0, 0, 0.016f));
  P::Part(w, "Arm", m, Cube(), look::kChrome, Vec3(0, 0.66f, 0.0f), Vec3(0.06f, 0.03f, 0.08f));
  // The upper panel's front is at z = 0.001 in this group, so the ticker floats 2 mm before it and
  // turns with it.
  GameObject* ticker = BodyKit::StaticScreen(upper, "TickerScreen", Vec3(0, 0, -0.001f), {0.46f, 0.16f},
                                             {920, 320}, Color::Hex(0x101B33));
  const BodyKit::Quote quotes[4] = {{"BTC", 4.2f}, {"GOLD", 1.3f}, {"OIL", -0.8f}, {"EUR", 0.2f}};
  BodyKit::Quotes(ticker, quotes, 4, 2, 64);

  // A sloped console with a blue lip and a row of small keys behind the two big ones.
  constexpr float kTilt = 25;
  const Vec3 top(0, 0.085f, -0.19f);
  GameObject* console = BodyKit::Slope(m, top, {0.5f, 0.22f}, kTilt, white);
  Glowing(P::Part(w, "Lip", console, Cube(), blue, Vec3(0, 0.1f, -0.111f), Vec3(0.5f, 0.012f, 0.004f)), 0.5f);
  // The keys sit 2 mm deep in the top face, which is y = 0.1 in console space. Their front edge at
  // z = 0.07 clears the button collars, which reach 0.1 / 2 + 0.012 = 0.062 from the middle.
  for (int i = 0; i < 5; ++i)
    P::Part(w, "Key", console, Soft({0.05f, 0.012f, 0.03f}, 0.004f), grey,
            Vec3(-0.16f + 0.08f * float(i), 0.104f, 0.085f));
  MachineBody b;
  b.buySurface = BodyKit::SlopeSurface(m, "BuySurface", top, kTilt, -0.12f);
  b.sellSurface = BodyKit::SlopeSurface(m, "SellSurface", top, kTilt, 0.12f);
  b.buy = {.buy = true,
           .cap = MachineButtonRig::Cap::Square,
           .footprint = {0.17f, 0.1f},
           .collar = Color::Hex(0x3A4050)};
  b.sell = b.buy;
  b.sell.buy = false;
  return b;
}

}  // namespace tt
