/*
 * Plays the background music and the short effects from one instance that outlives scene changes.
 * A scene load picks the loop; Update advances the clock, which calls back for the steps that are
 * due, and their notes go to the audio engine with a delay. Two switches read from the preferences
 * gate the audio buses, and turning music off also stops the clock.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <array>

#include "core/GamePrefs.h"
#include "core/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace tt {

SoundManager* SoundManager::instance = nullptr;
int SoundManager::holds_ = 0;

namespace {
// A loop's first notes go out a little after the switch, so they are not cut at the start.
constexpr double kStartDelay = 0.05;
}  // namespace

void SoundManager::Awake() {
  world().DontDestroyOnLoad(gameObject());
  // A duplicate leaves before it registers anything, and OnDestroy ignores it, so the first
  // instance keeps its scene listener and click handler.
  if (instance && instance != this) {
    eng::Log::Error("Destroying duplicate Sound Manager");
    world().Destroy(gameObject());
    return;
  }
  instance = this;
  holds_ = 0;
  ApplyStored();
  world().AddSceneLoadedListener(this, [this](int index) { SetLoop(LoopForScene(index)); });
  eng::Button::onAnyClick = [] { Effect(Sfx::Press); };
}

void SoundManager::OnDestroy() {
  if (instance != this) return;
  world().RemoveSceneLoadedListener(this);
  eng::Button::onAnyClick = nullptr;
  instance = nullptr;
}

void SoundManager::ApplyStored() {
  const bool wasPlaying = musicActive;
  musicActive = Prefs().GetInt(kMusicKey, 1) == 1;
  effectsActive = Prefs().GetInt(kEffectsKey, 1) == 1;
  Apply();
  // Only a change from off to on restarts, so reading the store again does not interrupt a loop
  // that is playing.
  if (musicActive && !wasPlaying) Restart();
}

void SoundManager::Apply() {
  if (audio) {
    audio->SetBusEnabled(eng::Bus::Music, musicActive);
    audio->SetBusEnabled(eng::Bus::Effects, effectsActive);
  }
  if (!musicActive) clock_.Stop();
}

void SoundManager::Restart() {
  if (musicActive && loop_ != MusicLoops::Loop::None)
    clock_.Start(clock_.time() + kStartDelay);
  else
    clock_.Stop();
}

void SoundManager::ToggleMusicActive() {
  musicActive = !musicActive;
  Prefs().SetInt(kMusicKey, musicActive ? 1 : 0);
  Apply();
  Restart();
}

void SoundManager::ToggleEffectsActive() {
  effectsActive = !effectsActive;
  Prefs().SetInt(kEffectsKey, effectsActive ? 1 : 0);
  Apply();
}

// The table is indexed by the enum's value, so its order must follow Sfx; a value outside it plays
// nothing.
void SoundManager::Play(Sfx sfx) {
  struct Sound {
    eng::Effect effect;
    float volume;
  };
  // By Sfx: a press, buy, sell, cash, the wheel's start, tick and prize.
  static constexpr std::array<Sound, 7> kSounds{{{eng::Effect::Click, 0.8f},
                                                 {eng::Effect::Pop, 0.9f},
                                                 {eng::Effect::Coin, 0.9f},
                                                 {eng::Effect::Cash, 0.8f},
                                                 {eng::Effect::Whoosh, 0.6f},
                                                 {eng::Effect::Tick, 0.7f},
                                                 {eng::Effect::Win, 0.8f}}};
  const auto index = static_cast<size_t>(sfx);
  if (!effectsActive || !audio || index >= kSounds.size()) return;
  audio->PlayEffect(kSounds[index].effect, kSounds[index].volume);
}

void SoundManager::Effect(Sfx sfx) {
  if (instance) instance->Play(sfx);
}

MusicLoops::Loop SoundManager::LoopForScene(int buildIndex) {
  switch (static_cast<Scenes>(buildIndex)) {
    case Scenes::None:
    case Scenes::ChooseCharacter:
      return MusicLoops::Loop::None;
    case Scenes::Home:
    case Scenes::HouseShop:
    case Scenes::CarShop:
    case Scenes::PlaneShop:
    case Scenes::CharShop:
    case Scenes::BlingShop:
    case Scenes::BoatShop:
    case Scenes::BitcoinMining:
    case Scenes::CityView:
      return MusicLoops::Loop::Home;
    default:
      break;  // the trade desk and the bonus games
  }
  // Scenes not listed above end here: 12 gives Office, while -1 and 22 lie outside the scene list
  // and give None.
  return buildIndex >= 0 && buildIndex < kSceneCount ? MusicLoops::Loop::Office : MusicLoops::Loop::None;
}

void SoundManager::SetLoop(MusicLoops::Loop loop) {
  // Going from Home (2) to CarShop (4) asks for the same loop, so the music runs on. With music
  // off a different loop is still remembered, for the toggle to start later.
  if (loop == loop_ && (clock_.playing() || !musicActive)) return;
  loop_ = loop;
  Restart();
}

// Holds are counted, so two holders must both let go; a release too many stops at 0.
void SoundManager::HoldLoop(bool hold) { holds_ = std::max(0, holds_ + (hold ? 1 : -1)); }

void SoundManager::Update() {
  // Unscaled time keeps the tempo when game time is slowed or paused.
  const double dt = eng::Time::unscaledDeltaTime();
  if (holds_ > 0) {
    // Another music has the floor: keep time without handing notes over.
    clock_.Advance(dt, MusicLoops::StepSeconds(loop_), [](int64_t, double) {});
    return;
  }
  clock_.Advance(dt, MusicLoops::StepSeconds(loop_), [this](int64_t step, double at) {
    if (!audio) return;
    MusicLoops::StepNotes notes = MusicLoops::NotesAt(loop_, step);
    // A step due at 10.25 with the clock at 10.20 waits 0.05 s; one already late gets no delay.
    // The notes of a step share the delay, so a chord sounds together.
    const float delay = static_cast<float>(std::max(0.0, at - clock_.time()));
    for (int i = 0; i < notes.count; ++i) {
      eng::Tone& t = notes.tones[static_cast<size_t>(i)];
      t.delay = delay;
      audio->Play(t);
    }
  });
}

}  // namespace tt
