#pragma once
// Turns the player's view about the world y axis while a finger drags sideways. The turn
// follows the finger's movement, not its distance from the press: a smoothed copy of the drag
// (delta) chases the finger, and the view turns by the gap between them, so a finger that
// rests lets the view come to rest. A drag over the whole screen width turns about
// 2 x rotationSpeed / deltaSpeed degrees. Sits on the camera object, so the camera rig's
// absolute angles and this turn share one rotation.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tt {

class PlayerSlideRotate : public eng::Component {
 public:
  float clickPoint = 0;  // pointer x at the press, pixels
  bool clicked = false;  // a drag is in progress
  float rotationSpeed = 360;
  float deltaSpeed = 5;
  float delta = 0;          // the smoothed drag, in half screen widths
  float screenWidth = 540;  // pixels; read again at every press
  eng::Vec2 lastTapPos{0.f};
  bool rotationStarted = false;

  // One frame of the turn with the pointer's state, for the real input and for tests.
  // `pressed`: a press on the game this frame (not on a widget).
  void Step(bool pressed, bool held, bool released, float x, float dt);

  void Update() override;
};

}  // namespace tt
