/*
 * Plays tones into a fresh Audio mixer, renders them without a device and measures the samples.
 * Render produces interleaved stereo and Left pulls out one channel; Peak then gives the level and
 * ZeroCrossings the pitch, while ActiveVoices tells whether a note still holds a voice. Positions
 * in the output are fractions of kRate, so kRate / 20 is the frame at 50 ms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/Audio.h"

namespace eng {
namespace {

constexpr int kRate = Audio::kDefaultSampleRate;

// Renders in device-sized blocks, so voices are also checked across block edges.
std::vector<float> Render(Audio& audio, float seconds, int block = 512) {
  // The length is cut to whole frames, and a frame takes two floats. The last block is shortened
  // to what is left, so Mix stays inside the buffer.
  const int frames = static_cast<int>(seconds * kRate);
  std::vector<float> out(2 * frames);
  for (int done = 0; done < frames; done += block) {
    audio.Mix(out.data() + 2 * done, std::min(block, frames - done));
  }
  return out;
}

// from and to count frames, not floats, and a negative to means the end of the buffer.
std::vector<float> Left(const std::vector<float>& stereo, int from = 0, int to = -1) {
  const int frames = static_cast<int>(stereo.size() / 2);
  if (to < 0) to = frames;
  std::vector<float> mono;
  for (int i = from; i < to; ++i) mono.push_back(stereo[2 * i]);
  return mono;
}

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::fabs(x));
  return p;
}

// Counts sign changes between neighbouring samples, with zero taken as positive, so pure silence
// gives 0. A steady tone changes sign twice per cycle, which makes the count a measure of its
// pitch.
int ZeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
  return n;
}

struct WaveCase {
  Wave wave;
  float freq;
};

TEST(AudioMix, ToneHasItsPitchAndLevelOnBothChannels) {
  const WaveCase cases[] = {{Wave::Sine, 220},     {Wave::Sine, 1000}, {Wave::Square, 440},
                            {Wave::Triangle, 330}, {Wave::Saw, 440},   {Wave::Saw, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "wave " << static_cast<int>(c.wave) << " at " << c.freq << " Hz");
    Audio audio;
    audio.PlayTone(c.freq, 0.5f, c.wave, 0.5f);
    const auto out = Render(audio, 0.5f);
    for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]);
    // The middle 0.4 s, clear of the fades.
    const auto mid = Left(out, kRate / 20, kRate * 9 / 20);
    // Two crossings per cycle over 0.4 s: 220 Hz gives 176, with a tolerance of 2 percent plus 2,
    // about 5.5.
    const float expected = 2 * c.freq * 0.4f;
    EXPECT_NEAR(ZeroCrossings(mid), expected, expected * 0.02f + 2);
    // The notes play at volume 0.5; the window lets the sampled peak fall short of that or
    // overshoot it a little.
    EXPECT_GT(Peak(mid), 0.4f);
    EXPECT_LT(Peak(mid), 0.56f);
  }
}

TEST(AudioMix, PitchAndCutoffGlideTowardTheirEnd) {
  struct Case {
    const char* name;
    Tone tone;
    bool rising;
  } cases[] = {
      {"pitch up", {.freqHz = 200, .endFreqHz = 800, .seconds = 0.5f}, true},
      {"pitch down", {.wave = Wave::Saw, .freqHz = 800, .endFreqHz = 200, .seconds = 0.5f}, false},
      {"cutoff up",
       {.wave = Wave::Noise,
        .freqHz = 1e6f,
        .seconds = 0.5f,
        .filter = Filter::LowPass,
        .cutoffHz = 200,
        .endCutoffHz = 8000},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Audio audio;
    audio.Play(c.tone);
    const auto out = Render(audio, 0.5f);
    // Two windows of equal length, 0.1 s near the start and near the end, so their counts can be
    // compared directly. For the noise case a higher cutoff lets faster changes through, so the
    // count rises there too.
    const int first = ZeroCrossings(Left(out, kRate / 20, kRate * 3 / 20));
    const int last = ZeroCrossings(Left(out, kRate * 7 / 20, kRate * 9 / 20));
    // Both glides are a factor 4 or more; ask for at least 2.
    if (c.rising)
      EXPECT_GT(last, 2 * first);
    else
      EXPECT_GT(first, 2 * last);
  }
}

TEST(AudioMix, EnvelopeStartsAndEndsNearZero) {
  // Saw and square start at full deflection, so a missing fade would show at once.
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Noise}) {
    SCOPED_TRACE(testing::Message() << "wave " << static_cast<int>(wave));
    Audio audio;
    const float freq = wave == Wave::Noise ? 1e6f : 440.0f;
    audio.PlayTone(freq, 0.1f, wave, 0.8f);
    const auto out = Left(Render(audio, 0.2f));
    // The tone lasts 0.1 s and end is the first frame after it. The render runs on for another 0.1
    // s, which must be exactly silent.
    const int end = kRate / 10;
    EXPECT_LT(std::fabs(out[0]), 1e-3f);
    EXPECT_LT(Peak({out.begin(), out.begin() + 24}), 0.1f);
    EXPECT_LT(Peak({out.begin() + end - 24, out.begin() + end}), 0.03f);
    EXPECT_GT(Peak({out.begin(), out.begin() + end}), 0.5f);
    EXPECT_EQ(Peak({out.begin() + end, out.end()}), 0.0f);
  }
}

TEST(AudioMix, VoiceIsFreedWhenItsToneEnds) {
  Audio audio;
  EXPECT_EQ(audio.ActiveVoices(), 0);
  audio.PlayTone(440, 0.1f);
  audio.PlayTone(660, 0.3f);
  // The renders add up: at 0.05 s both notes sound, at 0.11 s the 0.1 s note is over, and at 0.31
  // s the 0.3 s note is over as well.
  Render(audio, 0.05f);
  EXPECT_EQ(audio.ActiveVoices(), 2);
  Render(audio, 0.06f);
  EXPECT_EQ(audio.ActiveVoices(), 1);
  Render(audio, 0.2f);
  EXPECT_EQ(audio.ActiveVoices(), 0);
  EXPECT_EQ(Peak(Render(audio, 0.05f)), 0.0f);
}

TEST(AudioMix, ResetDropsSoundingAndQueuedNotes) {
  Audio audio;
  audio.PlayTone(440, 1.0f);
  Render(audio, 0.05f);
  // Nothing is rendered between this note and Reset, so it is still queued while the 440 Hz one
  // already sounds.
  audio.PlayTone(880, 1.0f);
  audio.Reset();
  EXPECT_EQ(audio.ActiveVoices(), 0);
  EXPECT_EQ(Peak(Render(audio, 0.05f)), 0.0f);
  EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(AudioMix, UnplayableTonesAreIgnoredAndVolumeIsClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // plays tells whether the note takes a voice at all. A bad frequency or length rejects it, while
  // a NaN or negative volume still takes a voice, but a silent one. A volume of 5 is held to a
  // peak of 1.
  struct Case {
    float freq, seconds, volume;
    bool plays;
    float maxPeak;
  } cases[] = {
      {0, 0.2f, 0.5f, false, 0},     {-440, 0.2f, 0.5f, false, 0},    {nan, 0.2f, 0.5f, false, 0},
      {inf, 0.2f, 0.5f, false, 0},   {440, 0, 0.5f, false, 0},        {440, -1, 0.5f, false, 0},
      {440, nan, 0.5f, false, 0},    {440, 0.2f, nan, true, 0},       {440, 0.2f, -1, true, 0},
      {440, 0.2f, 5.0f, true, 1.0f}, {30000, 0.2f, 0.5f, true, 0.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.freq << " Hz, " << c.seconds << " s, volume " << c.volume);
    Audio audio;
    audio.PlayTone(c.freq, c.seconds, Wave::Square, c.volume);
    const auto out = Render(audio, 0.1f);
    EXPECT_EQ(audio.ActiveVoices(), c.plays ? 1 : 0);
    // Peak alone would miss a NaN: std::max(p, NaN) compares false and keeps p.
    for (float x : out) ASSERT_TRUE(std::isfinite(x));
    EXPECT_LE(Peak(out), c.maxPeak);
  }
}

TEST(AudioMix, MasterVolumeAndMuteScaleTheMix) {
  // peak is the note's 0.5 times the master volume held to 0..1: a master of 3 still gives 0.5,
  // and -1 gives silence.
  struct Case {
    float master;
    bool muted;
    float peak;
  } cases[] = {{1.0f, false, 0.5f}, {0.5f, false, 0.25f}, {0.0f, false, 0.0f},
               {1.0f, true, 0.0f},  {3.0f, false, 0.5f},  {-1.0f, false, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "master " << c.master << (c.muted ? " muted" : ""));
    Audio audio;
    audio.SetMasterVolume(c.master);
    audio.SetMuted(c.muted);
    audio.PlayTone(440, 0.5f, Wave::Sine, 0.5f);
    // The first 50 ms are left out, so the start of the note does not count toward the level.
    const auto out = Left(Render(audio, 0.3f), kRate / 20);
    EXPECT_NEAR(Peak(out), c.peak, 0.01f);
  }
}

TEST(AudioMix, MuteFadesWithoutClickAndVoicesRunOn) {
  Audio audio;
  // 41.25 cycles in 0.1 s: the mute lands on a crest, where a hard cut would jump by 0.5.
  audio.PlayTone(412.5f, 0.3f, Wave::Sine, 0.5f);
  auto before = Left(Render(audio, 0.1f));
  // Makes sure the mute really falls near a crest; elsewhere on the wave a hard cut could slip
  // under the limit below.
  ASSERT_GT(std::fabs(before.back()), 0.45f);
  audio.SetMuted(true);
  auto after = Left(Render(audio, 0.1f));
  // The sine itself moves at most ~0.03 per frame.
  float jump = std::fabs(after[0] - before.back());
  // The seam between the two renders is already in jump; the loop adds the steps inside the muted
  // one.
  for (size_t i = 1; i < after.size(); ++i) jump = std::max(jump, std::fabs(after[i] - after[i - 1]));
  EXPECT_LT(jump, 0.04f);
  // kRate / 100 frames are 10 ms, by which time the fade must have reached exact zero.
  EXPECT_EQ(Peak({after.begin() + kRate / 100, after.end()}), 0.0f);

  // The tone kept running while muted, so unmuting finds it over rather than resumed.
  Render(audio, 0.15f);
  // By now 0.35 s have been rendered, past the tone's 0.3 s.
  audio.SetMuted(false);
  EXPECT_EQ(audio.ActiveVoices(), 0);
  EXPECT_EQ(Peak(Render(audio, 0.05f)), 0.0f);
}

TEST(AudioMix, VoiceLimitDropsTheOldest) {
  // The first note is long, the rest short: if it is the one dropped, nothing is left later.
  for (int extra : {0, 1}) {
    SCOPED_TRACE(testing::Message() << Audio::kMaxVoices + extra << " notes");
    Audio audio;
    audio.PlayTone(100, 2.0f, Wave::Sine, 0.05f);
    // With the long note this makes kMaxVoices + extra notes: an extra of 0 just fills the limit,
    // and 1 forces a voice out.
    for (int i = 1; i < Audio::kMaxVoices + extra; ++i)
      audio.PlayTone(200.0f + 50 * i, 0.2f, Wave::Sine, 0.05f);
    Render(audio, 0.01f);
    EXPECT_EQ(audio.ActiveVoices(), Audio::kMaxVoices);
    Render(audio, 0.3f);
    // At 0.31 s the 0.2 s notes are over, so what can remain is the 2 s note. With one extra it
    // was the oldest and has lost its voice.
    EXPECT_EQ(audio.ActiveVoices(), extra == 0 ? 1 : 0);
  }
}

TEST(AudioMix, LoudMixIsClampedNotWrapped) {
  Audio audio;
  // The same full-level note on all voices adds up far beyond 1. A peak of exactly 1.0 shows that
  // the limit was reached, not just that the mix happened to be quiet.
  for (int i = 0; i < Audio::kMaxVoices; ++i) audio.PlayTone(100, 0.2f, Wave::Square, 1.0f);
  const auto out = Render(audio, 0.1f);
  EXPECT_LE(Peak(out), 1.0f);
  EXPECT_EQ(Peak(out), 1.0f);
}

}  // namespace
}  // namespace eng
