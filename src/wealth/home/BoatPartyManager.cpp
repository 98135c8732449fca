/*
 * Drives the party from one Step per frame. Until the countdown ends, Step only advances the
 * timer; afterwards it moves the arrow's target, lets the arrow follow, and turns the resulting
 * angle into the pitch that both the music and the records use.
 */
#include "wealth/home/BoatPartyManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "wealth/home/PartyMusic.h"

namespace tt {

void BoatPartyManager::Start() {
  if (!audioSource) audioSource = gameObject()->GetComponent<PartyMusic>();
}

void BoatPartyManager::Update() {
  auto* input = world().GetSystem<eng::Input>();
  Step(eng::Time::deltaTime(), input && input->pressedThisFrame());
}

void BoatPartyManager::Step(float dt, bool pressed) {
  timer += dt;
  if (!started) {
    // The timer starts at 1, so the first number appears on the first frame that has any duration.
    if (timer > 1) {
      CountdownStep();
      timer = 0;
    }
    return;
  }
  arrowTarget = std::clamp(arrowTarget + 1, arrowMin, arrowMax);
  if (pressed) arrowTarget = std::clamp(arrowTarget - 50, arrowMin, arrowMax);
  // Without an arrow the music stays at its normal speed.
  const float z = arrow ? MoveArrow(dt) : (arrowMin + arrowMax) / 2;
  pitch = PitchForAngle(z, arrowMin, arrowMax);
  if (audioSource) audioSource->SetPitch(pitch);
  // Cubing exaggerates the change: pitch 1.25 spins the records at about 1.95 times speed, pitch
  // 0.75 at about 0.42.
  const float turn = dt * speed * pitch * pitch * pitch;
  const eng::Quat spin = glm::angleAxis(glm::radians(turn), -eng::kForward);  // clockwise
  for (eng::RectTransform* r : records)
    if (r) r->transform().localRotation = r->transform().localRotation * spin;
}

// For the range 100 to 260, z = 240 is 60 past the middle and gives 1 - 60 / 160 * 0.5 = 0.8125.
// The limits must differ, as their distance is the divisor.
float BoatPartyManager::PitchForAngle(float z, float arrowMin, float arrowMax) {
  float v = z - (arrowMin + arrowMax) / 2;
  if (v > -10 && v < 10) v = 0;
  return 1 - v / (arrowMax - arrowMin) * 0.5f;
}

// The step that shows 1 schedules the music a second ahead, close to the next step, which hides
// the label and starts the play.
void BoatPartyManager::CountdownStep() {
  const int32_t old = counter;
  if (countText) countText->text = std::to_string(counter);
  counter -= 1;
  if (old == 1) ScheduleMusic();
  if (old == 0) {
    if (countText) countText->gameObject()->SetActive(false);
    started = true;
  }
}

void BoatPartyManager::ScheduleMusic() {
  // Without music there is no audio clock of its own; the unscaled clock stands in for it.
  const double now = audioSource ? audioSource->time() : eng::Time::unscaledTime();
  const double start = now + 1;
  if (audioSource) {
    audioSource->bpm = bpm;
    audioSource->PlayScheduled(start);
  }
  // One beat after the start, about 0.47 s at 127 bpm.
  nextEventTime = start + 60.0 / bpm;
}

// Covers the fraction dt of the remaining gap, so the arrow slows as it nears the target: a gap of
// 50 at dt 0.02 moves it 1 degree. The caller must have checked that arrow is set.
float BoatPartyManager::MoveArrow(float dt) {
  eng::Transform& t = arrow->transform();
  eng::Vec3 e = t.localEulerAngles();  // z in [0, 360): the arrow stays within 100..260
  e.z += (arrowTarget - e.z) * dt;
  t.SetLocalEulerAngles(e);
  return e.z;
}

}  // namespace tt
