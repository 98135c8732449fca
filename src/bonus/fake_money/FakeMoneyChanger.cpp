/*
 * Holds one note's state as the lamp passes over it and the player taps it. Lamp contacts switch a
 * fake between its two looks, a tap shreds the note and reports it to the manager, and the manager
 * later lifts the whole ones into the box. The exploded flag is final and guards each of these
 * paths.
 */
#include "bonus/fake_money/FakeMoneyChanger.h"

#include "bonus/fake_money/BlackLight.h"
#include "bonus/fake_money/FakeMoneyManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Collider.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace tt {

void FakeMoneyChanger::Start() {
  if (!rb) rb = gameObject()->GetComponent<eng::Rigidbody>();
  if (!coll) coll = gameObject()->GetComponent<eng::Collider>();
}

int FakeMoneyChanger::look() const {
  for (int i = 0; i < 2; ++i)
    if (moneys[i] && moneys[i]->activeSelf()) return i;
  return -1;
}

void FakeMoneyChanger::Show(int which) {
  for (int i = 0; i < 2; ++i)
    if (moneys[i]) moneys[i]->SetActive(i == which);
}

void FakeMoneyChanger::OnTriggerEnter(eng::Collider* other) {
  if (!eng::Marker::On<BlackLight>(other)) return;
  // Contacts are counted, not flagged: with two lamp volumes touching, the first exit leaves 1 and
  // the mark stays; the second brings 0 and hides it.
  ++underLamp_;
  if (IsFake && !exploded) Show(1);
}

void FakeMoneyChanger::OnTriggerExit(eng::Collider* other) {
  if (!eng::Marker::On<BlackLight>(other)) return;
  if (underLamp_ > 0) --underLamp_;
  // A shredded note stays hidden: the exit its own collider's switch-off brings changes nothing.
  if (IsFake && !exploded && underLamp_ == 0) Show(0);
}

bool FakeMoneyChanger::Press() {
  FakeMoneyManager* m = FakeMoneyManager::instance;
  if (exploded || !m || !m->TakesPresses()) return false;
  m->HideTutorial();
  ShredMoney();
  Show(-1);
  return true;
}

void FakeMoneyChanger::ShredMoney() {
  if (exploded) return;
  // Set before the collider goes off, since the exit that follows must already find the note
  // shredded.
  exploded = true;
  if (coll) coll->SetEnabled(false);
  if (FakeMoneyManager* m = FakeMoneyManager::instance) {
    // A score of 0 is how the manager recognises a shredded fake; a real note costs one point.
    m->AddScore(IsFake ? 0 : -1);
    m->ExplodeMoney(transform().position());
  }
}

void FakeMoneyChanger::LiftMoney() {
  if (exploded) return;
  eng::Transform& t = transform();
  // The note may be destroyed while the tween runs, so the callback checks that it is alive before
  // touching it.
  eng::ObjectRef self(gameObject());
  eng::Tweens::Move(t, t.position() + eng::kUp * kLift, kLiftTime).OnComplete([this, self] {
    if (self.alive()) CompleteLiftingMoney();
  });
}

void FakeMoneyChanger::CompleteLiftingMoney() {
  FakeMoneyManager* m = FakeMoneyManager::instance;
  eng::Transform& t = transform();
  eng::Tweens::Rotate(t, kBoxEuler, kFlyTime);
  eng::Tweens::Move(t, m ? m->GetSlotPosition() : t.position(), kFlyTime);
}

}  // namespace tt
