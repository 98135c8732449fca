/*
 * Works out what a character wears and in which colours, and keeps it as text in the preferences.
 * A single table of kinds gives the names, styles and palettes, and every range check is made
 * against it. Load starts from the outfit that the character's look implies and lays the stored
 * pairs over it, while Save writes the pairs back. Colour 0 stays symbolic until ColorOf resolves
 * it against a look, so the same outfit can give different colours on different characters.
 */
#include "wealth/characters/Outfit.h"

#include <charconv>

#include "core/GamePrefs.h"
#include "wealth/characters/CharacterLook.h"

namespace tt {
namespace {

using eng::Color;
using Look = CharacterLook;

// One row of the table. A style's place in the list is the number that gets saved, and a palette
// colour is saved as its place plus one, so reordering or removing entries changes what existing
// saves mean.
struct Kind {
  const char* name;
  std::vector<const char*> styles;
  std::vector<Color> palette;
};

const Color kBlack = Color::Hex(0x26262C), kWhite = Color::Hex(0xF4F6FA), kRed = Color::Hex(0xE74C3C),
            kNavy = Color::Hex(0x2E4272), kGold = Color::Hex(0xFFC83D), kBrown = Color::Hex(0x6B3F24),
            kCamel = Color::Hex(0xC9A06A), kBlue = Color::Hex(0x3D8BFD);

// Rows must stand in the order of Outfit::Type, because KindOf uses the enum value as the index.
// Styles must likewise follow the style enums of the header.
const std::array<Kind, Outfit::kTypes>& Kinds() {
  static const std::array<Kind, Outfit::kTypes> kinds = {{
      {"Skin", {"Skin"},
       {Color::Hex(0xF6CBA5), Color::Hex(0xEAB68C), Color::Hex(0xC98B5E), Color::Hex(0x8D5A3B),
        Color::Hex(0x6B4429)}},
      {"Hair", {"Long", "Bun", "Ponytail", "Short", "Quiff", "Buzz"},
       {kBlack, Color::Hex(0x5A3220), Color::Hex(0xF0C86A), Color::Hex(0xB8442C), Color::Hex(0xB8B8B8),
        Color::Hex(0xFF7FB0), Color::Hex(0x4A7BD8)}},
      {"Shirt", {"Blouse", "Shirt", "Sweater"},
       {kWhite, Color::Hex(0x8EC9FF), Color::Hex(0xFF7A6B), Color::Hex(0xBDE8C8), Color::Hex(0xF2B134),
        Color::Hex(0xB18CFF), kBlack}},
      {"Jacket", {"None", "Jacket"},
       {Color::Hex(0x2F3A4F), Color::Hex(0x4A4E57), Color::Hex(0x1F9E8F), Color::Hex(0x8E2B3A), kCamel,
        Color::Hex(0xF2F2F2)}},
      {"Legs", {"Legs"}, {kNavy, kBlack, kCamel}},
      {"Hat", {"None", "Cap", "Fedora", "Beanie"}, {kBlack, kNavy, kRed, kCamel, kWhite}},
      {"Glasses", {"None", "Round", "Shades"}, {kBlack, kGold, kRed, kBlue, Color::Hex(0x8D5A3B)}},
      {"Tie", {"None", "Tie", "Bow tie"}, {kRed, kNavy, kGold, Color::Hex(0x27AE60), Color::Hex(0x7B4BC4)}},
      {"Shoes", {"Loafers", "Sneakers"}, {kBlack, kBrown, Color::Hex(0xEDEDED), kRed, kBlue}},
  }};
  return kinds;
}

const Kind& KindOf(Outfit::Type t) { return Kinds()[static_cast<size_t>(t)]; }

// Moves p past the number only on success, so the caller can go on from there. An empty range, a
// leading space or a number too large for int fails; a minus sign is accepted, which is why Parse
// also tests for values below zero.
bool ReadInt(const char*& p, const char* end, int& out) {
  const auto r = std::from_chars(p, end, out);
  if (r.ec != std::errc() || r.ptr == p) return false;
  p = r.ptr;
  return true;
}

}  // namespace

int Outfit::StyleCount(Type t) { return static_cast<int>(KindOf(t).styles.size()); }
const std::vector<Color>& Outfit::Palette(Type t) { return KindOf(t).palette; }
const char* Outfit::TypeName(Type t) { return KindOf(t).name; }
const char* Outfit::StyleName(Type t, int style) {
  const auto& s = KindOf(t).styles;
  return style >= 0 && style < static_cast<int>(s.size()) ? s[static_cast<size_t>(style)] : "";
}

// Slots start at zero, so what is not set here means no hat, jacket, glasses or tie, the first
// shoe style and the character's own colours.
Outfit Outfit::Default(const CharacterLook& look) {
  Outfit o;
  o[Hair].style = static_cast<int>(look.hair);  // the look's hair styles are listed in this order
  switch (look.top) {
    case Look::Top::Blouse: o[Shirt].style = Blouse; break;
    case Look::Top::ShirtTie: o[Shirt].style = Buttoned, o[Tie].style = LongTie; break;
    case Look::Top::Jacket:
      o[Shirt].style = Buttoned, o[Jacket].style = 1;
      if (look.build == Look::Build::Man) o[Tie].style = LongTie;
      break;
    case Look::Top::Sweater: o[Shirt].style = Sweater; break;
  }
  if (look.glasses) o[Glass].style = Round;
  return o;
}

// Under a jacket look top1 is the jacket and top2 the shirt beneath it; in other looks top1 is the
// shirt itself. Hats and glasses have no colour in the look and get fixed ones.
Color Outfit::OwnColor(const CharacterLook& look, Type t) {
  switch (t) {
    case Char: return look.skin;
    case Hair: return look.hairColor;
    case Shirt: return look.top == Look::Top::Jacket ? look.top2 : look.top1;
    case Jacket: return look.top == Look::Top::Jacket ? look.top1 : Color::Hex(0x2F3A4F);
    case Leg: return look.bottomColor;
    case Hat: return Color::Hex(0x3A3F4B);
    case Glass: return Color::Hex(0x2B2B33);
    case Tie: return look.accent;
    case Shoe: return look.shoes;
    case kTypes: break;
  }
  return Color::White();
}

// Palette colours count from 1: with the three leg colours, 3 gives the last entry, while 0, 4 or
// a negative number falls back to the look's colour.
Color Outfit::ColorOf(const CharacterLook& look, Type t) const {
  const int c = (*this)[t].color;
  const auto& palette = Palette(t);
  if (c <= 0 || c > static_cast<int>(palette.size())) return OwnColor(look, t);
  return palette[static_cast<size_t>(c - 1)];
}

std::string Outfit::Serialize() const {
  std::string s;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i) s += ',';
    s += std::to_string(slots[i].style) + '.' + std::to_string(slots[i].color);
  }
  return s;
}

