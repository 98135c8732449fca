#include "trading/cues/ClockScript.h"

#include <cmath>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tt {

ClockScript::TimeOfDay ClockScript::DeviceTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min};
}

void ClockScript::Start() { SetTime(); }

void ClockScript::Update() {
  timer += world().time.deltaTime;
  if (timer > kRefresh) {
    SetTime();
    timer = 0;
  }
}

void ClockScript::SetTime() {
  const TimeOfDay now = clock ? clock() : DeviceTime();
  // Set from the rest pose every time, so the hands never drift however long the clock runs.
  auto turn = [this](eng::GameObject* arm, const eng::Quat& rest, float degrees) {
    // Whole turns dropped first, so a float hour angle keeps its precision.
    if (arm)
      arm->transform.localRotation =
          rest * glm::angleAxis(glm::radians(std::fmod(degrees, 360.f)), glm::normalize(axis));
  };
  turn(minuteArm, minuteRest, MinuteAngle(now));
  turn(hourArm, hourRest, HourAngle(now, timeDif));
}

}  // namespace tt
