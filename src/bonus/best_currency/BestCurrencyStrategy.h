#pragma once
// How the autoplay bot plays Highest-value currency: it knows the notes' worth and taps the
// most valuable one of each pick once the notes are shown.
#include <string>

#include "bonus/shell/BonusBot.h"

namespace tt {

class BestCurrencyStrategy : public BonusStrategy {
 public:
  static std::string NoteName(int i) { return "CurrencyNote" + std::to_string(i); }

  void Play(BotFinger& finger) override;
};

}  // namespace tt
