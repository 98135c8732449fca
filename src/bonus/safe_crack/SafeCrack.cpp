/*
 * Runs the safe from the camera's flight to the opened door. Start draws a number and leaves
 * gameOver set, which holds Update back until the camera arrives and StartToPlay clears it. From
 * then on Update turns the finger's offset into dial angle, ChangeColor measures how near that is,
 * and PassStep moves on to the next number or, after the last, sets off the chain of knob, door
 * and finish.
 */
#include "bonus/safe_crack/SafeCrack.h"

#include <cmath>

#include "bonus/shell/BonusController.h"
#include "core/HapticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace tt {

SafeCrack* SafeCrack::instance = nullptr;

namespace {
HapticsManager* Haptics() { return HapticsManager::instance; }
}  // namespace

// Uses the shortest way round, so whole turns cancel: a dial at 370 with the number at 100 is 90
// degrees off and gives 0.5.
float SafeCrack::Closeness(float angle, float combination) {
  return 1 - std::fabs(eng::DeltaAngle(angle, combination)) / 180.f;
}

// From 100 with r = 95 the remainder is 15, and sign -1 makes it -15. From -170 with r = 100 it is
// -70, and sign -1 makes it 70.
int32_t SafeCrack::NextCombination(int32_t combination, int r, int sign) {
  return ((combination + r) % 180) * (sign < 0 ? -1 : 1);  // % keeps the dividend's sign
}

int32_t SafeCrack::Opposite(float angle) {
  float a = std::fmod(angle + 180.f, 360.f);
  if (a < 0) a += 360.f;
  auto o = static_cast<int32_t>(std::lround(a));
  // Brings 180 to 359 down to -180 to -1; 360, which rounding can produce from 359.6, becomes 0.
  if (o >= 180) o -= 360;
  return o;
}

int32_t SafeCrack::DrawNext() const {
  return DrawAwayFrom(angle, [this] {
    const int r = eng::Random::Range(kStepMin, kStepEnd);
    const float s = eng::Random::Range(-kSignRange, kSignRange);
    return NextCombination(combination, r, s < 0 ? -1 : 1);
  });
}

void SafeCrack::Start() {
  combination = DrawAwayFrom(angle, [] { return eng::Random::Range(kCombMin, kCombEnd); });
  eng::Log::Debug("safe: number at {}", combination);
  if (dial) dialRotation = dial->transform.localRotation;
  gameOver = true;
  Invoke("CamZoomIn", kZoomDelay, [this] { CamZoomIn(); });
}

void SafeCrack::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SafeCrack::CamZoomIn() {
  if (!cam) {
    StartToPlay();
    return;
  }
  eng::ObjectRef self(gameObject());
  eng::Tweens::Move(cam->transform, kCamIn, kZoomTime).SetEase(eng::Ease::InOutSine).OnComplete([this, self] {
    if (self.alive()) StartToPlay();
  });
}

void SafeCrack::StartToPlay() {
  if (ui) ui->StartLevel();
  gameOver = false;
}

void SafeCrack::Update() {
  if (gameOver || (ui && !ui->IsPlaying())) return;
  auto* input = world().GetSystem<eng::Input>();
  if (!input) return;
  if (!clicked) {
    if (input->pressedOnGame()) {
      clicked = true;
      touch0 = input->designPosition().x;
    }
    return;
  }
  if (!input->held()) {
    clicked = false;
    return;
  }
  if (!isGameStarted) {
    if (ui) ui->HideTutorial();
    isGameStarted = true;
  }
  const float dt = world().time.deltaTime;
  RotatingHaptics(dt);
  // The offset sets a speed, not a position: 300 units right of the press turns the dial 30
  // degrees in a second, and holding still there keeps it turning.
  angle += (input->designPosition().x - touch0) * speed * dt;
  if (dial) dial->transform.localRotation = dialRotation * eng::AngleAxis(angle, eng::kUp);
  ChangeColor();
}

void SafeCrack::RotatingHaptics(float dt) {
  hapticTimer += dt;
  if (hapticTimer > kHapticGap) {
    if (auto* h = Haptics()) h->LightClick();
    hapticTimer = 0;
  }
}

void SafeCrack::ChangeColor() {
  const float c = Closeness(angle, static_cast<float>(combination));
  // PassStep may draw a new number here, but c still holds the closeness to the one just found, so
  // this frame is painted for that one.
  if (c > kPass) PassStep();
  if (dialRenderer) dialRenderer->color = eng::Color::Lerp(far, near, c);
}

void SafeCrack::PassStep() {
  eng::Log::Info("pass");
  clicked = false;  // the finger must lift before the dial turns again
  ++step;
  if (auto* h = Haptics()) h->HapticCardEntered();
  // Must follow the step increment: lamps with an index below step are lit, so the first find
  // lights lamp 0.
  ControlLight();
  if (step > kSteps - 1) {
    gameOver = true;
    TurnKnob();
    CamZoomOut();
    return;
  }
  combination = DrawNext();
  eng::Log::Debug("safe: dial at {:.1f}, next number at {}", angle, combination);
}

void SafeCrack::ControlLight() {
  for (int i = 0; i < kSteps; ++i) {
    eng::MeshRenderer* lamp = lights[static_cast<size_t>(i)];
    if (!lamp) continue;
    const LampMaterial& m = lightMaterials[i < step ? 1 : 0];
    lamp->color = m.color;
    lamp->emission = m.emission;
  }
}

void SafeCrack::TurnKnob() {
  eng::ObjectRef self(gameObject());
  if (!knob) {
    OpenDoor();
    return;
  }
  eng::Tweens::LocalRotate(knob->transform, kKnobOpen, kKnobTime).OnComplete([this, self] {
    if (self.alive()) OpenDoor();
  });
}

void SafeCrack::OpenDoor() {
  if (door) eng::Tweens::Rotate(door->transform, kDoorOpen, kDoorTime);
  // Timed from the start of the swing, so the win is reported 1 s into the door's 2 s turn.
  Invoke("CallUIFinish", kFinishDelay, [this] { CallUIFinish(); });
}

void SafeCrack::CallUIFinish() {
  if (ui) ui->EndLevel(true);
}

void SafeCrack::CamZoomOut() {
  if (cam) eng::Tweens::Move(cam->transform, kCamOut, kZoomTime).SetEase(eng::Ease::InOutSine);
}

}  // namespace tt
