#pragma once
// What a test script may do to the running app and ask of it. The app implements this
// against the real engine; tests use a fake. Points and rects are design units, origin
// top-left, y down.
#include <string>

namespace eng {

// A widget as the script sees it.
struct WidgetProbe {
  bool visible = false;       // shown on screen: active, and not faded out or clipped away
  float x = 0, y = 0;         // top-left corner of the on-screen rect
  float w = 0, h = 0;         // size of the on-screen rect
  std::string text;           // the label's text ("" for widgets without one)
  bool interactable = false;  // a button that would react to a tap
};

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Pointer injection; each call is one event, delivered with the app's next frame.
  virtual void PointerDown(float x, float y) = 0;
  virtual void PointerMove(float x, float y) = 0;
  virtual void PointerUp(float x, float y) = 0;
  // A key press (a code of engine/input/Keys.h), delivered with the next frame.
  virtual void KeyDown(int key) {}
  // Mouse wheel notches at a point (positive: up), delivered with the next frame.
  virtual void Wheel(float x, float y, float notches) {}
  // Resizes the window (or the headless surface) to w x h pixels.
  virtual void Resize(int w, int h) {}
  // A named reading of the app (see App::AddProbe); false when there is none.
  virtual bool Probe(const std::string& name, std::string& value) { return false; }

  // Fills `out` and returns true when a widget with this name exists (hidden ones too).
  virtual bool FindWidget(const std::string& name, WidgetProbe& out) = 0;
  // The on-screen point of a scene object's projected centre. Returns false with a short
  // `reason` when there is none (missing, inactive, behind the camera, off screen).
  virtual bool WorldObjectScreenPoint(const std::string& name, float& x, float& y, std::string& reason) = 0;
  // Whether a player can press this widget or scene object: shown, inside the screen with
  // `margin` design units to spare on every side, and a press at its centre reaches it (no
  // other widget covers it). When not, `found` says why.
  virtual bool Reachable(const std::string& name, float margin, std::string& found) {
    found = "not supported by this host";
    return false;
  }
  // The colour a widget (its graphic) or a scene object (its mesh) is drawn in, as "#RRGGBB".
  // False with `found` saying why when there is none.
  virtual bool ColorOf(const std::string& name, std::string& hex, std::string& found) {
    found = "not supported by this host";
    return false;
  }
  // Name of the scene now loaded.
  virtual std::string CurrentSceneName() = 0;
  // Whether a scene of this name exists (scripts naming another are refused before they run).
  virtual bool IsSceneName(const std::string& name) { return true; }
  // The stored preference as text (ints in decimal). Returns false when the key is absent.
  virtual bool GetPref(const std::string& key, std::string& value) = 0;
  // Saves a screenshot of the latest frame. Returns false when it could not be written.
  virtual bool Screenshot(const std::string& path) = 0;
  // A `log` line of the script.
  virtual void Log(const std::string& text) = 0;
};

}  // namespace eng
