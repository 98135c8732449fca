#pragma once
// The floating result of a trade: "+$1.2K ▲" in green or "-$350 ▼" in red (or "Great!") shown at
// its rest spot, rising 300 design units in a second, then hidden and put back.
#include <cstdint>
#include <string>

#include "core/Theme.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {
class Text;
}

namespace tt {

class TradeResultText : public eng::Component {
 public:
  static constexpr float kRise = 300;    // design units
  static constexpr float kRiseTime = 1;  // seconds
  static constexpr eng::Color kGain = theme::kGainOnDark;
  static constexpr eng::Color kLoss = theme::kLossOnDark;

  eng::Text* text = nullptr;  // the text on this object, taken before the first frame
  eng::Vec2 startPos{0.f};    // rest spot, remembered before the first frame

  void Start() override;
  // Hidden, back at the rest spot.
  void DisableText();
  void SetText(int64_t value);
  void GreatTrade();

  // "+$" / "-$" and the abbreviated size of the value.
  static std::string Label(int64_t value);

 private:
  void Rise();
  // The rest spot is the widget's anchored position (its local position when it has no rect).
  eng::Vec2 Position() const;
  void SetPosition(eng::Vec2 p);
  eng::Tween rise_;
};

}  // namespace tt
