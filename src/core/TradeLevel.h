#pragma once
// What the core asks of the trade level controller of the gameplay scene, when one is there.
// The controller registers itself while it lives, so the core never reaches into trading/.

namespace tt {

class TradeLevel {
 public:
  virtual ~TradeLevel() = default;
  // The player pressed play on a trade level.
  virtual void StartGame() = 0;
  // The confetti of a won trade, stopped when the start menu comes back.
  virtual void ToggleConfetti(bool on) {}
  // The trading machine's bid label follows the balance.
  virtual void SetBidText(long long amount) {}

  // The controller of the current gameplay scene, or null.
  static TradeLevel* current;
};

}  // namespace tt
