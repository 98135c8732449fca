#pragma once
// The background loops: four bars of sixteenth-note steps, synthesized. The office loop is a
// soft electric-piano groove for trading; the home loop a slower, warmer one for spending.
// Plain data and a pure step function, so tests can read what each step plays.
#include <array>
#include <cstdint>

#include "engine/audio/Synth.h"

namespace tt::MusicLoops {

enum class Loop { None, Office, Home };

inline constexpr int kStepsPerBeat = 4;
inline constexpr int kStepsPerBar = 16;
inline constexpr int kBars = 4;
inline constexpr int kPatternSteps = kStepsPerBar * kBars;
// Notes one step may play at most (a chord, bass, arpeggio and a shaker).
inline constexpr int kMaxNotesPerStep = 6;

struct StepNotes {
  std::array<eng::Tone, kMaxNotesPerStep> tones{};
  int count = 0;
};

// Beats per minute of a loop (0 for None).
float Tempo(Loop loop);
// Seconds between two steps of a loop (0 for None).
double StepSeconds(Loop loop);
// The notes of step `step` (counted from the loop's start; it repeats every kPatternSteps), all
// on the music bus with no delay yet.
StepNotes NotesAt(Loop loop, int64_t step);

}  // namespace tt::MusicLoops
