#pragma once
// Sort money: bundles of notes of a few kinds lie shuffled in stacks on a row of slots, one slot
// left empty. A tap on a slot picks up its top bundle, a tap on another drops it there; the game
// is won once every slot holds bundles of one kind only. It cannot be lost; a skip for a video
// shows after 5 s.
//
// Slot taps count only while the game is played (after the start button, before the win), and a
// bundle's running moves are killed before each new one, so a quick re-pick never leaves two
// tweens fighting over it and the win is tested only with nothing in the hand.
#include <cstdint>
#include <vector>

#include "bonus/shell/BonusController.h"
#include "wealth/catalog/Item.h"

namespace eng {
class Transform;
}

namespace tt {

class StackObject;

class SortManager : public BonusController {
 public:
  static SortManager* instance;  // the running game

  static constexpr float kStep = 0.15f;     // height of one bundle in a stack, world up
  static constexpr float kLift = 0.75f;     // a picked-up bundle hangs this far above its slot
  static constexpr float kBounce = 0.25f;   // a drop on a full slot hops up this far first
  static constexpr float kMoveTime = 0.25f;
  static constexpr float kFingerShift = 366;  // design units, from the first slot shown to the next

  // Scene data.
  std::vector<eng::Transform*> slots;  // at most stackHeight of them
  std::vector<MoneyType> moneyTypes;   // itemObject is the bundle template
  int32_t stackHeight = 3;

  // State.
  std::vector<StackObject*> stackObjects;  // cell [slot, height] at slot * stackHeight + height
  bool held = false;
  StackObject* moneyHeld = nullptr;
  int32_t lastStack = -1;
  std::vector<StackObject*> moneyToDistrubute;

  SortManager();

  // The bundles fill every slot but one exactly: (height - 1) x kinds = (slots - 1) x height,
  // with no more slots than the height (the grid is height x height) and something to sort.
  static bool CountsFit(int kinds, int slotCount, int height);
  bool Dealt() const { return !moneyToDistrubute.empty(); }

  // The start button.
  void StartSorting();
  // A press on slot `index`: drop when holding, else pick up. Ignored outside play.
  void ClickSlot(int index);
  // The highest filled height of a slot, -1 when it is empty (or no such slot).
  int GetTopOfStack(int index) const;
  StackObject* Cell(int slot, int height) const;
  void StartedClicking() override;
  void NextTutorial();
  // After a drop has landed: the haptic, then the win test while nothing is held.
  void CheckGameEnd();
  bool CheckWinSituation() const;

  // Before the first frame: stackHeight - 1 bundles of each kind, shuffled, then laid out.
  void CreateMoneyList();
  void PlaceMoney();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HoldMoney(int index);
  void DropMoneyToSlot(int index);
  void KillMoves(StackObject* bundle);
  float SlotY(int index) const;
};

}  // namespace tt
