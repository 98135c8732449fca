#pragma once
// The bid and tax screens of a trading machine: opaque panels covering its chart canvas.
#include "engine/core/GameObject.h"
#include "trading/machines/TradeMachineModel.h"

namespace tt {

class PhaseScreens {
 public:
  // "BidScreen": a title and three choices (a quarter, a half, all in); fills the bid fields.
  static eng::GameObject* BuildBid(eng::GameObject* canvas, TradeMachineModel& m);
  // "TaxScreen": the meter view with its 0 % .. 50 % scale, sweeping arrow and stop button, and
  // the hidden result view; fills the tax fields.
  static eng::GameObject* BuildTax(eng::GameObject* canvas, TradeMachineModel& m);
};

}  // namespace tt
