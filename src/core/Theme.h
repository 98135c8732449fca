#pragma once
// The look of the game in one place: palette, panel and button tokens. Change them together.
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace tt::theme {

using eng::Color;

inline constexpr Color kSkyTop = Color::Hex(0x7EC8F2), kSkyBottom = Color::Hex(0xC9ECFF);
inline constexpr Color kWall = Color::Hex(0xF4E9D8), kFloor = Color::Hex(0xB98A5E);
inline constexpr Color kPanel = Color::Hex(0xFFFFFF, 0.96f);
// A modal window: an opaque panel over a dim of what lies behind, so nothing behind it reads as
// something to tap.
inline constexpr Color kModalPanel = Color::Hex(0xFFFFFF), kModalDim = Color(0, 0, 0, 0.55f);
inline constexpr Color kPrimary = Color::Hex(0x2ECC71);    // edge #1E9E55
inline constexpr Color kSecondary = Color::Hex(0x3D8BFD);  // edge #2A63B8
inline constexpr Color kGold = Color::Hex(0xFFC83D), kPillDark = Color::Hex(0x3A2A10);
inline constexpr Color kBitcoin = Color::Hex(0xF7931A);
inline constexpr Color kGain = Color::Hex(0x27AE60), kLoss = Color::Hex(0xE74C3C);
// The same on dark chips and screens, where the plain tones read too dim.
inline constexpr Color kGainOnDark = Color::Hex(0x4CE08A), kLossOnDark = Color::Hex(0xFF6B5E);
// Gains and losses in the colour-blind-safe palette: blue and orange, told apart by people who
// cannot tell green from red. The signs and the ▲/▼ marks stay in every palette.
inline constexpr Color kGainSafe = Color::Hex(0x2F7FE0), kLossSafe = Color::Hex(0xF08C1E);
inline constexpr Color kGainSafeOnDark = Color::Hex(0x6FB2FF), kLossSafeOnDark = Color::Hex(0xFFA94D);
inline constexpr Color kTextDark = Color::Hex(0x23324A);

inline const eng::Image::Shadow kPanelShadow{Color(0, 0, 0, 0.25f), {0.f, -10.f}, 24, 0};
inline const eng::Image::Shadow kSoftShadow{Color(0, 0, 0, 0.22f), {0.f, -6.f}, 14, 0};

// The player's palette for gains and losses; read when a gain or loss is coloured.
enum class Palette { Standard, ColourBlind };
inline Palette g_palette = Palette::Standard;
inline bool SafePalette() { return g_palette == Palette::ColourBlind; }
inline Color Gain() { return SafePalette() ? kGainSafe : kGain; }
inline Color Loss() { return SafePalette() ? kLossSafe : kLoss; }
inline Color GainOnDark() { return SafePalette() ? kGainSafeOnDark : kGainOnDark; }
inline Color LossOnDark() { return SafePalette() ? kLossSafeOnDark : kLossOnDark; }
// A green or red that means gain or loss (a chart line, a BUY face) in the current palette:
// in the safe one a green turns blue and a red orange, at about the same lightness.
inline Color GainLoss(Color c) {
  if (!SafePalette()) return c;
  const float light = (c.r + c.g + c.b) / 3;
  if (c.g > c.r && c.g > c.b) return light > 0.62f ? kGainSafeOnDark.WithAlpha(c.a) : kGainSafe.WithAlpha(c.a);
  if (c.r > c.g && c.r > c.b) return light > 0.62f ? kLossSafeOnDark.WithAlpha(c.a) : kLossSafe.WithAlpha(c.a);
  return c;
}

// The darker bottom edge of a raised button of this face colour.
inline Color Darker(Color c) { return Color(c.r * 0.68f, c.g * 0.72f, c.b * 0.75f, c.a); }

}  // namespace tt::theme
