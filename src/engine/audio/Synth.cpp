/*
 * Renders one note as samples added to a stereo buffer. Start must run first: it turns the Tone's
 * seconds and hertz into frame counts and per-frame steps. Render then multiplies oscillator,
 * envelope and volume frame by frame, moving pitch, cutoff and decay along by constant factors,
 * and marks the voice inactive when the note is over.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Below this the decay is inaudible (-100 dB), so the voice is freed early.
constexpr float kSilentGain = 1e-5f;

// Band-limited step correction for the jumps of square and saw (fewer aliasing whistles).
float PolyBlep(float t, float dt) {
  // Caps the width so that the correction zones on either side of the jump cannot overlap.
  dt = std::min(dt, 0.5f);
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

int ToFrames(float seconds, int sampleRate) {
  return static_cast<int>(std::lround(static_cast<double>(seconds) * sampleRate));
}

// Per-frame multiplier that takes `from` to `to` in `frames` steps; 1 when `to` is unset.
float GlideMul(float from, float to, int frames) {
  if (!(to > 0.0f) || !(from > 0.0f) || frames <= 0) return 1.0f;
  // Going from 300 to 1000 Hz in 3840 frames gives about 1.000314; the root is taken in double
  // because it lies so close to 1.
  return static_cast<float>(std::pow(static_cast<double>(to) / from, 1.0 / frames));
}

}  // namespace

bool IsPlayable(const Tone& tone) {
  return std::isfinite(tone.freqHz) && tone.freqHz > 0.0f && std::isfinite(tone.seconds) &&
         tone.seconds > 0.0f;
}

void Synth::Start(const Tone& tone, int sampleRate, uint32_t seed) {
  wave_ = tone.wave;
  filter_ = tone.filter;
  bus_ = tone.bus;
  delayFrames_ = std::isfinite(tone.delay) ? std::max(0, ToFrames(tone.delay, sampleRate)) : 0;
  lengthFrames_ = std::max(1, ToFrames(tone.seconds, sampleRate));
  // Attack and release share the note, so a very short note is all fade in and out.
  attackFrames_ = std::clamp(ToFrames(tone.attack, sampleRate), 1, std::max(1, lengthFrames_ / 2));
  releaseFrames_ =
      std::clamp(ToFrames(tone.release, sampleRate), 1, std::max(1, lengthFrames_ - attackFrames_));
  pos_ = 0;
  volume_ = std::isfinite(tone.volume) ? std::clamp(tone.volume, 0.0f, 1.0f) : 0.0f;
  phase_ = 0.0f;
  phaseStep_ = tone.freqHz / sampleRate;
  freqMul_ = GlideMul(tone.freqHz, tone.endFreqHz, lengthFrames_);
  decayGain_ = 1.0f;
  decayMul_ = tone.decay > 0.0f ? std::exp(-tone.decay / sampleRate) : 1.0f;
  float cutoff = std::isfinite(tone.cutoffHz) && tone.cutoffHz > 0.0f ? tone.cutoffHz : 1000.0f;
  cutoffStep_ = kTwoPi * cutoff / sampleRate;
  cutoffMul_ = GlideMul(cutoff, tone.endCutoffHz, lengthFrames_);
  filterState_ = 0.0f;
  rng_ = seed * 2654435761u + 0x9E3779B9u;
  // A xorshift generator would stay at zero for ever.
  if (rng_ == 0) rng_ = 1;
  held_ = 0.0f;
  if (wave_ == Wave::Noise) held_ = NextNoise();
  active_ = true;
}

float Synth::NextNoise() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(static_cast<int32_t>(rng_)) * (1.0f / 2147483648.0f);
}

float Synth::Oscillator() {
  const float p = phase_;
  const float dt = phaseStep_;
  float v = 0.0f;
  switch (wave_) {
    case Wave::Sine:
      v = std::sin(kTwoPi * p);
      break;
    case Wave::Square: {
      float half = p + 0.5f;
      if (half >= 1.0f) half -= 1.0f;
      v = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(half, dt);
      break;
    }
    case Wave::Triangle:
      v = 1.0f - 4.0f * std::fabs(p - 0.5f);
      break;
    case Wave::Saw:
      v = 2.0f * p - 1.0f - PolyBlep(p, dt);
      break;
    case Wave::Noise:
      v = held_;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0f) {
    // Uses floor rather than subtracting 1 because a noise step can span many cycles: 1e6 Hz at
    // 48000 is about 20.8 per frame.
    phase_ -= std::floor(phase_);
    if (wave_ == Wave::Noise) held_ = NextNoise();
  }
  if (filter_ != Filter::None) {
    // The share of the gap to the input that the state closes each frame, about 0.0385 for 300 Hz
    // at 48000. High-pass keeps what the state has not followed.
    const float a = 1.0f - std::exp(-cutoffStep_);
    filterState_ += a * (v - filterState_);
    v = filter_ == Filter::LowPass ? filterState_ : v - filterState_;
  }
  return v;
}

float Synth::Envelope() const {
  const float in = pos_ < attackFrames_ ? static_cast<float>(pos_) / attackFrames_ : 1.0f;
  // Reaches 0 on the last frame, so the note ends in exact silence.
  const int left = lengthFrames_ - 1 - pos_;
  const float out = left < releaseFrames_ ? static_cast<float>(left) / releaseFrames_ : 1.0f;
  return std::min(in, out) * decayGain_;
}

void Synth::Render(float* out, int frames) {
  if (!active_) return;
  // A delay may span several buffers: 1920 frames with buffers of 1024 skip all of the first and
  // 896 of the second.
  int i = std::min(delayFrames_, frames);
  delayFrames_ -= i;
  for (; i < frames && pos_ < lengthFrames_; ++i) {
    const float s = Oscillator() * Envelope() * volume_;
    out[2 * i] += s;
    out[2 * i + 1] += s;
    ++pos_;
    phaseStep_ *= freqMul_;
    cutoffStep_ *= cutoffMul_;
    decayGain_ *= decayMul_;
  }
  // A waiting voice has pos_ 0 and full decay gain, so it stays active through its delay.
  if (pos_ >= lengthFrames_ || decayGain_ < kSilentGain) active_ = false;
}

}  // namespace eng
