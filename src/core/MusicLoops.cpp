#include "core/MusicLoops.h"

#include <cstddef>

namespace tt::MusicLoops {
namespace {

using eng::Filter;
using eng::Tone;
using eng::Wave;

// A noise "pitch" above any output rate: white noise.
constexpr float kWhite = 1e6f;
constexpr int kRest = -1;

// One bar: the bass root and three chord tones.
struct Bar {
  float root;
  std::array<float, 3> chord;
};

struct Pattern {
  float bpm;
  std::array<Bar, kBars> bars;
  Tone pad, pluck, bass, thump, shaker;
  float pluckOctave;                        // the arpeggio plays the chord this many times higher
  std::array<int, kStepsPerBar> arp;        // chord tone per step, or kRest
  std::array<bool, kStepsPerBar> bassAt;    // steps with a bass note
  std::array<bool, kStepsPerBar> thumpAt;   // steps with the soft kick (none in the office)
  std::array<bool, kStepsPerBar> shakerAt;  // steps with the shaker
};

// Trading: Cmaj7 - Am7 - Fmaj7 - G6, a warm triangle pad, a sine arpeggio on the eighths, a
// round bass on the one and the three, a quiet shaker on the off-beats.
const Pattern kOffice{
    .bpm = 96,
    .bars = {{{130.81f, {329.63f, 392.00f, 493.88f}},
              {110.00f, {261.63f, 329.63f, 392.00f}},
              {87.31f, {220.00f, 261.63f, 329.63f}},
              {98.00f, {246.94f, 293.66f, 329.63f}}}},
    .pad = {.wave = Wave::Triangle,
            .seconds = 2.5f,
            .volume = 0.06f,
            .attack = 0.3f,
            .release = 0.7f,
            .filter = Filter::LowPass,
            .cutoffHz = 1800},
    .pluck = {.wave = Wave::Sine, .seconds = 0.45f, .volume = 0.08f, .attack = 0.004f, .release = 0.1f, .decay = 6},
    .bass = {.wave = Wave::Sine, .seconds = 0.5f, .volume = 0.16f, .attack = 0.01f, .release = 0.12f, .decay = 3},
    .thump = {},
    .shaker = {.wave = Wave::Noise,
               .freqHz = kWhite,
               .seconds = 0.05f,
               .volume = 0.03f,
               .attack = 0.002f,
               .release = 0.02f,
               .decay = 40,
               .filter = Filter::HighPass,
               .cutoffHz = 6000},
    .pluckOctave = 2,
    .arp = {kRest, kRest, 0, kRest, 1, kRest, 2, kRest, 1, kRest, 0, kRest, 2, kRest, 1, kRest},
    .bassAt = {true, false, false, false, false, false, false, false, true, false, false, false, false, false, false,
               false},
    .thumpAt = {},
    .shakerAt = {false, false, true, false, false, false, true, false, false, false, true, false, false, false, true,
                 false},
};

// Home: Fmaj7 - Em7 - Dm7 - Cmaj7 falling gently, a soft sine pad, a lazy triangle pluck, a
// low bass with an anticipation before the three, a soft kick and a shaker on the backbeat.
const Pattern kHome{
    .bpm = 82,
    .bars = {{{87.31f, {220.00f, 261.63f, 329.63f}},
              {82.41f, {196.00f, 246.94f, 293.66f}},
              {73.42f, {174.61f, 220.00f, 261.63f}},
              {65.41f, {164.81f, 196.00f, 246.94f}}}},
    .pad = {.wave = Wave::Sine, .seconds = 2.9f, .volume = 0.07f, .attack = 0.45f, .release = 0.8f},
    .pluck = {.wave = Wave::Triangle,
              .seconds = 0.6f,
              .volume = 0.08f,
              .attack = 0.003f,
              .release = 0.15f,
              .decay = 5,
              .filter = Filter::LowPass,
              .cutoffHz = 2600,
              .endCutoffHz = 900},
    .bass = {.wave = Wave::Triangle,
             .seconds = 0.55f,
             .volume = 0.18f,
             .attack = 0.01f,
             .release = 0.12f,
             .decay = 2.5f,
             .filter = Filter::LowPass,
             .cutoffHz = 500},
    .thump = {.wave = Wave::Sine,
              .freqHz = 110,
              .endFreqHz = 50,
              .seconds = 0.25f,
              .volume = 0.12f,
              .attack = 0.002f,
              .release = 0.05f,
              .decay = 10},
    .shaker = {.wave = Wave::Noise,
               .freqHz = kWhite,
               .seconds = 0.07f,
               .volume = 0.035f,
               .attack = 0.004f,
               .release = 0.03f,
               .decay = 30,
               .filter = Filter::HighPass,
               .cutoffHz = 4000},
    .pluckOctave = 2,
    .arp = {2, kRest, kRest, 1, kRest, kRest, 0, kRest, 2, kRest, kRest, 1, kRest, kRest, 0, kRest},
    .bassAt = {true, false, false, false, false, false, false, true, true, false, false, false, false, false, false,
               false},
    .thumpAt = {true, false, false, false, false, false, false, false, true, false, false, false, false, false, false,
                false},
    .shakerAt = {false, false, false, false, true, false, false, false, false, false, false, false, true, false, false,
                 false},
};

const Pattern* PatternOf(Loop loop) {
  switch (loop) {
    case Loop::Office:
      return &kOffice;
    case Loop::Home:
      return &kHome;
    case Loop::None:
      break;
  }
  return nullptr;
}

void Add(StepNotes& n, Tone t, float hz) {
  if (n.count >= kMaxNotesPerStep) return;
  if (hz > 0) t.freqHz = hz;
  t.bus = eng::Bus::Music;
  n.tones[static_cast<size_t>(n.count++)] = t;
}

}  // namespace

float Tempo(Loop loop) {
  const Pattern* p = PatternOf(loop);
  return p ? p->bpm : 0.f;
}

double StepSeconds(Loop loop) {
  const float bpm = Tempo(loop);
  return bpm > 0 ? 60.0 / (static_cast<double>(bpm) * kStepsPerBeat) : 0.0;
}

StepNotes NotesAt(Loop loop, int64_t step) {
  StepNotes n;
  const Pattern* p = PatternOf(loop);
  if (!p || step < 0) return n;
  const int inPattern = static_cast<int>(step % kPatternSteps);
  const size_t s = static_cast<size_t>(inPattern % kStepsPerBar);
  const Bar& bar = p->bars[static_cast<size_t>(inPattern / kStepsPerBar)];
  if (s == 0)
    for (float hz : bar.chord) Add(n, p->pad, hz);
  if (p->bassAt[s]) Add(n, p->bass, bar.root);
  if (p->thumpAt[s]) Add(n, p->thump, 0);
  if (p->arp[s] != kRest) Add(n, p->pluck, bar.chord[static_cast<size_t>(p->arp[s])] * p->pluckOctave);
  if (p->shakerAt[s]) Add(n, p->shaker, 0);
  return n;
}

}  // namespace tt::MusicLoops
