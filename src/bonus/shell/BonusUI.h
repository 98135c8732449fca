#pragma once
// The bonus games' shared screen widgets, built once: the start panel with its button, the
// tutorial panel with a pointing finger, the countdown pill, the end menu (a dimmed screen, a
// card with the result banner, the reward, the "3x" video button and Continue), the skip
// button and the celebration burst. Build wires them into the game's controller.
//
//   BonusUI ui = BonusUI::Build(w, controller, {.title = "Upload the virus", .hint = "..."},
//                               [c] { c->StartTyping(); });
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace eng {
class Canvas;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace eng

namespace tt {

class BonusController;

struct BonusUIOptions {
  std::string title;     // the game's name on the start panel
  std::string hint;      // one line under it: what to do
  std::string tutorial;  // the tutorial panel's first text
  bool startButton = true;  // false: the game starts by itself and the start panel is not built
  bool skipButton = false;  // the skip-for-a-video button (the rules decide when it shows)
  // Where the finger's tip points: an anchor of the screen (0..1, y up) and an offset there.
  eng::Vec2 fingerAnchor{0.5f, 0.35f};
  eng::Vec2 fingerOffset{0.f, 0.f};
};

struct BonusUI {
  eng::Canvas* canvas = nullptr;
  eng::GameObject* root = nullptr;  // full-screen node the game may add its own widgets to
  eng::GameObject* startButton = nullptr;
  eng::GameObject* continueButton = nullptr;

  // Builds the widgets on a new screen canvas, fills the controller's fields and wires the
  // buttons (start calls onStart, Continue, "3x", skip).
  static BonusUI Build(eng::World& w, BonusController* c, const BonusUIOptions& o,
                       std::function<void()> onStart);
  // A pill at the top of the screen with the seconds left ("countDownText").
  eng::Text* Countdown(int seconds) const;
  // The finger swaying sideways over `span` design units, centred where it stands: it shows a
  // slide, not a tap.
  static void SwayFinger(eng::GameObject* finger, float span);
  // A confetti fountain at a world point, thrown along aim; the controller plays it on a win.
  static eng::ParticleSystem* Celebration(eng::World& w, eng::Vec3 at, eng::Vec3 aim);
};

}  // namespace tt
