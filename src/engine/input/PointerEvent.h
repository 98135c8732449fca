#pragma once
// What a pointer callback hears: where the pointer is, in drawable pixels (origin top-left).
#include "engine/core/Math.h"

namespace eng {

class GameObject;

struct PointerEvent {
  Vec2 position{0.f};       // pixels
  Vec2 pressPosition{0.f};  // where the press began
  Vec2 delta{0.f};          // movement since the last event
  int pointerId = 0;
  bool touch = false;
  GameObject* pressed = nullptr;  // object the press went down on, if any
};

}  // namespace eng
