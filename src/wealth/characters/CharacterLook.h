#pragma once
// How one catalogue character looks: build, hair and clothes as styles and flat colours. The
// figure builder turns a look into primitives; the table holds one look per catalogue position.
#include "engine/core/Math.h"

namespace tt {

struct CharacterLook {
  enum class Build { Woman, Man };
  enum class Hair { Long, Bun, Ponytail, Short, Quiff, Buzz };
  enum class Top { Blouse, ShirtTie, Jacket, Sweater };
  enum class Bottom { Skirt, Trousers };

  Build build = Build::Man;
  Hair hair = Hair::Short;
  Top top = Top::ShirtTie;
  Bottom bottom = Bottom::Trousers;
  eng::Color skin, hairColor;
  eng::Color top1;    // blouse, shirt, jacket or sweater
  eng::Color top2;    // shirt under a jacket, collar of a sweater
  eng::Color accent;  // tie, or the blouse's belt
  eng::Color bottomColor, shoes;
  bool necklace = false;  // a gold chain on the chest
  bool glasses = false;

  // Positions 0 .. kCount - 1 of the character catalogue.
  static constexpr int kCount = 11;
  // The catalogue position clamped into range; logs a warning when it had to clamp.
  static int Clamp(int index);
  // The look of a catalogue position (clamped as above).
  static const CharacterLook& For(int index);
};

}  // namespace tt
