/*
 * Draws flags and banknotes as stacks of rectangles, discs and text on world canvases. BuildFlag
 * and BuildNote make the canvas once and return a struct of pointers into it, and its Paint must
 * follow before there is a design to see. A flag's Paint throws away the old shapes and draws new
 * ones, while a note keeps its widgets and changes only their texts and colours. Later shapes
 * cover earlier ones, so the order of calls in a painter is its layering.
 */
#include "bonus/shell/CurrencyArt.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

// The flag painters work in these design units from the centre with y up, so the top left corner
// is (-180, 120).
constexpr float W = CurrencyArt::kFlagDesign.x, H = CurrencyArt::kFlagDesign.y;

// Turns the shape about its own centre, in degrees, so at stays the middle whatever the angle.
Image* Rect(GameObject* p, Vec2 size, Vec2 at, Color c, float angle = 0) {
  Image* i = ui::MakePanel(p, "Shape", Place::Center(size, at), c);
  if (angle != 0) i->gameObject()->transform.SetLocalEulerAngles({0, 0, angle});
  return i;
}
Image* Disc(GameObject* p, float d, Vec2 at, Color c) {
  return ui::MakeCircle(p, "Disc", Place::Center({d, d}, at), c);
}
// Band i of n, counted from the top (horizontal) or the left (vertical).
void Bands(GameObject* p, std::initializer_list<Color> colors, bool vertical, std::initializer_list<float> parts) {
  // The parts are weights, not sizes: {1, 2, 1} adds up to 4 and gives a quarter, a half and a
  // quarter.
  float total = 0;
  for (float f : parts) total += f;
  float from = 0;
  auto part = parts.begin();
  for (Color c : colors) {
    // Read once per colour without a bound check, so parts needs at least as many entries as
    // colors.
    const float f = *part++ / total;
    // The extra unit makes neighbours overlap, so rounding opens no hairline between them. For
    // weights 1, 2, 1 the middle band has from 0.25 and f 0.5, which centres it at x = 0 with a
    // width of 181.
    if (vertical)
      Rect(p, {W * f + 1, H}, {-W / 2 + W * (from + f / 2), 0}, c);
    else
      Rect(p, {W, H * f + 1}, {0, H / 2 - H * (from + f / 2)}, c);
    from += f;
  }
}
// The star is a text glyph, so size is a font size; the box is 1.4 times larger to leave the glyph
// room.
void Star(GameObject* p, Vec2 at, float size, Color c) {
  ui::MakeText(p, "Star", Place::Center({size * 1.4f, size * 1.4f}, at), "\u2605",
               {.size = size, .color = c, .bold = true});
}
// side is the edge of the square before its turn; from tip to tip it measures about 1.41 times as
// much.
void Diamond(GameObject* p, float side, Vec2 at, Color c) { Rect(p, {side, side}, at, c, 45); }

