#pragma once
// Places the trade level's confetti around the office's desk, machine and cash machine.
//
//   TradeEffects fx = TradeEffectsBuilder::Build(world, office);
//   fx.confettiDesk->Play();
#include "engine/core/World.h"
#include "trading/machines/TradeEffects.h"
#include "trading/office/OfficeBuilder.h"

namespace tt {

class TradeEffectsBuilder {
 public:
  static TradeEffects Build(eng::World& world, const OfficeBuilder::Office& office);
};

}  // namespace tt
