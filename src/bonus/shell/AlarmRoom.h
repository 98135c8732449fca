#pragma once
// The pieces of a room with an alarm, shared by the break-in games: the room light that an
// "Alarm" animator turns red and pulsing, the alarm lamp on the wall that flashes and turns,
// and the security guard.
//
//   eng::Animator* alarm = AlarmRoom::AttachAlarm(*sun, lamp);
//   alarm->SetTrigger("Alarm");      // from now on the alarm runs (the trigger sets the bool)
//   alarm->SetBool("Alarm", false);  // calm again
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Light.h"
#include "wealth/characters/CharacterLook.h"

namespace tt {

class AlarmRoom {
 public:
  static constexpr float kPulseHz = 2.f;           // flashes per second
  static constexpr float kBeaconTurn = 540.f;      // degrees per second of the lamp's reflector
  static constexpr eng::Color kAlarmRed = eng::Color::Hex(0xFF3B30);

  // Adds to the light's object an animator with the states "Calm" (default) and "Alarm", both
  // looping, switched by the bool "Alarm"; the trigger "Alarm" sets that bool. In "Alarm" the
  // light turns red and pulses and the lamp (if any, built by BuildLamp) glows and turns.
  static eng::Animator* AttachAlarm(eng::Light& light, eng::GameObject* lamp);
  // A wall-mounted alarm lamp ("AlarmLamp"): a base, a red glass dome and a reflector inside.
  static eng::GameObject* BuildLamp(eng::World& w, eng::GameObject* parent, eng::Vec3 at);
  // The security guard ("SecurityGuard"): a figure in a navy uniform with a cap and a badge,
  // with the figure's clips ("Angry" among them).
  static eng::GameObject* BuildGuard(eng::World& w, eng::GameObject* parent = nullptr);
  static CharacterLook GuardLook();
};

}  // namespace tt