void PaintUSA(GameObject* p) {
  const Color red = Color::Hex(0xB22234), white = Color::White();
  // Even stripes are red, so both the top and the bottom one are; the half unit hides the seams.
  for (int i = 0; i < 13; ++i) Rect(p, {W, H / 13 + 0.5f}, {0, H / 2 - H / 13 * (i + 0.5f)}, i % 2 ? white : red);
  // Seven stripes deep, about 129 units, so its lower edge falls on a stripe boundary.
  const Vec2 canton{W * 0.4f, H * 7 / 13};
  Rect(p, canton, {-W / 2 + canton.x / 2, H / 2 - canton.y / 2}, Color::Hex(0x3C3B6E));
  // Rows of 6, 5, 6, 5 and 6 make 28 stars; the short rows move right by half the 23 unit step and
  // sit in the gaps.
  for (int r = 0; r < 5; ++r)
    for (int s = 0; s < (r % 2 ? 5 : 6); ++s)
      Star(p, {-W / 2 + 14 + s * 23.f + (r % 2 ? 11.5f : 0), H / 2 - 14 - r * 24.f}, 17, white);
}
void PaintCanada(GameObject* p) {
  const Color red = Color::Hex(0xD52B1E);
  Bands(p, {red, Color::White(), red}, true, {1, 2, 1});
  // The leaf: three lobes, a tip and a stem.
  Diamond(p, 62, {0, 8}, red);
  Diamond(p, 40, {-34, 14}, red);
  Diamond(p, 40, {34, 14}, red);
  Diamond(p, 40, {0, 46}, red);
  // Reaches from y = -63 to -21 and so overlaps the big diamond, whose lower tip is near -36.
  Rect(p, {9, 42}, {0, -42}, red);
}
void PaintEurope(GameObject* p) {
  for (int i = 0; i < 12; ++i) {
    // Steps of 30 degrees. Sine for x and cosine for y start at the top and run clockwise: i = 3
    // lands at (70, 0).
    const float a = i * 3.14159265f / 6;
    Star(p, {70 * std::sin(a), 70 * std::cos(a)}, 30, Color::Hex(0xFFCC00));
  }
}
void PaintUK(GameObject* p) {
  const Color white = Color::White(), red = Color::Hex(0xC8102E);
  // The angle of the flag's diagonal, about 33.7 degrees, and its length of about 433 plus 40, so
  // the square bar ends do not stop short of the corners.
  const float diag = std::atan2(H, W) * 57.29578f, len = std::hypot(W, H) + 40;
  // Both white diagonals go down before either red one; finishing one diagonal first would let the
  // other's white cut through its red.
  for (float a : {diag, -diag}) Rect(p, {len, 48}, {0, 0}, white, a);
  for (float a : {diag, -diag}) Rect(p, {len, 16}, {0, 0}, red, a);
  // The upright cross covers the diagonals' crossing, and its white shows 15 units on each side of
  // the red: (72 - 42) / 2.
  Rect(p, {W, 72}, {0, 0}, white);
  Rect(p, {72, H}, {0, 0}, white);
  Rect(p, {W, 42}, {0, 0}, red);
  Rect(p, {42, H}, {0, 0}, red);
}
void PaintIndia(GameObject* p) {
  Bands(p, {Color::Hex(0xFF9933), Color::White(), Color::Hex(0x138808)}, false, {1, 1, 1});
  const Color navy = Color::Hex(0x000080);
  Disc(p, 74, {0, 0}, navy);
  // Leaves a navy ring 6 units thick, (74 - 62) / 2.
  Disc(p, 62, {0, 0}, Color::White());
  // Each bar runs through the centre and makes two spokes, so 12 bars at 15 degrees give 24; at 64
  // long they just reach into the ring.
  for (int i = 0; i < 12; ++i) Rect(p, {64, 3}, {0, 0}, navy, i * 15.f);
  Disc(p, 16, {0, 0}, navy);
}
void PaintBrazil(GameObject* p) {
  // The squash sits on a parent so that it acts after the square's turn and yields a rhombus; on
  // the square itself it would give a tilted rectangle.
  GameObject* squash = ui::MakeNode(p, "Rhombus", Place::Center({W, H}))->gameObject();
  squash->transform.localScale = {1, 0.66f, 1};
  // Dividing by the root of 2 turns the wanted width of about 302 into a side; the parent then
  // flattens the height to about 200.
  Diamond(squash, W * 0.84f / 1.41421f, {0, 0}, Color::Hex(0xFFDF00));
  // Hung on p and not on the squashed node, so it stays round.
  Disc(p, 118, {0, 0}, Color::Hex(0x002776));
  Rect(p, {112, 13}, {0, 6}, Color::White(), -12);
  for (Vec2 d : {Vec2{-22, -22}, Vec2{8, -30}, Vec2{30, -14}, Vec2{-4, -14}, Vec2{18, -40}})
    Disc(p, 7, d, Color::White());
}

// The ASCII name in capitals ("US Dollar" -> "US DOLLAR").
std::string Caps(std::string s) {
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned first.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

Canvas* Sheet(World& w, GameObject* parent, const std::string& name, Vec2 design, Vec2 worldSize) {
  Canvas* c = ui::MakeWorldCanvas(w, name, design, 2.f, worldSize, parent);
  c->matchScreenResolution = true;
  return c;
}

// Reaches only graphics that exist at the time of the call, so it has to come after the last shape
// is added.
void NoTouch(GameObject* root) {
  std::vector<Graphic*> graphics;
  root->GetComponentsInChildren(graphics, true);
  for (Graphic* g : graphics) g->raycastTarget = false;
}

}  // namespace

CurrencyArt::Flag CurrencyArt::BuildFlag(World& w, GameObject* parent, const std::string& name, Vec2 worldSize) {
  Flag f;
  f.canvas = Sheet(w, parent, name, kFlagDesign, worldSize);
  return f;
}

