/*
 * Builds the whole widget tree of a price chart in one pass and returns pointers to the parts the
 * trade level later moves, recolours or shows. The grid, the drawing area and the particle layer
 * are siblings with one shared rect, so a position means the same in each, and their creation
 * order puts the grid at the back and the particle in front. The label templates and the buy
 * marker start switched off. The chart component goes on the root last, once the parts it is wired
 * to exist.
 */
#include "trading/chart/ChartScreenBuilder.h"

#include "core/Phrases.h"

#include "engine/core/World.h"
#include "trading/chart/Window_Graph.h"

namespace tt {
namespace ui = eng::ui;
using eng::Color;
using eng::Image;
using eng::Vec2;

namespace {
// The zero offset spreads the glow evenly on all sides instead of dropping it like a shadow.
eng::Image::Shadow Glow(Color c, float alpha, float blur, float spread) {
  return Image::Shadow{c.WithAlpha(alpha), {0.f, 0.f}, blur, spread};
}
}  // namespace

ChartScreen ChartScreenBuilder::Build(eng::GameObject* parent, const ui::Place& place, ChartHost* host,
                                      eng::GameObject* tutorialTip, const ChartScreenStyle& st,
                                      const std::string& name, const ChartRules* rules) {
  ChartScreen s;
  eng::World& world = parent->world();
  // The chart component wakes only after this callback has run, so its fields must be set inside
  // it.
  world.Spawn([&] {
    s.root = ui::MakeNode(parent, name, place)->gameObject();
    s.background = ui::MakeGradient(s.root, "BackgroundImage", ui::Place::Fill(), Color::White(),
                                    Color(0.62f, 0.66f, 0.74f), st.radius);
    s.background->color = st.background;
    const ui::Place area = ui::Place::Fill(st.left, st.right, st.top, st.bottom);

    // A faint line at each of the 11 y-label heights, under everything the chart draws.
    eng::GameObject* grid = ui::MakeNode(s.root, "Grid", area)->gameObject();
    for (int j = 1; j <= 10; ++j) {
      Image* line = ui::MakePanel(grid, "GridLine", ui::Place::Fill(), st.grid);
      auto* rt = line->gameObject()->GetComponent<eng::RectTransform>();
      rt->SetAnchors({0.f, j / 10.f}, {1.f, j / 10.f});
      rt->sizeDelta = {0.f, 2.f};
      rt->anchoredPosition = {0.f, 0.f};
      line->raycastTarget = false;
    }
    // The unit of the y labels, beside the top of the y axis.
    ui::MakeText(s.root, "PriceCaption", ui::Place::At(ui::kTopLeft, {st.left + 12, -2}, {160, st.top - 4}),
                 "$", {.size = 34, .color = st.line, .bold = true, .align = eng::TextAnchor::MiddleLeft});

    s.tradeWindow = ui::MakeNode(s.root, "TradeWindow", area);
    eng::GameObject* tw = s.tradeWindow->gameObject();
    s.axisX = ui::MakePanel(tw, "axisXImage", ui::Place::BottomBand(4, -2), st.line, 2);
    s.axisY = ui::MakePanel(tw, "axisYImage", ui::Place::Fill(-2, 0, 0, 0), st.line, 2);
    {
      // Replaces the filling rect with a strip 4 units wide, centred on the area's left edge and
      // as tall as the area.
      auto* rt = s.axisY->gameObject()->GetComponent<eng::RectTransform>();
      rt->SetAnchors({0.f, 0.f}, {0.f, 1.f});
      rt->pivot = {0.5f, 0.5f};
      rt->sizeDelta = {4.f, 0.f};
      rt->anchoredPosition = {0.f, 0.f};
    }
    eng::Text* lx = ui::MakeText(tw, "labelTemplateX", ui::Place::At(ui::kBottomLeft, {0, 0}, {80, 40}), "",
                                 {.size = st.labelSizeX, .color = st.line.WithAlpha(0.8f)});
    // A label hangs from its top centre, so its position is the point just above the text.
    lx->gameObject()->GetComponent<eng::RectTransform>()->pivot = {0.5f, 1.f};
    lx->gameObject()->SetActive(false);
    eng::Text* ly = ui::MakeText(
        tw, "labelTemplateY", ui::Place::At(ui::kBottomLeft, {0, 0}, {st.left - 16, 40}), "",
        {.size = st.labelSizeY, .color = st.line, .bold = true, .align = eng::TextAnchor::MiddleRight});
    // Placed by the middle of its right edge, so longer prices grow leftwards, away from the axis.
    ly->gameObject()->GetComponent<eng::RectTransform>()->pivot = {1.f, 0.5f};
    ly->gameObject()->SetActive(false);

    // The buy marker: a red line across the area with a tag at its right end.
    Image* red = ui::MakePanel(tw, "RedLine", ui::Place::BottomBand(4), st.redLine, 2);
    red->shadow = Glow(st.redLine, 0.5f, 10, 1);
    red->raycastTarget = false;
    s.redLine = red->gameObject()->GetComponent<eng::RectTransform>();
    s.redLine->pivot = {0.5f, 0.5f};
    // As a child of the line, the tag moves and hides with it. With the default right margin of 40
    // its right edge lies 34 units past the area, 6 short of the chart's edge.
    Image* tag = ui::MakePanel(red->gameObject(), "BuyTag",
                               ui::Place::At(ui::kRight, {st.right - 6, 0}, {78, 34}), st.redLine, 17);
    tag->gameObject()->GetComponent<eng::RectTransform>()->pivot = {1.f, 0.5f};
    ui::MakeText(tag->gameObject(), "Label", ui::Place::Fill(), Phrase("BuyCaps", "BUY"), {.size = 22, .bold = true});
    red->gameObject()->SetActive(false);

    // Above the drawing area, with the same rect, so the particle shines over the line.
    eng::GameObject* overlay = ui::MakeNode(s.root, "ParticleLayer", area)->gameObject();
    s.particleImage =
        ui::MakeCircle(overlay, "Particle", ui::Place::At(ui::kBottomLeft, {0, 0}, {26, 26}), st.particle);
    s.particleImage->shadow = Glow(st.line, 0.85f, 34, 6);
    s.particleImage->raycastTarget = false;
    s.particle = s.particleImage->gameObject()->GetComponent<eng::RectTransform>();
    // Centred on its position, so a chart point's coordinates can be used unchanged.
    s.particle->pivot = {0.5f, 0.5f};

    s.graph = s.root->AddComponent<Window_Graph>();
    s.graph->host = host;
    s.graph->TutorialTip = tutorialTip;
    s.graph->redLineTransform = s.redLine;
    // The rules are copied, whereas the host is held by pointer and must outlive the chart's use
    // of it.
    if (rules) s.graph->rules = *rules;
  });
  return s;
}

}  // namespace tt
