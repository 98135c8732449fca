#pragma once
// A plainer gift window without the wheel: its bar grows by 10 percent per opening (30 for a
// video) and, when full, opens the gift, which resets the bar. It shares the "gift" percent
// with the wheel.
#include <cstdint>

#include "core/WealthHooks.h"
#include "engine/core/Component.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace tt {

class GiftScript : public eng::Component, public GiftWindow {
 public:
  eng::Image* fillImage = nullptr;  // fill amount percent / 100
  eng::RectTransform* giftObject = nullptr;
  eng::GameObject* continueButton = nullptr;
  eng::Button* accelerateButton = nullptr;
  eng::Button* openGiftButton = nullptr;
  eng::Text* percentText = nullptr;
  int32_t percent = 0;

  void OnEnable() override;
  void IncreaseAfterAd() override;
  void UnlockGiftAfterAd() override { OpenGift(); }
  void OpenGift();
  void CloseWindow();

 private:
  void Add(int amount, bool shake);
};

}  // namespace tt
