/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into PlatformEvents. Open
 * first closes whatever was open, then acquires the subsystems, the window and the context in that
 * order; a failure once the subsystems run goes through Close, which releases them in reverse.
 * PollEvents drains SDL's queue through Translate, which appends at most one event for each SDL
 * event. Translate relies on state kept between calls: the last drawable size, the background flag
 * and the table of fingers, which Close resets.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <cstdlib>

#include <SDL.h>

#include <algorithm>
#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Log.h"
#include "engine/input/Keys.h"

namespace eng {
namespace {
// Open and Close must use the same mask, since SDL counts the users of each subsystem.
constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// The GL driver keeps load-time allocations it never frees. SDL unloads it when the last GL
// window closes, which turns them into leaks no sanitizer can attribute (the code is gone);
// reopening would also load it again. So once a context exists, the libraries stay loaded.
void KeepGlDriverLoaded() {
#if defined(__linux__)
  static bool done = false;
  if (done) return;
  done = true;
  std::vector<std::string> names;
  // The names are copied first, so that dlopen runs after the walk over the loader's list and not
  // inside it.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        // The main program is listed with an empty name and needs no pinning. Returning 0 keeps
        // the walk going.
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  // RTLD_NOLOAD finds only libraries that are already loaded, and RTLD_NODELETE keeps them mapped
  // however often they are closed later.
  for (const std::string& n : names) dlopen(n.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

int KeyCode(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back button acts as escape
      return Keys::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Keys::kEnter;
    case SDLK_BACKSPACE:
      return Keys::kBackspace;
    case SDLK_LEFT:
      return Keys::kLeft;
    case SDLK_RIGHT:
      return Keys::kRight;
    case SDLK_UP:
      return Keys::kUp;
    case SDLK_DOWN:
      return Keys::kDown;
    default:
      break;
  }
  // SDL's codes for printable keys are their unshifted ASCII characters, so A arrives as 97 and
  // passes through unchanged. Any other key gives 0, which Translate drops.
  if (sym >= 32 && sym < 127) return static_cast<int>(sym);
  return 0;
}
}  // namespace

bool SdlPlatform::Open(const WindowOptions& opt, std::string& err) {
  Close();
#if defined(__linux__) && !defined(__ANDROID__)
  // A desktop without X or Wayland: say so at once instead of letting SDL probe (and print).
  if (!opt.offscreen && !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    err = "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set (run with --offscreen to render without one)";
    return false;
  }
#endif
  // Override priority: a stray SDL_VIDEODRIVER in the environment must not win over --offscreen.
  if (opt.offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // back to SDL_VIDEODRIVER or SDL's own choice
  // With both hints off, a touch does not arrive a second time as a mouse event, nor a click as a
  // touch. Translate also filters such events by their source id.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android then reports the back button as the key SDLK_AC_BACK, which KeyCode maps to escape,
  // instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // On X11, EGL rather than GLX: it is the native way to an ES context, and it picks the
  // smallest depth buffer that meets the request (GLX the largest, a 32-bit one whose copies
  // the renderer cannot make cheaply). Default priority: the environment may still say no.
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    err = fmt::format("no display available: {}", SDL_GetError());
    return false;
  }
  subsystems_ = true;
  // Callers format SDL_GetError into msg before Close runs, because the SDL calls in Close could
  // replace the error text.
  auto fail = [&](std::string msg) {
    err = std::move(msg);
    Close();
    return false;
  };
  if (SDL_GetNumVideoDisplays() < 1) return fail(fmt::format("no display available: {}", SDL_GetError()));
  // With no display SDL falls back to a driver that shows nothing; a window nobody can see is
  // no window. Only an explicit choice (--offscreen or SDL_VIDEODRIVER) may run that way.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (!opt.offscreen && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
    return fail(fmt::format("no display available: only SDL's {} video driver started (run with --offscreen to "
                            "render without one)",
                            driver));

  // The attributes must be set before the window is created, because SDL uses them to choose its
  // pixel format. The reset drops values left from an earlier Open.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (opt.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (opt.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                             opt.height, flags);
  // Second attempt for X11 systems without a usable EGL. The override outranks the environment and
  // the default-priority hint above, and unloading the GL library lets the next window load it
  // again through GLX.
  if (!window_ && driver == "x11" && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    Log::Info("no EGL window ({}); trying GLX", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
    SDL_GL_UnloadLibrary();
    window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                               opt.height, flags);
  }
  if (!window_)
    return fail(fmt::format("cannot open a {}x{} window: {}", opt.width, opt.height, SDL_GetError()));
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return fail(fmt::format("no GL context (OpenGL ES 3.0): {}", SDL_GetError()));
  if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0)
    return fail(fmt::format("no GL context (OpenGL ES 3.0): {}", SDL_GetError()));
  KeepGlDriverLoaded();
  // A refused swap interval is only logged; the window works without it.
  if (SDL_GL_SetSwapInterval(opt.vsync ? 1 : 0) != 0)
    Log::Warn("swap interval {} not available: {}", opt.vsync ? 1 : 0, SDL_GetError());

