#pragma once
// Graph race: three price lines of different commodities flow side by side. Each line first
// draws its starting price and stops (the preview); once all three prices are in, the player
// sees how many units an equal investment buys on each line and picks one. One second later all
// three run to the right edge of their charts; the chosen line's final price minus its starting
// price is the race's result, paid when it is a gain.
//
//   auto* race = w.Create("RaceGraphManager")->AddComponent<RaceGraphManager>();
//   race->ui = raceUI; race->graphs[i] = chart.graph; race->endParticles[i] = chart.particle;
//   // the charts are built with RaceGraphManager::LineRules() and race->lineHosts[i] as host
#include <array>
#include <cstdint>

#include "bonus/graph_race/RaceLineHost.h"
#include "engine/core/Component.h"
#include "trading/chart/Window_Graph.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace tt {

class RaceGraphUI;

class RaceGraphManager : public eng::Component {
 public:
  static constexpr int kLines = 3;
  static constexpr int32_t kCeilingCap = 250000;
  // Below this the lines would have no room for a price step (their draw could never end).
  static constexpr int32_t kMinCeiling = 20;
  static constexpr float kStartDelay = 1.f;

  // The price ceiling of every line for this much money: money / 5, at most 250,000.
  static int32_t Ceiling(int64_t money);
  // The chart rules of a race line (the right-edge report is wired by the manager).
  static ChartRules LineRules();
  // The units an investment buys at each price.
  static float Units(int32_t investment, int32_t price);

  RaceGraphUI* ui = nullptr;
  std::array<Window_Graph*, kLines> graphs{};
  std::array<eng::RectTransform*, kLines> endParticles{};
  std::array<RaceLineHost, kLines> lineHosts;  // the charts' hosts, line i reports as i
  eng::GameObject* confetti = nullptr;
  int32_t charIndex = 0;

  int32_t biddingAmount = kMinCeiling;
  // Starting prices by line number (not by the order they come in), and which are in.
  std::array<int32_t, kLines> buyingPrices{};
  std::array<bool, kLines> priceIn{};
  int32_t priceTaken = 0;
  std::array<int32_t, kLines> finalValues{};
  std::array<bool, kLines> finished{};
  int32_t finishedLineCount = 0;
  int32_t selection = 0;
  int64_t myBid = 0;
  bool gameStarted = false;
  bool gameOver = true;

  RaceGraphManager();

  // All three starting prices are in: the choice may be made.
  bool PricesReady() const { return priceTaken == kLines; }
  void ToggleMachine(int index);
  // Line `line` reports its starting price; the third one shows the units.
  void AddBuyingPrice(int line, int32_t price);
  void CalculateUnits();
  void StartGame(int selection);
  void LateStartTrade();
  // Line `index` reached its right edge at `value`; the third settles the race.
  void LineFinished(int index, int32_t value);
  void SetParticlePosition(int index, eng::Vec2 position);

  void Start() override;
};

}  // namespace tt
