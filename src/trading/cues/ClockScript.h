#pragma once
// The wall clock: shows the device's local time, read again every minute of game time.
// The minute hand stands at minute * 6 degrees, the hour hand at (hour + timeDif) * 30 +
// minute * 0.5 degrees, clockwise from 12, each turned about `axis` from its rest rotation.
// The defaults fit the office's clock (OfficeBuilder): hands at 12 with a zero local rotation,
// turning about local z with clockwise a negative angle.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace tt {

class ClockScript : public eng::Component {
 public:
  struct TimeOfDay {
    int hour = 0;  // 0 to 23
    int minute = 0;
  };
  static constexpr float kRefresh = 60;  // seconds of game time between readings

  eng::GameObject* minuteArm = nullptr;
  eng::GameObject* hourArm = nullptr;
  int32_t timeDif = 0;  // hours added to the device hour (scene)
  float timer = 0;
  // Local rotations of the hands at 12 o'clock, and the local axis a positive angle turns a
  // hand clockwise about (as seen from the room).
  eng::Quat minuteRest{1.f, 0.f, 0.f, 0.f}, hourRest{1.f, 0.f, 0.f, 0.f};
  eng::Vec3 axis{0.f, 0.f, -1.f};
  // Where the time comes from; unset: the device's local time.
  std::function<TimeOfDay()> clock;

  void Start() override;
  void Update() override;
  void SetTime();

  // Clockwise degrees from 12 of each hand for a time of day.
  static float MinuteAngle(const TimeOfDay& t) { return static_cast<float>(t.minute) * 6.f; }
  static float HourAngle(const TimeOfDay& t, int32_t timeDif) {
    return static_cast<float>(t.hour + timeDif) * 30.f + static_cast<float>(t.minute) * 0.5f;
  }
  static TimeOfDay DeviceTime();
};

}  // namespace tt