// Pairs are matched to kinds by position. "0.2,9.0,1.3" sets the skin to colour 2, keeps the
// fallback hair because style 9 does not exist, sets the shirt to style 1 in colour 3 and leaves
// the other kinds as in the fallback.
Outfit Outfit::Parse(const std::string& text, const Outfit& fallback) {
  Outfit o = fallback;
  const char* p = text.data();
  const char* end = p + text.size();
  for (int i = 0; i < kTypes && p < end; ++i) {
    // The end of the pair is found first, so a malformed pair cannot swallow the one after it.
    const char* next = p;
    while (next < end && *next != ',') ++next;
    const char* q = p;
    int style = 0, color = 0;
    const auto t = static_cast<Type>(i);
    // Requiring q to end exactly at next rejects trailing characters, as in "1.2x".
    if (ReadInt(q, next, style) && q < next && *q == '.' && ReadInt(++q, next, color) && q == next &&
        style >= 0 && style < StyleCount(t) && color >= 0 && color < ColorCount(t))
      o.slots[static_cast<size_t>(i)] = {style, color};
    p = next < end ? next + 1 : end;
  }
  return o;
}

Outfit Outfit::Load(int charIndex) {
  const Outfit own = Default(CharacterLook::For(charIndex));
  const std::string key = Key(CharacterLook::Clamp(charIndex));
  if (!Prefs().HasKey(key)) return own;
  return Parse(Prefs().GetString(key, ""), own);
}

void Outfit::Save(int charIndex) const {
  Prefs().SetString(Key(charIndex), Serialize());
  Prefs().Save();
}

}  // namespace tt