  // Remembered so that Translate can tell a real change of size from a repeated notice.
  DrawableSize(lastW_, lastH_);
  Log::Info("window {}x{}, drawable {}x{}, video driver {}", opt.width, opt.height, lastW_, lastH_,
            videoDriver());
  return true;
}

// Each release is guarded by its own handle or flag, so this works after a half-finished Open and
// when called twice. The context goes before its window, and both before the video subsystem they
// depend on.
void SdlPlatform::Close() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  if (subsystems_) SDL_QuitSubSystem(kSubsystems);
  subsystems_ = false;
  context_ = nullptr;
  window_ = nullptr;
  background_ = false;
  lastW_ = lastH_ = 0;
  fingers_.clear();
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e, out);
}

void SdlPlatform::SwapBuffers() {
  if (window_) SDL_GL_SwapWindow(window_);
}

void SdlPlatform::DrawableSize(int& w, int& h) const {
  w = h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
}

void SdlPlatform::SetWindowSize(int w, int h) {
  if (window_ && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
}

const char* SdlPlatform::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

// Converts window units to drawable pixels, which differ on high-DPI screens: in a window 540 wide
// with a drawable 1080 wide, x 100 becomes 200. Without a window size the input passes through,
// which also avoids dividing by zero.
void SdlPlatform::Scale(float wx, float wy, float& x, float& y) const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  if (window_) {
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
  }
  x = ww > 0 ? wx * float(dw) / float(ww) : wx;
  y = wh > 0 ? wy * float(dh) / float(wh) : wy;
}

void SdlPlatform::SetBackground(bool background, std::vector<PlatformEvent>& out) {
  // SDL may announce one switch several times, such as "will enter" and then "did enter"
  // background; only the first changes the flag and is passed on.
  if (background == background_) return;
  background_ = background;
  PlatformEvent ev;
  ev.type = background ? PlatformEvent::Background : PlatformEvent::Foreground;
  out.push_back(ev);
}

// Gives a new finger the smallest free id from 1 up, as 0 is the mouse. With fingers 1 and 2 down,
// lifting 1 lets the next touch be 1 again. A finger already in the table keeps its id.
int SdlPlatform::FingerDown(int64_t finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

int SdlPlatform::FingerId(int64_t finger) const {
  auto it = fingers_.find(finger);
  return it == fingers_.end() ? -1 : it->second;
}

void SdlPlatform::Translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  PlatformEvent ev;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      // A default PlatformEvent already has the type Quit.
      out.push_back(ev);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      SetBackground(true, out);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      SetBackground(false, out);
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetBackground(true, out);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetBackground(false, out);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int w, h;
        DrawableSize(w, h);
        if (w == lastW_ && h == lastH_) return;
        lastW_ = w;
        lastH_ = h;
        ev.type = PlatformEvent::Resized;
        // For Resized, x and y carry the new drawable size, not a position.
        ev.x = float(w);
        ev.y = float(h);
        out.push_back(ev);
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button acts as the pointer; the id stays at its default 0.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      ev.type = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::PointerDown : PlatformEvent::PointerUp;
      Scale(float(e.button.x), float(e.button.y), ev.x, ev.y);
      out.push_back(ev);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      ev.type = PlatformEvent::PointerMove;
      Scale(float(e.motion.x), float(e.motion.y), ev.x, ev.y);
      out.push_back(ev);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      int id = e.type == SDL_FINGERDOWN ? FingerDown(e.tfinger.fingerId) : FingerId(e.tfinger.fingerId);
      if (id < 0) return;  // motion or release of a finger we never saw pressed
      int w, h;
      DrawableSize(w, h);
      ev.type = e.type == SDL_FINGERDOWN ? PlatformEvent::PointerDown
                : e.type == SDL_FINGERUP ? PlatformEvent::PointerUp
                                         : PlatformEvent::PointerMove;
      // SDL gives finger positions as fractions of the window, so they are multiplied by the
      // drawable size and skip Scale: 0.25 of 1080 is 270.
      ev.x = e.tfinger.x * float(w);
      ev.y = e.tfinger.y * float(h);
      ev.pointerId = id;
      ev.touch = true;
      // The id is already copied into the event, so the release still carries it while the number
      // becomes free for the next touch.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      out.push_back(ev);
      return;
    }
    case SDL_MOUSEWHEEL: {
      // Purely horizontal scrolling has y 0 and is dropped.
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return;
      int mx = 0, my = 0;
      // The position is the mouse's latest one known to SDL, in window units.
      SDL_GetMouseState(&mx, &my);
      ev.type = PlatformEvent::Wheel;
      Scale(float(mx), float(my), ev.x, ev.y);
      // A flipped wheel reports the opposite sign, so 2 becomes -2 and positive keeps meaning away
      // from the player.
      const int dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      ev.wheel = float(e.wheel.y * dir);
      out.push_back(ev);
      return;
    }
    case SDL_KEYDOWN:
      // A key held down gives one KeyDown, not a stream of repeats.
      if (e.key.repeat) return;
      ev.type = PlatformEvent::KeyDown;
      ev.key = KeyCode(e.key.keysym.sym);
      if (ev.key != 0) out.push_back(ev);
      return;
    default:
      return;
  }
}

}  // namespace eng
