// The boat party: the countdown into the music, the pitch arrow and its taps, the spinning
// records, and the timing of the synthesized loop.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/input/FeedTap.h"
#include "wealth/home/BoatPartyManager.h"
#include "wealth/home/PartyMusic.h"

using namespace tt;
using Part = PartyMusic::Part;

namespace {

// At pitch 1 a beat lasts 60 / 127 s. At another pitch it lasts kBeat / pitch, so 1.25 gives about
// 0.378 s and 0.75 gives about 0.630 s.
constexpr double kBeat = 60.0 / 127;  // 0.4724 s

// Keeping both times lets a test measure the lead of a note, at - pushedAt, which may be neither
// negative nor longer than the lookahead.
struct Note {
  Part part;
  eng::Tone tone;
  double at;        // audio time it starts at
  double pushedAt;  // the music's clock when it was handed over
};

// Every note a music schedules.
struct Recorder {
  std::vector<Note> notes;
  // The sink keeps the addresses of this recorder and of the music, so neither may move or go away
  // while the music can still hand over notes.
  void Listen(PartyMusic& m) {
    m.sink = [this, &m](Part p, const eng::Tone& t, double at) { notes.push_back({p, t, at, m.time()}); };
  }
  // The pointers lead into notes, and another hand-over can reallocate that vector. Call this
  // again after advancing the music rather than keeping an old result.
  std::vector<const Note*> Of(Part p) const {
    std::vector<const Note*> out;
    for (const Note& n : notes)
      if (n.part == p) out.push_back(&n);
    return out;
  }
  // Bass and riff frequencies of one bar, in order.
  std::vector<float> PitchesOfBar(int bar, double start, double beat) const {
    std::vector<float> out;
    for (const Note& n : notes) {
      const double b = (n.at - start) / beat;
      if ((n.part == Part::Bass || n.part == Part::Lead) && b >= 4 * bar - 1e-6 && b < 4 * bar + 4 - 1e-6)
        out.push_back(n.tone.freqHz);
    }
    return out;
  }
};

// The clock can end up to one frame past until, and callers leave room for that. The frame must be
// positive or the loop never ends.
void RunUntil(PartyMusic& m, double until, double frame) {
  while (m.time() < until) m.Advance(frame);
}

}  // namespace

TEST(BoatPartyMusic, KeepsItsBeatAtAnyFrameRateAndPitch) {
  EXPECT_NEAR(kBeat, 0.4724, 1e-4);
  struct Case {
    float pitch;
    double frame;
  };
  const Case cases[] = {{1, 1.0 / 60}, {1, 1.0 / 30}, {1, 1.0 / 144}, {1.25f, 1.0 / 60}, {0.75f, 1.0 / 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", frame " << c.frame);
    PartyMusic m;
    Recorder rec;
    rec.Listen(m);
    m.SetPitch(c.pitch);
    // The clock runs a little before anything is scheduled and start is taken from it, so the
    // beats are checked against start and not against zero.
    m.Advance(0.2);
    const double start = m.time() + 1;
    m.PlayScheduled(start);
    // RunUntil may overshoot by one frame, so that frame and 5 ms more are taken off. The
    // lookahead then still falls short of the first beat when the loop ends.
    RunUntil(m, start - PartyMusic::kLookahead - c.frame - 0.005, c.frame);
    EXPECT_TRUE(rec.notes.empty()) << "nothing is handed over long before the start";

    const double beat = kBeat / c.pitch;
    const int beats = 20;  // five bars: the four-bar loop comes round once
    // The kick of beat 20 falls exactly at the end of the span and must not be handed over yet.
    // The margin of 0.04 s exceeds the longest frame, 1/30 s, yet is far shorter than the half
    // beat back to the last hat.
    RunUntil(m, start + beats * beat - PartyMusic::kLookahead - 0.04, c.frame);
    for (const Note& n : rec.notes) {
      EXPECT_GE(n.at, start - 1e-9);
      EXPECT_GE(n.at, n.pushedAt - 1e-9) << "never late";
      EXPECT_LE(n.at - n.pushedAt, PartyMusic::kLookahead + 1e-9) << "never far ahead";
      // The delay counts from the clock at the hand-over: a note for 1.15 s pushed at 1.10 s
      // carries 0.05.
      EXPECT_NEAR(n.tone.delay, n.at - n.pushedAt, 1e-6);
      EXPECT_GE(n.tone.volume, 0.2f);
      EXPECT_LE(n.tone.volume, 0.5f);
    }
    const auto kicks = rec.Of(Part::Kick), hats = rec.Of(Part::HiHat), claps = rec.Of(Part::Clap);
    // Twenty beats give a kick on each beat, a hat half a beat after each, and a clap on every odd
    // beat, 1 to 19, which makes ten. These are assertions because the loops below index by the
    // expected counts.
    ASSERT_EQ(kicks.size(), size_t(beats));
    ASSERT_EQ(hats.size(), size_t(beats));
    ASSERT_EQ(claps.size(), size_t(beats / 2));
    for (int k = 0; k < beats; ++k) {
      EXPECT_NEAR(kicks[k]->at, start + k * beat, 1e-6) << "kick " << k;
      EXPECT_NEAR(hats[k]->at, start + (k + 0.5) * beat, 1e-6) << "off-beat hat " << k;
    }
    for (int k = 0; k < beats / 2; ++k) EXPECT_NEAR(claps[k]->at, start + (2 * k + 1) * beat, 1e-6);

    // The pitched parts change from bar to bar and the loop comes back with the fifth bar.
    const auto bar = [&](int i) { return rec.PitchesOfBar(i, start, beat); };
    // Two empty bars would compare equal, so the check of bar 0 against bar 4 means something only
    // if bar 0 has notes.
    EXPECT_FALSE(bar(0).empty());
    EXPECT_NE(bar(0), bar(1));
    EXPECT_NE(bar(1), bar(2));
    EXPECT_EQ(bar(0), bar(4));
  }
}

