#pragma once
// A finger's tap fed to the input as platform events: down and up on one pixel, taken together
// on the next frame.
#include "engine/input/Input.h"

namespace tt::testkit {

inline void FeedTap(eng::Input& input, eng::Vec2 px) {
  for (auto type : {eng::PlatformEvent::PointerDown, eng::PlatformEvent::PointerUp}) {
    eng::PlatformEvent e;
    e.type = type;
    e.x = px.x;
    e.y = px.y;
    e.pointerId = 1;
    e.touch = true;
    input.Feed(e);
  }
}

}  // namespace tt::testkit
