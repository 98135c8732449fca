/*
 * Supplies the built-in chart themes as a new vector, which the caller owns and may change freely.
 */
#include "trading/machines/ScreenThemes.h"

#include "trading/level/GameManager.h"

namespace tt {

std::vector<ScreenTheme> DefaultScreenThemes() {
  using eng::Color;
  // Fields are matched by position: name, background, line and axes, particle. Reordering
  // ScreenTheme's members would silently mix up the colours.
  return {
      {"Midnight", Color::Hex(0x1B2B50), Color::Hex(0x2ECC71), Color::Hex(0xFFC83D)},
      {"Ocean", Color::Hex(0x0E4A6B), Color::Hex(0x5CE1E6), Color::Hex(0xFFFFFF)},
      {"Royal", Color::Hex(0x3A2566), Color::Hex(0xFFC83D), Color::Hex(0xFF6FB5)},
      {"Ember", Color::Hex(0x4A2116), Color::Hex(0xFF9F43), Color::Hex(0xFFE08A)},
      {"Forest", Color::Hex(0x124A3A), Color::Hex(0xA3F7B5), Color::Hex(0xFFD166)},
      {"Candy", Color::Hex(0x4A1748), Color::Hex(0xFF7AD9), Color::Hex(0x7EF9FF)},
  };
}

}  // namespace tt
