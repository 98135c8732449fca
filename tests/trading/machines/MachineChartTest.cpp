// The price chart runs on every machine's screen: it finds its parts there by name and draws
// its line inside the drawing area, with the particle riding the newest point.
#include <gtest/gtest.h>

#include "trading/chart/ChartHost.h"
#include "trading/chart/Window_Graph.h"
#include "trading/machines/TradeMachineBuilder.h"

namespace tt {
namespace {

// A level that only watches the chart.
struct WatchingHost : ChartHost {
  eng::RectTransform* particle = nullptr;
  int32_t GetLevel() const override { return 6; }
  bool IsBought() const override { return false; }
  void SetBuyPrice(int32_t) override {}
  void SetSellPrice(int32_t) override {}
  void Sell() override {}
  bool IsGameOver() const override { return false; }
  void TradeComplete() override {}
  void SetParticlePosition(eng::Vec2 p) override { particle->anchoredPosition = p; }
  void LightClick() override {}
  int32_t GetMaxY() const override { return 200; }
  eng::Color GetTextColor() const override { return eng::Color::Hex(0x2ECC71); }
};

TEST(MachineChartTest, TheChartFindsItsPartsAndDrawsInsideTheDrawingArea) {
  for (int model = 0; model < TradeMachineBuilder::kModels; ++model) {
    SCOPED_TRACE(model);
    eng::World world;
    TradeMachineModel m = TradeMachineBuilder::Build(world, model, nullptr);
    WatchingHost host;
    host.particle = m.particle;
    Window_Graph* graph = nullptr;
    world.Spawn([&] {
      graph = m.chart->AddComponent<Window_Graph>();
      graph->host = &host;
      graph->redLineTransform = m.redLine;
    });
    world.Step(1.0 / 60);
    EXPECT_EQ(graph->graphContainer, m.tradeWindow);
    ASSERT_NE(graph->labelTemplateX, nullptr);
    ASSERT_NE(graph->labelTemplateY, nullptr);
    graph->StartFlow();
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
    ASSERT_GE(graph->valueList.size(), 2u);
    EXPECT_FALSE(graph->gameObjectList.empty()) << "labels were copied";
    for (eng::GameObject* label : graph->gameObjectList)
      EXPECT_EQ(label->parent(), m.tradeWindow->gameObject());
    const eng::Vec2 size = m.tradeWindow->size(), p = m.particle->anchoredPosition;
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, size.x);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, size.y);
  }
}

}  // namespace
}  // namespace tt
