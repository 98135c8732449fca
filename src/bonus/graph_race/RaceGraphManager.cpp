/*
 * Runs a race between price lines in two passes over the same graphs. The first is a preview: each
 * line reports a starting price, and once all are in, CalculateUnits shows what one investment
 * buys on each. StartGame records the chosen line, and after a delay the graphs flow again as the
 * race proper. LineFinished collects the end values and, with the last one, pays the difference
 * between the chosen line's end and start.
 */
#include "bonus/graph_race/RaceGraphManager.h"

#include <algorithm>

#include "bonus/graph_race/RaceGraphUI.h"
#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace tt {

// Without a UIManager the line is drawn as for level 30.
int32_t RaceLineHost::GetLevel() const { return UIManager::instance ? UIManager::instance->level : 30; }
int32_t RaceLineHost::GetMaxY() const { return race ? race->biddingAmount : RaceGraphManager::kMinCeiling; }
void RaceLineHost::SetParticlePosition(eng::Vec2 position) {
  if (race) race->SetParticlePosition(myNo, position);
}
void RaceLineHost::LightClick() {
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
}

int32_t RaceGraphManager::Ceiling(int64_t money) {
  // A fifth of the money, capped before the cast because a large balance would not fit in int32_t.
  // The minimum is applied last, so a player with no money still gets kMinCeiling.
  const float b = std::min(static_cast<float>(kCeilingCap), static_cast<float>(money / 5));
  return std::max(static_cast<int32_t>(b), kMinCeiling);
}

ChartRules RaceGraphManager::LineRules() {
  ChartRules r;
  r.firstPriceDivisor = 2;
  r.firstSegmentSpeed = r.laterSegmentSpeed = 90;
  r.previewFrames = 2;
  r.setsTradingPrice = false;
  r.keepLabelColour = true;
  return r;
}

float RaceGraphManager::Units(int32_t investment, int32_t price) {
  return price == 0 ? 0.f : static_cast<float>(investment) / static_cast<float>(price);
}

RaceGraphManager::RaceGraphManager() {
  for (int i = 0; i < kLines; ++i) {
    lineHosts[static_cast<size_t>(i)].race = this;
    lineHosts[static_cast<size_t>(i)].myNo = i;
  }
}

void RaceGraphManager::Start() {
  finalValues = {};
  if (confetti) confetti->SetActive(false);
  charIndex = static_cast<int32_t>(Prefs().GetInt("charselected", 0));
  // Sets biddingAmount, which the line hosts hand out as their maximum, so it has to come before
  // the flows start.
  ToggleMachine(0);
  for (int i = 0; i < kLines; ++i) {
    Window_Graph* g = graphs[static_cast<size_t>(i)];
    if (!g) continue;
    // The hooks go in before StartFlow so that the preview's first price is not missed. A graph
    // skipped above reports nothing, while the units need a price from every line.
    g->rules.onFirstPrice = [this, i](int32_t price) { AddBuyingPrice(i, price); };
    g->rules.onRightEdge = [this, i](int32_t value) { LineFinished(i, value); };
    g->StartFlow();  // the preview: a first price and target, then the line stops
  }
}

void RaceGraphManager::ToggleMachine(int) {
  const int64_t money = UIManager::instance ? UIManager::instance->longMoney : 0;
  biddingAmount = Ceiling(money);
}

void RaceGraphManager::AddBuyingPrice(int line, int32_t price) {
  // Each line's price counts once. A repeat, such as one from the second flow, must not change the
  // price the player chose by.
  if (line < 0 || line >= kLines || priceIn[static_cast<size_t>(line)]) return;
  buyingPrices[static_cast<size_t>(line)] = price;
  priceIn[static_cast<size_t>(line)] = true;
  if (++priceTaken == kLines) CalculateUnits();
}

void RaceGraphManager::CalculateUnits() {
  // Summed in 64 bits, as three int32_t prices could overflow. The lines are named one by one, so
  // a change to kLines has to be carried over here.
  const int64_t sum = int64_t{buyingPrices[0]} + buyingPrices[1] + buyingPrices[2];
  const auto investment = static_cast<int32_t>(sum / kLines);
  if (!ui) return;
  ui->ChangeInvestmentText(investment);
  // The investment is the mean price: starting prices of 100, 200 and 300 give 200, which buys 2,
  // 1 and about 0.67 units.
  for (int i = 0; i < kLines; ++i) ui->ChangePrice(i, Units(investment, buyingPrices[static_cast<size_t>(i)]));
  ui->ChoiceReady();
}

void RaceGraphManager::StartGame(int chosen) {
  if (gameStarted || !PricesReady() || chosen < 0 || chosen >= kLines) return;
  gameStarted = true;
  selection = chosen;
  // The starting price of the chosen line is what the player pays, and the reward is measured
  // against it.
  myBid = buyingPrices[static_cast<size_t>(chosen)];
  gameOver = false;
  Invoke("LateStartTrade", kStartDelay, [this] { LateStartTrade(); });
  if (UIManager::instance) UIManager::instance->TurnUIOff();
}

void RaceGraphManager::LateStartTrade() {
  for (Window_Graph* g : graphs) {
    if (!g) continue;
    // The race flag is set before the flow restarts, so the graph already knows that this run is
    // no preview.
    g->SetRaceStarted();
    g->StartFlow();
  }
}

void RaceGraphManager::LineFinished(int index, int32_t value) {
  // A value that arrives before the game has started is dropped, and so is a second one from the
  // same line, which would otherwise end the race early.
  if (index < 0 || index >= kLines || finished[static_cast<size_t>(index)] || !gameStarted) return;
  finished[static_cast<size_t>(index)] = true;
  ++finishedLineCount;
  finalValues[static_cast<size_t>(index)] = value;
  if (Window_Graph* g = graphs[static_cast<size_t>(index)]) g->StopFlow();
  // The result waits for every line, even when the chosen one has already finished.
  if (finishedLineCount < kLines) return;
  gameOver = true;
  // A line bought at 120 that ends at 300 pays 180. One that ends at 120 gives 0, which counts as
  // a loss.
  const int64_t reward = int64_t{finalValues[static_cast<size_t>(selection)]} - myBid;
  eng::Log::Info("race over: line {} from {} to {}", selection, myBid, finalValues[static_cast<size_t>(selection)]);
  if (ui) ui->EndRace(reward > 0, reward);
}

void RaceGraphManager::SetParticlePosition(int index, eng::Vec2 position) {
  if (index < 0 || index >= kLines) return;
  if (eng::RectTransform* p = endParticles[static_cast<size_t>(index)]) p->anchoredPosition = position;
}

}  // namespace tt