TEST(BoatPartyMusic, ANewPitchRetimesAndRetunesTheFollowingBeats) {
  PartyMusic m;
  Recorder rec;
  rec.Listen(m);
  m.PlayScheduled(0.5);
  RunUntil(m, 0.5 + 2 * kBeat - 0.2, 1.0 / 60);  // two beats handed over at pitch 1
  m.SetPitch(1.25f);
  RunUntil(m, 0.5 + 6 * kBeat, 1.0 / 60);
  const auto kicks = rec.Of(Part::Kick);
  // Guards the indexing up to kicks[4]. The gap between kicks 1 and 2, where the pitch changes, is
  // left unchecked; the gaps on either side must be one beat at the old and at the new pitch.
  ASSERT_GE(kicks.size(), 5u);
  EXPECT_NEAR(kicks[1]->at - kicks[0]->at, kBeat, 1e-6);
  EXPECT_NEAR(kicks[3]->at - kicks[2]->at, kBeat / 1.25, 1e-6);
  EXPECT_NEAR(kicks[4]->at - kicks[3]->at, kBeat / 1.25, 1e-6);
  // A higher pitch acts like a record played faster: at 1.25 the tone is 1.25 times as high and
  // lasts 1 / 1.25 = 0.8 of its time.
  EXPECT_FLOAT_EQ(kicks[3]->tone.freqHz, kicks[0]->tone.freqHz * 1.25f);
  EXPECT_FLOAT_EQ(kicks[3]->tone.seconds, kicks[0]->tone.seconds / 1.25f);

  // Values that would stop or run away with the clock are refused or held in range.
  for (float bad : {0.f, -1.f, NAN}) {
    // A refused value leaves the last good pitch, 1.25, in place, whereas the 100 further down is
    // clamped to the maximum.
    m.SetPitch(bad);
    EXPECT_FLOAT_EQ(m.pitch(), 1.25f);
  }
  m.SetPitch(100);
  EXPECT_FLOAT_EQ(m.pitch(), PartyMusic::kMaxPitch);
}

TEST(BoatPartyMusic, AStalledFrameSkipsTheMissedBeatsInsteadOfBursting) {
  // One second is about 2.1 beats, and an hour is 7620 beats, which would all come out in one
  // burst if the music tried to catch up.
  for (double stall : {1.0, 3600.0}) {
    SCOPED_TRACE(testing::Message() << "stall " << stall);
    PartyMusic m;
    Recorder rec;
    rec.Listen(m);
    m.PlayScheduled(0.5);
    RunUntil(m, 2.0, 1.0 / 60);
    const size_t before = rec.notes.size();
    m.Advance(stall);
    const double resumed = m.time();
    // Only what falls within the lookahead of the new time, at most one step's notes or two.
    EXPECT_LE(rec.notes.size() - before, 6u);
    for (size_t i = before; i < rec.notes.size(); ++i) {
      EXPECT_GE(rec.notes[i].at, resumed - 1e-9);
      EXPECT_LE(rec.notes[i].at, resumed + PartyMusic::kLookahead + 1e-9);
    }
    RunUntil(m, resumed + 2, 1.0 / 60);
    // The loop carries on from its grid, with every beat of the stall left out.
    const auto kicks = rec.Of(Part::Kick);
    int after = 0;
    for (const Note* k : kicks) {
      const double beats = (k->at - 0.5) / kBeat;
      // Counted in beats from the first one, each kick must land on a whole number. The tolerance
      // grows with the stall, to 0.0036 beats for the hour, because rounding errors grow with the
      // size of the times.
      EXPECT_NEAR(beats, std::round(beats), 1e-6 * std::max(1.0, stall));
      EXPECT_FALSE(k->at > 2.0 + PartyMusic::kLookahead && k->at < resumed - 1e-9);
      after += k->at >= resumed ? 1 : 0;
    }
    // Two seconds span 2 / 0.4724 = 4.2 beats, so at least four kicks must follow the stall.
    EXPECT_GE(after, 4);
  }
}

