/*
 * Deals shuffled bundles onto all slots but the last, then moves them one at a time as slots are
 * tapped. Start builds the grid in stackObjects, and ClickSlot turns a tap into HoldMoney or
 * DropMoneyToSlot according to held. A pick-up empties its cell and a drop fills the new one at
 * once, with the tween catching up later, so the rules read the grid and not the bundles'
 * positions. When a drop lands, its callback runs CheckGameEnd, which may end the level.
 */
#include "bonus/sort_money/SortManager.h"

#include <algorithm>
#include <string>

#include "core/HapticsManager.h"
#include "core/MyExtensions.h"
#include "core/Phrases.h"
#include "core/StackObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tt {

SortManager* SortManager::instance = nullptr;

namespace {
// Tolerates null, so a scene object that is not set is simply skipped.
void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
HapticsManager* Haptics() { return HapticsManager::instance; }
}  // namespace

SortManager::SortManager() {
  rules.divisor = 5;
  rules.onSuccess = BonusRules::Menu::AtOnceBanner;
  rules.successText = "SUCCESS!";
  rules.failureText = "FAILED!";
  rules.paidDelay = 2.f;
  rules.unpaidDelay = 2.f;
  rules.skipButton = true;
  rules.killTweensOnContinue = true;
}

bool SortManager::CountsFit(int kinds, int slotCount, int height) {
  // slotCount <= height keeps every index slot * height + h inside the height x height grid.
  if (kinds < 1 || slotCount < 2 || height < 2 || slotCount > height) return false;
  // Height 3 with 3 kinds and 3 slots passes, 2 * 3 = 2 * 3; with 4 kinds it fails, 8 against 6.
  // As height - 1 and height share no factor, only kinds = slotCount = height gets through.
  return (height - 1) * kinds == (slotCount - 1) * height;
}

void SortManager::Awake() {
  BonusController::Awake();
  instance = this;
}

void SortManager::OnDestroy() {
  BonusController::OnDestroy();
  // Clears the pointer only if it is still this game's, so a newer game that has already
  // registered keeps it.
  if (instance == this) instance = nullptr;
}

void SortManager::Start() {
  BonusController::Start();  // tutorial, finger and end menu hidden; the skip shown at 5 s
  Show(startMenu, true);
  // A negative height would turn into a huge size in the cast below.
  const int h = std::max(stackHeight, 0);
  stackObjects.assign(static_cast<size_t>(h) * static_cast<size_t>(h), nullptr);
  // Counts that do not fit would read past the bundle list: leave the board empty instead.
  if (!CountsFit(static_cast<int>(moneyTypes.size()), static_cast<int>(slots.size()), stackHeight)) {
    eng::Log::Error("sort money: {} kinds, {} slots and height {} do not fill all slots but one", moneyTypes.size(),
                    slots.size(), stackHeight);
    // The grid is already full of nulls by now, so Cell and a tap on a slot find nothing instead
    // of reading out of range.
    return;
  }
  CreateMoneyList();
  PlaceMoney();
  std::string board;  // kinds from the bottom, slot by slot: "ABC|CAB|..."
  for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
    if (slot) board += '|';
    for (int height = 0; height < stackHeight; ++height) {
      const StackObject* c = Cell(slot, height);
      board += c ? static_cast<char>('A' + c->colorCode) : '.';
    }
  }
  eng::Log::Debug("sort money: dealt {}", board);
}

// Makes one bundle of each kind per round: height 3 and 3 kinds give 2 * 3 = 6, just enough for
// two full slots.
void SortManager::CreateMoneyList() {
  moneyToDistrubute.clear();
  for (int round = 0; round < stackHeight - 1; ++round) {
    for (size_t kind = 0; kind < moneyTypes.size(); ++kind) {
      eng::GameObject* g = moneyTypes[kind].itemObject.Instantiate(world());
      // An empty object stands in when the template yields nothing, so the number of bundles still
      // fills the slots.
      if (!g) g = world().Create("Money");
      auto* so = g->GetComponent<StackObject>();
      // A template that brings its own StackObject keeps its colorCode; only one added here gets
      // the kind's index. Two templates with the same code would count as one kind in the win
      // test.
      if (!so) {
        so = g->AddComponent<StackObject>();
        so->colorCode = static_cast<int>(kind);
      }
      g->transform.localPosition = eng::Vec3(0.f);
      g->transform.localRotation = eng::Quat(1, 0, 0, 0);
      moneyToDistrubute.push_back(so);
    }
  }
  MyExtensions::Shuffle(moneyToDistrubute);
}

void SortManager::PlaceMoney() {
  // Stops one slot early, which leaves the last slot empty as room for the first move.
  for (int s = 0; s + 1 < static_cast<int>(slots.size()); ++s) {
    for (int h = 0; h < stackHeight; ++h) {
      const size_t i = static_cast<size_t>(s * stackHeight + h);
      if (i >= moneyToDistrubute.size()) return;  // CountsFit rules this out; never read past
      StackObject* b = moneyToDistrubute[i];
      // A world position goes into a local one, which agrees only while no moved parent is above
      // the bundle. The third bundle, h = 2, lies 0.30 above the slot.
      b->transform().localPosition = slots[static_cast<size_t>(s)]->position() + eng::Vec3(0, h * kStep, 0);
      stackObjects[static_cast<size_t>(s * stackHeight + h)] = b;
    }
  }
}

