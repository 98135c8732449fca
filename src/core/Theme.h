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
inline constexpr Color kSwitchOff = Color::Hex(0x9AA6B8);       // a settings switch that is off
inline constexpr Color kSwitchTrackOff = Color::Hex(0x6B778A);  // its knob's track
// The same on dark chips and screens, where the plain tones read too dim.
inline constexpr Color kGainOnDark = Color::Hex(0x4CE08A), kLossOnDark = Color::Hex(0xFF6B5E);
inline constexpr Color kTextDark = Color::Hex(0x23324A);

inline const eng::Image::Shadow kPanelShadow{Color(0, 0, 0, 0.25f), {0.f, -10.f}, 24, 0};
inline const eng::Image::Shadow kSoftShadow{Color(0, 0, 0, 0.22f), {0.f, -6.f}, 14, 0};

// The darker bottom edge of a raised button of this face colour.
inline Color Darker(Color c) { return Color(c.r * 0.68f, c.g * 0.72f, c.b * 0.75f, c.a); }

}  // namespace tt::theme
