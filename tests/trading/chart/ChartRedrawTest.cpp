// Redraws of the chart: where points and labels go, what they read, and that redraws recycle.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "tests/trading/chart/ChartTestUtil.h"
#include "trading/chart/LineGraphVisualObject.h"

namespace tt::charttest {
namespace {

// Draws fixed value lists straight into the chart, without running the flow, and reads positions
// and texts back from the scene objects.
class ChartRedraw : public ChartFixture {
 protected:
  // A maxVisible of -1 draws every value.
  void Draw(const std::vector<int32_t>& values, int32_t maxVisible = -1) {
    graph->ShowGraph(values, graph->MakeLineVisual(), maxVisible);
  }
  static std::string TextOf(eng::GameObject* g) { return g->GetComponent<eng::Text>()->text; }
  static eng::Vec2 At(eng::GameObject* g) { return g->GetComponent<eng::RectTransform>()->anchoredPosition; }
  // The cast holds because Draw builds its points with MakeLineVisual; points from another kind of
  // visual must not be read this way.
  eng::Vec2 PointAt(size_t i) const {
    return static_cast<LineGraphVisualObject*>(graph->graphVisualObjectList[i])->GetGraphPosition();
  }
};

TEST_F(ChartRedraw, PlacesPointsAndLabelsAgainstAScaleOfAtLeast120) {
  Build({900, 600});
  Draw({0, 60, 120, 30});
  ASSERT_EQ(graph->graphVisualObjectList.size(), 4u);
  const int32_t values[] = {0, 60, 120, 30};
  for (size_t g = 0; g < 4; ++g) {
    // The first slot is at x = 30 and each further one 30 to the right. Heights are shares of the
    // 600 high area on a scale of 120: 60 gives 600 * 60 / 120 = 300.
    EXPECT_EQ(PointAt(g), eng::Vec2(30 + 30 * g, 600.f * values[g] / 120)) << g;
    EXPECT_EQ(At(graph->gameObjectList[g]), eng::Vec2(30 + 30 * g, -7)) << g;
    EXPECT_EQ(TextOf(graph->gameObjectList[g]), std::to_string(g));  // default x label: the index
  }
  ASSERT_EQ(graph->yLabelList.size(), 11u);
  // The x labels come first in this list, followed by the y labels, which is why index g above
  // finds the label under point g.
  EXPECT_EQ(graph->gameObjectList.size(), 4u + 11u);
  for (int j = 0; j <= 10; ++j) {
    eng::GameObject* label = graph->yLabelList[j]->gameObject();
    // Eleven labels split the height into ten steps of 60 and the scale into steps of 12: label 3
    // sits at 180 and reads 36.
    EXPECT_EQ(At(label), eng::Vec2(-7, 60.f * j)) << j;
    EXPECT_EQ(TextOf(label), std::to_string(12 * j)) << j;
  }
  EXPECT_EQ(Count("dot"), 4);
  // Each point but the first is joined to its predecessor, so four points have three connections.
  EXPECT_EQ(Count("dotConnection"), 3);
  EXPECT_EQ(Count("labelX"), 4);
  EXPECT_EQ(Count("labelY"), 11);
  EXPECT_FLOAT_EQ(graph->xSize, 30);
}

TEST_F(ChartRedraw, AHighCeilingScalesHeightsAndLabels) {
  host.maxY = 300;
  Build({900, 600});
  // The ceiling of 300 exceeds 120 and becomes the scale: 150 lands at 600 * 150 / 300 = 300, and
  // the labels rise by 300 / 10 = 30.
  Draw({150, 300});
  EXPECT_EQ(PointAt(0), eng::Vec2(30, 300));
  EXPECT_EQ(PointAt(1), eng::Vec2(60, 600));
  EXPECT_EQ(TextOf(graph->yLabelList[1]->gameObject()), "30");
  EXPECT_EQ(TextOf(graph->yLabelList[10]->gameObject()), "300");
}

TEST_F(ChartRedraw, MaxVisibleDrawsOnlyTheNewestPoints) {
  Build();
  // Zero and negative limits draw everything, and 10 is cut to the six values there are. With a
  // limit of 3 the values 40, 50 and 60 are drawn, and the first label reads 3, its index in the
  // full list.
  const struct {
    int32_t maxVisible, drawn;
    const char* firstLabel;
  } cases[] = {{3, 3, "3"}, {0, 6, "0"}, {-1, 6, "0"}, {10, 6, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxVisible);
    Draw({10, 20, 30, 40, 50, 60}, c.maxVisible);
    // The chart stores the resolved number of points, not the argument: 0 and -1 both become 6.
    EXPECT_EQ(graph->maxVisibleValueAmount, c.drawn);
    ASSERT_EQ(graph->graphVisualObjectList.size(), static_cast<size_t>(c.drawn));
    EXPECT_EQ(PointAt(0).x, 30);  // the first drawn point takes the first slot
    EXPECT_EQ(TextOf(graph->gameObjectList[0]), c.firstLabel);
    EXPECT_EQ(Count("dot"), c.drawn);
    EXPECT_EQ(Count("labelX"), c.drawn);
  }
}

TEST_F(ChartRedraw, RedrawsReplaceEverythingAndReuseTheSceneObjects) {
  Build();
  Draw({10, 20, 30});
  // Measured after the first draw, so any object added by the later redraws would change it.
  const size_t children = graph->graphContainer->transform().childCount();
  eng::GameObject* firstDot =
      static_cast<LineGraphVisualObject*>(graph->graphVisualObjectList[0])->marker()->gameObject();
  for (int i = 0; i < 5; ++i) Draw({10, 20, 30});
  EXPECT_EQ(graph->graphContainer->transform().childCount(), children);
  EXPECT_EQ(Count("dot"), 3);
  EXPECT_EQ(Count("dotConnection"), 2);
  EXPECT_EQ(Count("labelY"), 11);
  // The same object behind the first point shows that it was reused; equal counts alone could also
  // come from destroying and creating anew.
  EXPECT_EQ(static_cast<LineGraphVisualObject*>(graph->graphVisualObjectList[0])->marker()->gameObject(),
            firstDot);

  // Fewer points hide the spare objects; the flow's labels leave the x labels empty.
  graph->ShowGraph({40}, graph->MakeLineVisual(), -1, Window_Graph::NoLabel, Window_Graph::DollarLabel);
  EXPECT_EQ(Count("dot"), 1);
  EXPECT_EQ(Count("dotConnection"), 0);
  EXPECT_EQ(Count("labelX"), 1);
  EXPECT_EQ(TextOf(graph->gameObjectList[0]), "");
  EXPECT_EQ(Count("labelY"), 11);
}

TEST_F(ChartRedraw, LabelsCopyTheTemplatesAndYLabelsTakeTheLineColour) {
  host.line = eng::Color::Hex(0xFF8800);
  Build();
  Draw({10, 20});
  auto* tx = graph->labelTemplateX->gameObject()->GetComponent<eng::Text>();
  auto* ty = graph->labelTemplateY->gameObject()->GetComponent<eng::Text>();
  EXPECT_EQ(ty->color, host.line);
  // The template itself stays hidden while the copies made from it are shown.
  EXPECT_FALSE(graph->labelTemplateX->gameObject()->activeSelf());
  auto* x = graph->gameObjectList[0]->GetComponent<eng::Text>();
  auto* y = graph->yLabelList[0]->gameObject()->GetComponent<eng::Text>();
  EXPECT_TRUE(x->gameObject()->activeSelf());
  EXPECT_EQ(x->fontSize, tx->fontSize);
  EXPECT_EQ(x->color, tx->color);
  EXPECT_EQ(y->color, host.line);
  EXPECT_EQ(y->alignment, ty->alignment);
  EXPECT_EQ(graph->yLabelList[0]->pivot, graph->labelTemplateY->pivot);
}

TEST_F(ChartRedraw, BuyMarkerFollowsTheMovingPoint) {
  Build({900, 600});
  // Sets the list by hand as the flow would leave it: the newest point starts at the price before
  // it.
  graph->valueList = {30, 30};
  Draw(graph->valueList);
  // Moves point 1 to price 60 at half its way. The height is 600 * 60 / 120 = 300, and x lies
  // midway between the slots at 30 and 60, which is 45.
  graph->UpdateValue(1, 60, 0.5f);
  EXPECT_FLOAT_EQ(graph->redLineHeight, 300);
  EXPECT_EQ(PointAt(1), eng::Vec2(45, 300));  // half way from its predecessor's slot to its own
  EXPECT_EQ(host.particle.back(), eng::Vec2(45, 300));
  // Kept to show that SetRedLine changes the marker's height and leaves its x alone.
  const float x = graph->redLineTransform->anchoredPosition.x;
  graph->SetRedLine();
  EXPECT_TRUE(graph->redLineTransform->gameObject()->activeSelf());
  EXPECT_EQ(graph->redLineTransform->anchoredPosition, eng::Vec2(x, 300));
  graph->ToggleRedLine(false);
  EXPECT_FALSE(graph->redLineTransform->gameObject()->activeSelf());
}

TEST_F(ChartRedraw, YScaleWidensTheDrawnRangeAndStartsAtZero) {
  Build();
  // The expected maxima are the highest value plus a fifth of the spread: 60 + 50 / 5 = 70 and 90
  // + 60 / 5 = 102. Without any spread, 1 is added instead, so {40, 40} gives 41 and an empty list
  // gives 1.
  const struct {
    std::vector<int32_t> values;
    float max;
  } cases[] = {{{10, 60}, 70}, {{40, 40}, 41}, {{}, 1}, {{90, 30, 60}, 102}};
  for (const auto& c : cases) {
    graph->valueList = c.values;
    // Starting both at -1 shows that each output is really written, even for the empty list.
    float lo = -1, hi = -1;
    graph->CalculateYScale(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_FLOAT_EQ(hi, c.max);
  }
}

}  // namespace
}  // namespace tt::charttest
