#pragma once
// Rotate graph: one price line flows on a screen whose middle (150 of 0 - 300) is the red line.
// A tap anywhere flips the screen upside down, a second tap flips it back. The line is green
// while it is on the good side as the screen is shown, red otherwise; at the right edge the
// player wins when the price is at or above 150 upright, or below 150 flipped.
//
//   auto* game = w.Create("RotateGraphManager")->AddComponent<RotateGraphManager>();
//   game->ui = rotateUI; game->rotatableScreen = screen; game->window_Graph = chart.graph;
//   // the chart is built with RotateGraphManager::LineRules() and the manager as its host
#include <cstdint>

#include "engine/core/Component.h"
#include "trading/chart/ChartHost.h"
#include "trading/chart/Window_Graph.h"

namespace eng {
class GameObject;
class Input;
class RectTransform;
}  // namespace eng

namespace tt {

class RotateGraphUI;

class RotateGraphManager : public eng::Component, public ChartHost {
 public:
  static constexpr int32_t kMaxY = 300;
  static constexpr int32_t kMiddle = 150;
  static constexpr float kFlipSeconds = 0.25f;
  static constexpr float kStartDelay = 1.f;

  // The line's colour at a price: red on the wrong side of the middle as the screen is shown.
  // Upright, exactly 150 is drawn red although it wins.
  static eng::Color LineColor(int32_t value, bool rotated);
  // The result at the right edge.
  static bool Wins(int32_t value, bool rotated);
  static ChartRules LineRules();

  RotateGraphUI* ui = nullptr;
  Window_Graph* window_Graph = nullptr;
  eng::GameObject* rotatableScreen = nullptr;
  eng::RectTransform* particle = nullptr;
  eng::GameObject* confetti = nullptr;
  int32_t charIndex = 0;
  int32_t biddingAmount = kMaxY;
  bool gameStarted = false;
  bool gameOver = true;
  bool rotated = false;
  bool isRotating = false;
  int32_t currentValue = 0;
  eng::Color good = eng::Color(0, 1, 0, 1);
  eng::Color bad = eng::Color(1, 0, 0, 1);

  // Play begins (the start button): one second later the line flows.
  void BeginPlay();
  void ToggleMachine(int index);
  void LateStartTrade();
  // Flips the screen by +180 degrees about the world's right axis; ignored while a flip runs or
  // while the game is not being played.
  void Rotate();
  void RotationComplete();

  void Start() override;
  void Update() override;

  // ChartHost: the line's price is the current value; at the right edge the game is decided.
  int32_t GetLevel() const override;
  bool IsBought() const override { return false; }
  void SetBuyPrice(int32_t value) override { currentValue = value; }
  void SetSellPrice(int32_t value) override { currentValue = value; }
  void Sell() override {}
  bool IsGameOver() const override { return gameOver; }
  void TradeComplete() override;
  void SetParticlePosition(eng::Vec2 position) override;
  void LightClick() override;
  int32_t GetMaxY() const override { return biddingAmount; }
  eng::Color GetTextColor() const override { return bad; }

 private:
  eng::Input* input_ = nullptr;
  float flipAngle_ = 0;  // degrees of the flip under way
  eng::Quat flipFrom_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace tt
