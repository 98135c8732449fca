// The mixer's buses: what a switched-off bus drops and stops, what it counts, and the null
// output that pulls the mixer by frame time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioOutput.h"

namespace eng {
namespace {

Tone Note(Bus bus, float seconds = 1.0f) { return {.freqHz = 440, .seconds = seconds, .volume = 0.5f, .bus = bus}; }

void MixFrames(Audio& audio, int frames) {
  std::vector<float> out(2 * static_cast<size_t>(frames));
  audio.Mix(out.data(), frames);
}

TEST(AudioBus, AnOffBusDropsAndStopsOnlyItsOwnNotes) {
  struct Case {
    const char* what;
    bool musicOn, effectsOn;
    int voices;  // sounding after one note on each bus
    uint64_t music, effects;
  };
  const Case cases[] = {
      {"both on", true, true, 2, 1, 1},
      {"music off", false, true, 1, 0, 1},
      {"effects off", true, false, 1, 1, 0},
      {"both off", false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Audio audio;
    audio.SetBusEnabled(Bus::Music, c.musicOn);
    audio.SetBusEnabled(Bus::Effects, c.effectsOn);
    audio.Play(Note(Bus::Music));
    audio.Play(Note(Bus::Effects));
    MixFrames(audio, 256);
    EXPECT_EQ(audio.ActiveVoices(), c.voices);
    EXPECT_EQ(audio.NotesPlayed(Bus::Music), c.music);
    EXPECT_EQ(audio.NotesPlayed(Bus::Effects), c.effects);
    EXPECT_EQ(audio.WantsOutput(), c.musicOn || c.effectsOn);
  }
}

TEST(AudioBus, SwitchingOffStopsSoundingAndQueuedNotes) {
  Audio audio;
  audio.Play(Note(Bus::Music));
  audio.PlayEffect(Effect::Cash);  // four notes on the effects bus
  MixFrames(audio, 256);
  ASSERT_EQ(audio.ActiveVoices(), 5);
  EXPECT_EQ(audio.NotesPlayed(Bus::Effects), 4u);
  // A note queued just before the switch does not start either.
  audio.Play(Note(Bus::Music));
  audio.SetBusEnabled(Bus::Music, false);
  MixFrames(audio, 256);
  EXPECT_EQ(audio.ActiveVoices(), 4) << "only the effect's voices sound on";
  std::vector<float> out(512);
  audio.SetBusEnabled(Bus::Effects, false);
  audio.Mix(out.data(), 256);
  EXPECT_EQ(audio.ActiveVoices(), 0);
  for (float s : out) ASSERT_EQ(s, 0.0f) << "silence at once";
}

TEST(AudioBus, TheNullOutputPullsTheMixerByFrameTime) {
  Audio audio;
  NullAudioOutput out;
  out.Pump(1.0);  // closed: nothing
  EXPECT_EQ(audio.FramesMixed(), 0u);
  ASSERT_TRUE(out.Open(audio));
  // Sixty frames of a 60 Hz run add up to one second of samples, fractions carried.
  for (int i = 0; i < 60; ++i) out.Pump(1.0 / 60.0);
  EXPECT_NEAR(static_cast<double>(audio.FramesMixed()), Audio::kDefaultSampleRate, 1.0);
  // With something pulling, the queue never fills: a long session keeps every note.
  for (int i = 0; i < 1000; ++i) {
    audio.Play(Note(Bus::Effects, 0.01f));
    out.Pump(1.0 / 60.0);
  }
  EXPECT_EQ(audio.NotesPlayed(Bus::Effects), 1000u);
  out.Pause(true);
  const uint64_t paused = audio.FramesMixed();
  out.Pump(1.0);
  EXPECT_EQ(audio.FramesMixed(), paused);
  out.Close();
  EXPECT_FALSE(out.IsOpen());
}

}  // namespace
}  // namespace eng
