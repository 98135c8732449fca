#pragma once
// Builds a price chart for a trading machine's screen (usually a world canvas): the themed
// background with a faint grid, the axes, the drawing area "TradeWindow" with its hidden label
// templates and the buy marker, the particle that rides the line, and the Window_Graph.
//
//   Canvas* screen = ui::MakeWorldCanvas(world, "ScreenCanvas", {1000, 640}, 1, {0.6f, 0.384f}, machine);
//   ChartScreen s = ChartScreenBuilder::Build(screen->gameObject(), ui::Place::Fill(), &host, tip);
//   s.graph->StartFlow();  // one second after the trade phase begins
//
// The host's SetParticlePosition should move `particle` (its coordinates are the drawing
// area's); the theme colours go on background, axisX, axisY and particleImage.
#include <string>

#include "engine/ui/UIBuilder.h"

namespace tt {

class ChartHost;
class Window_Graph;
struct ChartRules;

// Colours and room of a chart screen.
struct ChartScreenStyle {
  eng::Color background = eng::Color::Hex(0x10213A);
  eng::Color line = eng::Color::Hex(0x3DF58A);
  eng::Color particle = eng::Color::Hex(0xFFFFFF);
  eng::Color redLine = eng::Color::Hex(0xE74C3C);
  eng::Color grid = eng::Color(1, 1, 1, 0.07f);
  float radius = 28;
  // Room around the drawing area for the labels (design units).
  float left = 120, right = 40, top = 50, bottom = 64;
  float labelSizeX = 26, labelSizeY = 30;
};

// The parts of a built chart screen that the trade level wires.
struct ChartScreen {
  eng::GameObject* root = nullptr;            // the chart object, `name`
  Window_Graph* graph = nullptr;              // on root
  eng::RectTransform* tradeWindow = nullptr;  // "TradeWindow", the drawing area
  eng::Image* background = nullptr;           // "BackgroundImage"
  eng::Image* axisX = nullptr;                // "axisXImage"
  eng::Image* axisY = nullptr;                // "axisYImage"
  eng::RectTransform* redLine = nullptr;      // "RedLine", hidden until a buy
  eng::RectTransform* particle = nullptr;     // "Particle", in drawing-area coordinates
  eng::Image* particleImage = nullptr;
};

class ChartScreenBuilder {
 public:
  // Builds the chart under parent, placed by `place`; the Window_Graph wakes with host,
  // tutorialTip, the red line and `rules` (null: the trade level's) already set.
  static ChartScreen Build(eng::GameObject* parent, const eng::ui::Place& place, ChartHost* host,
                           eng::GameObject* tutorialTip = nullptr, const ChartScreenStyle& style = {},
                           const std::string& name = "Window_Graph", const ChartRules* rules = nullptr);
};

}  // namespace tt
