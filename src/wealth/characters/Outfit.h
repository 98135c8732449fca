#pragma once
// What a character wears: for each kind of outfit piece a style and a colour. Colour 0 is the
// character's own colour from its look; 1 .. n pick from the kind's palette. Each character's
// outfit is kept in the store under "outfit<position>" as text, so the figure wears it at the
// desk, at home and in the bonus games.
//
//   Outfit o = Outfit::Load(3);  o.slots[Outfit::Hat] = {1, 2};  o.Save(3);
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tt {

struct CharacterLook;

struct Outfit {
  // The kinds of piece, in the customizer's button order (Char is the skin tone).
  enum Type : int { Char = 0, Hair, Shirt, Jacket, Leg, Hat, Glass, Tie, Shoe, kTypes };
  // Styles of each kind; the optional kinds start with "none".
  enum HairStyle : int { Long = 0, Bun, Ponytail, Short, Quiff, Buzz };
  enum ShirtStyle : int { Blouse = 0, Buttoned, Sweater };
  enum HatStyle : int { NoHat = 0, Cap, Fedora, Beanie };
  enum GlassStyle : int { NoGlasses = 0, Round, Shades };
  enum TieStyle : int { NoTie = 0, LongTie, BowTie };
  enum ShoeStyle : int { Loafer = 0, Sneaker };

  struct Slot {
    int style = 0;
    int color = 0;
    bool operator==(const Slot&) const = default;
  };
  std::array<Slot, kTypes> slots{};

  bool operator==(const Outfit&) const = default;
  Slot& operator[](Type t) { return slots[static_cast<size_t>(t)]; }
  const Slot& operator[](Type t) const { return slots[static_cast<size_t>(t)]; }

  static int StyleCount(Type t);
  // The kind's colours after the character's own (index 0).
  static const std::vector<eng::Color>& Palette(Type t);
  static int ColorCount(Type t) { return 1 + static_cast<int>(Palette(t).size()); }
  // The phrase name and English name of a kind and of one of its styles.
  static const char* TypeName(Type t);
  static const char* StyleName(Type t, int style);

  // What the look wears as built: its own styles, every colour its own.
  static Outfit Default(const CharacterLook& look);
  // The colour a kind has in the look itself.
  static eng::Color OwnColor(const CharacterLook& look, Type t);
  // The colour of a kind in this outfit on that look.
  eng::Color ColorOf(const CharacterLook& look, Type t) const;

  // "s.c,s.c,..." one pair per kind.
  std::string Serialize() const;
  // Reads text written by Serialize. A pair that is missing, not two numbers or out of range
  // keeps the fallback's slot: a damaged save never gives a style that does not exist.
  static Outfit Parse(const std::string& text, const Outfit& fallback);

  static std::string Key(int charIndex) { return "outfit" + std::to_string(charIndex); }
  // The stored outfit of a catalogue position, or its look's own.
  static Outfit Load(int charIndex);
  void Save(int charIndex) const;
};

}  // namespace tt
