// The two grand models: the golden curved screen and the three-screen station.
#include "engine/core/World.h"
#include "core/Phrases.h"
#include "engine/ui/UIBuilder.h"
#include "trading/machines/MachineBodies.h"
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

using look::Cube;
using look::Glowing;
using look::Soft;

// Golden rails along the top and bottom of a panel `size` big centred on `centre`.
void Rails(GameObject* parent, Vec3 centre, Vec2 size, float depth) {
  // A rail is 0.018 high and centred 0.004 beyond the panel's edge, so it overlaps the panel by 5
  // mm and stands 13 mm past it. The extra 0.01 of length lets it stick out 5 mm at either end.
  for (float k : {-1.f, 1.f})
    P::Part(parent->world(), "Rail", parent, Soft({size.x + 0.01f, 0.018f, depth}, 0.006f), look::kGold,
            centre + Vec3(0, k * (size.y / 2 + 0.004f), 0));
}

// A little candle chart on a static side screen.
void Candles(GameObject* screen, int count) {
  // Ends of the candles as fractions of the screen's height. Each top must stay above the bottom
  // of the same index, because the pair becomes the upper and lower anchor of one candle.
  const float tops[8] = {0.45f, 0.55f, 0.5f, 0.62f, 0.58f, 0.7f, 0.66f, 0.8f};
  const float bottoms[8] = {0.3f, 0.42f, 0.36f, 0.48f, 0.5f, 0.56f, 0.55f, 0.64f};
  for (int i = 0; i < count; ++i) {
    // The colour follows the position, not the heights: with eight candles, numbers 2 and 5 are
    // red and the rest green.
    const bool up = i % 3 != 2;
    const float x = (float(i) + 0.5f) / float(count);
    // Both anchors share one x, so the width comes from size and the height from the anchor gap
    // alone. The factor 0.8 keeps the tallest candle at 0.64 of the screen, below the title.
    ui::Place place{
        {x, bottoms[i % 8] * 0.8f}, {x, tops[i % 8] * 0.8f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}};
    place.size = {34, 0};
    look::Deco(screen, "Candle", place, up ? Color::Hex(0x4CEB8B) : Color::Hex(0xFF6B5E), 6);
  }
}

}  // namespace

