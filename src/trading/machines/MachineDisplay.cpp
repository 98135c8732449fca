/*
 * Lays out a trading machine's chart and trade screen on one world canvas and adds the bid and tax
 * screens from PhaseScreens. Build makes the canvas first, then the chart, then the phase screens,
 * and that order puts the screens over the chart. The widgets that change later are handed back
 * through the TradeMachineModel, which also carries the text colour from Build to
 * BuildTradeScreen. The code here sets starting looks and texts; it does not move or update
 * anything afterwards.
 */
#include "trading/machines/MachineDisplay.h"

#include "core/Phrases.h"
#include "engine/core/World.h"
#include "trading/machines/MachineLook.h"
#include "trading/machines/PhaseScreens.h"

namespace tt {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::Vec2;

// The drawing area inside the 1000 x 640 canvas: room on the left for the price labels, on
// top for the trade screen's bar, below for the x labels.
const ui::Place kArea = ui::Place::Fill(100, 30, 140, 50);

// Widgets come back as images or texts, while their place is held by the RectTransform on the same
// object.
RectTransform* RectOf(eng::Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

// A glow around a small shape: a soft shadow without offset.
Image::Shadow Glow(Color c, float blur, float spread) { return Image::Shadow{c, {0.f, 0.f}, blur, spread}; }

}  // namespace

// Fills `m` step by step, so the order counts: the text colour must be stored before
// BuildTradeScreen reads it, and the chart must be the first child to lie at the bottom. None of
// the three phase screens is hidden here.
void MachineDisplay::Build(GameObject* machine, float height, Color greenText, TradeMachineModel& m) {
  eng::Canvas* canvas = ui::MakeWorldCanvas(machine->world(), "ChartScreen", look::kScreenDesign,
                                            look::kScreenPixelsPerUnit, look::kScreenSize, machine);
  canvas->matchScreenResolution = true;
  canvas->transform().localPosition = eng::Vec3(0, height, look::kScreenZ);
  // Opaque, so the renderer draws the screen's quad as a solid surface.
  canvas->background = look::kDefaultScreen;
  m.chartCanvas = canvas;
  m.greenTextColor = greenText;
  GameObject* root = canvas->gameObject();
  BuildChart(root, m);
  BuildTradeScreen(root, m);
  // Slot 0 is the bid, slot 1 the trade screen, set inside BuildTradeScreen, and slot 2 the tax.
  m.screens[0] = PhaseScreens::BuildBid(root, m);
  m.screens[2] = PhaseScreens::BuildTax(root, m);
}

// Stacks the chart in layers by order of creation: background, grid, TradeWindow, overlay and tip.
// Grid, TradeWindow and overlay use the same kArea, 870 x 450 units, so a position in one means
// the same spot in the others.
void MachineDisplay::BuildChart(GameObject* canvas, TradeMachineModel& m) {
  GameObject* chart = ui::MakeNode(canvas, "Window_Graph", ui::Place::Fill())->gameObject();
  m.chart = chart;
  // Lighter at the top: the theme colour is multiplied into both ends.
  m.backgroundImage = look::DecoGradient(chart, "BackgroundImage", ui::Place::Fill(), Color::White(),
                                         Color(0.66f, 0.7f, 0.8f));
  m.backgroundImage->color = look::kDefaultScreen;

  // A faint line at every other price label, under everything the chart draws.
  GameObject* grid = ui::MakeNode(chart, "Grid", kArea)->gameObject();
  // Starts at 2 because height 0 already has the x axis; the lines fall at 0.2, 0.4 and so on up
  // to 1.0.
  for (int j = 2; j <= 10; j += 2) {
    Image* line = look::Deco(grid, "GridLine", ui::Place::Fill(), Color(1, 1, 1, 0.08f));
    RectTransform* rt = RectOf(line);
    // Equal lower and upper anchors give a band without height, so the thickness is the 2 units of
    // sizeDelta. For j = 4 the line lies at 0.4 x 450 = 180 units.
    rt->SetAnchors({0.f, j / 10.f}, {1.f, j / 10.f});
    rt->sizeDelta = {0.f, 2.f};
  }

  m.tradeWindow = ui::MakeNode(chart, "TradeWindow", kArea);
  GameObject* area = m.tradeWindow->gameObject();
  const Color line = Color::Hex(0x2ECC71);
  m.axisXImage = look::Deco(area, "axisXImage", ui::Place::BottomBand(4, -2), line, 2);
  m.axisYImage = look::Deco(area, "axisYImage", ui::Place::Fill(), line, 2);
  RectTransform* ay = RectOf(m.axisYImage);
  // Pinned to the left edge over the full height; only the width of 4 comes from sizeDelta.
  ay->SetAnchors({0.f, 0.f}, {0.f, 1.f});
  ay->sizeDelta = {4.f, 0.f};
  // Templates the chart copies: x labels hang below their point, y labels end left of the axis.
  m.labelTemplateX = ui::MakeText(area, "labelTemplateX", ui::Place::At(ui::kBottomLeft, {0, 0}, {80, 36}),
                                  "", look::Plain(24, Color(1, 1, 1, 0.7f)));
  // With the pivot at the top middle, a label placed at x = 200 covers 160 to 240 and hangs down
  // from its y.
  RectOf(m.labelTemplateX)->pivot = {0.5f, 1.f};
  m.labelTemplateY =
      ui::MakeText(area, "labelTemplateY", ui::Place::At(ui::kBottomLeft, {0, 0}, {92, 36}), "",
                   {.size = 28, .color = line, .bold = true, .align = eng::TextAnchor::MiddleRight});
  RectOf(m.labelTemplateY)->pivot = {1.f, 0.5f};
  // The templates are patterns, not labels of their own, so they stay hidden.
  m.labelTemplateX->gameObject()->SetActive(false);
  m.labelTemplateY->gameObject()->SetActive(false);

  // Made after TradeWindow, so the red line and the particle stay above whatever is drawn in
  // there.
  GameObject* overlay = ui::MakeNode(chart, "ChartOverlay", kArea)->gameObject();
  Image* red = look::Deco(overlay, "RedLine", ui::Place::BottomBand(5), look::kSellRed, 2);
  m.redLine = RectOf(red);
  // Centred pivot, so the line's y is its middle: at y = 200 it covers 197.5 to 202.5.
  m.redLine->pivot = {0.5f, 0.5f};
  // A child of the line, so the tag moves and hides with it.
  Image* tag =
      look::Deco(red->gameObject(), "BuyTag", ui::Place::At(ui::kLeft, {6, 0}, {92, 38}), look::kSellRed, 19);
  ui::MakeText(tag->gameObject(), "Label", ui::Place::Fill(), Phrase("BuyCaps", "BUY"), look::Bold(24));
  red->gameObject()->SetActive(false);

  m.particleImage =
      look::Deco(overlay, "particle", ui::Place::At(ui::kBottomLeft, {0, 0}, {34, 34}), Color::Hex(0xFFC83D));
  m.particleImage->shape = Image::Shape::Circle;
  m.particleImage->shadow = Glow(Color(1, 1, 1, 0.55f), 22, 4);
  m.particle = RectOf(m.particleImage);
  // Anchored at the bottom left with a centred pivot, the particle's anchoredPosition is its
  // middle in the area's own units, and it can be set straight to a chart point.
  m.particle->pivot = {0.5f, 0.5f};
  m.particle->anchoredPosition = {30.f, 40.f};
  Image* core =
      look::Deco(m.particleImage->gameObject(), "Core", ui::Place::Center({14, 14}), Color::White());
  core->shape = Image::Shape::Circle;

  // The level-1 tip over the chart, shown while the first chart waits.
  Image* tip = look::Deco(chart, "TutorialTip", ui::Place::Center({700, 190}, {30, 0}), look::kInk, 36);
  tip->shadow = theme::kPanelShadow;
  ui::MakeText(tip->gameObject(), "Title", ui::Place::TopBand(90, 18), Phrase("TipTitle", "Buy low, sell high!"),
               look::Bold(54, look::kGold));
  ui::MakeText(tip->gameObject(), "Hint", ui::Place::BottomBand(60, 22), Phrase("TipHint", "Tap BUY, then SELL when it rises"),
               look::Plain(34));
  // The tip's texts are its children, so this one object switches all of it.
  m.tutorialTip = tip->gameObject();
  m.tutorialTip->SetActive(false);
}

// Has no backdrop, so the chart stays visible behind it. The two pills end 122 units from the top
// (18 + 104), within the 140 kept free above kArea, and leave 32 units between them (414 to 446).
void MachineDisplay::BuildTradeScreen(GameObject* canvas, TradeMachineModel& m) {
  GameObject* screen = ui::MakeNode(canvas, "TradeScreen", ui::Place::Fill())->gameObject();
  m.screens[1] = screen;
  const Color pill = Color(0, 0, 0, 0.32f), caption = Color(1, 1, 1, 0.7f);

  Image* balance =
      look::Deco(screen, "BalancePill", ui::Place::At(ui::kTopLeft, {24, -18}, {390, 104}), pill, 52);
  Image* coin =
      look::Deco(balance->gameObject(), "Coin", ui::Place::At(ui::kLeft, {16, 0}, {72, 72}), look::kGold);
  coin->shape = Image::Shape::Circle;
  coin->outline = {look::kGoldDeep, 5};
  ui::MakeText(coin->gameObject(), "Sign", ui::Place::Fill(), "$", look::Bold(44, theme::kPillDark));
  ui::MakeText(balance->gameObject(), "Caption", ui::Place::At(ui::kTopLeft, {104, -8}, {260, 32}), Phrase("BalanceCaps", "BALANCE"),
               look::Plain(24, caption, eng::TextAnchor::MiddleLeft));
  auto money = look::Bold(54, look::kGold, eng::TextAnchor::MiddleLeft);
  // Lets a long sum shrink to fit the 270 units instead of running out of the pill.
  money.bestFit = true;
  m.bidMoneyText = ui::MakeText(balance->gameObject(), "BidMoneyText",
                                ui::Place::At(ui::kBottomLeft, {104, 6}, {270, 64}), "$100", money);

  Image* target =
      look::Deco(screen, "TargetPill", ui::Place::At(ui::kTopRight, {-24, -18}, {530, 104}), pill, 52);
  GameObject* t = target->gameObject();
  ui::MakeText(t, "Caption", ui::Place::At(ui::kTopLeft, {34, -8}, {260, 32}), Phrase("TargetCaps", "TARGET"),
               look::Plain(24, caption, eng::TextAnchor::MiddleLeft));
  // One place for track and fill, so the fill covers the track exactly.
  const ui::Place bar = ui::Place::At(ui::kBottomLeft, {30, 20}, {280, 36});
  look::Deco(t, "TargetTrack", bar, Color(0, 0, 0, 0.45f), 18);
  m.targetFill = look::Deco(t, "TargetFill", bar, look::kBuyGreen, 18);
  // Progress is shown by cutting the image, not by resizing it: a fillAmount of 0.5 shows the left
  // 140 of 280 units.
  m.targetFill->fillMethod = Image::FillMethod::Horizontal;
  m.targetFill->fillOrigin = Image::FillOrigin::Left;
  m.targetFill->fillAmount = 0;
  auto progress = look::Bold(40, eng::Color::White(), eng::TextAnchor::MiddleRight);
  progress.bestFit = true;
  m.fillText =
      ui::MakeText(t, "FillText", ui::Place::At(ui::kRight, {-26, -4}, {190, 70}), "+$0/35", progress);

  // Takes the colour Build stored in the model; called earlier, it would pick up whatever was
  // there before.
  auto pop = look::Bold(104, m.greenTextColor);
  pop.shadowOffset = {0.f, -6.f};
  pop.shadowColor = Color(0, 0, 0, 0.5f);
  // The empty text keeps the result invisible until something is written to it.
  m.sellResult = ui::MakeText(screen, "SellResult", ui::Place::Center({640, 140}, {40, -30}), "", pop);
}

}  // namespace tt
