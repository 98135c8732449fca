/*
 * Runs the game from dealing the notes to the win. Start deals them and schedules the camera move;
 * when that arrives, StartProcess opens play, starts the lamp and dims the room. Shredded notes
 * report through AddScore, and the last fake schedules CollectRealBills, which starts the notes'
 * flight and ends the level side by side. From that scheduling on, TakesPresses turns further taps
 * away.
 */
#include "bonus/fake_money/FakeMoneyManager.h"

#include <string>

#include "bonus/fake_money/FakeMoneyChanger.h"
#include "bonus/fake_money/UIFakeMoney.h"
#include "core/MyExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace tt {

FakeMoneyManager* FakeMoneyManager::instance = nullptr;

void FakeMoneyManager::Awake() {
  instance = this;
  if (directLight) directLight->intensity = kRoomLight;
}

void FakeMoneyManager::Start() {
  CreateMoney();
  Invoke("CamZoomIn", kZoomDelay, [this] { CamZoomIn(); });
}

void FakeMoneyManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void FakeMoneyManager::CreateMoney() {
  moneyList.clear();
  const eng::Vec3 start = slots.empty() ? eng::Vec3(0.f) : slots[0];
  for (int i = 0; i < kNotes; ++i) {
    eng::GameObject* note = noteTemplate.Instantiate(world());
    if (!note) continue;
    // The row runs towards negative x: at a spacing of 0.37 the third note lies 0.74 from the
    // start.
    note->transform.SetPosition(start + eng::Vec3(-1, 0, 0) * (static_cast<float>(i) * upScale));
    note->transform.SetRotation(eng::Quat(1, 0, 0, 0));
    if (auto* c = note->GetComponent<FakeMoneyChanger>()) moneyList.push_back(c);
  }
  fakeCount = eng::Random::Range(kFakeMin, kFakeEnd);
  // Shuffled after the notes are placed, so the first fakeCount entries are fakes scattered over
  // the row. The list order no longer matches the positions on the table.
  MyExtensions::Shuffle(moneyList);
  std::string fakes;
  for (size_t i = 0; i < moneyList.size(); ++i) {
    moneyList[i]->IsFake = static_cast<int>(i) < fakeCount;
    if (moneyList[i]->IsFake) fakes += " " + moneyList[i]->gameObject()->name;
  }
  eng::Log::Debug("fake notes:{}", fakes);
}

void FakeMoneyManager::CamZoomIn() {
  // Without a camera there is no tween to wait for, so play opens at once.
  if (!cam) {
    StartProcess();
    return;
  }
  eng::ObjectRef self(gameObject());
  eng::Tweens::Move(cam->transform, kCamTarget, kZoomTime)
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([this, self] {
        if (self.alive()) StartProcess();
      });
}

void FakeMoneyManager::StartProcess() {
  if (ui) ui->StartLevel();
  StartScanning();
  if (directLight) directLight->TweenIntensity(kRoomLightDim, kDimTime);
}

void FakeMoneyManager::StartScanning() {
  if (!blackLight) return;
  // An earlier sweep loops without end, so it is stopped before a new one moves the same lamp.
  blackLightTween.Kill();
  blackLightTween = eng::Tweens::Move(blackLight->transform(), kLampTarget, kSweepTime)
                        .SetEase(eng::Ease::InOutSine)
                        .SetLoops(-1, eng::LoopType::Yoyo);
}

bool FakeMoneyManager::TakesPresses() const { return ui && ui->IsPlaying() && !collectScheduled; }

void FakeMoneyManager::HideTutorial() {
  if (ui) ui->HideTutorial();
}

void FakeMoneyManager::AddScore(int s) {
  // Zero means a fake was shredded. With two fakes, shredding both and one real note leaves the
  // score at -1, and FinalScore gives 4 of 5.
  if (s == 0) ++moneyAdded;
  score += s;
  eng::Log::Info("score{}", score);
  if (moneyAdded == fakeCount && !collectScheduled) {
    // Set here and not when the delay ends, so taps during that second can neither change the
    // score nor schedule a second collection.
    collectScheduled = true;
    Invoke("CollectRealBills", kCollectDelay, [this] { CollectRealBills(); });
  }
}

void FakeMoneyManager::ExplodeMoney(eng::Vec3 position) {
  if (!moneyExplosion) return;
  moneyExplosion->transform().SetPosition(position);
  // Stopped first so that a burst still playing from the previous note starts over at the new
  // place.
  moneyExplosion->Stop(true);
  moneyExplosion->Play();
}

void FakeMoneyManager::CollectRealBills() {
  if (collected_) return;
  collected_ = true;
  // The count-up starts only if the controller accepts the end of the level.
  StartRoutine(Collect());
  // The win does not wait for the notes' flight.
  if (ui && ui->EndLevel(true)) ui->SetScore(FinalScore());
}

eng::Routine FakeMoneyManager::Collect() {
  for (size_t i = 0; i < moneyList.size(); ++i) {
    // A shredded note ignores the call but still takes up its gap, so the whole notes may leave at
    // uneven intervals.
    moneyList[i]->LiftMoney();
    co_await eng::Seconds(kLiftGap);
  }
}

eng::Vec3 FakeMoneyManager::GetSlotPosition() const {
  return (slot ? slot->transform.position() : eng::Vec3(0.f)) + eng::kUp * kSlotRise;
}

}  // namespace tt
