// The background loops as data: every note plays on the music bus, the loops repeat, stay
// gentle, and leave the mixer voices for the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/MusicLoops.h"
#include "core/Scenes.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/StepClock.h"

namespace tt {
namespace {

using MusicLoops::Loop;

TEST(MusicLoops, EveryNoteIsAPlayableMusicNoteAndThePatternRepeats) {
  for (Loop loop : {Loop::Office, Loop::Home}) {
    SCOPED_TRACE(static_cast<int>(loop));
    int notes = 0;
    for (int64_t step = 0; step < MusicLoops::kPatternSteps; ++step) {
      const MusicLoops::StepNotes n = MusicLoops::NotesAt(loop, step);
      // Three whole patterns later must give the same notes, so a step number that keeps growing
      // wraps round instead of running off the end.
      const MusicLoops::StepNotes again = MusicLoops::NotesAt(loop, step + 3 * MusicLoops::kPatternSteps);
      // An assert, since the loop below indexes both note lists up to n.count and must not start
      // when the counts differ.
      ASSERT_EQ(n.count, again.count) << "step " << step;
      for (int i = 0; i < n.count; ++i) {
        const eng::Tone& t = n.tones[static_cast<size_t>(i)];
        EXPECT_TRUE(eng::IsPlayable(t)) << "step " << step;
        EXPECT_EQ(t.bus, eng::Bus::Music);
        EXPECT_LE(t.volume, 0.25f) << "a background loop stays under the effects";
        EXPECT_EQ(t.freqHz, again.tones[static_cast<size_t>(i)].freqHz);
        ++notes;
      }
    }
    // Without a minimum, a pattern with no notes at all would pass the checks above.
    EXPECT_GT(notes, 40);
    EXPECT_GT(MusicLoops::StepSeconds(loop), 0.0);
  }
  // No loop means no notes and a step length of zero; a negative step is silent too, not wrapped
  // to the pattern's end.
  EXPECT_EQ(MusicLoops::NotesAt(Loop::None, 0).count, 0);
  EXPECT_EQ(MusicLoops::StepSeconds(Loop::None), 0.0);
  EXPECT_EQ(MusicLoops::NotesAt(Loop::Office, -1).count, 0);
}

// Voices a loop holds at once, at its worst moment, played twice round.
int PeakVoices(Loop loop) {
  // Keeps the end time of each sounding note. The second round matters because notes still ringing
  // at the end of the pattern overlap its restart.
  const double step = MusicLoops::StepSeconds(loop);
  std::vector<double> ends;
  int peak = 0;
  for (int64_t s = 0; s < 2 * MusicLoops::kPatternSteps; ++s) {
    const double now = static_cast<double>(s) * step;
    // Ended notes go before new ones are added, and a note ending exactly now counts as ended.
    // With 0.25 s steps, a 0.5 s note from step 0 counts at steps 0 and 1 and is gone at step 2.
    std::erase_if(ends, [now](double e) { return e <= now; });
    const MusicLoops::StepNotes n = MusicLoops::NotesAt(loop, s);
    for (int i = 0; i < n.count; ++i) ends.push_back(now + n.tones[static_cast<size_t>(i)].seconds);
    // Checking at the steps is enough: between them notes only end, so the number held cannot
    // rise.
    peak = std::max(peak, static_cast<int>(ends.size()));
  }
  return peak;
}

TEST(MusicLoops, LeaveHalfTheMixerVoicesForEffects) {
  // A voice beyond the mixer's is taken from the oldest note: a pad cut short in mid-bar.
  for (Loop loop : {Loop::Office, Loop::Home}) {
    SCOPED_TRACE(static_cast<int>(loop));
    EXPECT_LE(PeakVoices(loop), eng::Audio::kMaxVoices / 2);
  }
}

// Plays a loop twice round through the mixer, as the sound manager hands it over.
std::vector<float> Render(Loop loop) {
  eng::Audio audio;
  eng::StepClock clock;
  clock.Start(0);
  const double buffer = 1024.0 / eng::Audio::kDefaultSampleRate;
  const double length = 2 * MusicLoops::kPatternSteps * MusicLoops::StepSeconds(loop);
  std::vector<float> all, out(2 * 1024);
  for (double t = 0; t < length; t += buffer) {
    clock.Advance(buffer, MusicLoops::StepSeconds(loop), [&](int64_t step, double at) {
      MusicLoops::StepNotes n = MusicLoops::NotesAt(loop, step);
      for (int i = 0; i < n.count; ++i) {
        // The delay counts from the clock's time, so a step due at 2.010 s with the clock at 2.000
        // s starts 0.010 s later, not on the buffer's edge. It is written to this step's own copy
        // of the notes.
        n.tones[static_cast<size_t>(i)].delay = static_cast<float>(at - clock.time());
        audio.Play(n.tones[static_cast<size_t>(i)]);
      }
    });
    // Mixed after the steps are queued, so that notes due within this buffer can sound in it.
    audio.Mix(out.data(), 1024);
    all.insert(all.end(), out.begin(), out.end());
  }
  return all;
}

TEST(MusicLoops, SoundGentlyWithoutClipping) {
  for (Loop loop : {Loop::Office, Loop::Home}) {
    SCOPED_TRACE(static_cast<int>(loop));
    const std::vector<float> s = Render(loop);
    float peak = 0;
    double sum = 0;
    for (float x : s) {
      peak = std::max(peak, std::fabs(x));
      // Summed in double, because a long float sum would lose the small squares of quiet samples.
      sum += static_cast<double>(x) * x;
    }
    // An empty render would make this NaN, which fails both level checks below.
    const double rms = std::sqrt(sum / static_cast<double>(s.size()));
    EXPECT_LT(peak, 0.6f) << "room for the effects on top";
    EXPECT_GT(rms, 0.01) << "audible";
    EXPECT_LT(rms, 0.15) << "a background, not a party";
  }
}

TEST(MusicLoops, EachSceneHasItsLoop) {
  struct Case {
    Scenes scene;
    Loop loop;
  };
  const Case cases[] = {
      {Scenes::None, Loop::None},          {Scenes::ChooseCharacter, Loop::None}, {Scenes::Gameplay, Loop::Office},
      {Scenes::UploadVirus, Loop::Office}, {Scenes::Home, Loop::Home},            {Scenes::CarShop, Loop::Home},
      {Scenes::CityView, Loop::Home},      {Scenes::BitcoinMining, Loop::Home},
  };
  for (const Case& c : cases) EXPECT_EQ(SoundManager::LoopForScene(static_cast<int>(c.scene)), c.loop);
  // Scene numbers outside the range, below or above, get no loop.
  EXPECT_EQ(SoundManager::LoopForScene(-1), Loop::None);
  EXPECT_EQ(SoundManager::LoopForScene(kSceneCount), Loop::None);
}

}  // namespace
}  // namespace tt
