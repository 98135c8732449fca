#pragma once
// One banknote of the fake money game: its two looks (0 plain, 1 the fake's mark that the
// ultraviolet lamp brings out), its body and collider, and what a tap does: shred it. A note
// once shredded never shows again and refuses every later tap and lamp pass.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace eng

namespace tt {

class FakeMoneyChanger : public eng::Component {
 public:
  static constexpr float kLift = 0.75f, kLiftTime = 0.35f;  // up out of the row
  static constexpr float kFlyTime = 0.75f;                  // turned and into the box
  static constexpr eng::Vec3 kBoxEuler{0, 90, 0};

  std::array<eng::GameObject*, 2> moneys{};
  eng::Rigidbody* rb = nullptr;
  eng::Collider* coll = nullptr;
  bool exploded = false;
  bool IsFake = false;

  // The look shown: 0 plain, 1 marked, -1 none (shredded).
  int look() const;
  // Under the lamp: the mark shows for a fake that is still whole.
  bool underLamp() const { return underLamp_ > 0; }

  // A tap on the note; false when it did not count.
  bool Press();
  void ShredMoney();
  // Up, then turned and into the box; shredded notes stay where they are.
  void LiftMoney();
  void CompleteLiftingMoney();
  void GotoBox() { LiftMoney(); }

  void Start() override;
  bool WantsPointer() const override { return true; }
  void OnPointerDown(const eng::PointerEvent&) override { Press(); }
  void OnTriggerEnter(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;

 private:
  void Show(int look);
  int underLamp_ = 0;  // lamp volumes touching the note
};

}  // namespace tt
