/*
 * Ties a flowing price line to a screen the player can flip. The chart reports prices through the
 * ChartHost calls, which land in currentValue; taps turn the screen and toggle rotated; colour and
 * result are both worked out from that pair. gameStarted and gameOver gate the order: BeginPlay
 * opens the round and starts the flow after a delay, and TradeComplete closes it and passes the
 * result to the UI.
 */
#include "bonus/rotate_graph/RotateGraphManager.h"

#include "bonus/rotate_graph/RotateGraphUI.h"
#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace tt {

eng::Color RotateGraphManager::LineColor(int32_t value, bool rotated) {
  const bool red = rotated ? value >= kMiddle : value <= kMiddle;
  return red ? eng::Color(1, 0, 0, 1) : eng::Color(0, 1, 0, 1);
}

bool RotateGraphManager::Wins(int32_t value, bool rotated) { return rotated ? value < kMiddle : value >= kMiddle; }

ChartRules RotateGraphManager::LineRules() {
  ChartRules r;
  r.firstPriceDivisor = 2;  // [10, 150)
  r.firstSegmentSpeed = 45;
  r.laterSegmentSpeed = 50;
  r.laterSegmentsSpeedUp = false;
  r.redrawEveryFrame = true;
  r.recolourEveryRedraw = true;
  r.keepLabelColour = true;
  return r;
}

int32_t RotateGraphManager::GetLevel() const { return UIManager::instance ? UIManager::instance->level : 35; }

void RotateGraphManager::Start() {
  if (confetti) confetti->SetActive(false);
  charIndex = static_cast<int32_t>(Prefs().GetInt("charselected", 0));
  ToggleMachine(0);
  input_ = world().GetSystem<eng::Input>();
}

void RotateGraphManager::ToggleMachine(int) { biddingAmount = kMaxY; }

void RotateGraphManager::BeginPlay() {
  // gameOver starts out true, so here it means that no round is running; a second call during play
  // is turned away by both flags.
  if (gameStarted || !gameOver) return;
  gameStarted = true;
  gameOver = false;
  Invoke("LateStartTrade", kStartDelay, [this] { LateStartTrade(); });
  if (UIManager::instance) UIManager::instance->TurnUIOff();
}

void RotateGraphManager::LateStartTrade() {
  if (window_Graph && gameStarted) window_Graph->StartFlow();
}

void RotateGraphManager::Update() {
  // A press the widgets did not take (the start button's press is the start's, not a flip).
  if (input_ && input_->pressedOnGame() && gameStarted) {
    Rotate();
    if (ui) ui->NextTutorial();
  }
  // Recoloured on each update from the settled side: rotated changes only when a flip completes,
  // so for the 0.25 s of a flip the line keeps the colour rule of the side it is leaving.
  if (window_Graph) window_Graph->SetLineColor(LineColor(currentValue, rotated));
}

void RotateGraphManager::Rotate() {
  if (isRotating || !gameStarted || !rotatableScreen) return;
  isRotating = true;
  // Exactly +180 degrees about the screen's horizontal axis as the player sees it (the world's
  // right for a screen square to the view), always the same way round: a shortest-way tween of
  // half a turn has no one way.
  eng::Transform& t = rotatableScreen->transform;
  // Each step of the tween applies the whole angle so far to this saved start, so rounding does
  // not build up over the frames.
  flipFrom_ = t.rotation();
  flipAngle_ = 0;
  const eng::Vec3 axis = flipFrom_ * eng::Vec3(1, 0, 0);
  eng::Tweens::To(
      rotatableScreen, [this] { return flipAngle_; },
      [this, &t, axis](float a) {
        flipAngle_ = a;
        t.SetRotation(glm::angleAxis(glm::radians(a), axis) * flipFrom_);
      },
      180.f, kFlipSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this] { RotationComplete(); });
}

void RotateGraphManager::RotationComplete() {
  isRotating = false;
  rotated = !rotated;
}

void RotateGraphManager::TradeComplete() {
  // The flow stops even when the round is already over; the check after it keeps EndLevel from
  // being called twice for one round.
  if (window_Graph) window_Graph->StopFlow();
  if (gameOver) return;
  gameStarted = false;  // no more flips
  gameOver = true;
  if (ui) ui->EndLevel(Wins(currentValue, rotated));
}

void RotateGraphManager::SetParticlePosition(eng::Vec2 position) {
  if (particle) particle->anchoredPosition = position;
}

void RotateGraphManager::LightClick() {
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
}

}  // namespace tt
