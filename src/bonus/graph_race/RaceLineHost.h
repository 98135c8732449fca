#pragma once
// What one race line needs from the race: its ceiling, its particle and its colour. A race line
// sets no trading price and sells nothing.
#include <cstdint>

#include "trading/chart/ChartHost.h"

namespace tt {

class RaceGraphManager;

class RaceLineHost final : public ChartHost {
 public:
  RaceGraphManager* race = nullptr;
  int myNo = 0;
  eng::Color lineColor = eng::Color::White();

  int32_t GetLevel() const override;
  bool IsBought() const override { return false; }
  void SetBuyPrice(int32_t) override {}
  void SetSellPrice(int32_t) override {}
  void Sell() override {}
  bool IsGameOver() const override { return false; }
  void TradeComplete() override {}
  void SetParticlePosition(eng::Vec2 position) override;
  void LightClick() override;
  int32_t GetMaxY() const override;
  eng::Color GetTextColor() const override { return lineColor; }
};

}  // namespace tt
