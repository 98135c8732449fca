/*
 * Turns a list of prices into line points and axis labels, and computes the speeds and first price
 * that the flow routine uses. Awake finds the drawing area, templates and pool, and ShowGraph does
 * nothing until a drawing area is known. ShowGraph then releases the last redraw's labels and
 * points before it builds new ones, so each call replaces the whole picture. Between redraws,
 * UpdateValue moves single points through graphVisualObjectList and firstDrawnIndex_, which must
 * therefore match the latest redraw.
 */
#include "trading/chart/Window_Graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/AbbrevationUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trading/chart/ChartHost.h"
#include "trading/chart/LineGraphVisual.h"

namespace tt {

Window_Graph* Window_Graph::instance = nullptr;

namespace {
// A label copy takes the template's place rules, transform and text style.
void CopyFrom(const eng::RectTransform& from, const eng::Text* src, eng::RectTransform& to, eng::Text* dst) {
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.sizeDelta = from.sizeDelta;
  to.anchoredPosition = from.anchoredPosition;
  to.transform().localRotation = from.transform().localRotation;
  to.transform().localScale = from.transform().localScale;
  // Placement is copied even when a text is absent. The string itself is not copied, since
  // SetLabelText fills it in afterwards.
  if (!src || !dst) return;
  dst->color = src->color;
  dst->raycastTarget = src->raycastTarget;
  dst->fontSize = src->fontSize;
  dst->bold = src->bold;
  dst->alignment = src->alignment;
  dst->wrap = src->wrap;
  dst->bestFit = src->bestFit;
  dst->minSize = src->minSize;
  dst->maxSize = src->maxSize;
  dst->outlineColor = src->outlineColor;
  dst->outlineWidth = src->outlineWidth;
  dst->shadowColor = src->shadowColor;
  dst->shadowOffset = src->shadowOffset;
}

void SetLabelText(const ChartObjectPool::Item& label, std::string text) {
  if (label.graphic) static_cast<eng::Text*>(label.graphic)->text = std::move(text);
}
}  // namespace

void Window_Graph::Awake() {
  instance = this;
  if (eng::GameObject* area = gameObject()->FindChild("TradeWindow")) {
    graphContainer = area->GetComponent<eng::RectTransform>();
    if (eng::GameObject* x = area->FindChild("labelTemplateX"))
      labelTemplateX = x->GetComponent<eng::RectTransform>();
    if (eng::GameObject* y = area->FindChild("labelTemplateY"))
      labelTemplateY = y->GetComponent<eng::RectTransform>();
    pool_ = area->GetComponent<ChartObjectPool>();
    if (!pool_) pool_ = area->AddComponent<ChartObjectPool>();
  }
  if (labelTemplateX) templateTextX_ = labelTemplateX->gameObject()->GetComponent<eng::Text>();
  if (labelTemplateY) templateTextY_ = labelTemplateY->gameObject()->GetComponent<eng::Text>();
  if (templateTextY_ && host && !rules.keepLabelColour) templateTextY_->color = host->GetTextColor();
  // valueList is not cleared with the object lists below, so prices given before Awake are still
  // drawn by Start.
  startYScaleAtZero = true;
  graphVisualObjectList.clear();
  gameObjectList.clear();
  yLabelList.clear();
}

void Window_Graph::Start() {
  // Again here for a host given after Awake.
  if (templateTextY_ && host && !rules.keepLabelColour) templateTextY_->color = host->GetTextColor();
  std::shared_ptr<IGraphVisual> visual = MakeLineVisual();
  ShowGraph(valueList, visual, maxVisibleValueAmount, getAxisLabelX, getAxisLabelY);
  // This second pass decides what stays on screen: all points, empty x labels and dollar tips. It
  // reuses the same visual, which ShowGraph cleans before drawing again.
  ShowGraph(valueList, visual, -1, NoLabel, DollarLabel);
}

void Window_Graph::LineColorChanged() {
  if (!host) return;
  const eng::Color c = host->GetTextColor();
  // The template changes too, because the next redraw copies its colour into every y label.
  if (templateTextY_) templateTextY_->color = c;
  for (eng::RectTransform* label : yLabelList)
    if (eng::Text* t = label ? label->gameObject()->GetComponent<eng::Text>() : nullptr) t->color = c;
}

void Window_Graph::OnDisable() {
  // The engine stops routines of a hidden object; keep the flow resumable.
  if (isFlowing) StopFlow();
}

void Window_Graph::OnDestroy() {
  // A newer chart may have taken over the pointer, and destroying an older one must not clear it.
  if (instance == this) instance = nullptr;
}

std::shared_ptr<IGraphVisual> Window_Graph::MakeLineVisual() const {
  // A colour set on the chart wins over the host's, and white is the last resort. It is read once
  // here, so a later change needs SetLineColor on the visual or a new visual.
  const eng::Color line = hasLineColor ? lineColor : host ? host->GetTextColor() : eng::Color::White();
  return std::make_shared<LineGraphVisual>(graphContainer, dotSprite, line, line);
}

int32_t Window_Graph::MaxY() const { return host ? host->GetMaxY() : 100; }

void Window_Graph::ShowGraph(const std::vector<int32_t>& values, std::shared_ptr<IGraphVisual> visual,
                             int32_t maxVisible, const AxisLabelX& labelX, const AxisLabelY& labelY) {
  if (!graphContainer) return;
  // The old layer must outlive the clean-up of the objects it made.
  std::shared_ptr<IGraphVisual> previous = std::move(graphVisual);
  graphVisual = std::move(visual);
  // Start passes these members as their own arguments. The conditional makes a temporary copy
  // first, so assigning a function to itself does no harm.
  getAxisLabelX = labelX ? labelX : AxisLabelX([](int32_t i) { return std::to_string(i); });
  getAxisLabelY = labelY ? labelY : AxisLabelY([](float v) {
    return AbbrevationUtility::AbbreviateNumber(static_cast<double>(std::nearbyint(v)));
  });
  const int32_t count = static_cast<int32_t>(values.size());
  if (maxVisible <= 0) maxVisible = count;
  maxVisibleValueAmount = std::min(maxVisible, count);

  // The label pool is chosen before the old labels are released, so labels drawn before a
  // textHolder was set go into the holder's pool, and CopyLabel moves them under the new parent on
  // reuse.
  labelPool_ = pool_;
  if (textHolder) {  // the holder keeps a pool of its own for the labels
    labelPool_ = textHolder->gameObject()->GetComponent<ChartObjectPool>();
    if (!labelPool_) labelPool_ = textHolder->gameObject()->AddComponent<ChartObjectPool>();
  }
  // The batch spans both the release of old labels and the taking of new ones. A pool shared by
  // points and labels is opened and closed once.
  if (pool_) pool_->BeginBatch();
  if (labelPool_ && labelPool_ != pool_) labelPool_->BeginBatch();
  ReleaseLabels();
  for (IGraphVisualObject* o : graphVisualObjectList) o->CleanUp();
  graphVisualObjectList.clear();
  if (previous) previous->CleanUp();
  // When the caller passes the same visual again, the line above has already cleaned it.
  if (graphVisual && graphVisual != previous) graphVisual->CleanUp();

  xSize = 30;
  const eng::Vec2 area = graphContainer->size();
  const float H = area.y;
  // UpdateValue uses the same floor of 120, so a redraw and a frame step agree on height. With a
  // ceiling of 100 and an area 240 high, price 60 stands at 240 * 60 / 120 = 120.
  const float S = static_cast<float>(std::max(120, MaxY()));

  // With 10 points and 4 visible this is 6, so value index 9 is found in slot 3 of
  // graphVisualObjectList.
  firstDrawnIndex_ = std::max(count - maxVisibleValueAmount, 0);
  int g = 0;
  for (int32_t i = firstDrawnIndex_; i < count; ++i, ++g) {
    // With all points drawn, index 2 stands at 90, exactly where UpdateValue leaves it at percent
    // 1: (2 + 1) * 30.
    const float x = 30.f + 30.f * static_cast<float>(g);
    const float value = static_cast<float>(values[static_cast<size_t>(i)]);
    if (graphVisual) {
      if (rules.recolourEveryRedraw) graphVisual->SetLineColor(lineColor);
      const std::string tip = getAxisLabelY(value);
      graphVisualObjectList.push_back(graphVisual->CreateGraphVisualObject({x, H * value / S}, xSize, tip));
    }
    if (labelTemplateX) {
      const ChartObjectPool::Item label = CopyLabel(labelTemplateX, ChartObjectPool::Kind::LabelX, "labelX");
      label.rect->anchoredPosition = {x, -7.f};
      SetLabelText(label, getAxisLabelX(i));
      // All x labels must enter the list before the y labels, because ReleaseLabels tells the
      // kinds apart by position.
      gameObjectList.push_back(label.object);
      labels_.push_back(label);
    }
  }
  if (labelTemplateY) {
    // Eleven labels divide the height into tenths. For S = 120 they read 0, 12, 24 and so on up to
    // 120.
    for (int j = 0; j <= 10; ++j) {
      const float normalized = static_cast<float>(j) / 10.f;
      const ChartObjectPool::Item label = CopyLabel(labelTemplateY, ChartObjectPool::Kind::LabelY, "labelY");
      label.rect->anchoredPosition = {-7.f, H * normalized};
      SetLabelText(label, AbbrevationUtility::AbbreviateNumber(static_cast<double>(normalized * S)));
      yLabelList.push_back(label.rect);
      gameObjectList.push_back(label.object);
      labels_.push_back(label);
    }
  }
  if (labelPool_ && labelPool_ != pool_) labelPool_->EndBatch();
  if (pool_) pool_->EndBatch();
}

ChartObjectPool::Item Window_Graph::CopyLabel(eng::RectTransform* labelTemplate, ChartObjectPool::Kind kind,
                                              const char* name) {
  ChartObjectPool::Item item = labelPool_ ? labelPool_->Take(kind) : ChartObjectPool::Item{};
  // Without a pool, or when it has nothing to give, a label is built with a Text as its graphic,
  // which the cast below relies on.
  if (!item) {
    eng::GameObject* g = world().Create(name, labelParent()->gameObject());
    eng::RectTransform* rt = g->AddComponent<eng::RectTransform>();
    item = {g, rt, g->AddComponent<eng::Text>()};
  } else if (item.object->parent() != labelParent()->gameObject()) {
    item.object->SetParent(labelParent()->gameObject());  // drawn before a holder was given
  }
  const eng::Text* from = labelTemplate == labelTemplateX ? templateTextX_ : templateTextY_;
  CopyFrom(*labelTemplate, from, *item.rect, static_cast<eng::Text*>(item.graphic));
  item.object->SetActive(true);
  return item;
}

void Window_Graph::ReleaseLabels() {
  // Labels made here travel with their components; others (a scene's own) are looked up.
  const size_t firstY = gameObjectList.size() - std::min(yLabelList.size(), gameObjectList.size());
  const bool known = labels_.size() == gameObjectList.size();
  for (size_t i = 0; i < gameObjectList.size(); ++i) {
    eng::GameObject* g = gameObjectList[i];
    if (labelPool_) {
      ChartObjectPool::Item item =
          known && labels_[i].object == g
              ? labels_[i]
              : ChartObjectPool::Item{g, g->GetComponent<eng::RectTransform>(), g->GetComponent<eng::Text>()};
      labelPool_->Release(i < firstY ? ChartObjectPool::Kind::LabelX : ChartObjectPool::Kind::LabelY, item);
    } else {
      world().Destroy(g);
    }
  }
  gameObjectList.clear();
  yLabelList.clear();
  labels_.clear();
}

int32_t Window_Graph::GetLastValue() const {
  // The newest entry is the moving point, so the one before it is the price the current segment
  // starts from.
  return valueList.size() < 2 ? 0 : valueList[valueList.size() - 2];
}

void Window_Graph::SetRedLine() {
  if (!redLineTransform) return;
  // redLineHeight is the moving point's height at the last UpdateValue; the marker stays there
  // while the point moves on.
  redLineTransform->anchoredPosition.y = redLineHeight;
  redLineTransform->gameObject()->SetActive(true);
}

void Window_Graph::ToggleRedLine(bool active) {
  if (redLineTransform) redLineTransform->gameObject()->SetActive(active);
}

void Window_Graph::CalculateYScale(float& yMinimum, float& yMaximum) const {
  const int32_t count = static_cast<int32_t>(valueList.size());
  const int32_t visible = maxVisibleValueAmount <= 0 ? count : std::min(maxVisibleValueAmount, count);
  yMinimum = yMaximum = 0;
  bool first = true;
  for (int32_t i = std::max(count - visible, 0); i < count; ++i) {
    const float v = static_cast<float>(valueList[static_cast<size_t>(i)]);
    // The first value seeds both limits, otherwise an all-positive list would keep 0 as its
    // minimum. Prices 20 and 70 give 10 to 80 after widening, and an empty list gives -1 to 1,
    // before any zero start.
    if (first || v > yMaximum) yMaximum = v;
    if (first || v < yMinimum) yMinimum = v;
    first = false;
  }
  const float spread = yMaximum - yMinimum;
  const float widen = spread == 0 ? 1.f : spread * 0.2f;
  yMaximum += widen;
  yMinimum -= widen;
  if (startYScaleAtZero) yMinimum = 0;
}

std::string Window_Graph::NoLabel(int32_t) { return {}; }

std::string Window_Graph::DollarLabel(float price) {
  // Under the default rounding mode halves go to the even number, so 12.5 becomes "$12".
  return fmt::format("${}", static_cast<long long>(std::nearbyint(price)));
}

float Window_Graph::SegmentTime(float e, bool first, int32_t level, float graphHeight) const {
  const float base = first ? rules.firstSegmentSpeed : rules.laterSegmentSpeed;
  const float extra = first || rules.laterSegmentsSpeedUp ? SpeedUp(level) : 0.f;
  // On level 1 with default rules, a 50 unit segment in an area 500 high takes 50 / (25 + 60 +
  // 0.1), about 0.59 s.
  return e / (extra + base + e / graphHeight);
}

int32_t Window_Graph::DrawFirstPrice(int32_t level, int32_t maxY) const {
  // The divisor rule comes before the level 1 case, so it also replaces the fixed 20.
  if (rules.firstPriceDivisor > 0) return eng::Random::Range(10, maxY / rules.firstPriceDivisor);
  if (level == 1) return 20;
  // With maxY 400 this draws 10 to 49 below level 20 and 10 to 99 from there on.
  return eng::Random::Range(10, level < 20 ? maxY / 8 : maxY / 4);
}

float Window_Graph::SpeedUp(int32_t level) {
  if (level == 1) return 25;
  // The integer division raises the speed only at every fifth level: level 23 gives 4 * 45 * 0.02
  // = 3.6, while levels 2 to 4 give 0.
  return static_cast<float>(static_cast<int64_t>(level / 5) * 45) * 0.02f;  // no overflow at any level
}

}  // namespace tt
