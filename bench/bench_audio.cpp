// The mixer's device callback: one 1024-frame buffer (21.3 ms at 48 kHz) with the office loop
// and effects playing, and with every voice busy. The callback must take well under its
// buffer's duration; "of_buffer_%" is the share of it one mix takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BenchAllocs.h"
#include "core/MusicLoops.h"
#include "engine/audio/Audio.h"
#include "engine/audio/StepClock.h"

namespace {

constexpr int kFrames = 1024;  // the SDL output's buffer
constexpr double kBufferSeconds = static_cast<double>(kFrames) / eng::Audio::kDefaultSampleRate;

// Times each mix by hand (the game-side scheduling runs outside the timed part, as it runs on
// the game thread) and reports the mean as a share of the buffer.
template <class Feed>
void MixBuffers(benchmark::State& state, eng::Audio& audio, Feed feed) {
  std::vector<float> out(2 * kFrames);
  for (int i = 0; i < 50; ++i) {  // warm up into steady state
    feed(i);
    audio.Mix(out.data(), kFrames);
  }
  const size_t newsBefore = tt::bench::NewCount();
  double mixSeconds = 0;
  int64_t n = 0;
  for (auto _ : state) {
    feed(static_cast<int>(n));
    const auto t0 = std::chrono::steady_clock::now();
    audio.Mix(out.data(), kFrames);
    mixSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(out.data());
    ++n;
  }
  state.counters["of_buffer_%"] = 100.0 * mixSeconds / static_cast<double>(n) / kBufferSeconds;
  state.counters["voices"] = audio.ActiveVoices();
  state.counters["allocs_per_mix"] =
      static_cast<double>(tt::bench::NewCount() - newsBefore) / static_cast<double>(n);
}

void BM_MixOfficeLoopAndEffects(benchmark::State& state) {
  eng::Audio audio;
  eng::StepClock clock;
  clock.Start(0);
  const tt::MusicLoops::Loop loop = tt::MusicLoops::Loop::Office;
  MixBuffers(state, audio, [&](int i) {
    clock.Advance(kBufferSeconds, tt::MusicLoops::StepSeconds(loop), [&](int64_t step, double at) {
      tt::MusicLoops::StepNotes notes = tt::MusicLoops::NotesAt(loop, step);
      for (int k = 0; k < notes.count; ++k) {
        eng::Tone t = notes.tones[static_cast<size_t>(k)];
        t.delay = static_cast<float>(at - clock.time());
        audio.Play(t);
      }
    });
    // A press every few buffers and a cash ching now and then, as in a busy trade.
    if (i % 8 == 0) audio.PlayEffect(eng::Effect::Click);
    if (i % 40 == 0) audio.PlayEffect(eng::Effect::Cash);
  });
}
BENCHMARK(BM_MixOfficeLoopAndEffects);

void BM_MixEveryVoiceBusy(benchmark::State& state) {
  eng::Audio audio;
  // Long filtered notes of every wave, kept topped up: the mixer's worst buffer.
  const eng::Wave waves[] = {eng::Wave::Sine, eng::Wave::Square, eng::Wave::Triangle, eng::Wave::Saw, eng::Wave::Noise};
  MixBuffers(state, audio, [&](int i) {
    if (i % 100 != 0) return;
    for (int v = 0; v < eng::Audio::kMaxVoices; ++v)
      audio.Play({.wave = waves[v % 5],
                  .freqHz = 220.f + 55.f * v,
                  .endFreqHz = 110.f + 20.f * v,
                  .seconds = 10,
                  .volume = 0.05f,
                  .decay = 0.1f,
                  .filter = v % 2 ? eng::Filter::LowPass : eng::Filter::HighPass,
                  .cutoffHz = 2000,
                  .endCutoffHz = 500,
                  .bus = v % 3 ? eng::Bus::Effects : eng::Bus::Music});
  });
}
BENCHMARK(BM_MixEveryVoiceBusy);

}  // namespace
