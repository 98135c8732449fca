#pragma once
// The live price chart on a trading machine's screen. While flowing, a routine adds one random
// price point after another and slides the newest point from the previous price towards its
// target, one step per frame. The moving point's price is the trading price (handed to the
// host every frame), its height places the buy marker and the particle, and when it passes the
// right edge of the drawing area the trade runs out of time and is settled.
//
// Scene shape: the chart object carries this component and a child "TradeWindow" (the drawing
// area, a RectTransform) with the hidden children "labelTemplateX" and "labelTemplateY"
// (RectTransform + Text). Set host, TutorialTip and redLineTransform before Awake, e.g. inside
// World::Spawn; ChartScreenBuilder builds the whole thing.
//
// Drawing-area units throughout: x right, y up from the lower-left corner.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "trading/chart/ChartObjectPool.h"
#include "trading/chart/IGraphVisual.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace tt {

class ChartHost;

// How a chart's flow differs from the trade level's. The defaults are the trade level's chart;
// the bonus charts change a few of them (a race of three lines, a line on a flipping screen).
struct ChartRules {
  // First price: 0 keeps the trade level's rule (20 on level 1 with its tip, else [10, maxY / 8)
  // before level 20 and [10, maxY / 4) after); N draws [10, maxY / N) on every level, no tip.
  int32_t firstPriceDivisor = 0;
  // Drawing units a second of the first and the later segments, before the level's extra speed.
  float firstSegmentSpeed = 60;
  float laterSegmentSpeed = 60;
  bool laterSegmentsSpeedUp = true;  // false: later segments leave the level's extra speed out
  // Frames a line may run before the race starts (0: no limit). See SetRaceStarted.
  int32_t previewFrames = 0;
  bool setsTradingPrice = true;  // the moving point's price is the host's buy / sell price
  // Called with the first price once the first target is drawn (a line's starting price).
  std::function<void(int32_t price)> onFirstPrice;
  // At the right edge: called with the point's price instead of the trade's sell-and-settle.
  std::function<void(int32_t value)> onRightEdge;
  bool redrawEveryFrame = false;  // a full redraw after every frame's step, not only per segment
  // Every redraw sets the line colour to `lineColor` before each point, so a colour change
  // shows on the whole line at once.
  bool recolourEveryRedraw = false;
  bool keepLabelColour = false;  // the y-label template keeps its own colour (not the host's)
};

class Window_Graph : public eng::Component {
 public:
  using AxisLabelX = std::function<std::string(int32_t index)>;
  using AxisLabelY = std::function<std::string(float price)>;

  // The most recently created chart.
  static Window_Graph* instance;

  // --- set by the scene ---
  ChartHost* host = nullptr;
  eng::GameObject* TutorialTip = nullptr;          // shown at the first frame of level 1
  eng::RectTransform* redLineTransform = nullptr;  // the buy marker line
  eng::Image::Shape dotSprite = eng::Image::Shape::Circle;
  ChartRules rules;
  // The line's colour when set (else the host's text colour); may change every frame.
  bool hasLineColor = false;
  eng::Color lineColor = eng::Color::White();
  // Receives the axis labels instead of the drawing area when set (with its own pool), so the
  // labels can stay out of what the line's screen does.
  eng::RectTransform* textHolder = nullptr;
  // Frames left before the race; the preview stops the line at 0.
  int32_t runTimes = 0;
  bool raceStarted = false;

  // --- chart state ---
  std::vector<int32_t> valueList;     // prices, oldest first
  int32_t maxVisibleValueAmount = 0;  // newest points drawn; the last redraw's setting
  float xSize = 30;                   // point spacing, set by every redraw
  bool startYScaleAtZero = false;
  eng::RectTransform* graphContainer = nullptr;  // "TradeWindow"
  eng::RectTransform* labelTemplateX = nullptr;
  eng::RectTransform* labelTemplateY = nullptr;
  std::shared_ptr<IGraphVisual> graphVisual;
  std::vector<IGraphVisualObject*> graphVisualObjectList;  // one per drawn point, in point order
  std::vector<eng::GameObject*> gameObjectList;            // every axis label of the last redraw
  std::vector<eng::RectTransform*> yLabelList;
  AxisLabelX getAxisLabelX;
  AxisLabelY getAxisLabelY;
  bool isFlowing = false;
  float redLineHeight = 0;            // height of the moving point
  float currentY = 0;                 // height of the current segment's start
  double chrono = 0, lastChrono = 0;  // engine time now, and at the segment's start
  int32_t savedTarget = 0;            // target price of the current segment, kept across a stop