TEST(BoatPartyMusic, NotesSoundInTheMixerWithoutStealingVoicesAndStopWithTheMusic) {
  eng::Audio audio;
  PartyMusic m;
  m.audio = &audio;
  std::vector<float> buf(2 * 800);
  int most = 0;
  float peak = 0;
  // The music advances before the mix, so a note handed over in a step is already there for that
  // step's block. Both maxima run on across calls, which is why silence has to be checked before
  // the first beat.
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      m.Advance(1.0 / 60);
      audio.Mix(buf.data(), 800);  // one 60 Hz frame at 48 kHz
      most = std::max(most, audio.ActiveVoices());
      for (float v : buf) peak = std::max(peak, std::abs(v));
    }
  };
  m.PlayScheduled(0.5);
  // 25 frames are 0.417 s, still short of the beat at 0.5 s.
  frames(25);
  EXPECT_EQ(peak, 0.f) << "silent before the first beat";
  frames(300);
  EXPECT_GT(most, 0);
  EXPECT_GT(peak, 0.05f);
  EXPECT_LT(most, eng::Audio::kMaxVoices) << "a note never cuts off another";
  m.Stop();
  frames(60);  // what was handed over rings out
  EXPECT_EQ(audio.ActiveVoices(), 0);
  EXPECT_FALSE(m.isPlaying());
}

