#pragma once
// Desktop play: the keys a player at a keyboard expects, mapped onto what a finger presses.
// B buys and S sells in a trade (B also buys in a shop); Space presses the screen's main button (PLAY, the tax
// meter's STOP, Continue, Collect); Left/Right and the mouse wheel browse a shop; Escape (a
// phone's back button) closes the top window, else goes back a scene, and on the start menu
// asks before quitting. Lives on a persistent object of the start-up scene.
#include <functional>
#include <span>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class Button;
}

namespace tt {

class KeyboardControls : public eng::Component {
 public:
  static KeyboardControls* instance;
  // Ends the game (set by the app's setup; unset, the quit button only closes the window).
  static std::function<void()> quitApp;

  // The screens' main buttons, by widget name, in the order Space looks for them.
  static std::span<const std::string_view> MainButtons();

  // Presses the first main button shown that takes a press; false when none does.
  bool PressMainButton();
  // Buy (0) or sell (1) in a running trade, as the machine's buttons do; in a shop, buy (0)
  // presses its buy button.
  bool Trade(int index);
  // Previous (-1) or next (+1) item of a shop; false outside a shop.
  bool Browse(int direction);
  // Escape: the top window's close button, else a scene's back button, else on the start
  // menu the quit question. False when nothing took it.
  bool Back();
  // The quit question over the start menu.
  void AskToQuit();
  bool QuitAsked() const;

  void Awake() override;
  void Start() override;  // builds the quit question over the game core's canvas
  void OnDestroy() override;
  void Update() override;

 private:
  // The top-most button shown and pressable whose name passes `match`; null when none.
  eng::Button* TopButton(bool (*match)(std::string_view name));
  void BuildQuitWindow();

  eng::GameObject* quitWindow_ = nullptr;
};

}  // namespace tt
