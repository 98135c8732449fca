#pragma once
// The game's sound: the player's music and sound-effect switches (kept in the store, applied
// to the mixer's buses at once), the background loop of the scene (the office at the trade
// desk, home for home and the shops) and the named effects of the game. Lives on a persistent
// object of the start-up scene, beside the haptics.
#include <cstdint>

#include "core/MusicLoops.h"
#include "engine/audio/StepClock.h"
#include "engine/core/Component.h"

namespace eng {
class Audio;
}

namespace tt {

class SoundManager : public eng::Component {
 public:
  static SoundManager* instance;
  static constexpr const char* kMusicKey = "music";
  static constexpr const char* kEffectsKey = "sfx";

  // The game's effects: any button press, a trade's buy and sell, money landing, the gift
  // wheel starting, passing a segment and giving its prize.
  enum class Sfx { Press, Buy, Sell, Cash, WheelSpin, WheelTick, WheelWin };

  eng::Audio* audio = nullptr;  // set before the object wakes; null plays nothing
  bool musicActive = true;
  bool effectsActive = true;

  // Flip a switch, write it (1 or 0) and apply it to the mixer at once.
  void ToggleMusicActive();
  void ToggleEffectsActive();
  // Reads both switches from the store again (a save was imported) and applies them.
  void ApplyStored();
  bool GetMusicActive() const { return musicActive; }
  bool GetEffectsActive() const { return effectsActive; }

  // Plays an effect while effects are on.
  void Play(Sfx sfx);
  // The same through the instance, for code that may run without one (tests, tools).
  static void Effect(Sfx sfx);

  // The loop for a scene (by build index): office, home or none.
  static MusicLoops::Loop LoopForScene(int buildIndex);
  // Switches the background loop (a new loop starts on its first bar).
  void SetLoop(MusicLoops::Loop loop);
  MusicLoops::Loop loop() const { return loop_; }
  // True while the background loop is handing notes to the mixer.
  bool LoopPlaying() const { return clock_.playing(); }
  // Music of a scene's own (the boat party) holds the background loop while it plays.
  static void HoldLoop(bool hold);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Apply();
  void Restart();

  MusicLoops::Loop loop_ = MusicLoops::Loop::None;
  eng::StepClock clock_;
  static int holds_;
};

}  // namespace tt
