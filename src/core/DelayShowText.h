#pragma once
// The label of a decline button: each time its object is shown the text is empty and takes
// no touches; one second later it reads "No, Thanks" (localized, phrase "NoThanks") and takes
// touches again, so a hurried tap cannot decline an offer the player has not seen.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace tt {

class DelayShowText : public eng::Component {
 public:
  static constexpr float kDelay = 1.f;  // seconds of game time
  eng::Text* text = nullptr;            // the text on this object

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowText();
};

}  // namespace tt
