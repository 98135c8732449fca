#pragma once
// The display of a trading machine: one world canvas (look::kScreenSize, 1000 x 640 design
// units) holding the price chart and, on top of it, the three phase screens. One canvas keeps
// the machine to one texture, redrawn only while something on it moves.
#include "engine/core/GameObject.h"
#include "trading/machines/TradeMachineModel.h"

namespace tt {

class MachineDisplay {
 public:
  // Builds the canvas under `machine`, its centre `height` metres above the machine's origin
  // on the plane z = look::kScreenZ, and fills in the chart, screen and widget fields of m.
  static void Build(eng::GameObject* machine, float height, eng::Color greenText, TradeMachineModel& m);

 private:
  static void BuildChart(eng::GameObject* canvas, TradeMachineModel& m);
  static void BuildTradeScreen(eng::GameObject* canvas, TradeMachineModel& m);
};

}  // namespace tt
