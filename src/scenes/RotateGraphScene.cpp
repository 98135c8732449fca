// Scene 15: rotate graph. The office behind a big chart screen in a frame, hung in front of the
// desk; the red line across its middle is the line to stay over. A tap flips the whole screen.
#include "bonus/rotate_graph/RotateGraphBot.h"
#include "bonus/rotate_graph/RotateGraphManager.h"
#include "bonus/rotate_graph/RotateGraphUI.h"
#include "bonus/shell/BonusUI.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include <cmath>

#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "scenes/ChartBonusRoom.h"
#include "scenes/SceneBuilders.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

constexpr Vec2 kDesign{640, 420};                // the screen's canvas, design units
constexpr float kWidth = 1.5f;                   // its width in the world
constexpr float kHeight = kWidth * 420.f / 640;  // keeps the canvas's shape
constexpr float kFrame = 0.07f;                  // the frame's bars
constexpr float kFill = 0.94f;                   // of the view's width the screen takes

// A frame of four bars around the canvas, deep enough to look the same from both sides: the
// flip turns it over, so it has no back plate that could cover the screen.
void BuildFrame(World& w, GameObject* screen) {
  const MeshPtr bar = Primitives::RoundedBox({1, 1, 1}, 0.2f);
  const Color c = Color::Hex(0x2B2F3A);
  const float t = kFrame, d = 0.08f;
  ModelKit::Part(w, "FrameTop", screen, bar, c, {0, kHeight / 2 + t / 2, 0}, {kWidth + 2 * t, t, d});
  ModelKit::Part(w, "FrameBottom", screen, bar, c, {0, -kHeight / 2 - t / 2, 0}, {kWidth + 2 * t, t, d});
  ModelKit::Part(w, "FrameLeft", screen, bar, c, {-kWidth / 2 - t / 2, 0, 0}, {t, kHeight, d});
  ModelKit::Part(w, "FrameRight", screen, bar, c, {kWidth / 2 + t / 2, 0, 0}, {t, kHeight, d});
  for (float sx : {-1.f, 1.f})  // the gold corner studs
    for (float sy : {-1.f, 1.f})
      ModelKit::Part(w, "Stud", screen, Primitives::Sphere(10, 6), theme::kGold,
                     {sx * (kWidth / 2 + t / 2), sy * (kHeight / 2 + t / 2), 0}, Vec3(0.09f));
}

}  // namespace

void BuildRotateGraphScene(World& w) {
  ChartBonusRoom room = ChartBonusRoom::Build(w, "FLIP");

  auto* ctl = w.Create("RotateGraphUI")->AddComponent<RotateGraphUI>();
  auto* game = w.Create("RotateGraphManager")->AddComponent<RotateGraphManager>();
  game->ui = ctl;
  ctl->tangleManager = game;
  game->gameObject()->AddComponent<RotateGraphBot>()->game = game;

  // The screen hangs in front of the camera, square to it; it flips about its own horizontal axis.
  // Far enough that the framed screen takes the same share of the view's width on every phone.
  float aspect = 9.f / 16.f;
  if (auto* ui = w.GetSystem<UISystem>(); ui && ui->screenHeight() > 0)
    aspect = static_cast<float>(ui->screenWidth()) / static_cast<float>(ui->screenHeight());
  const float halfWidth = std::tan(room.camera->GetComponent<Camera>()->fieldOfView * 0.5f / 57.29578f) * aspect;
  const float distance = (kWidth + 2 * kFrame) / (2 * halfWidth * kFill);
  GameObject* screen = ModelKit::Group(w, "rotatableScreen", room.camera, {0, -0.02f * distance, distance});
  game->rotatableScreen = screen;
  BuildFrame(w, screen);
  Canvas* canvas = ui::MakeWorldCanvas(w, "RotateScreenCanvas", kDesign, 1.6f, {kWidth, kHeight}, screen);
  canvas->matchScreenResolution = true;

  const ChartScreenStyle style = ChartBonusRoom::ScreenStyle(84, 30, 22, 0);
  const ChartRules rules = RotateGraphManager::LineRules();
  ChartScreen chart =
      ChartScreenBuilder::Build(canvas->gameObject(), Place::Fill(), game, nullptr, style, "Window_Graph", &rules);
  game->window_Graph = chart.graph;
  game->particle = chart.particle;
  // The red line at half height: the line to stay over.
  Image* mid = ui::MakePanel(chart.tradeWindow->gameObject(), "MiddleLine", Place::Fill(), theme::kLoss, 3);
  auto* midRt = mid->gameObject()->GetComponent<RectTransform>();
  midRt->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
  midRt->sizeDelta = {0.f, 8.f};
  mid->shadow = Image::Shadow{theme::kLoss.WithAlpha(0.6f), {0.f, 0.f}, 14, 2};
  mid->raycastTarget = false;
  // The labels have a holder of their own above the line.
  chart.graph->textHolder =
      ui::MakeNode(chart.root, "textHolder", Place::Fill(style.left, style.right, style.top, style.bottom));

  BonusUI::Build(w, ctl,
                              {.title = Phrase("RotateGraphTitle", "Flip the Chart"),
                               .hint = Phrase("RotateGraphHint",
                                              "Tap anywhere to turn the screen upside down. Finish "
                                              "with the line over the red line!"),
                               .tutorial = Phrase("FlipToStayOverRedline", "Flip to stay over redline"),
                               .fingerAnchor = {0.5f, 0.f},
                               .fingerOffset = {200, 420}},
                              [ctl] { ctl->StartSorting(); });
  ctl->ps = room.Celebration(w);
}

}  // namespace tt
