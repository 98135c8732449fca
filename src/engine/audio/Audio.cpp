/*
 * Carries notes from the callers that ask for them to the thread that renders them. The Play calls
 * check or build Tones and pass them to Enqueue, which writes them into a ring; Mix empties the
 * ring into voices, sums those into the caller's buffer and applies the master gain. Switching a
 * bus off acts at three points: on entry to the ring, on leaving it and on voices already
 * sounding. Voices are used without a lock, so Reset must not overlap Mix.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

// The longest effect recipe (the effects are copied onto the stack, not the heap).
constexpr size_t kMaxEffectNotes = 8;

// Master volume changes glide over this long instead of jumping.
constexpr float kGainRampSeconds = 0.005f;
// A noise "pitch" above any output rate: a fresh random value every frame.
constexpr float kWhite = 1e6f;

// Note pitches used by the effects.
constexpr float C4 = 261.63f, E4 = 329.63f, G4 = 392.00f, A3 = 220.00f;
constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, B5 = 987.77f;
constexpr float C6 = 1046.50f, E6 = 1318.51f, C7 = 2093.00f, E7 = 2637.02f, C8 = 4186.01f;

// An effect's notes are queued together, so a delay counts from the start of the effect, not from
// the previous note. Fields left out keep Tone's defaults, among them the effects bus, which lets
// Enqueue test the first note only. PlayEffect takes at most kMaxEffectNotes of a recipe; the
// longest here has four.
std::vector<Tone> MakeRecipe(Effect effect) {
  switch (effect) {
    case Effect::Click:
      return {{.wave = Wave::Triangle,
               .freqHz = 1500,
               .endFreqHz = 900,
               .seconds = 0.025f,
               .volume = 0.4f,
               .attack = 0.001f,
               .release = 0.01f,
               .decay = 60}};
    case Effect::Pop:
      return {{.wave = Wave::Sine,
               .freqHz = 300,
               .endFreqHz = 1000,
               .seconds = 0.08f,
               .volume = 0.4f,
               .attack = 0.002f,
               .release = 0.03f}};
    case Effect::Coin:
      return {{.wave = Wave::Square, .freqHz = B5, .seconds = 0.07f, .volume = 0.2f, .release = 0.01f},
              {.wave = Wave::Square,
               .freqHz = E6,
               .seconds = 0.3f,
               .volume = 0.2f,
               .delay = 0.07f,
               .release = 0.05f,
               .decay = 8}};
    case Effect::Cash:
      // Drawer rattle, then a two-bell "ching" with a bright shimmer on top.
      return {{.wave = Wave::Noise,
               .freqHz = kWhite,
               .seconds = 0.06f,
               .volume = 0.5f,
               .attack = 0.001f,
               .decay = 30,
               .filter = Filter::HighPass,
               .cutoffHz = 3000},
              {.wave = Wave::Sine,
               .freqHz = C7,
               .seconds = 0.45f,
               .volume = 0.3f,
               .delay = 0.04f,
               .attack = 0.002f,
               .release = 0.05f,
               .decay = 6},
              {.wave = Wave::Sine,
               .freqHz = E7,
               .seconds = 0.45f,
               .volume = 0.22f,
               .delay = 0.04f,
               .attack = 0.002f,
               .release = 0.05f,
               .decay = 7},
              {.wave = Wave::Triangle,
               .freqHz = C8,
               .seconds = 0.2f,
               .volume = 0.1f,
               .delay = 0.04f,
               .attack = 0.002f,
               .release = 0.05f,
               .decay = 15}};
    // The sweep is exponential, so halfway through the cutoff is about 1095 Hz, the geometric mean
    // of 300 and 4000.
    case Effect::Whoosh:
      return {{.wave = Wave::Noise,
               .freqHz = kWhite,
               .seconds = 0.4f,
               .volume = 0.9f,
               .attack = 0.15f,
               .release = 0.2f,
               .filter = Filter::LowPass,
               .cutoffHz = 300,
               .endCutoffHz = 4000}};
    case Effect::Win: {
      std::vector<Tone> notes;
      const float steps[] = {C5, E5, G5};
      // Each note lasts 0.12 s but the next starts after 0.1 s, so neighbours overlap by 0.02 s.
      for (int i = 0; i < 3; ++i) {
        notes.push_back({.wave = Wave::Square,
                         .freqHz = steps[i],
                         .seconds = 0.12f,
                         .volume = 0.18f,
                         .delay = 0.1f * i,
                         .release = 0.03f});
      }
      notes.push_back({.wave = Wave::Square,
                       .freqHz = C6,
                       .seconds = 0.45f,
                       .volume = 0.18f,
                       .delay = 0.3f,
                       .release = 0.1f,
                       .decay = 3});
      return notes;
    }
    case Effect::Lose:
      return {{.wave = Wave::Triangle, .freqHz = G4, .seconds = 0.18f, .volume = 0.4f, .release = 0.04f},
              {.wave = Wave::Triangle,
               .freqHz = E4,
               .seconds = 0.18f,
               .volume = 0.4f,
               .delay = 0.18f,
               .release = 0.04f},
              {.wave = Wave::Triangle,
               .freqHz = C4,
               .endFreqHz = A3,
               .seconds = 0.5f,
               .volume = 0.4f,
               .delay = 0.36f,
               .release = 0.15f}};
    case Effect::Tick:
      return {{.wave = Wave::Sine,
               .freqHz = 2400,
               .seconds = 0.015f,
               .volume = 0.3f,
               .attack = 0.0005f,
               .release = 0.005f,
               .decay = 100}};
    case Effect::Kick:
      return {{.wave = Wave::Sine,
               .freqHz = 160,
               .endFreqHz = 45,
               .seconds = 0.35f,
               .volume = 0.9f,
               .attack = 0.001f,
               .release = 0.05f,
               .decay = 8}};
    case Effect::Snare:
      return {{.wave = Wave::Noise,
               .freqHz = kWhite,
               .seconds = 0.2f,
               .volume = 0.5f,
               .attack = 0.001f,
               .release = 0.03f,
               .decay = 18,
               .filter = Filter::HighPass,
               .cutoffHz = 1500},
              {.wave = Wave::Triangle,
               .freqHz = 190,
               .endFreqHz = 160,
               .seconds = 0.1f,
               .volume = 0.4f,
               .attack = 0.001f,
               .release = 0.03f,
               .decay = 25}};
    case Effect::HiHat:
      return {{.wave = Wave::Noise,
               .freqHz = kWhite,
               .seconds = 0.06f,
               .volume = 0.4f,
               .attack = 0.0005f,
               .release = 0.02f,
               .decay = 45,
               .filter = Filter::HighPass,
               .cutoffHz = 7000}};
  }
  return {};
}

// Builds the table on the first call, on the caller's thread, so Mix has no part in its
// allocations. PlayEffect checks the range before indexing.
const std::vector<Tone>& Recipe(Effect effect) {
  static const auto table = [] {
    std::array<std::vector<Tone>, kEffectCount> t;
    for (int i = 0; i < kEffectCount; ++i) t[i] = MakeRecipe(static_cast<Effect>(i));
    return t;
  }();
  return table[static_cast<int>(effect)];
}

}  // namespace

// A rate of zero or less becomes the default, since Mix and Synth divide by it.
Audio::Audio(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {}

void Audio::PlayTone(float freqHz, float seconds, Wave wave, float volume) {
  Play(Tone{.wave = wave, .freqHz = freqHz, .seconds = seconds, .volume = volume});
}

void Audio::Play(const Tone& tone) {
  if (IsPlayable(tone)) Enqueue(&tone, 1);
}

void Audio::SetBusEnabled(Bus bus, bool enabled) {
  busOn_[static_cast<size_t>(bus)].store(enabled, std::memory_order_relaxed);
}

bool Audio::BusEnabled(Bus bus) const { return busOn_[static_cast<size_t>(bus)].load(std::memory_order_relaxed); }

bool Audio::WantsOutput() const {
  for (const auto& on : busOn_)
    if (on.load(std::memory_order_relaxed)) return true;
  return false;
}

uint64_t Audio::NotesPlayed(Bus bus) const {
  return notesPlayed_[static_cast<size_t>(bus)].load(std::memory_order_relaxed);
}

void Audio::PlayEffect(Effect effect, float volume) {
  const int index = static_cast<int>(effect);
  // The volume test is a negated comparison so that NaN is refused too.
  if (index < 0 || index >= kEffectCount || !(volume > 0.0f)) return;
  const std::vector<Tone>& recipe = Recipe(effect);
  std::array<Tone, kMaxEffectNotes> tones;
  const int count = static_cast<int>(std::min(recipe.size(), tones.size()));
  for (int i = 0; i < count; ++i) {
    tones[i] = recipe[i];
    tones[i].volume = std::min(1.0f, tones[i].volume * volume);
  }
  Enqueue(tones.data(), count);
}

void Audio::SetMasterVolume(float volume) {
  masterVolume_.store(volume > 0.0f ? std::min(volume, 1.0f) : 0.0f, std::memory_order_relaxed);
}

bool Audio::Enqueue(const Tone* tones, int count) {
  // An effect's notes share one bus.
  if (count <= 0 || !BusEnabled(tones[0].bus)) return false;
  std::lock_guard lock(pushMutex_);
  // The indices count up freely and wrap at 2^32; unsigned subtraction still gives the number
  // waiting, and slot order survives the wrap because kQueueSize divides 2^32. With tail 70 and
  // head 10, 60 notes wait, so a four-note effect just fits.
  const uint32_t tail = tail_.load(std::memory_order_relaxed);
  // Pairs with the release in DrainQueue: a slot seen as free has been fully read before it is
  // overwritten.
  const uint32_t head = head_.load(std::memory_order_acquire);
  // An effect goes in whole or not at all; a full queue means nobody is pulling.
  if (tail - head + static_cast<uint32_t>(count) > kQueueSize) return false;
  for (int i = 0; i < count; ++i) queue_[(tail + i) % kQueueSize] = tones[i];
  // Moved only after the slots are filled, so a consumer that sees the new tail also sees the
  // whole notes.
  tail_.store(tail + count, std::memory_order_release);
  // Counts acceptance, not sound: a note stays counted even if its bus is switched off before the
  // drain.
  notesPlayed_[static_cast<size_t>(tones[0].bus)].fetch_add(static_cast<uint64_t>(count), std::memory_order_relaxed);
  return true;
}

void Audio::DrainQueue() {
  uint32_t head = head_.load(std::memory_order_relaxed);
  const uint32_t tail = tail_.load(std::memory_order_acquire);
  // A note whose bus was switched off while it waited is consumed as well, so it cannot turn up
  // later when the bus is back on.
  for (; head != tail; ++head) {
    const Tone& t = queue_[head % kQueueSize];
    if (BusEnabled(t.bus)) StartVoice(t);
  }
  // StartVoice has taken what it needs from each slot by now, so producers may reuse them.
  head_.store(head, std::memory_order_release);
}

// The first idle voice wins. Until one turns up, slot follows the lowest start number, so with all
// voices busy it ends on the oldest: 17, 5 and 9 would pick the second. A voice still waiting out
// its delay counts as busy.
void Audio::StartVoice(const Tone& tone) {
  int slot = 0;
  for (int i = 0; i < kMaxVoices; ++i) {
    if (!voices_[i].Active()) {
      slot = i;
      break;
    }
    if (started_[i] < started_[slot]) slot = i;
  }
  started_[slot] = nextSerial_;
  // The start number doubles as the noise seed, so equal notes started one after another get
  // different noise.
  voices_[slot].Start(tone, sampleRate_, static_cast<uint32_t>(nextSerial_));
  ++nextSerial_;
}

void Audio::Mix(float* out, int frames) {
  if (frames <= 0) return;
  // Comes before rendering so that new notes begin in this buffer, their delays counted from its
  // first frame.
  DrainQueue();
  // Render adds to the buffer, so it must start from silence.
  std::fill(out, out + 2 * frames, 0.0f);
  for (Synth& v : voices_) {
    if (v.Active() && !BusEnabled(v.bus())) v.Stop();
    v.Render(out, frames);
  }

  const float target = Muted() ? 0.0f : MasterVolume();
  // At 48000 Hz a full swing takes 240 frames, so going from 1 to 0.5 takes 120. The min and max
  // below land exactly on the target instead of swinging around it.
  const float step = 1.0f / (kGainRampSeconds * sampleRate_);
  for (int i = 0; i < 2 * frames; i += 2) {
    if (gain_ < target) gain_ = std::min(target, gain_ + step);
    if (gain_ > target) gain_ = std::max(target, gain_ - step);
    out[i] = std::clamp(out[i] * gain_, -1.0f, 1.0f);
    out[i + 1] = std::clamp(out[i + 1] * gain_, -1.0f, 1.0f);
  }

  int active = 0;
  for (const Synth& v : voices_) active += v.Active() ? 1 : 0;
  activeVoices_.store(active, std::memory_order_relaxed);
  framesMixed_.fetch_add(static_cast<uint64_t>(frames), std::memory_order_relaxed);
}

void Audio::Reset() {
  for (Synth& v : voices_) v.Stop();
  // Skips queued notes by moving the read index, which otherwise only DrainQueue writes. The gain
  // and the running totals are kept.
  head_.store(tail_.load(std::memory_order_acquire), std::memory_order_release);
  activeVoices_.store(0, std::memory_order_relaxed);
}

}  // namespace eng
