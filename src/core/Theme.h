#pragma once
// The look of the game in one place: palette, panel and button tokens. Change them together.
#include <algorithm>
#include <cmath>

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
inline constexpr Color kSwitchOff = Color::Hex(0x9AA6B8);       // a settings switch that is off
inline constexpr Color kSwitchTrackOff = Color::Hex(0x6B778A);  // its knob's track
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
// in the safe one a green turns blue and a red orange, taking the safe tone of whichever
// standard tone (plain or on dark) it is nearer. Other hues (gold, orange, pink, cyan) stay, as
// they never stood for a gain or a loss.
inline Color GainLoss(Color c) {
  if (!SafePalette()) return c;
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  if (hi - lo < 0.2f * hi) return c;  // greys
  float hue = 0;                      // degrees
  if (hi == c.r) hue = 60 * std::fmod((c.g - c.b) / (hi - lo) + 6, 6.f);
  else if (hi == c.g) hue = 60 * ((c.b - c.r) / (hi - lo) + 2);
  else hue = 60 * ((c.r - c.g) / (hi - lo) + 4);
  auto nearer = [c](Color plain, Color onDark) {
    auto d = [c](Color o) { return std::fabs(c.r - o.r) + std::fabs(c.g - o.g) + std::fabs(c.b - o.b); };
    return d(plain) <= d(onDark);
  };
  if (hue >= 80 && hue <= 165) return (nearer(kGain, kGainOnDark) ? kGainSafe : kGainSafeOnDark).WithAlpha(c.a);
  if (hue >= 345 || hue <= 15) return (nearer(kLoss, kLossOnDark) ? kLossSafe : kLossSafeOnDark).WithAlpha(c.a);
  return c;
}

// The darker bottom edge of a raised button of this face colour.
inline Color Darker(Color c) { return Color(c.r * 0.68f, c.g * 0.72f, c.b * 0.75f, c.a); }

}  // namespace tt::theme