StackObject* SortManager::Cell(int slot, int height) const {
  // Without the height test, slot 0 at height 3 in a grid of height 3 would give index 3, the
  // bottom of slot 1.
  if (slot < 0 || height < 0 || height >= stackHeight) return nullptr;
  const size_t i = static_cast<size_t>(slot * stackHeight + height);
  return i < stackObjects.size() ? stackObjects[i] : nullptr;
}

// Stacks have no gaps, since bundles come and go only at the top; the result + 1 is therefore the
// first free height, 0 for an empty slot.
int SortManager::GetTopOfStack(int index) const {
  for (int h = stackHeight - 1; h >= 0; --h)
    if (Cell(index, h)) return h;
  return -1;
}

float SortManager::SlotY(int index) const { return slots[static_cast<size_t>(index)]->position().y; }

void SortManager::StartSorting() {
  if (phase() != Phase::StartMenu) return;
  StartLevel();  // the light click; start panel away; tutorial and finger shown
  if (tutorialText) tutorialText->text = Phrase("Tapmoneytopickup", "Tap money to pick up");
}

void SortManager::ClickSlot(int index) {
  if (!gameStarted || !IsPlaying()) return;
  // HoldMoney, DropMoneyToSlot and SlotY index the slots without a test and rely on this one.
  if (index < 0 || index >= static_cast<int>(slots.size())) return;
  if (held)
    DropMoneyToSlot(index);
  else
    HoldMoney(index);
}

void SortManager::StartedClicking() {
  if (tutorialText) tutorialText->text = Phrase("Tapslottodrop", "Tap slot to drop");
  NextTutorial();
}

void SortManager::NextTutorial() {
  // The first call, from the first pick-up, shifts the finger and shows it; every later call hides
  // it, beginning with the drop that follows.
  if (tutorialIndex++ == 0) {
    if (finger)
      if (auto* rt = finger->GetComponent<eng::RectTransform>()) rt->anchoredPosition.x += kFingerShift;
    Show(finger, true);
    return;
  }
  Show(finger, false);
}

void SortManager::KillMoves(StackObject* bundle) {
  if (auto* tweens = world().GetSystem<eng::TweenManager>()) tweens->Kill(bundle->gameObject());
}

void SortManager::HoldMoney(int index) {
  if (auto* h = Haptics()) h->HapticButtonClick();
  const int top = GetTopOfStack(index);
  // An empty slot gives the haptic but changes no state, and the tutorial does not advance.
  if (top < 0) return;
  StartedClicking();
  // Kept for a drop on a full slot, which sends the bundle back above this stack.
  lastStack = index;
  held = true;
  moneyHeld = Cell(index, top);
  // Only after moneyHeld has been read from the cell; the other way round the bundle would be
  // lost.
  stackObjects[static_cast<size_t>(index * stackHeight + top)] = nullptr;
  KillMoves(moneyHeld);
  eng::Tweens::LocalMoveY(moneyHeld->transform(), SlotY(index) + kLift, kMoveTime);
}

void SortManager::DropMoneyToSlot(int index) {
  StackObject* bundle = moneyHeld;
  KillMoves(bundle);
  eng::Transform& t = bundle->transform();
  // Equals stackHeight when the slot is full. The slot the bundle came from has room, so putting
  // it back counts as a normal drop.
  const int free = GetTopOfStack(index) + 1;
  // The callback runs about half a second later, when the manager may be gone, so it asks this
  // reference before touching any member.
  eng::ObjectRef self(gameObject());
  auto seq = eng::Tweens::NewSequence(bundle->gameObject());
  if (free < stackHeight) {
    seq.Append(eng::Tweens::LocalMoveX(t, slots[static_cast<size_t>(index)]->position().x, kMoveTime))
        .Append(eng::Tweens::LocalMoveY(t, SlotY(index) + free * kStep, kMoveTime))
        .AppendCallback([this, self] {
          if (self.alive()) CheckGameEnd();
        });
    // Filled before the bundle lands, so a quick next tap already finds it here.
    stackObjects[static_cast<size_t>(index * stackHeight + free)] = bundle;
    moneyHeld = nullptr;
    held = false;
    NextTutorial();
  } else {
    // Full: a hop, then back down onto its own stack, still in the hand.
    const float rest = SlotY(index) + (GetTopOfStack(lastStack) + 1) * kStep;
    // Only y moves, so the bundle stays over its old stack. held and the grid are left alone, and
    // the next tap is another try at dropping.
    seq.Append(eng::Tweens::LocalMoveY(t, t.localPosition.y + kBounce, kMoveTime))
        .Append(eng::Tweens::LocalMoveY(t, rest, kMoveTime));
  }
  if (tutorialText) tutorialText->text = "Tap money to pick up";
}

void SortManager::CheckGameEnd() {
  if (auto* h = Haptics()) h->HapticButtonClick();
  if (held) return;  // a bundle in the hand: the board is not settled
  if (CheckWinSituation()) EndLevel(true);
}

// An empty slot fails the test, while free cells above the bottom bundle are skipped. With as many
// kinds as slots, one kind in each slot means that every kind is gathered in one place.
bool SortManager::CheckWinSituation() const {
  for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
    const StackObject* bottom = Cell(s, 0);
    if (!bottom) return false;
    for (int h = 1; h < stackHeight; ++h) {
      const StackObject* c = Cell(s, h);
      if (c && c->colorCode != bottom->colorCode) return false;
    }
  }
  return true;
}

}  // namespace tt
