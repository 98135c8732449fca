#pragma once
// What the price chart needs from the trade level around it. The trade level controller
// implements it; the chart never reaches into the game state or the controller itself.
#include <cstdint>

#include "engine/core/Math.h"

namespace tt {

class ChartHost {
 public:
  virtual ~ChartHost() = default;

  // The level being played (1 = the first day).
  virtual int32_t GetLevel() const = 0;
  // A unit is held: the chart price is then the sell price.
  virtual bool IsBought() const = 0;
  // The moving point's price becomes the current trading price.
  virtual void SetBuyPrice(int32_t value) = 0;
  virtual void SetSellPrice(int32_t value) = 0;
  // Sells the held unit at the current price (the time-out sells before settling).
  virtual void Sell() = 0;
  // The level is over already: set by a sale that reached the target.
  virtual bool IsGameOver() const = 0;
  // The chart ran out of time: settle the trade as a success or a failure.
  virtual void TradeComplete() = 0;
  // The glowing particle rides the newest point, in drawing-area coordinates.
  virtual void SetParticlePosition(eng::Vec2 position) = 0;
  // The light haptic tap played for every price step drawn.
  virtual void LightClick() = 0;
  // The chart ceiling: prices stay within 0 ... GetMaxY() - 10.
  virtual int32_t GetMaxY() const = 0;
  // The theme's line colour: bars and y labels.
  virtual eng::Color GetTextColor() const = 0;
};

}  // namespace tt
