/*
 * Deals the rope ends onto the end pins, moves each released end to a pin and decides when the
 * board is solved. The vector pairs records which pin each rope holds; the pins' attached flags
 * mirror it and must change with it, because the search for a free pin reads the flags while the
 * win test reads pairs. ChooseEndPoints has to run first: until it has filled pairs, the calls
 * that move an end do nothing. Positions follow the record, through one tween per rope in slides_.
 */
#include "bonus/untangle/TangleManager.h"

#include <algorithm>
#include <numeric>

#include "bonus/untangle/Rope.h"
#include "bonus/untangle/ShineCylinder.h"
#include "bonus/untangle/UntangleUI.h"
#include "core/MyExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace tt {

TangleManager* TangleManager::instance = nullptr;

void TangleManager::Awake() { instance = this; }

void TangleManager::OnDestroy() {
  // A board that woke later may already have taken the slot, and it must stay.
  if (instance == this) instance = nullptr;
}

void TangleManager::Start() {
  if (!ChooseEndPoints()) eng::Log::Error("untangle board not played: {}", Validate(ropes.size(), endPoints.size()));
}

std::string TangleManager::Validate(size_t ropeCount, size_t endPinCount) {
  if (ropeCount < static_cast<size_t>(kMinRopes))
    return "needs at least " + std::to_string(kMinRopes) + " ropes, has " + std::to_string(ropeCount);
  if (endPinCount != ropeCount + 1)
    return "needs " + std::to_string(ropeCount + 1) + " end pins for " + std::to_string(ropeCount) +
           " ropes, has " + std::to_string(endPinCount);
  return {};
}

// Pins must rise with the rope number, gaps allowed: {0, 1, 3} is in order, {0, 3, 1} is not.
bool TangleManager::InOrder(const std::vector<int>& pins) {
  return std::is_sorted(pins.begin(), pins.end());
}

bool TangleManager::ChooseEndPoints(const std::function<void(std::vector<int>&)>& shuffle) {
  // The loop below ends only with two or more ropes, as a single pin is always sorted.
  if (!Validate(ropes.size(), endPoints.size()).empty()) return false;
  for (const Rope* r : ropes)
    if (!r) return false;
  shuffled.resize(endPoints.size());
  std::iota(shuffled.begin(), shuffled.end(), 0);
  pairs.assign(ropes.size(), 0);
  const size_t n = ropes.size();
  for (int attempt = 0;; ++attempt) {
    if (attempt < kMaxDeals) {
      if (shuffle) shuffle(shuffled);
      else MyExtensions::Shuffle(shuffled);
    } else {
      // A shuffle that keeps dealing the solved order: the ropes' pins reversed are never in
      // order with two or more ropes.
      std::iota(shuffled.begin(), shuffled.end(), 0);
      std::reverse(shuffled.begin(), shuffled.begin() + static_cast<long>(n));
    }
    std::copy_n(shuffled.begin(), n, pairs.begin());
    if (!CheckWinSituation()) break;
  }
  for (ShineCylinder* pin : endPoints)
    if (pin) pin->attached = false;
  slides_.resize(n);
  for (size_t k = 0; k < n; ++k) {
    ShineCylinder* pin = endPoints[static_cast<size_t>(pairs[k])];
    if (pin) {
      pin->attached = true;
      ropes[k]->gameObject()->transform.SetPosition(pin->gameObject()->transform.position());
    }
    // The end must already stand on its pin, since Restart runs the rope straight to where the end
    // is now.
    ropes[k]->Restart();
  }
  return true;
}

int TangleManager::RopeIndex(const Rope* rope) const {
  const auto it = std::find(ropes.begin(), ropes.end(), rope);
  return it == ropes.end() ? -1 : static_cast<int>(it - ropes.begin());
}

int TangleManager::GetClosestEndPoint(const Rope* rope) const {
  const int k = RopeIndex(rope);
  if (k < 0 || static_cast<size_t>(k) >= pairs.size()) return -1;
  const int own = pairs[static_cast<size_t>(k)];
  const eng::Vec3 at = rope->end();
  int best = -1;
  float bestDistance = kSnapRange;
  for (size_t i = 0; i < endPoints.size(); ++i) {
    const ShineCylinder* pin = endPoints[i];
    // Another rope's pin is passed over, but the rope's own stays in, so an end dropped nearest to
    // it goes back. With the own pin 60 away and a free one 40 away, the free one wins.
    if (!pin || (pin->attached && static_cast<int>(i) != own)) continue;
    const float d = glm::distance(at, pin->gameObject()->transform.position());
    if (d < bestDistance) {  // strictly nearer: on a tie the lower index stays
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best < 0 ? own : best;
}

void TangleManager::MoveToClosestPoint(Rope* rope) {
  const int k = RopeIndex(rope);
  if (k < 0 || static_cast<size_t>(k) >= pairs.size()) return;
  const size_t rk = static_cast<size_t>(k);
  const int pin = GetClosestEndPoint(rope);
  // Freed before the new pin is taken: when both are the same pin, its flag must end up true.
  endPoints[static_cast<size_t>(pairs[rk])]->attached = false;
  pairs[rk] = pin;
  endPoints[static_cast<size_t>(pin)]->attached = true;
  // The test reads pairs, not positions, so the win falls at the release, before the end has slid
  // onto its pin.
  if (CheckWinSituation() && ui) ui->EndLevel(true);
  SlideTo(rk, pin);
}

void TangleManager::ReturnEnd(Rope* rope) {
  const int k = RopeIndex(rope);
  if (k >= 0 && static_cast<size_t>(k) < pairs.size()) SlideTo(static_cast<size_t>(k), pairs[static_cast<size_t>(k)]);
}

void TangleManager::StopSlide(Rope* rope) {
  const int k = RopeIndex(rope);
  if (k >= 0 && static_cast<size_t>(k) < slides_.size()) slides_[static_cast<size_t>(k)].Kill();
}

void TangleManager::SlideTo(size_t rope, int pin) {
  if (rope >= slides_.size()) slides_.resize(ropes.size());
  // An older slide would go on pulling the same transform towards its former pin.
  slides_[rope].Kill();
  slides_[rope] = eng::Tweens::Move(ropes[rope]->gameObject()->transform,
                                    endPoints[static_cast<size_t>(pin)]->gameObject()->transform.position(), kSnapTime);
}

void TangleManager::TutorialOver() {
  if (ui) ui->NextTutorial();
}

bool TangleManager::TakesInput() const { return gameStarted && ui && ui->IsPlaying(); }

}  // namespace tt
