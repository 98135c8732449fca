// The flowing part of the chart: the per-frame routine, its start, stop and resume, the random
// price steps and the moving point.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "trading/chart/ChartHost.h"
#include "trading/chart/LineGraphVisual.h"
#include "trading/chart/Window_Graph.h"

namespace tt {
namespace {
float SegmentLength(float graphHeight, int32_t target, int32_t maxY, float currentY, float xSize) {
  const float dy = graphHeight * static_cast<float>(target) / static_cast<float>(maxY) - currentY;
  return std::sqrt(dy * dy + xSize * xSize);
}
}  // namespace

double Window_Graph::Now() const { return world().time.time; }

void Window_Graph::StartFlow() {
  // One flow at a time: a running one gives way to the new one.
  if (flowId_) StopRoutine(flowId_);
  flowId_ = 0;
  flowStored_ = true;
  isFlowing = true;
  const uint64_t generation = ++flowGeneration_;
  const eng::RoutineId id = StartRoutine(UpdateMyChart(generation));
  // The first step may have stopped the flow already (level 1); then the id is stale.
  if (generation == flowGeneration_) flowId_ = id;
}

void Window_Graph::StopFlow() {
  if (!flowStored_) return;
  // The routine ends at its next resume; a flow stopping itself still finishes this frame.
  ++flowGeneration_;
  if (flowId_) StopRoutine(flowId_);
  flowId_ = 0;
  isFlowing = false;
}

void Window_Graph::ContinueFlow() {
  if (!flowStored_ || isFlowing) return;
  isFlowing = true;
  const uint64_t generation = ++flowGeneration_;
  const eng::RoutineId id = StartRoutine(UpdateMyChart(generation));
  if (generation == flowGeneration_) flowId_ = id;
}

int32_t Window_Graph::GetNextValue() {
  if (host) host->LightClick();
  const int32_t m = static_cast<int32_t>(std::floor(static_cast<float>(MaxY()) * 0.5f));
  return eng::Random::Range(-m, m);
}

int32_t Window_Graph::DrawTarget(int32_t from, int32_t maxY) {
  int32_t target;
  do {
    target = from + GetNextValue();
  } while (target < 0 || target > maxY - 10);
  return target;
}

eng::Routine Window_Graph::UpdateMyChart(uint64_t generation) {
  if (!graphContainer) co_return;
  const int32_t level = host ? host->GetLevel() : 1;
  const int32_t maxY = std::max(MaxY(), 1);
  int32_t target = savedTarget;
  const float graphHeight = std::max(graphContainer->size().y, 1.f);

  const bool preview = rules.previewFrames > 0;
  if (valueList.empty()) {
    if (level == 1 && rules.firstPriceDivisor <= 0) {
      if (TutorialTip) TutorialTip->SetActive(true);
      StopFlow();
    }
    const int32_t first = DrawFirstPrice(level, maxY);
    valueList.push_back(first);
    target = DrawTarget(first, maxY);
    currentY = graphHeight * static_cast<float>(first) / static_cast<float>(maxY);
    valueList.push_back(target);
    if (preview) runTimes = rules.previewFrames;
    if (rules.onFirstPrice) rules.onFirstPrice(first);
  } else if (preview) {
    runTimes = 1;  // resumed (the race started): the budget no longer runs down
  }
  const std::shared_ptr<IGraphVisual> lineGraphVisual = MakeLineVisual();
  ShowGraph(valueList, lineGraphVisual, -1, NoLabel, DollarLabel);
  lastChrono = Now();
  float e = SegmentLength(graphHeight, target, maxY, currentY, xSize);
  float t = SegmentTime(e, true, level, graphHeight);

  for (bool firstFrame = true;; firstFrame = false) {
    if (preview && !firstFrame && runTimes <= 0) {
      StopFlow();
      co_return;
    }
    chrono = Now();
    float p = static_cast<float>((chrono - lastChrono) / t);
    if (p >= 1) {
      lastChrono = Now();
      chrono = 0;
      currentY = graphHeight * static_cast<float>(target) / static_cast<float>(maxY);
      // From where the last frame left the newest point, which may fall short of the old target.
      target = DrawTarget(valueList.back(), maxY);
      e = SegmentLength(graphHeight, target, maxY, currentY, xSize);
      valueList.push_back(target);
      t = SegmentTime(e, false, level, graphHeight);
      ShowGraph(valueList, lineGraphVisual, -1, NoLabel, DollarLabel);
      p = 0;
    }
    const int32_t last = GetLastValue();
    const auto v = static_cast<int32_t>(static_cast<float>(last) + p * static_cast<float>(target - last));
    UpdateValue(GetLastIndex(), v, p);
    savedTarget = target;
    if (generation != flowGeneration_) co_return;  // stopped at the right edge
    if (rules.redrawEveryFrame) {
      ShowGraph(valueList, lineGraphVisual, -1, NoLabel, DollarLabel);
      UpdateValue(GetLastIndex(), valueList.back(), p);
    }
    if (preview && !raceStarted) --runTimes;
    co_await eng::NextFrame();
    if (generation != flowGeneration_) co_return;
  }
}

void Window_Graph::UpdateValue(int32_t index, int32_t value, float percent) {
  if (index < 0 || index >= static_cast<int32_t>(valueList.size()) || !graphContainer) return;
  if (host && rules.setsTradingPrice) {
    if (host->IsBought())
      host->SetSellPrice(value);
    else
      host->SetBuyPrice(value);
  }
  valueList[static_cast<size_t>(index)] = value;
  const eng::Vec2 area = graphContainer->size();
  const float x = (static_cast<float>(index) + percent) * xSize;
  if (x > area.x - 30) {
    // Out of time: a held unit is sold first; a sale that reached the target settled already.
    if (rules.onRightEdge) {
      rules.onRightEdge(value);
    } else if (host) {
      if (host->IsBought()) host->Sell();
      if (!host->IsGameOver()) host->TradeComplete();
    }
    StopFlow();
  }
  const float y = area.y * static_cast<float>(value) / static_cast<float>(std::max(120, MaxY()));
  redLineHeight = y;
  const int32_t slot = index - firstDrawnIndex_;
  if (slot >= 0 && slot < static_cast<int32_t>(graphVisualObjectList.size())) {
    char text[16];
    const auto out = fmt::format_to_n(text, sizeof text, "${}", value);
    graphVisualObjectList[static_cast<size_t>(slot)]->SetGraphVisualObjectInfo(
        {x, y}, xSize, std::string_view(text, std::min(out.size, sizeof text)));
  }
  if (host) host->SetParticlePosition({x, y});
}

}  // namespace tt
