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
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace tt {

KeyboardControls* KeyboardControls::instance = nullptr;
std::function<void()> KeyboardControls::quitApp;

namespace {

// PLAY, the tax meter's STOP, the result's and the gift window's continue, a bonus game's,
// and the collect buttons of the rent window, the welcome back and the mining farm.
constexpr std::array<std::string_view, 8> kMainButtons{
    "PlayButton",    "TaxStopButton",       "continueButtonObject", "continueButton",
    "BonusContinue", "CollectWeeklyIncome", "CloseWelcomeScreen",   "CollectButton",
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

bool IsWithin(const eng::GameObject* g, const eng::GameObject* ancestor) {
  for (; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

// A finger at the widget's centre would reach it: no window or dim lies over it.
bool Uncovered(eng::UISystem& ui, const eng::WidgetInfo& w) {
  if (!w.projected) return false;
  const eng::Vec2 centre = ui.DesignToPixels(eng::Vec2(w.x + w.w * 0.5f, w.y + w.h * 0.5f));
  const eng::Graphic* hit = ui.Raycast(centre);
  if (!hit) return w.worldCanvas;  // world canvases lie under every screen canvas
  return IsWithin(hit->gameObject(), w.object);
}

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

void KeyboardControls::Start() { BuildQuitWindow(); }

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
    if (Pressable(b) && Uncovered(*ui, *it)) return b;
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
  if (!um || QuitAsked()) return false;
  if (um->ClickButton(index)) return true;
  // In a shop, B buys (or selects) the item shown.
  if (index != 0) return false;
  eng::Button* buy = TopButton([](std::string_view n) { return n == "buyButton"; });
  if (buy) buy->Click();
  return buy != nullptr;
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
