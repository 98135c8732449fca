#pragma once
// The untangle board: ropes from fixed start pins to ends dealt onto a row of one more end pin
// than there are ropes, never in order. A released end snaps to the nearest free end pin; the
// board is solved when the ends lie in the ropes' order.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace tt {

class Rope;
class ShineCylinder;
class UntangleUI;

class TangleManager : public eng::Component {
 public:
  static TangleManager* instance;  // the running game

  static constexpr float kSnapRange = 110;   // a free pin farther than this is not a candidate
  static constexpr float kSnapTime = 0.25f;  // the end's slide onto its pin
  static constexpr int kMinRopes = 2;        // one rope is always in order: nothing to solve
  static constexpr int kMaxDeals = 64;       // shuffles tried before a deal is forced out of order

  // Scene data.
  UntangleUI* ui = nullptr;
  std::vector<ShineCylinder*> endPoints;  // one more than there are ropes
  std::vector<Rope*> ropes;               // in the order of their start pins

  // State.
  std::vector<int> pairs;     // pairs[k]: the end pin rope k's end holds
  std::vector<int> shuffled;  // end pin indexes in dealt order
  bool gameStarted = false;

  // Why a board of this shape cannot be played, or empty when it can.
  static std::string Validate(size_t ropeCount, size_t endPinCount);
  // The ends in rope order (any pin may be the free one).
  static bool InOrder(const std::vector<int>& pins);

  // Deals the ends out of order; false (and nothing dealt) on a board that fails Validate. The
  // shuffle is the game's own unless one is given.
  bool ChooseEndPoints(const std::function<void(std::vector<int>&)>& shuffle = {});
  bool CheckWinSituation() const { return InOrder(pairs); }
  // The free end pin nearest to the rope's end within kSnapRange (lower index on ties), else the
  // pin it holds. The rope's own pin counts as free.
  int GetClosestEndPoint(const Rope* rope) const;
  // The release: the end takes its new pin, the board is tested, the end slides there.
  void MoveToClosestPoint(Rope* rope);
  // The end back onto the pin it holds, nothing else changed.
  void ReturnEnd(Rope* rope);
  void StopSlide(Rope* rope);

  void SetGameStarted() { gameStarted = true; }
  bool GetGameStarted() const { return gameStarted; }
  void TutorialOver();
  // Rope ends take presses only now: after the start and until the game is decided.
  bool TakesInput() const;
  int RopeIndex(const Rope* rope) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SlideTo(size_t rope, int pin);
  std::vector<eng::Tween> slides_;
};

}  // namespace tt
