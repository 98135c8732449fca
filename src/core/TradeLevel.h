#pragma once
// What the core asks of the trade level controller of the gameplay scene, when one is there.
// The controller registers itself while it lives, so the core never reaches into trading/.

#include <cstdint>
#include <string>

namespace tt {

class TradeLevel {
 public:
  virtual ~TradeLevel() = default;
  // The player pressed play on a trade level.
  virtual void StartGame() = 0;
  // The confetti of a won trade, stopped when the start menu comes back.
  virtual void ToggleConfetti(bool on) {}
  // The trading machine's bid label follows the balance.
  virtual void SetBidText(int64_t amount) {}

  // --- what the trading rules drive on the machine ---
  // Trade limit of the active machine, and of machine model `index`.
  virtual int32_t MaxTradeAmount() const { return 50000; }
  virtual int32_t TradeLimit(int index) const;
  // The buy marker on the chart at the current height, or hidden.
  virtual void SetRedline() {}
  virtual void RemoveRedline() {}
  // Buy/sell button colours from whether a unit is held; the buy button alone.
  virtual void ToggleButtons() {}
  virtual void ToggleBuyButton(bool enabled) {}
  // The gain/loss palette changed: the machine's faces and chart take it on at once.
  virtual void PaletteChanged() {}
  // The profit pop-up after a sale.
  virtual void SetSellProfit(int64_t amount) {}
  // The target fill bar (animated) and its text.
  virtual void SetFillAmount(float fill) {}
  virtual void SetFillText(const std::string& text) {}
  // A sale reached the target, or the chart ran out of time: settle the trade.
  virtual void TradeComplete() {}
  // The phase on the machine is the trade phase.
  virtual bool IsGameplay() const { return false; }
  // Stops the tax meter.
  virtual void TaxStopButton() {}
  // The finger tutorial of level 1: shown or hidden, a step started, a step closed.
  virtual void ShowTutorial(bool on) {}
  virtual void StartTutorial() {}
  virtual void NextTutorial() {}
  // The level is decided and its result shown: stop the chart, camera back, dance or lose.
  virtual void FinishGame(bool success) {}
  // Gives, selects and shows the next machine model (levels 25, 50, 75, 100).
  virtual void UpgradeMachine() {}
  // The camera shows the new machine in the showroom while the upgrade pop-up is open, and
  // goes back to the start view when it closes.
  virtual void MoveToUpgradeMachinePosition() {}
  virtual void LeaveUpgradeMachinePosition() {}
  // The machine shop on the showroom plinth (the stats panel's "Machines").
  virtual void OpenMachineShop() {}

  // --- what the result window reads ---
  // The level's kind at its end, in the controller's order of states.
  enum class Phase { Bid = 0, Trade = 1, Tax = 2, Exchange = 3, Bitcoin = 4 };
  virtual Phase CurrentPhase() const { return Phase::Trade; }
  virtual int64_t BiddingAmount() const { return 0; }
  // The tax of a tax level (negative), the gain or loss of an exchange level.
  virtual int64_t TaxPayedAmount() const { return 0; }
  // The sign of the currency an exchange level's target came in ("€", "¥", ...).
  virtual std::string ExchangeCurrencySymbol() const { return "$"; }
  virtual int64_t ExchangeBalance() const { return 0; }
  // The all-in video of the bid phase was watched (true) or not.
  virtual void AllInAdResult(bool watched) {}
  // The gift showcase of gift 0 (a car) or 1 (a boat); returns false when there was nothing
  // to show (every vehicle of that kind owned), and the caller goes on at once.
  virtual bool CreateGift(int index) { return false; }

  // The controller of the current gameplay scene, or null.
  static TradeLevel* current;
};

}  // namespace tt
