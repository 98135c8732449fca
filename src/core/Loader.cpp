/*
 * Runs the start-up steps in a fixed order. Awake installs the publisher's callbacks and picks the
 * layout, then Start initializes the publisher and loads the first scene without waiting for it.
 * When the publisher reports ready, the click blocker is lifted and ads begin loading.
 */
#include "core/Loader.h"

#include "core/AdManager.h"
#include "core/GamePrefs.h"
#include "core/Scenes.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "services/Services.h"

namespace tt {

// A 1080x1920 screen gives 1.78 and class 1, while 1080x2400 gives 2.22 and class 0. A zero or
// negative size falls back to class 1, which also avoids dividing by zero.
int Loader::AspectClass(int width, int height) {
  if (width <= 0 || height <= 0) return 1;
  const float r = static_cast<float>(height) / static_cast<float>(width);
  if (r >= 2.0f) return 0;
  if (r >= 1.6f) return 1;
  return 2;
}

void Loader::Awake() {
  IPublisher& pub = Services::publisher();
  pub.onLoaded = [](bool, std::string) {};  // nothing to do until ready
  // The start-up scene (and this loader) is gone by the time the SDK is ready.
  pub.onReady = [] { OnKestrixReadyEvent(); };
  CalculateAspect();
}

void Loader::Start() {
  Services::publisher().Initialize();
  StartLoadingGame();
}

void Loader::CalculateAspect() {
  // All roots go off first, so at most the chosen one is left active.
  for (auto* root : uis)
    if (root) root->SetActive(false);
  // Used when there is no UI system; 960 / 540 is 1.78, so class 1.
  int w = 540, h = 960;
  if (auto* ui = world().GetSystem<eng::UISystem>()) {
    w = ui->screenWidth();
    h = ui->screenHeight();
  }
  const int index = AspectClass(w, h);
  if (uis[static_cast<size_t>(index)]) uis[static_cast<size_t>(index)]->SetActive(true);
  if (UIManager::instance) {
    UIManager::instance->SetAspectIndex(index);
    UIManager::instance->ui = layouts[static_cast<size_t>(index)];
  }
  eng::Log::Info("layout {} for a {}x{} screen", index, w, h);
}

void Loader::StartLoadingGame() {
  if (Prefs().GetInt("firstrun", 0) != 0) {
    eng::Log::Info("later levels");
    if (UIManager::instance) UIManager::instance->LoadGamePlay();
  } else {
    eng::Log::Info("first level");
    world().LoadScene(static_cast<int>(Scenes::ChooseCharacter));
  }
}

void Loader::OnKestrixReadyEvent() {
  if (UIManager::instance) UIManager::instance->ToggleClickBlockerOff();
  if (AdManager::instance) AdManager::instance->StartLoadingAds();
}

}  // namespace tt