// Builds the model from the screen outwards, with y = 0 at the bottom of the foot, and returns
// just the two button surfaces and their designs. The buttons themselves are not made here; the
// designs are in the form MachineButtonRig::Build takes.
MachineBody MachineBodies::GoldenCurve(GameObject* m) {
  eng::World& w = m->world();
  const Color body = Color::Hex(0x2C1E3A), glass = Color::Hex(0x15243F);
  // The panel's front lies on `face`, 2 mm behind the chart screen's plane, so the two surfaces
  // never coincide: the centre is set back 0.02, half the panel's depth of 0.04.
  const float h = kScreenHeight[3], face = look::kScreenZ + 0.002f;
  const Vec3 centre(0, h - 0.005f, face + 0.02f);
  P::Part(w, "Panel", m, Soft({0.64f, 0.44f, 0.04f}, 0.012f), body, centre);
  BodyKit::Bezel(m, h, 0.014f, 0.01f, look::kGold);
  Rails(m, centre, {0.64f, 0.44f}, 0.05f);
  BodyKit::Back(m, centre + Vec3(0, 0, 0.016f), {0.5f, 0.32f}, Color::Hex(0x3A2A4C), look::kGold);
  // Wings turned towards the viewer make the screen read as curved.
  for (float s : {-1.f, 1.f}) {
    // The group's origin is the hinge, on the panel's side edge (0.32 is half of 0.64). Turning
    // the group by 22 degrees brings the outer edge about 6 cm forward while the inner edge stays
    // put.
    GameObject* wing = P::Group(w, "Wing", m, Vec3(s * 0.32f, centre.y, centre.z), Vec3(0, s * 22, 0));
    // Half the wing's width, so its inner edge falls on the hinge.
    const Vec3 c(s * 0.08f, 0, 0);
    P::Part(w, "Panel", wing, Soft({0.16f, 0.44f, 0.04f}, 0.012f), body, c);
    Glowing(P::Part(w, "Glass", wing, Cube(), glass, c + Vec3(0, 0, -0.021f), Vec3(0.12f, 0.36f, 0.003f)),
            0.8f);
    for (int i = 0; i < 4; ++i) {
      // Since 7 leaves 1 when divided by 3, the length steps with i, and the right wing starts one
      // step later: 0.05, 0.08, 0.11, 0.05 on the left and 0.08, 0.11, 0.05, 0.08 on the right.
      const float len = 0.05f + 0.03f * float((i * 7 + (s > 0)) % 3);
      // At this depth the candle's back touches the glass's front at -0.0225, so it lies on the
      // glass instead of inside it.
      Glowing(P::Part(w, "Candle", wing, Cube(), i % 3 == 2 ? Color::Hex(0xFF6B5E) : Color::Hex(0x4CEB8B),
                      c + Vec3(-0.04f + 0.027f * float(i), -0.08f + 0.045f * float(i), -0.0235f),
                      Vec3(0.012f, len, 0.002f)));
    }
    Rails(wing, c, {0.16f, 0.44f}, 0.05f);
  }
  // The plate's lower edge comes to h + 0.225, 3 mm below the upper rail's top, so the crest joins
  // the frame without a gap.
  GameObject* crest = P::Group(w, "Crest", m, Vec3(0, h + 0.25f, centre.z - 0.004f));
  P::Part(w, "Plate", crest, Soft({0.15f, 0.05f, 0.026f}, 0.012f), look::kGold, Vec3(0));
  Glowing(P::Part(w, "Gem", crest, Primitives::Sphere(10, 6), Color::Hex(0xE74C3C), Vec3(0, 0, -0.016f),
                  Vec3(0.034f, 0.034f, 0.02f)),
          0.35f);
  // The column starts at y = 0.01, inside the 0.024 high foot, which hides the joint.
  P::Part(w, "Column", m, Primitives::Cylinder(16), look::kGold, Vec3(0, 0.12f, 0.01f),
          Vec3(0.07f, 0.22f, 0.07f));
  P::Part(w, "Foot", m, Primitives::Cylinder(24), body, Vec3(0, 0.012f, 0.02f), Vec3(0.34f, 0.024f, 0.24f));
  P::Part(w, "FootRim", m, Primitives::Cylinder(24), look::kGoldDeep, Vec3(0, 0.006f, 0.02f),
          Vec3(0.355f, 0.012f, 0.255f));

  // The tilt and `top` go to the console and to both button surfaces alike; change them together,
  // or the buttons leave the slope.
  constexpr float kTilt = 25;
  const Vec3 top(0, 0.085f, -0.19f);
  GameObject* console = BodyKit::Slope(m, top, {0.5f, 0.22f}, kTilt, body);
  P::Part(w, "Lip", console, Soft({0.52f, 0.016f, 0.014f}, 0.005f), look::kGold, Vec3(0, 0.1f, -0.11f));
  P::Part(w, "Lip", console, Soft({0.52f, 0.016f, 0.014f}, 0.005f), look::kGold, Vec3(0, 0.1f, 0.11f));
  MachineBody b;
  // At 0.12 from the middle, a collar 0.144 wide (footprint plus 0.024) reaches from 0.048 to
  // 0.192, inside the console's half width of 0.25.
  b.buySurface = BodyKit::SlopeSurface(m, "BuySurface", top, kTilt, -0.12f);
  b.sellSurface = BodyKit::SlopeSurface(m, "SellSurface", top, kTilt, 0.12f);
  b.buy = {.buy = true,
           .cap = MachineButtonRig::Cap::Round,
           .footprint = {0.12f, 0.12f},
           .collar = look::kGoldDeep};
  // Copied so both buttons share one shape; the flag alone decides name, colours and label.
  b.sell = b.buy;
  b.sell.buy = false;
  return b;
}

