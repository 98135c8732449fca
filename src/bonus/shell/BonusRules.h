#pragma once
// How one bonus game's end flow differs from the others: the columns of the shell's table, so
// that every game runs the same controller code with its own record.
#include <cstdint>

namespace tt {

struct BonusRules {
  // When the end menu shows once the game is decided.
  enum class Menu {
    Delayed,         // menu and banner together, 2 s after the decision
    AtOnceBanner,    // the menu at once, its banner 2 s later
    AtOnce,          // menu and banner at once, nothing delayed
    ByGame,          // the game calls ActivateEndMenu itself (after its own scene)
  };

  int divisor = 5;  // the reward is the player's money / divisor, at most kRewardCap
  Menu onSuccess = Menu::AtOnceBanner;
  Menu onFailure = Menu::Delayed;
  const char* successText = "SUCCESS!";  // fallbacks of the "Success" / "Failed" phrases
  const char* failureText = "FAILED!";
  bool fixedTexts = false;      // the texts above as they stand, without the phrase lookup
  bool successHaptic = false;   // HapticCardEntered on a win
  float paidDelay = 2.f;        // Continue to GoBack when money is paid
  float unpaidDelay = 0.5f;     // ... and when nothing is (0: at once)
  bool continueHaptic = false;  // Continue plays HapticButtonClick on both paths
  bool goBackHaptic = true;     // GoBack plays LightClick
  bool skipButton = false;      // a skip-for-a-video button, shown 5 s after the scene opens
  bool killTweensOnContinue = false;

  // The row of the games whose end menu and banner come together 2 s after a decision, with a
  // haptic on a win (the start-by-camera games).
  static constexpr BonusRules DelayedMenu() {
    BonusRules r;
    r.onSuccess = r.onFailure = Menu::Delayed;
    r.successHaptic = true;
    return r;
  }

  static constexpr int64_t kRewardCap = 250000;
  static constexpr float kSkipDelay = 5.f;
  static constexpr float kMenuDelay = 2.f;
};

}  // namespace tt
