#pragma once
// Fake money: five banknotes in a row under a dimmed room light while an ultraviolet lamp sweeps
// over them; two or three are fake and show a mark under the lamp. A tap shreds a note. Once
// every fake is shredded the real notes fly into the box, the score out of five counts up and
// the game is won; a real note shredded costs a point of the score, not the reward. No timer,
// no way to lose.
//
// The end runs once: from the moment the collection is scheduled, taps on the notes that are
// left change nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
class Light;
class ParticleSystem;
class Rigidbody;
}  // namespace eng

namespace tt {

class FakeMoneyChanger;
class UIFakeMoney;

class FakeMoneyManager : public eng::Component {
 public:
  static FakeMoneyManager* instance;  // the running game

  static constexpr int kNotes = 5;
  static constexpr int kFakeMin = 2, kFakeEnd = 4;  // fakeCount drawn in [kFakeMin, kFakeEnd)
  static constexpr float kRoomLight = 0.9f, kRoomLightDim = 0.56f, kDimTime = 1;
  static constexpr float kZoomDelay = 0.5f, kZoomTime = 1;
  static constexpr eng::Vec3 kCamTarget{0, 4.794f, -1.064f};
  static constexpr eng::Vec3 kLampTarget{-1.214f, 2.366f, -2.257f};
  static constexpr float kSweepTime = 5;
  static constexpr float kCollectDelay = 1;  // after the last fake
  static constexpr float kLiftGap = 0.25f;   // between two notes' lifts
  static constexpr float kSlotRise = 0.1f;   // the notes' point above the box

  // Scene data.
  eng::ParticleSystem* moneyExplosion = nullptr;
  UIFakeMoney* ui = nullptr;
  eng::GameObject* cam = nullptr;
  eng::GameObject* slot = nullptr;  // the box
  eng::Prefab noteTemplate;         // a body, a collider and a FakeMoneyChanger with its looks
  eng::Rigidbody* blackLight = nullptr;
  eng::Light* directLight = nullptr;
  std::vector<eng::Vec3> slots;  // entry 0: where the row starts

  // State.
  int32_t moneyAdded = 0;  // fakes shredded
  int32_t score = 0;       // minus one per real note shredded
  float upScale = 0.37f;   // spacing of the row
  int32_t fakeCount = 0;
  std::vector<FakeMoneyChanger*> moneyList;  // shuffled; the first fakeCount are fake
  eng::Tween blackLightTween;
  bool collectScheduled = false;  // the last fake is shredded: the end is on its way

  void CreateMoney();
  void CamZoomIn();
  void StartProcess();
  void StartScanning();
  void AddScore(int s);
  void ExplodeMoney(eng::Vec3 position);
  void CollectRealBills();
  void HideTutorial();
  eng::Vec3 GetSlotPosition() const;
  // Taps on notes count only while the game is played and the end is not yet scheduled.
  bool TakesPresses() const;
  // The score the end menu counts up to.
  int FinalScore() const { return score + kNotes; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Routine Collect();
  bool collected_ = false;
};

}  // namespace tt