TEST(BoatPartyManager, PitchForAngle) {
  struct Case {
    float z, pitch;
  };
  // Pitch falls in a straight line from 1.25 at 100 degrees to 0.75 at 260, or 0.003125 per
  // degree: 220 gives 1.25 - 120 * 0.003125 = 0.875. Less than 10 degrees from 180 it snaps to 1,
  // so 189.9 reads 1 while 190 is back on the line.
  const Case cases[] = {{180, 1},        {185, 1},     {175, 1},     {189.9f, 1},  {190, 0.96875f},
                        {170, 1.03125f}, {260, 0.75f}, {100, 1.25f}, {220, 0.875f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(BoatPartyManager::PitchForAngle(c.z, 100, 260), c.pitch) << "z " << c.z;
}

TEST(BoatPartyManager, TheTargetCreepsUpEachFrameAndATapKnocksItBack) {
  struct Case {
    float target;
    bool tap;
    float expected;
  };
  // The creep of 1 comes before the knock of 50, and the result is held within 100 to 260: 150 + 1
  // - 50 = 101, while 120 would reach 71 and stops at 100.
  const Case cases[] = {{150, true, 101},  {120, true, 100},     {100, true, 100},
                        {180, false, 181}, {259.5f, false, 260}, {260, false, 260}};
  for (const Case& c : cases) {
    BoatPartyManager party;
    party.started = true;
    party.arrowTarget = c.target;
    party.Step(1.f / 60, c.tap);
    EXPECT_FLOAT_EQ(party.arrowTarget, c.expected) << "from " << c.target << (c.tap ? " with a tap" : "");
  }
}

namespace {

// A party object with its music, and the label, arrow and records of its UI.
struct BoatPartyScene : ::testing::Test {
  // A power of two adds up without rounding, so 64 frames make exactly one second. The countdown
  // test relies on this to tell a whole second from more than one.
  static constexpr double kFrame = 1.0 / 64;
  eng::World w;
  eng::Input* input = nullptr;
  PartyMusic* music = nullptr;
  BoatPartyManager* party = nullptr;
  eng::Text* label = nullptr;
  eng::RectTransform* arrow = nullptr;
  eng::RectTransform* record = nullptr;
  Recorder rec;

  // The recorder listens before the first step, so no note is missed. audioSource is left unset on
  // purpose, since the party has to find the music on its own object. The arrow starts at 180,
  // where the pitch is 1.
  void SetUp() override {
    eng::Log::SetQuiet(true);
    input = w.AddSystem<eng::Input>();
    eng::GameObject* g = w.Create("BoatParty");
    music = g->AddComponent<PartyMusic>();
    rec.Listen(*music);
    party = g->AddComponent<BoatPartyManager>();
    label = w.Create("Count", g)->AddComponent<eng::Text>();
    arrow = w.Create("Arrow", g)->AddComponent<eng::RectTransform>();
    record = w.Create("Record", g)->AddComponent<eng::RectTransform>();
    arrow->transform().SetLocalEulerAngles({0, 0, 180});
    party->countText = label;
    party->arrow = arrow;
    party->records = {record};
    party->speed = 100;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  void Tap() { tt::testkit::FeedTap(*input, {270, 480}); }
};

}  // namespace

TEST_F(BoatPartyScene, CountsDownIntoTheMusicAndThePartyStartsWithIt) {
  Frames(1);
  EXPECT_EQ(party->audioSource, music) << "the music on the same object";
  EXPECT_EQ(label->text, "3") << "at once";
  Frames(64);  // a step needs more than a whole second
  EXPECT_EQ(label->text, "3");
  Frames(1);
  EXPECT_EQ(label->text, "2");
  EXPECT_FALSE(music->isPlaying());
  Frames(65);
  EXPECT_EQ(label->text, "1");
  ASSERT_TRUE(music->isPlaying());
  // The music is scheduled one second ahead at the moment the label turns to 1, so the clock has
  // to be read here, before more frames run.
  const double start = music->time() + 1;
  EXPECT_NEAR(party->nextEventTime, start + kBeat, 1e-9);
  Frames(64);
  EXPECT_FALSE(party->started);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  for (const Note& n : rec.notes) EXPECT_GE(n.at, start - 1e-9) << "nothing before the start";
  const auto kicks = rec.Of(Part::Kick);
  ASSERT_FALSE(kicks.empty());
  EXPECT_NEAR(kicks[0]->at, start, 1e-9);
  Frames(1);
  EXPECT_TRUE(party->started);
  EXPECT_FALSE(label->gameObject()->activeSelf());
  EXPECT_EQ(party->counter, -1);

  // Playing: a tap anywhere knocks the target back, after this frame's creep.
  Frames(1);
  const float target = party->arrowTarget;
  Tap();
  Frames(1);
  // The sum holds only clear of the lower limit: the target must be at least 149 here, or the
  // clamp at 100 would change the result.
  EXPECT_FLOAT_EQ(party->arrowTarget, target + 1 - 50);
  Frames(1);
  EXPECT_FLOAT_EQ(party->arrowTarget, target + 2 - 50) << "a press counts in its own frame only";
  EXPECT_FLOAT_EQ(music->pitch(), party->pitch);

  party->gameObject()->SetActive(false);
  EXPECT_FALSE(music->isPlaying()) << "the music ends with the party";
}

TEST_F(BoatPartyScene, TheArrowFollowsItsTargetAndTheRecordsSpinWithThePitchCubed) {
  struct Case {
    float z, target, dt;
    float newZ, pitch;
  };
  // Each frame creeps the target up one degree (clamped) before the arrow moves.
  const Case cases[] = {{180, 180, 0.5f, 180.5f, 1},
                        {260, 260, 0.25f, 260, 0.75f},
                        {100, 100, 0.5f, 100.5f, 1.2484375f},
                        {200, 150, 0.5f, 175.5f, 1}};
  Frames(1);
  party->started = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "arrow at " << c.z << ", target " << c.target);
    // The odd x and y angles show that only z is changed.
    arrow->transform().SetLocalEulerAngles({10, 20, c.z});
    record->transform().SetLocalEulerAngles({0, 0, 0});
    party->arrowTarget = c.target;
    party->Step(c.dt, false);
    const eng::Vec3 e = arrow->transform().localEulerAngles();
    EXPECT_NEAR(e.z, c.newZ, 1e-3);
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(party->pitch, c.pitch, 1e-5);
    EXPECT_NEAR(music->pitch(), c.pitch, 1e-5);
    // Clockwise, as seen from the front.
    const float turn = c.dt * 100 * c.pitch * c.pitch * c.pitch;
    EXPECT_NEAR(record->transform().localEulerAngles().z, 360 - turn, 1e-3);
  }
}
