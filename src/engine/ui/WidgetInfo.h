#pragma once
// A widget as tests and the script runner see it.
#include <string>

namespace eng {

class GameObject;

struct WidgetInfo {
  std::string name;
  GameObject* object = nullptr;
  bool visible = false;  // active, not faded out, not clipped away, at least partly on screen
  // On-screen bounds in screen design units (screen pixels / canvas scale), origin top-left,
  // y down. A rotated widget reports its bounding box.
  float x = 0, y = 0, w = 0, h = 0;
  std::string text;  // a Text's string, or a Button's first Text below it
  bool isButton = false;
  bool interactable = false;  // a tap here would reach an interactable receiver
  std::string canvas;         // name of the canvas object
  int depth = 0;              // levels below the canvas object (for indented listings)
  bool worldCanvas = false;
  bool projected = true;  // false: a world widget without a projector; the rect is then in its
                          // canvas's design units, origin top-left of the canvas, y down
};

}  // namespace eng
