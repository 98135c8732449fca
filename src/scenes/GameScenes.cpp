#include "scenes/GameScenes.h"

#include "engine/app/App.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/UIBuilder.h"

namespace tt {
namespace {

// The start-up scene: the game's title card until the game core takes over.
void BuildStartup(eng::World& w) {
  using namespace eng;
  GameObject* cam = w.Create("Main Camera");
  cam->AddComponent<Camera>();
  Canvas* canvas = ui::MakeCanvas(w, "StartupCanvas");
  GameObject* root = canvas->gameObject();
  Image* card = ui::MakePanel(root, "TitleCard", ui::Place::Center({860, 420}, {0, 200}),
                              Color::White().WithAlpha(0.96f), 36);
  card->shadow = Image::Shadow{Color(0, 0, 0, 0.25f), Vec2(0, -10), 24};
  ui::MakeText(card->gameObject(), "TitleText", ui::Place::Fill(30, 30, 40, 200), "Ticker Tycoon",
               {.size = 110, .color = Color::Hex(0x23324A), .bold = true});
  ui::MakeText(card->gameObject(), "SubtitleText", ui::Place::Fill(30, 30, 230, 40), "Buy low. Sell high.",
               {.size = 52, .color = Color::Hex(0x27AE60), .bold = true});
}

}  // namespace

void SetupGame(eng::App& app) {
  eng::World& w = app.world();
  w.RegisterScene(0, "Startup", BuildStartup);
  w.LoadScene(0);
}

}  // namespace tt
