// Scene 0: the persistent objects of the whole run, the layout roots and the loader.
#include "core/AdManager.h"
#include "core/HapticsManager.h"
#include "core/KeyboardControls.h"
#include "core/Loader.h"
#include "core/SoundManager.h"
#include "core/Phrases.h"
#include "core/ScreenShape.h"
#include "core/Theme.h"
#include "core/UIManager.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentUI.h"
#include "scenes/SceneBuilders.h"
#include "wealth/dashboard/DashboardManager.h"

namespace tt {

void BuildStartupScene(eng::World& w) {
  using namespace eng;
  // Haptics first: the game core picks its instance up when it wakes.
  w.Create("HapticsManager")->AddComponent<HapticsManager>();
  w.Create("AdManager")->AddComponent<AdManager>();
  {
    GameObject* sound = w.Create("SoundManager");
    sound->SetActive(false);  // the mixer is set before it wakes
    sound->AddComponent<SoundManager>()->audio = g_audio;
    sound->SetActive(true);
  }
  w.Create("KeyboardControls")->AddComponent<KeyboardControls>();

  Canvas* canvas = ui::MakeCanvas(w, "UIManager", 10);
  auto* um = canvas->gameObject()->AddComponent<UIManager>();
  // The dashboard lives with the core; its widgets are those of the active layout.
  auto* dashboard = canvas->gameObject()->AddComponent<DashboardManager>();
  dashboard->itemList = DashboardManager::Standard();
  Loader* loader = w.Create("Loader")->AddComponent<Loader>();
  for (int shape = 0; shape < 3; ++shape) {
    CoreWidgets cw = BuildPersistentLayout(canvas->gameObject(), shape, um);
    // Nothing of the desk shows over the title card.
    for (auto* m : cw.menus) m->SetActive(false);
    cw.myMoneyBar->SetActive(false);
    cw.myBtcBar->SetActive(false);
    loader->uis[static_cast<size_t>(shape)] = cw.root;
    loader->layouts[static_cast<size_t>(shape)] = cw;
  }
  um->ui = loader->layouts[1];
  // A resized window may cross into another shape class; the watcher keeps the layout right.
  canvas->gameObject()->AddComponent<ScreenShapeWatcher>()->layouts = loader->layouts;

  // The title card seen while the first scene fades in.
  GameObject* cam = w.Create("Main Camera");
  cam->AddComponent<Camera>();
  Canvas* title = ui::MakeCanvas(w, "TitleCanvas");
  Image* card = ui::MakePanel(title->gameObject(), "TitleCard", ui::Place::Center({860, 400}, {0, 160}),
                              theme::kPanel, 36);
  card->shadow = theme::kPanelShadow;
  ui::MakeText(card->gameObject(), "TitleText", ui::Place::Fill(30, 30, 40, 180), "Ticker Tycoon",
               {.size = 110, .color = theme::kTextDark, .bold = true, .bestFit = true});
  ui::MakeText(card->gameObject(), "SubtitleText", ui::Place::Fill(30, 30, 230, 50), Phrase("Tagline", "Buy low. Sell high."),
               {.size = 52, .color = theme::kGain, .bold = true});
}

}  // namespace tt
