// The colour-blind-safe palette turns the greens and reds of gains and losses blue and orange,
// and leaves every other colour of the game as it is.
#include <gtest/gtest.h>

#include "core/Theme.h"

namespace tt {
namespace {

using eng::Color;

TEST(Palette, OnlyGainAndLossColoursChangeInTheSafePalette) {
  struct Case {
    const char* name;
    Color in, safe;
  } cases[] = {
      {"buy green", Color::Hex(0x2ECC71), theme::kGainSafe},
      {"gain on dark", theme::kGainOnDark, theme::kGainSafeOnDark},
      {"mint chart line", Color::Hex(0xA3F7B5), theme::kGainSafeOnDark},
      {"sell red", Color::Hex(0xE74C3C), theme::kLossSafe},
      {"loss on dark", theme::kLossOnDark, theme::kLossSafeOnDark},
      {"gold chart line", Color::Hex(0xFFC83D), Color::Hex(0xFFC83D)},
      {"ember orange", Color::Hex(0xFF9F43), Color::Hex(0xFF9F43)},
      {"candy pink", Color::Hex(0xFF7AD9), Color::Hex(0xFF7AD9)},
      {"ocean cyan", Color::Hex(0x5CE1E6), Color::Hex(0x5CE1E6)},
      {"white", Color::White(), Color::White()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theme::g_palette = theme::Palette::Standard;
    EXPECT_EQ(theme::GainLoss(c.in), c.in);
    theme::g_palette = theme::Palette::ColourBlind;
    EXPECT_EQ(theme::GainLoss(c.in), c.safe);
  }
  EXPECT_EQ(theme::Gain(), theme::kGainSafe);
  EXPECT_EQ(theme::LossOnDark(), theme::kLossSafeOnDark);
  theme::g_palette = theme::Palette::Standard;
  EXPECT_EQ(theme::Gain(), theme::kGain);
  EXPECT_EQ(theme::LossOnDark(), theme::kLossOnDark);
}

}  // namespace
}  // namespace tt