  void Awake() override;
  void Start() override;
  // The host's line colour changed (the gain/loss palette): the axis labels take it on.
  void LineColorChanged();
  void OnDisable() override;
  void OnDestroy() override;

  // Redraws every point and label. maxVisible <= 0 means all points. Missing label functions
  // default to the decimal index (x) and the abbreviated rounded price (y).
  void ShowGraph(const std::vector<int32_t>& values, std::shared_ptr<IGraphVisual> visual,
                 int32_t maxVisible = -1, const AxisLabelX& labelX = {}, const AxisLabelY& labelY = {});

  // Starts a new flow routine (replacing one that runs).
  void StartFlow();
  // Stops the flow and keeps a fresh routine for ContinueFlow; nothing if never started. A flow
  // that stops itself still finishes the frame it is in.
  void StopFlow();
  // Resumes a stopped flow with the same target; nothing while flowing or if never started.
  void ContinueFlow();
  bool flowStored() const { return flowStored_; }
  // The race has begun: the preview budget no longer runs down.
  void SetRaceStarted() { raceStarted = true; }
  void SetLineColor(eng::Color color) {
    lineColor = color;
    hasLineColor = true;
  }

  // Moves point `index` to `value`, `percent` (0..1) of the way along its segment; times the
  // trade out once the point passes W - 30.
  void UpdateValue(int32_t index, int32_t value, float percent);
  // One random price step in [-m, m) with m = maxY / 2, with the light haptic tap.
  int32_t GetNextValue();
  // Number of points - 1.
  int32_t GetLastIndex() const { return static_cast<int32_t>(valueList.size()) - 1; }
  // The price of the point before the newest one (0 with fewer than two points).
  int32_t GetLastValue() const;

  // Puts the buy marker at redLineHeight (same x) and shows it; or shows / hides it.
  void SetRedLine();
  void ToggleRedLine(bool active);

  // Minimum and maximum of the drawn points, widened by 20 % of their spread (by 1 when the
  // spread is 0); the minimum is then 0 with startYScaleAtZero.
  void CalculateYScale(float& yMinimum, float& yMaximum) const;

  // The host's chart ceiling (100 without a host).
  int32_t MaxY() const;
  // Extra speed of the moving point on a level: 25 on level 1, else (level / 5) * 45 * 0.02.
  static float SpeedUp(int32_t level);
  // Seconds the moving point takes over a segment of length e (the first or a later one).
  float SegmentTime(float e, bool first, int32_t level, float graphHeight) const;
  // The first price of a level's line, drawn by the rules.
  int32_t DrawFirstPrice(int32_t level, int32_t maxY) const;
  // The flow's labels: no x label, and "$" with the rounded price.
  static std::string NoLabel(int32_t index);
  static std::string DollarLabel(float price);
  // The line visual the chart draws with, in the host's line colour.
  std::shared_ptr<IGraphVisual> MakeLineVisual() const;

 private:
  eng::Routine UpdateMyChart(uint64_t generation);
  // Draws a target from `from` until it lies in 0 ... maxY - 10.
  int32_t DrawTarget(int32_t from, int32_t maxY);
  ChartObjectPool::Item CopyLabel(eng::RectTransform* labelTemplate, ChartObjectPool::Kind kind,
                                  const char* name);
  void ReleaseLabels();
  double Now() const;

  ChartObjectPool* pool_ = nullptr;
  ChartObjectPool* labelPool_ = nullptr;  // the textHolder's pool, or pool_
  eng::RectTransform* labelParent() const { return textHolder ? textHolder : graphContainer; }
  bool flowStored_ = false;
  uint64_t flowGeneration_ = 0;  // a routine runs only while its generation is the current one
  eng::RoutineId flowId_ = 0;
  int32_t firstDrawnIndex_ = 0;                // value index of graphVisualObjectList[0]
  std::vector<ChartObjectPool::Item> labels_;  // gameObjectList with components, same order
  eng::Text* templateTextX_ = nullptr;
  eng::Text* templateTextY_ = nullptr;
};

}  // namespace tt
