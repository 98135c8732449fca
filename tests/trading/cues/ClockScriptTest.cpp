// The wall clock: hand angles for a time of day, the office clock reading right, and the hands
// staying right however long the clock runs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "trading/cues/ClockScript.h"
#include "trading/office/OfficeBuilder.h"

namespace tt {
namespace {

using eng::Vec3;

// Clockwise degrees from 12 of a direction in the clock's plane (x right, y up as seen from the
// room), in [0, 360).
float Clockwise(const Vec3& d) {
  const float a = glm::degrees(std::atan2(d.x, d.y));
  return a < 0 ? a + 360.f : a;
}
float Reading(const eng::GameObject* hand) { return Clockwise(hand->transform.localRotation * eng::kUp); }
float AngleGap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.f);
  return d > 180.f ? 360.f - d : d;
}

struct WallClockTest : ::testing::Test {
  eng::World w;
  ClockScript* clock = nullptr;
  ClockScript::TimeOfDay now{3, 30};

  void SetUp() override {
    eng::Log::SetQuiet(true);
    w.time.maximumDeltaTime = 10;
  }
  void Make(eng::GameObject* face, eng::GameObject* minute, eng::GameObject* hour) {
    clock = face->AddComponent<ClockScript>();
    clock->minuteArm = minute;
    clock->hourArm = hour;
    clock->clock = [this] { return now; };
  }
  void MakeBare() {
    eng::GameObject* face = w.Create("Clock");
    Make(face, w.Create("Minute", face), w.Create("Hour", face));
  }
};

TEST_F(WallClockTest, HandsStandAtTheTimeOfDay) {
  struct Case {
    int hour, minute, timeDif;
    float minuteAngle, hourAngle;
  } cases[] = {
      {3, 30, 0, 180, 105}, {0, 0, 0, 0, 0},           {12, 0, 0, 0, 0},        {23, 59, 0, 354, 359.5f},
      {3, 30, 2, 180, 165}, {9, 45, -10, 270, 352.5f}, {18, 15, 0, 90, 187.5f},
  };
  MakeBare();
  w.Step(0.02);  // Start
  for (const Case& c : cases) {
    now = {c.hour, c.minute};
    clock->timeDif = c.timeDif;
    clock->SetTime();
    EXPECT_LT(AngleGap(Reading(clock->minuteArm), c.minuteAngle), 0.01f) << c.hour << ":" << c.minute;
    EXPECT_LT(AngleGap(Reading(clock->hourArm), c.hourAngle), 0.01f) << c.hour << ":" << c.minute;
  }
}

TEST_F(WallClockTest, TheOfficeClockReadsHalfPastThree) {
  OfficeBuilder::Office office = OfficeBuilder::Build(w);
  Make(office.wallClock, office.minuteHand, office.hourHand);
  w.Step(0.02);  // Start sets the time over the 10:10 the office was built with
  // Where each hand's bar points, in the clock's own frame.
  auto pointing = [&](eng::GameObject* hand) {
    return office.wallClock->transform.InverseTransformPoint(hand->FindChild("Bar")->transform.position()) -
           hand->transform.localPosition;
  };
  EXPECT_LT(AngleGap(Clockwise(pointing(office.minuteHand)), 180), 0.5f);
  EXPECT_LT(AngleGap(Clockwise(pointing(office.hourHand)), 105), 0.5f);
}

TEST_F(WallClockTest, StaysRightAfterAnyNumberOfMinutes) {
  MakeBare();
  // The device clock moves on a minute every 60 s of game time, from 23:30 past midnight.
  const int startMinutes = 23 * 60 + 30;
  auto minutesAt = [&](double t) { return startMinutes + static_cast<int>(t / 60); };
  clock->clock = [&] {
    const int m = minutesAt(w.time.time) % (24 * 60);
    return ClockScript::TimeOfDay{m / 60, m % 60};
  };
  w.Step(0.5);
  for (int i = 0; i < 26 * 3600; ++i) {
    w.Step(1.0);
    if (i % 7) continue;
    // Read the clock back: minutes from the minute hand, hours and minutes from the hour hand.
    const int shownMinute = static_cast<int>(std::lround(Reading(clock->minuteArm) / 6)) % 60;
    const int shownOf12h = static_cast<int>(std::lround(Reading(clock->hourArm) * 2)) % 720;
    ASSERT_EQ(shownOf12h % 60, shownMinute) << "hands agree at " << w.time.time;
    const int lag = ((minutesAt(w.time.time) - shownOf12h) % 720 + 720) % 720;
    ASSERT_LE(lag, 2) << "at most a refresh behind at " << w.time.time;
  }
}

}  // namespace
}  // namespace tt
