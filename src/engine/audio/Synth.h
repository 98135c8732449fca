#pragma once
// One synthesized voice: an oscillator with a pitch glide, an optional filter and an envelope.
// Runs on the audio thread: no allocation, no locks, no logging.
#include <cstdint>

namespace eng {

// Oscillator shapes. Noise is random values held for one cycle of the tone's frequency
// (a frequency at or above the output rate gives white noise).
enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A one-pole filter on the oscillator, mostly to shape noise.
enum class Filter { None, LowPass, HighPass };

// The mixer's groups of notes, each switched on and off as a whole (a player's music and
// sound switches).
enum class Bus : uint8_t { Effects, Music };
inline constexpr int kBusCount = 2;

// Everything one note needs. Plain data, copied into the mixer's queue.
struct Tone {
  Wave wave = Wave::Sine;
  float freqHz = 440.0f;   // pitch at the start
  float endFreqHz = 0.0f;  // pitch at the end (exponential glide); 0 keeps freqHz
  float seconds = 0.2f;    // length, release included
  float volume = 0.5f;     // peak amplitude, 0..1
  float delay = 0.0f;      // silence before the note (effects chain their notes with it)
  float attack = 0.005f;   // fade-in, so the note does not click on
  float release = 0.02f;   // fade-out at the end, so it does not click off
  float decay = 0.0f;      // exponential fade per second while sounding (plucks, drums); 0 holds
  Filter filter = Filter::None;
  float cutoffHz = 1000.0f;  // filter cutoff at the start
  float endCutoffHz = 0.0f;  // cutoff at the end (exponential sweep); 0 keeps cutoffHz
  Bus bus = Bus::Effects;    // the group the note sounds in
};

// True when a tone can be played: positive finite pitch and length.
bool IsPlayable(const Tone& tone);

class Synth {
 public:
  // Prepares `tone` at `sampleRate`; `seed` varies the noise between voices.
  void Start(const Tone& tone, int sampleRate, uint32_t seed);
  // Adds up to `frames` frames of the note into interleaved stereo `out`.
  void Render(float* out, int frames);
  // Ends the note at once (the mixer reuses the voice).
  void Stop() { active_ = false; }
  // True while the note (or its delay) still has frames to play.
  bool Active() const { return active_; }
  Bus bus() const { return bus_; }

 private:
  float Oscillator();
  float NextNoise();
  float Envelope() const;

  bool active_ = false;
  Wave wave_ = Wave::Sine;
  Filter filter_ = Filter::None;
  Bus bus_ = Bus::Effects;
  int delayFrames_ = 0;
  int lengthFrames_ = 0;
  int attackFrames_ = 1;
  int releaseFrames_ = 1;
  int pos_ = 0;
  float volume_ = 0.0f;
  float phase_ = 0.0f;
  float phaseStep_ = 0.0f;  // cycles per frame, multiplied by freqMul_ every frame
  float freqMul_ = 1.0f;
  float decayGain_ = 1.0f;
  float decayMul_ = 1.0f;
  float cutoffStep_ = 0.0f;  // cutoff in radians per frame, multiplied by cutoffMul_
  float cutoffMul_ = 1.0f;
  float filterState_ = 0.0f;
  float held_ = 0.0f;  // current noise value
  uint32_t rng_ = 1;
};

}  // namespace eng
