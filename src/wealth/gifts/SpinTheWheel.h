#pragma once
// The gift window after a won level: the gift bar fills by 20 percent per opening (30 more for
// a video); full, it offers up to three spins of an eight-segment wheel, each behind a video.
// Segments: 0 free boat, 1 M/4 dollars, 2 B bitcoin, 3 M dollars, 4 B/4 bitcoin, 5 free car,
// 6 B/2 bitcoin, 7 M/2 dollars, with M = max(money / 4, 1000) and B = max(bitcoin / 4, 4).
// Segment i covers the wheel from i * 45 to i * 45 + 45 degrees clockwise from the pointer at
// rest, so turning the wheel by i * 45 + (5 .. 40) counter-clockwise stops it under the pointer.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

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

class SpinTheWheel : public eng::Component, public GiftWindow {
 public:
  static constexpr int kSegments = 8;
  static constexpr int kMaxSpins = 3;
  static constexpr float kSpinTime = 8.f;

  eng::RectTransform* wheel = nullptr;
  eng::Image* fillImage = nullptr;  // fill amount 1 - percent / 100 (a cover that shrinks)
  eng::RectTransform* giftObject = nullptr;
  eng::GameObject* continueButton = nullptr;
  eng::Button* accelerateButton = nullptr;
  eng::Button* openGiftButton = nullptr;
  eng::Text* percentText = nullptr;
  eng::Text* spinButtonText = nullptr;
  eng::Text* wonText = nullptr;  // "You won $250!" on a banner (its parent) after a spin
  std::function<float(float)> easeCurve;  // the wheel's turn; empty: a long, soft stop
  int32_t percent = 0;
  std::array<eng::Text*, 3> btcTexts{};
  std::array<eng::Text*, 3> moneyTexts{};
  std::array<int32_t, kSegments> probabilityList{1, 150, 15, 15, 150, 5, 80, 80};
  int32_t rewardIndex = -1;
  int32_t lastReward = -1;
  int32_t spinCount = 0;

  // Shows the won prize ("$250", "1.5 Btc") on the banner over the wheel; "" hides it.
  void AnnounceWin(const std::string& prize);
  // The opening runs each time the window is shown.
  void OnEnable() override;
  void IncreasePercent();
  void IncreaseAfterAd() override;
  void UnlockGiftAfterAd() override { Spin(); }
  void Spin();
  int GetRandomRewardIndex() const;
  void GiveReward();
  void ButtonsAfterSpin();
  void OpenAnimation(int index);
  void CloseWindow();
  void ShowUnlockButton();
  void ShakeOpenGift();

  // The reward of a segment for this money and bitcoin: dollars or bitcoin (one is 0).
  struct Reward {
    int64_t money = 0;
    double bitcoin = 0;
    int gift = -1;  // 0 a car, 1 a boat, -1 none
  };
  static Reward RewardOf(int segment, int64_t money, double bitcoin);
  // The wheel's angle now, degrees counter-clockwise.
  float WheelAngle() const { return wheelAngle_; }

 private:
  void SetFill(float amount);
  void TweenFill(float to, std::function<void()> done);
  void SetWheelAngle(float deg);
  void Hide();
  float wheelAngle_ = 0;
  int tickSegment_ = 0;    // the segment under the pointer, for the passing ticks
  bool spinning_ = false;  // a spin is turning the wheel
};

}  // namespace tt