void CurrencyArt::Flag::Paint(Country c) {
  if (!canvas) return;
  // All shapes hang under one node, so removing it clears the whole old flag while the canvas
  // stays.
  if (shapes) canvas->gameObject()->world().Destroy(shapes);
  shapes = ui::MakeNode(canvas->gameObject(), "Shapes", Place::Fill())->gameObject();
  const Color white = Color::White();
  // The canvas background serves as the flag's field, so a painter adds only what differs from it.
  switch (c) {
    case Country::USA: canvas->background = white; PaintUSA(shapes); break;
    case Country::Canada: canvas->background = white; PaintCanada(shapes); break;
    case Country::Europe: canvas->background = Color::Hex(0x003399); PaintEurope(shapes); break;
    case Country::UK: canvas->background = Color::Hex(0x012169); PaintUK(shapes); break;
    case Country::Russia:
      canvas->background = white;
      Bands(shapes, {white, Color::Hex(0x0039A6), Color::Hex(0xD52B1E)}, false, {1, 1, 1});
      break;
    case Country::India: canvas->background = white; PaintIndia(shapes); break;
    case Country::Brazil: canvas->background = Color::Hex(0x009C3B); PaintBrazil(shapes); break;
    case Country::Japan:
      canvas->background = white;
      Disc(shapes, 144, {0, 0}, Color::Hex(0xBC002D));
      break;
  }
  // Needed after each paint, since the shapes are new each time.
  NoTouch(shapes);
}

CurrencyArt::Note CurrencyArt::BuildNote(World& w, GameObject* parent, const std::string& name, Vec2 worldSize) {
  Note n;
  n.canvas = Sheet(w, parent, name, kNoteDesign, worldSize);
  GameObject* root = n.canvas->gameObject();
  // Guilloche-like waves and a watermark ring behind the print.
  for (int i = 0; i < 4; ++i)
    Rect(root, {640, 10}, {40, 70.f - i * 40}, Color(1, 1, 1, 0.16f), -6.f + i * 4);
  ui::MakeCircle(root, "Watermark", Place::Center({170, 170}, {175, 10}), Color(1, 1, 1, 0.14f));
  // A clear fill: only the outline set by Paint shows, and the print behind stays visible.
  n.frame = ui::MakePanel(root, "Frame", Place::Fill(14, 14, 14, 14), Color::Clear(), 22);
  n.medallion = ui::MakeCircle(root, "Medallion", Place::At(ui::kLeft, {36, 6}, {196, 196}), Color(1, 1, 1, 0.4f));
  n.symbol = ui::MakeText(n.medallion->gameObject(), "Symbol", Place::Fill(14, 14, 14, 14), "",
                          {.size = 104, .bold = true, .bestFit = true, .minSize = 40});
  n.value = ui::MakeText(root, "Value", Place::At(ui::kTopRight, {-34, -30}, {330, 150}), "",
                         {.size = 132, .bold = true, .align = TextAnchor::MiddleRight, .bestFit = true,
                          .minSize = 50, .shadowColor = Color(1, 1, 1, 0.45f), .shadowOffset = {4, -4}});
  n.band = ui::MakePanel(root, "Band", Place::At(ui::kBottomRight, {-30, 30}, {330, 62}), Color::Black(), 31);
  n.name = ui::MakeText(n.band->gameObject(), "Name", Place::Fill(12, 12, 0, 0), "",
                        {.size = 32, .bold = true, .bestFit = true, .minSize = 18});
  // Once is enough here, because Paint adds no graphics to a note.
  NoTouch(root);
  return n;
}

// Can be called again with another currency. Only canvas is tested, as BuildNote sets the other
// pointers along with it.
void CurrencyArt::Note::Paint(const Currency& c) {
  if (!canvas) return;
  canvas->background = c.color;
  frame->outline = {c.ink.WithAlpha(0.55f), 5};
  medallion->outline = {c.ink, 6};
  symbol->text = c.symbol;
  symbol->color = c.ink;
  value->text = c.value;
  value->color = c.ink;
  band->color = c.ink.WithAlpha(0.88f);
  name->text = Caps(c.currency);
  // The name lies on the ink-coloured band, so it takes the paper colour moved 70% towards white:
  // a channel of 0.5 becomes 0.85.
  name->color = Color::Lerp(c.color, Color::White(), 0.7f);
}

}  // namespace tt
