#include "core/KeyboardControls.h"

#include <array>
#include <vector>

#include "core/Phrases.h"
#include "core/Scenes.h"
#include "core/Theme.h"
#include "core/UIKit.h"
#include "core/UIManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"

namespace tt {

KeyboardControls* KeyboardControls::instance = nullptr;
std::function<void()> KeyboardControls::quitApp;

namespace {

constexpr std::array<std::string_view, 9> kMainButtons{
    "PlayButton", "TaxStopButton", "BonusContinue", "Continue", "ContinueButton",
    "CollectButton", "Collect", "CollectWeeklyIncome", "MiningCollect",
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Every window's close button is called Close...; the quit question's own is among them.
bool IsClose(std::string_view name) { return StartsWith(name, "Close"); }
bool IsBack(std::string_view name) { return name == "BackButton" || name == "Back" || name == "GoBack"; }
bool IsMain(std::string_view name) {
  for (std::string_view m : kMainButtons)
    if (name == m) return true;
  return false;
}

bool Pressable(const eng::Button* b) { return b && b->IsInteractable(); }

}  // namespace

std::span<const std::string_view> KeyboardControls::MainButtons() { return kMainButtons; }

void KeyboardControls::Awake() {
  world().DontDestroyOnLoad(gameObject());
  if (instance && instance != this) {
    world().Destroy(gameObject());
    return;
  }
  instance = this;
}

void KeyboardControls::OnDestroy() {
  if (instance == this) instance = nullptr;
}

eng::Button* KeyboardControls::TopButton(bool (*match)(std::string_view name)) {
  auto* ui = world().GetSystem<eng::UISystem>();
  if (!ui) return nullptr;
  // Listed in drawing order: the last match is the one on top.
  std::vector<eng::WidgetInfo> widgets;
  ui->ListWidgets(widgets);
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    if (!it->visible || !it->object || !match(it->name)) continue;
    auto* b = it->object->GetComponent<eng::Button>();
    if (Pressable(b)) return b;
  }
  return nullptr;
}

bool KeyboardControls::PressMainButton() {
  // A window over the screen owns the keyboard: its own main button, or nothing.
  eng::Button* b = TopButton(IsMain);
  if (!b) return false;
  b->Click();
  return true;
}

bool KeyboardControls::Trade(int index) {
  UIManager* um = UIManager::instance;
  return um && !QuitAsked() && um->ClickButton(index);
}

bool KeyboardControls::Browse(int direction) {
  if (QuitAsked()) return false;
  eng::Button* b = TopButton(direction < 0 ? +[](std::string_view n) { return n == "PreviousButton"; }
                                           : +[](std::string_view n) { return n == "NextButton"; });
  if (!b) return false;
  b->Click();
  return true;
}

bool KeyboardControls::Back() {
  if (eng::Button* close = TopButton(IsClose)) {
    close->Click();
    return true;
  }
  if (eng::Button* back = TopButton(IsBack)) {
    back->Click();
    return true;
  }
  // The start menu: the desk with PLAY on offer and no window over it.
  UIManager* um = UIManager::instance;
  const bool startMenu = um && world().activeScene() == static_cast<int>(Scenes::Gameplay) && !um->popUpOn &&
                         TopButton([](std::string_view n) { return n == "PlayButton"; });
  if (!startMenu) return false;
  AskToQuit();
  return true;
}

bool KeyboardControls::QuitAsked() const { return quitWindow_ && quitWindow_->activeSelf(); }

void KeyboardControls::BuildQuitWindow() {
  if (quitWindow_ || !UIManager::instance) return;
  using eng::ui::Place;
  eng::GameObject* panel =
      kit::Window(UIManager::instance->gameObject(), "quitWindow", {820, 520}, Phrase("QuitQuestion", "Quit the game?"));
  quitWindow_ = panel->parent();
  kit::WideButton(panel, "QuitYes", Place::At(eng::ui::kBottom, {0, 210}, {560, 140}), Phrase("QuitYes", "Quit"),
                  theme::kLoss, [] {
                    if (quitApp) quitApp();
                  });
  kit::WideButton(panel, "CloseQuit", Place::At(eng::ui::kBottom, {0, 50}, {560, 140}),
                  Phrase("QuitNo", "Keep playing"), theme::kPrimary, [this] { quitWindow_->SetActive(false); });
}

void KeyboardControls::AskToQuit() {
  BuildQuitWindow();
  if (quitWindow_) quitWindow_->SetActive(true);
}

void KeyboardControls::Update() {
  auto* input = world().GetSystem<eng::Input>();
  if (!input) return;
  using namespace eng::Keys;
  if (input->keyPressed(kEscape)) Back();
  if (input->keyPressed('b')) Trade(0);
  if (input->keyPressed('s')) Trade(1);
  if (input->keyPressed(kSpace)) PressMainButton();
  if (input->keyPressed(kLeft)) Browse(-1);
  if (input->keyPressed(kRight)) Browse(+1);
  // The shops' lists scroll by item: a notch up shows the previous one.
  if (input->wheelDelta() > 0) Browse(-1);
  if (input->wheelDelta() < 0) Browse(+1);
}

}  // namespace tt
