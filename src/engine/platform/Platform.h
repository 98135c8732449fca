#pragma once
// The window, GL context, event pump and clock of the host system. The SDL backend lives in
// platform/sdl; headless runs use no platform window at all.
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct WindowOptions {
  int width = 540, height = 960;
  bool fullscreen = false;
  bool resizable = true;
  bool offscreen = false;  // render without a display (SDL's offscreen video driver)
  bool vsync = true;
  std::string title = "Game";
};

struct PlatformEvent {
  enum Type { Quit, PointerDown, PointerMove, PointerUp, Background, Foreground, Resized, KeyDown, Wheel };
  Type type = Quit;
  float x = 0, y = 0;  // drawable pixels, origin top-left
  int pointerId = 0;   // 0 = mouse, touch fingers from 1
  bool touch = false;
  int key = 0;        // KeyDown: a code of engine/input/Keys.h (27 = escape or a phone's back)
  float wheel = 0;    // Wheel: notches, positive away from the player (scroll up)
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Opens the window and a GLES 3 context; on failure returns false and says why in err.
  virtual bool Open(const WindowOptions& opt, std::string& err) = 0;
  virtual void Close() = 0;
  // Appends every pending event. A touch and the mouse event synthesised from it arrive once.
  virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
  virtual void SwapBuffers() = 0;
  virtual void DrawableSize(int& w, int& h) const = 0;
  // Asks for a new window size; a Resized event follows once the system has applied it.
  virtual void SetWindowSize(int w, int h) {}
  // Seconds on a monotonic clock.
  virtual double Now() const = 0;
  virtual const char* videoDriver() const = 0;
};

// Monotonic seconds without any platform (headless runs, tests).
double MonotonicSeconds();
// Folder for saves of this app on this system (SDL's pref path); empty when there is none.
std::string DefaultDataDir(const std::string& org, const std::string& app);
// The folder the running program is in, with a trailing slash ("" when the system cannot say).
std::string ProgramDir();

}  // namespace eng
