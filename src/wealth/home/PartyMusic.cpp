#include "wealth/home/PartyMusic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace tt {
namespace {

using eng::Filter;
using eng::Tone;
using eng::Wave;

// A noise "pitch" above any output rate: white noise.
constexpr float kWhite = 1e6f;

// One bar per chord, A minor - F - C - G: the bass root and three tones for the riff.
struct Bar {
  float root;
  std::array<float, 3> chord;
};
constexpr std::array<Bar, 4> kBars{{
    {110.00f, {440.00f, 523.25f, 659.25f}},
    {87.31f, {440.00f, 523.25f, 698.46f}},
    {130.81f, {392.00f, 523.25f, 659.25f}},
    {98.00f, {392.00f, 493.88f, 587.33f}},
}};
// The riff's rhythm over a bar's sixteen steps: the chord tone to pluck, or -1 for a rest.
constexpr std::array<int, 16> kRiff{0, -1, -1, 2, -1, -1, 1, -1, 2, -1, 0, -1, -1, 1, -1, -1};

// The instruments at pitch 1.
constexpr Tone kKick{.wave = Wave::Sine,
                     .freqHz = 150,
                     .endFreqHz = 45,
                     .seconds = 0.3f,
                     .volume = 0.5f,
                     .attack = 0.001f,
                     .release = 0.04f,
                     .decay = 8};
constexpr Tone kClap{.wave = Wave::Noise,
                     .freqHz = kWhite,
                     .seconds = 0.16f,
                     .volume = 0.3f,
                     .attack = 0.001f,
                     .release = 0.03f,
                     .decay = 22,
                     .filter = Filter::HighPass,
                     .cutoffHz = 1200};
constexpr Tone kHat{.wave = Wave::Noise,
                    .freqHz = kWhite,
                    .seconds = 0.05f,
                    .volume = 0.2f,
                    .attack = 0.0005f,
                    .release = 0.015f,
                    .decay = 50,
                    .filter = Filter::HighPass,
                    .cutoffHz = 7000};
constexpr Tone kBass{.wave = Wave::Saw,
                     .seconds = 0.2f,
                     .volume = 0.35f,
                     .attack = 0.004f,
                     .release = 0.03f,
                     .decay = 5,
                     .filter = Filter::LowPass,
                     .cutoffHz = 700,
                     .endCutoffHz = 250};
constexpr Tone kLead{.wave = Wave::Square,
                     .seconds = 0.18f,
                     .volume = 0.2f,
                     .attack = 0.002f,
                     .release = 0.04f,
                     .decay = 9,
                     .filter = Filter::LowPass,
                     .cutoffHz = 3200,
                     .endCutoffHz = 900};

Tone WithPitch(Tone t, float hz) {
  t.freqHz = hz;
  return t;
}

}  // namespace

void PartyMusic::PlayScheduled(double audioTime) {
  clock_.Start(audioTime);
  if (!holdsLoop_) SoundManager::HoldLoop(true);  // the party's beat, not the home loop
  holdsLoop_ = true;
  Advance(0);  // a start within the lookahead is handed over at once
}

void PartyMusic::Stop() {
  clock_.Stop();
  if (holdsLoop_) SoundManager::HoldLoop(false);
  holdsLoop_ = false;
}

void PartyMusic::SetPitch(float pitch) {
  if (!(pitch > 0) || !std::isfinite(pitch)) return;
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
}

double PartyMusic::BeatInterval() const { return 60.0 / (static_cast<double>(bpm) * pitch_); }

void PartyMusic::Advance(double seconds) {
  const double stepInterval = bpm > 0 ? BeatInterval() / kStepsPerBeat : 0.0;
  clock_.Advance(seconds, stepInterval, [this](int64_t step, double at) { PlayStep(step, at); });
}

void PartyMusic::PlayStep(int64_t step, double at) {
  const int s = static_cast<int>(step % 16);
  const Bar& bar = kBars[static_cast<size_t>((step % kPatternSteps) / 16)];
  if (s % 4 == 0) Emit(Part::Kick, kKick, at);
  if (s == 4 || s == 12) Emit(Part::Clap, kClap, at);
  if (s % 4 == 2) {
    Emit(Part::HiHat, kHat, at);
    // The last off-beat of a bar jumps an octave to lead into the next chord.
    Emit(Part::Bass, WithPitch(kBass, s == 14 ? bar.root * 2 : bar.root), at);
  }
  if (kRiff[s] >= 0) Emit(Part::Lead, WithPitch(kLead, bar.chord[kRiff[s]]), at);
}

void PartyMusic::Emit(Part part, Tone t, double at) {
  // A faster playback raises every frequency and shortens every note by the same factor.
  const float p = pitch_;
  t.freqHz *= p;
  t.endFreqHz *= p;
  t.cutoffHz *= p;
  t.endCutoffHz *= p;
  t.seconds /= p;
  t.attack /= p;
  t.release /= p;
  t.decay *= p;
  t.volume = std::min(1.f, t.volume * std::max(0.f, volume));
  t.delay = static_cast<float>(std::max(0.0, at - clock_.time()));
  t.bus = eng::Bus::Music;
  if (audio) audio->Play(t);
  if (sink) sink(part, t, at);
}

void PartyMusic::Update() { Advance(eng::Time::unscaledDeltaTime()); }

void PartyMusic::OnDisable() { Stop(); }

}  // namespace tt
