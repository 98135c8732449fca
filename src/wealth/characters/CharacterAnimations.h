#pragma once
// The procedural clips of a character figure and the animator that plays them. The clips turn
// and move the figure's named joints (see CharacterFigure.h): every frame the animator puts the
// rest pose back, then each playing clip adds its offsets scaled by its blend weight.
#include "engine/core/GameObject.h"
#include "engine/scene3d/Animator.h"

namespace tt {

class CharacterAnimations {
 public:
  static constexpr float kIdleLength = 6.f;      // one breathing-and-sway cycle, looping
  static constexpr float kExcitedLength = 1.5f;  // jump with the arms up, then back to "Idle"
  static constexpr float kDanceLength = 0.96f;   // two beats of hips and arms, looping
  static constexpr float kLoseLength = 1.2f;     // slump with the hands on the head, then held
  static constexpr float kTypingLength = 0.5f;   // both hands on the keys, four strokes, looping
  static constexpr float kAngryLength = 0.8f;    // leaning in, fists shaking, looping

  // Adds the Animator to a figure root built by CharacterFigure, with its rest pose taken from
  // the joints as they stand now. Joints that are missing are simply not animated.
  static eng::Animator* Attach(eng::GameObject& root);
};

}  // namespace tt
