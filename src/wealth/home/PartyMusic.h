#pragma once
// The boat party's music: a synthesized four-on-the-floor dance loop (kick on every beat,
// hi-hat on the off-beats, clap on 2 and 4, an off-beat bass and a plucked riff over four
// bars), a sixteenth-note sequencer on the music bus.
// A pitch factor scales tempo and note frequencies together, like a record played faster.
#include <cstdint>
#include <functional>

#include "engine/audio/StepClock.h"
#include "engine/audio/Synth.h"
#include "engine/core/Component.h"

namespace eng {
class Audio;
}

namespace tt {

class PartyMusic : public eng::Component {
 public:
  // The instrument a note belongs to.
  enum class Part { Kick, HiHat, Clap, Bass, Lead };
  // Hears every note as it is scheduled, with the audio time it starts at.
  using NoteSink = std::function<void(Part part, const eng::Tone& tone, double audioTime)>;

  static constexpr int kStepsPerBeat = 4;
  static constexpr int kPatternSteps = 4 * 4 * kStepsPerBeat;  // four bars of 4/4
  // How far ahead of its time a step is handed to the mixer, seconds.
  static constexpr double kLookahead = eng::StepClock::kLookahead;
  static constexpr float kMinPitch = 0.25f, kMaxPitch = 4.f;

  eng::Audio* audio = nullptr;  // where the notes play; null keeps time in silence
  NoteSink sink;                // optional listener (meters, tests)
  float bpm = 127;              // tempo at pitch 1
  float volume = 1;             // scales every note's volume (which stay within 0.2 to 0.5)

  // Starts the loop with its first beat at `audioTime` on this music's clock (restarts it
  // when already playing).
  void PlayScheduled(double audioTime);
  // Ends the loop; notes already handed to the mixer (at most one lookahead) still sound.
  void Stop();
  // Playback speed factor, kept within kMinPitch..kMaxPitch; non-positive or NaN is ignored.
  void SetPitch(float pitch);
  float pitch() const { return pitch_; }
  bool isPlaying() const { return clock_.playing(); }
  // The audio clock, seconds of unscaled frame time since this music began counting.
  double time() const { return clock_.time(); }
  // Seconds between two beats at the current pitch.
  double BeatInterval() const;
  // Moves the clock on and schedules the steps that fall within the lookahead. Steps whose
  // time has already passed (after a stalled frame) are skipped, not played late in a burst.
  void Advance(double seconds);

  void Update() override;     // Advance by the frame's unscaled time
  void OnDisable() override;  // Stop (also on destroy)

 private:
  void PlayStep(int64_t step, double at);
  void Emit(Part part, eng::Tone tone, double at);

  eng::StepClock clock_;
  bool holdsLoop_ = false;  // the background loop waits while the party plays
  float pitch_ = 1;
};

}  // namespace tt
