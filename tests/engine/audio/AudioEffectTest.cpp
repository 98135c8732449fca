/*
 * Renders sound effects by calling Audio::Mix directly and judges the samples by measurement.
 * PlayOut gives each effect a fresh Audio and collects one channel until no voice is active. Rms
 * and CrossingsPerSecond then reduce those samples to loudness and a rough measure of pitch, which
 * the tests compare with wide limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"

namespace eng {
namespace {

constexpr int kRate = Audio::kDefaultSampleRate;

struct Rendered {
  std::vector<float> left;
  float seconds = 0;  // until the last voice ended
};

// Plays one effect to its end (or 3 s), keeping the left channel.
Rendered PlayOut(Effect effect) {
  Audio audio;
  audio.PlayEffect(effect);
  Rendered r;
  // Room for 480 frames of two interleaved channels; the left one has the even indices.
  std::vector<float> block(2 * 480);
  for (int i = 0; i < 300; ++i) {
    audio.Mix(block.data(), 480);
    for (int f = 0; f < 480; ++f) r.left.push_back(block[2 * f]);
    // Checked after the block is stored, so the measured length is rounded up to a multiple of 480
    // frames.
    if (audio.ActiveVoices() == 0) break;
  }
  r.seconds = static_cast<float>(r.left.size()) / kRate;
  return r;
}

float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float x : s) sum += double(x) * x;
  return static_cast<float>(std::sqrt(sum / std::max<size_t>(1, s.size())));
}

// Counts sign changes per second. A plain tone crosses zero twice per cycle, so 400 crossings are
// about 200 Hz.
int CrossingsPerSecond(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
  return static_cast<int>(n * kRate / std::max<size_t>(1, s.size()));
}

TEST(AudioEffect, EachRendersAShortAudibleBoundedSound) {
  const struct {
    Effect effect;
    const char* name;
    float maxSeconds;
  } cases[] = {
      {Effect::Click, "Click", 0.1f}, {Effect::Pop, "Pop", 0.2f},       {Effect::Coin, "Coin", 0.5f},
      {Effect::Cash, "Cash", 0.6f},   {Effect::Whoosh, "Whoosh", 0.5f}, {Effect::Win, "Win", 1.0f},
      {Effect::Lose, "Lose", 1.0f},   {Effect::Tick, "Tick", 0.05f},    {Effect::Kick, "Kick", 0.4f},
      {Effect::Snare, "Snare", 0.3f}, {Effect::HiHat, "HiHat", 0.1f},
  };
  // A new effect without a row in the table stops the build here.
  static_assert(std::size(cases) == kEffectCount);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Rendered r = PlayOut(c.effect);
    EXPECT_LE(r.seconds, c.maxSeconds);
    // Has to come before the peak search: std::max(peak, NaN) returns peak, so a NaN sample would
    // go unnoticed there.
    for (float x : r.left) ASSERT_TRUE(std::isfinite(x));
    float peak = 0;
    for (float x : r.left) peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.95f);
    EXPECT_GT(Rms(r.left), 0.01f);
    // Starting near zero avoids an audible click from a sudden jump.
    EXPECT_LT(std::fabs(r.left.front()), 0.01f);
  }
}

TEST(AudioEffect, DrumsSitInTheirBands) {
  const int kick = CrossingsPerSecond(PlayOut(Effect::Kick).left);
  const int snare = CrossingsPerSecond(PlayOut(Effect::Snare).left);
  const int hat = CrossingsPerSecond(PlayOut(Effect::HiHat).left);
  EXPECT_LT(kick, 400);
  EXPECT_GT(snare, 2000);
  EXPECT_GT(hat, 8000);
  EXPECT_GT(hat, snare);
}

}  // namespace
}  // namespace eng
