#pragma once
// The SDL2 platform: one window with an OpenGL ES 3.0 context, and SDL's events turned into
// PlatformEvents in drawable pixels.
//
// Pointers: the mouse is pointer 0, touch fingers get ids from 1 (the lowest free id at each
// press). Mouse events SDL synthesises from touches, and touches it synthesises from the
// mouse, are dropped, so one finger is one pointer.
// Background / Foreground come from the app lifecycle events and from minimising / restoring
// the window, each sent once per change.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

union SDL_Event;
struct SDL_Window;

namespace eng {

class SdlPlatform final : public Platform {
 public:
  SdlPlatform() = default;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override { Close(); }

  // opt.offscreen forces SDL's offscreen driver (EGL pbuffer, no display needed); otherwise
  // SDL picks the driver (SDL_VIDEODRIVER is honoured).
  bool Open(const WindowOptions& opt, std::string& err) override;
  void Close() override;
  void PollEvents(std::vector<PlatformEvent>& out) override;
  void SwapBuffers() override;
  void DrawableSize(int& w, int& h) const override;
  void SetWindowSize(int w, int h) override;
  double Now() const override { return MonotonicSeconds(); }
  const char* videoDriver() const override;

  bool isOpen() const { return window_ != nullptr; }
  // Turns one SDL event into zero or more PlatformEvents (PollEvents uses it; tests feed it).
  void Translate(const SDL_Event& e, std::vector<PlatformEvent>& out);

 private:
  void Scale(float wx, float wy, float& x, float& y) const;
  void SetBackground(bool background, std::vector<PlatformEvent>& out);
  int FingerDown(int64_t finger);
  int FingerId(int64_t finger) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool subsystems_ = false;  // video + events initialised by Open
  bool background_ = false;
  int lastW_ = 0, lastH_ = 0;       // drawable size last reported
  std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace eng
