/*
 * Holds the catalogue of character looks as one fixed table and hands out entries by position.
 * For() passes the position through Clamp(), so an unknown one yields the nearest end of the table
 * with a warning instead of reading outside it. The table is built on first use and does not
 * change afterwards, so the references given out stay valid.
 */
#include "wealth/characters/CharacterLook.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace tt {
namespace {

using eng::Color;
using B = CharacterLook::Build;
using H = CharacterLook::Hair;
using T = CharacterLook::Top;
using L = CharacterLook::Bottom;

constexpr Color kFair = Color::Hex(0xF6CBA5), kLight = Color::Hex(0xEAB68C), kTan = Color::Hex(0xC98B5E),
                kBrown = Color::Hex(0x8D5A3B), kDeep = Color::Hex(0x6B4429);
constexpr Color kWhite = Color::Hex(0xF4F6FA), kBlack = Color::Hex(0x26262C), kGold = Color::Hex(0xFFC83D);

// Fills a look from one table row. The seven colours share one type, so a swapped pair still
// compiles and only shows on the figure. A row that wants glasses has to spell out the necklace
// flag before it.
CharacterLook Look(B b, H h, T t, L l, Color skin, Color hair, Color top1, Color top2, Color accent,
                   Color bottom, Color shoes, bool necklace = false, bool glasses = false) {
  CharacterLook k;
  k.build = b, k.hair = h, k.top = t, k.bottom = l;
  k.skin = skin, k.hairColor = hair, k.top1 = top1, k.top2 = top2, k.accent = accent;
  k.bottomColor = bottom, k.shoes = shoes, k.necklace = necklace, k.glasses = glasses;
  return k;
}

// Position 0 is the woman and 1 the man of the first choice; the rest are variants for the shop.
const std::array<CharacterLook, CharacterLook::kCount>& Table() {
  // The array size is fixed by kCount: a row too many does not compile, but a row too few leaves a
  // default look at the end, so change both together.
  static const std::array<CharacterLook, CharacterLook::kCount> looks = {
      Look(B::Woman, H::Long, T::Blouse, L::Skirt, kFair, Color::Hex(0x5A3220), Color::Hex(0xFF7A6B), kWhite,
           kGold, Color::Hex(0x2E4272), Color::Hex(0xD64545), true),
      Look(B::Man, H::Short, T::Jacket, L::Trousers, kLight, Color::Hex(0x3A2A22), Color::Hex(0x2F5FA8),
           kWhite, Color::Hex(0xE74C3C), Color::Hex(0x343A48), Color::Hex(0x6B3F24)),
      Look(B::Man, H::Quiff, T::ShirtTie, L::Trousers, kLight, Color::Hex(0xE2B04A), Color::Hex(0xBDE8C8),
           kWhite, Color::Hex(0x2E4272), Color::Hex(0xB59A6A), Color::Hex(0x5A3A22)),
      Look(B::Woman, H::Bun, T::Jacket, L::Skirt, kBrown, kBlack, Color::Hex(0x1F9E8F), kWhite, kGold,
           Color::Hex(0x3A3F4B), kBlack, false, true),
      Look(B::Man, H::Buzz, T::Sweater, L::Trousers, kDeep, kBlack, Color::Hex(0xF2B134), kWhite, kWhite,
           Color::Hex(0x3D5A80), Color::Hex(0xEDEDED)),
      Look(B::Woman, H::Ponytail, T::Blouse, L::Trousers, kFair, Color::Hex(0xF0C86A), Color::Hex(0xB18CFF),
           kWhite, Color::Hex(0x7B4BC4), Color::Hex(0xF4F1EA), Color::Hex(0x7B4BC4)),
      Look(B::Man, H::Short, T::Jacket, L::Trousers, kLight, Color::Hex(0xB8B8B8), Color::Hex(0x4A4E57),
           kWhite, kGold, Color::Hex(0x2B2E35), kBlack, false, true),
      Look(B::Woman, H::Long, T::Sweater, L::Skirt, kTan, kBlack, Color::Hex(0xE74C3C), kWhite, kWhite,
           kBlack, kBlack, true),
      Look(B::Man, H::Quiff, T::Jacket, L::Trousers, kBrown, kBlack, Color::Hex(0xF2F2F2), kBlack, kGold,
           Color::Hex(0xF2F2F2), kBlack, true),
      Look(B::Woman, H::Bun, T::Jacket, L::Trousers, kLight, Color::Hex(0xB8442C), Color::Hex(0x7B4BC4),
           kWhite, kGold, kBlack, Color::Hex(0xFFC83D), true),
      Look(B::Man, H::Short, T::Jacket, L::Trousers, kFair, Color::Hex(0x2A1E18), Color::Hex(0xE0B23C),
           kBlack, kBlack, kBlack, kBlack, true, true),
  };
  return looks;
}

}  // namespace

int CharacterLook::Clamp(int index) {
  // Both ends are held: -3 gives 0 and 12 gives 10. A position in range passes through without a
  // log line, so clamping the result again does not warn twice.
  const int clamped = std::clamp(index, 0, kCount - 1);
  if (clamped != index) eng::Log::Warn("character {} is not in the catalogue; showing {}", index, clamped);
  return clamped;
}

const CharacterLook& CharacterLook::For(int index) { return Table()[size_t(Clamp(index))]; }

}  // namespace tt