// Follows the same plan as GoldenCurve, with a crown and two live-looking side screens that are
// filled once here and not kept in the returned body.
MachineBody MachineBodies::TycoonStation(GameObject* m) {
  eng::World& w = m->world();
  const Color navy = Color::Hex(0x1B2142), magenta = Color::Hex(0xFF4FD8), dark = Color::Hex(0x0E1328);
  const float h = kScreenHeight[4], face = look::kScreenZ + 0.002f;
  const Vec3 centre(0, h - 0.01f, face + 0.025f);
  P::Part(w, "Panel", m, Soft({0.66f, 0.45f, 0.05f}, 0.014f), navy, centre);
  BodyKit::Bezel(m, h, 0.016f, 0.012f, look::kGold);
  BodyKit::Back(m, centre + Vec3(0, 0, 0.021f), {0.52f, 0.32f}, Color::Hex(0x262D55), look::kGold);
  Glowing(P::Part(w, "Underglow", m, Cube(), magenta, Vec3(0, centre.y - 0.228f, face + 0.004f),
                  Vec3(0.58f, 0.008f, 0.008f)));

  // The crown: a ticker over the whole station.
  GameObject* crown = P::Group(w, "Crown", m, Vec3(0, h + 0.29f, face + 0.03f));
  P::Part(w, "Bar", crown, Soft({0.92f, 0.09f, 0.06f}, 0.02f), navy, Vec3(0));
  Rails(crown, Vec3(0), {0.9f, 0.09f}, 0.065f);
  GameObject* ticker =
      BodyKit::StaticScreen(crown, "CrownTicker", Vec3(0, 0, -0.031f), {0.84f, 0.062f}, {1400, 104}, dark);
  const BodyKit::Quote quotes[3] = {{"BTC", 4.2f}, {"GOLD", 1.1f}, {"OIL", -0.6f}};
  BodyKit::Quotes(ticker, quotes, 3, 3, 70);
  // The post runs from the panel's top at h + 0.215 to h + 0.255, 1 cm into the crown's bar, so
  // the crown does not float.
  P::Part(w, "Post", m, Cube(), look::kChrome, Vec3(0, h + 0.235f, face + 0.04f), Vec3(0.04f, 0.04f, 0.03f));

  // Side screens on both sides, turned towards the viewer.
  for (float s : {-1.f, 1.f}) {
    // Hinged on the panel's side edge like the golden wings, but at 35 degrees, which brings the
    // outer edge about 22 cm forward.
    GameObject* side = P::Group(w, "SideScreen", m, Vec3(s * 0.33f, h, centre.z), Vec3(0, s * 35, 0));
    const Vec3 c(s * 0.19f, 0, 0);
    P::Part(w, "Panel", side, Soft({0.38f, 0.3f, 0.035f}, 0.012f), navy, c);
    Rails(side, c, {0.38f, 0.3f}, 0.04f);
    // The screen sits 1.5 mm before the panel's front. Its 680 x 520 units on 0.34 x 0.26 m are
    // 2000 per metre both ways, so shapes are not stretched.
    GameObject* screen =
        BodyKit::StaticScreen(side, s < 0 ? "SideChart" : "SideQuotes", c + Vec3(0, 0, -0.019f),
                              {0.34f, 0.26f}, {680, 520}, Color::Hex(0x101B33));
    if (s < 0) {
      ui::MakeText(screen, "Title", ui::Place::TopBand(90, 12), "BTC / USD", look::Bold(56, look::kGold));
      Candles(screen, 8);
    } else {
      ui::MakeText(screen, "Title", ui::Place::TopBand(90, 12), Phrase("TopMovers", "TOP MOVERS"), look::Bold(56, look::kGold));
      // The title band ends 102 units from the top (12 + 90); the list starts at 110 to stay clear
      // of it.
      GameObject* list = ui::MakeNode(screen, "List", ui::Place::Fill(20, 20, 110, 20))->gameObject();
      const BodyKit::Quote movers[3] = {{"ETH", 6.8f}, {"TSLA", 3.5f}, {"GAS", -2.1f}};
      BodyKit::Quotes(list, movers, 3, 1, 64);
    }
  }
  for (float s : {-1.f, 1.f})
    P::Part(w, "Pillar", m, Primitives::Cylinder(12), look::kChrome, Vec3(s * 0.14f, 0.14f, 0.01f),
            Vec3(0.05f, 0.26f, 0.05f));
  P::Part(w, "Foot", m, Soft({0.5f, 0.026f, 0.26f}, 0.01f), navy, Vec3(0, 0.013f, 0.03f));
  P::Part(w, "FootRail", m, Cube(), look::kGold, Vec3(0, 0.02f, -0.1f), Vec3(0.48f, 0.01f, 0.006f));

  constexpr float kTilt = 22;
  const Vec3 top(0, 0.09f, -0.19f);
  GameObject* console = BodyKit::Slope(m, top, {0.54f, 0.22f}, kTilt, navy);
  P::Part(w, "Lip", console, Soft({0.56f, 0.016f, 0.014f}, 0.005f), look::kGold, Vec3(0, 0.1f, -0.11f));
  Glowing(P::Part(w, "Neon", console, Cube(), magenta, Vec3(0, 0.05f, -0.111f), Vec3(0.5f, 0.006f, 0.004f)));
  // Six keys 0.08 apart run from -0.2 to 0.2, which centres the row on the console.
  for (int i = 0; i < 6; ++i)
    P::Part(w, "Key", console, Soft({0.045f, 0.012f, 0.028f}, 0.004f), look::kGold,
            Vec3(-0.2f + 0.08f * float(i), 0.104f, 0.086f));
  MachineBody b;
  // These collars are 0.204 wide, so at 0.13 they reach from 0.028 to 0.232; a smaller offset than
  // 0.102 would make the two overlap.
  b.buySurface = BodyKit::SlopeSurface(m, "BuySurface", top, kTilt, -0.13f);
  b.sellSurface = BodyKit::SlopeSurface(m, "SellSurface", top, kTilt, 0.13f);
  b.buy = {.buy = true,
           .cap = MachineButtonRig::Cap::Square,
           .footprint = {0.18f, 0.11f},
           .collar = look::kGoldDeep};
  b.sell = b.buy;
  b.sell.buy = false;
  return b;
}

}  // namespace tt
