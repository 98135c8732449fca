#pragma once
// A small software mixer of synthesized voices. The game thread calls Play*, the output's
// audio thread calls Mix; the two meet only in a lock-free queue and a few atomics.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/audio/Synth.h"

namespace eng {

// Ready-made sounds for menus, rewards and a simple beat.
enum class Effect { Click, Pop, Coin, Cash, Whoosh, Win, Lose, Tick, Kick, Snare, HiHat };
inline constexpr int kEffectCount = static_cast<int>(Effect::HiHat) + 1;

class Audio {
 public:
  static constexpr int kDefaultSampleRate = 48000;
  // Voices sounding at once; a new note beyond this replaces the oldest one.
  static constexpr int kMaxVoices = 16;
  // Notes that may wait between two Mix calls; more are dropped (also when nothing pulls Mix).
  static constexpr int kQueueSize = 64;

  explicit Audio(int sampleRate = kDefaultSampleRate);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Output rate in frames per second.
  int SampleRate() const { return sampleRate_; }

  // Plays one note with a short fade in and out. Ignored unless pitch and length are positive.
  void PlayTone(float freqHz, float seconds, Wave wave = Wave::Sine, float volume = 0.5f);
  // Plays a fully described note.
  void Play(const Tone& tone);
  // Plays a named effect on the effects bus, its notes scaled by `volume`.
  void PlayEffect(Effect effect, float volume = 1.0f);

  // Switches a bus. Notes for a switched-off bus are dropped, and its sounding voices stop at
  // the next Mix. All buses start on.
  void SetBusEnabled(Bus bus, bool enabled);
  bool BusEnabled(Bus bus) const;
  // True while any bus is on: an output only needs a device then.
  bool WantsOutput() const;
  // Notes accepted on a bus since construction (what the game asked to be heard).
  uint64_t NotesPlayed(Bus bus) const;

  // Gain on the whole mix, 0..1. Changes are ramped over a few ms so they do not click.
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
  // Silences the output; voices keep running so sounds do not pile up while muted.
  void SetMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
  bool Muted() const { return muted_.load(std::memory_order_relaxed); }

  // Renders `frames` frames of interleaved stereo float into `out` (overwritten).
  // Audio thread only; allocates nothing and takes no lock.
  void Mix(float* out, int frames);
  // Drops every voice and queued note. Only while Mix cannot run (e.g. under the device lock).
  void Reset();

  // Voices sounding after the last Mix.
  int ActiveVoices() const { return activeVoices_.load(std::memory_order_relaxed); }
  // Frames rendered since construction (shows that an output is pulling).
  uint64_t FramesMixed() const { return framesMixed_.load(std::memory_order_relaxed); }

 private:
  bool Enqueue(const Tone* tones, int count);
  void DrainQueue();
  void StartVoice(const Tone& tone);

  const int sampleRate_;
  std::atomic<float> masterVolume_{1.0f};
  std::atomic<bool> muted_{false};
  std::atomic<int> activeVoices_{0};
  std::atomic<uint64_t> framesMixed_{0};
  std::array<std::atomic<bool>, kBusCount> busOn_{true, true};
  std::array<std::atomic<uint64_t>, kBusCount> notesPlayed_{};

  // Single-consumer ring: producers take pushMutex_ among themselves, Mix never does.
  std::mutex pushMutex_;
  std::array<Tone, kQueueSize> queue_{};
  std::atomic<uint32_t> head_{0};  // next to read; written by the consumer
  std::atomic<uint32_t> tail_{0};  // next to write; written by producers

  // Audio-thread state.
  std::array<Synth, kMaxVoices> voices_{};
  std::array<uint64_t, kMaxVoices> started_{};  // start order, to find the oldest voice
  uint64_t nextSerial_ = 1;
  float gain_ = 1.0f;  // ramped towards the master volume
};

}  // namespace eng
