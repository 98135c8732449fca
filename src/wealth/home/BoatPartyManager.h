#pragma once
// A party on a boat: a 3-2-1 countdown, then dance music whose pitch the player steers. The
// pitch arrow creeps up a degree a frame; each tap anywhere knocks it back 50 degrees. The
// arrow's angle sets the music's pitch (slower to the right, faster to the left, a dead zone
// in the middle), and the records spin with the pitch cubed.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace tt {

class PartyMusic;

class BoatPartyManager : public eng::Component {
 public:
  PartyMusic* audioSource = nullptr;         // the party music; found on this object when unset
  eng::Text* countText = nullptr;            // countdown label, on an object of its own (it is hidden)
  eng::RectTransform* arrow = nullptr;       // the pitch arrow, turned about its z axis
  std::vector<eng::RectTransform*> records;  // spinning records
  bool started = false;                      // countdown finished
  float bpm = 127;                           // tempo of the music
  double timer = 1.0;                        // seconds since the last countdown step
  double nextEventTime = 0;                  // audio time of the first beat after the music starts
  float arrowTarget = 180;                   // angle the arrow moves toward, degrees
  float arrowMin = 100, arrowMax = 260;      // limits of arrowTarget
  float pitch = 0;                           // current music pitch factor
  float speed = 0;                           // record spin, degrees per second at pitch 1 (scene data)
  int32_t counter = 3;                       // countdown value

  void Start() override;
  void Update() override;

  // One frame of `dt` seconds; `pressed`: a press went down anywhere on the screen.
  void Step(float dt, bool pressed);
  // Music pitch for an arrow at `z` degrees: 1 within 10 degrees of the middle of the range,
  // else 1 - offset / range * 0.5 (0.75 at arrowMax, 1.25 at arrowMin).
  static float PitchForAngle(float z, float arrowMin, float arrowMax);

 private:
  void CountdownStep();
  void ScheduleMusic();
  // Moves the arrow toward arrowTarget and returns its new z angle.
  float MoveArrow(float dt);
};

}  // namespace tt
