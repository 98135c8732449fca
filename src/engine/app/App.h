#pragma once
// The program around a game: command line, data folder, preference store, backends, the frame
// loop (windowed, offscreen or headless), test scripts, screenshots, widget listing and
// benchmarks. main() makes one App, hands it the backends and the game's setup, and returns
// what Main returns. No exception leaves Main.
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Renderer.h"

namespace eng {

class Input;
class UISystem;

// How the app reaches the host system; main.cpp picks them.
struct AppBackends {
  std::function<std::unique_ptr<Platform>()> platform;
  // Called with a current GL context; on failure returns null and says why.
  std::function<std::unique_ptr<Renderer>(std::string& err)> renderer;
  // For --headless: draws nothing, measures text.
  std::function<std::unique_ptr<Renderer>(std::string& err)> headlessRenderer;
  std::function<std::unique_ptr<AudioOutput>()> audio;
  std::function<std::string(const std::string& org, const std::string& app)> dataDir;
};

struct AppInfo {
  std::string org = "Studio";
  std::string name = "Game";
  std::string title = "Game";
  // Registers the game's scenes and loads the first one. Not called with --showcase.
  std::function<void(class App&)> setup;
  // Runs once the data folder and the store are open and the --pref-* values written, before
  // any window or device opens. A result of 0 or more ends the run with that exit code (one-off
  // command-line jobs on the save); -1 goes on to the game.
  std::function<int(class App&)> beforeStart = nullptr;
  // Escape (a phone's back button) ends the run; a game that handles the key itself says no.
  bool escapeQuits = true;
};

class App {
 public:
  App(AppInfo info, AppBackends backends);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Flags of the game itself (e.g. a service mode); add them before Main.
  CommandLine& commandLine() { return cli_; }
  // Runs the whole program; returns the process exit code.
  int Main(int argc, char** argv, double mainStartMs) noexcept;

  World& world() { return *world_; }
  PrefStore& prefs() { return prefs_; }
  Audio& audio() { return audio_; }
  const AppOptions& options() const { return opt_; }
  const std::string& dataDir() const { return dataDir_; }
  bool headless() const { return opt_.headless; }
  // Ends the loop after the current frame; a non-zero code becomes the run's exit code.
  void Quit(int exitCode = 0) {
    quit_ = true;
    if (exitCode != 0) quitCode_ = exitCode;
  }
  // Pixels of the surface the game is drawn on (the virtual one when headless).
  int viewWidth() const { return viewW_; }
  int viewHeight() const { return viewH_; }
  // Resizes the surface as a player dragging the window's edge would (headless: the virtual
  // surface at once); the UI lays itself out anew.
  void ResizeView(int w, int h);
  // A named reading of the running app for test scripts (`expect-probe`, `expect-playing`);
  // a second one of the same name replaces the first. The app has "audio-device" (open or
  // closed), "audio-music" and "audio-effects" (notes played on each bus).
  void AddProbe(const std::string& name, std::function<std::string()> read);
  // The probe's reading; false when there is no such probe.
  bool ReadProbe(const std::string& name, std::string& value) const;
  // PNG of the last rendered frame; false (and a log line) when nothing was rendered.
  bool Screenshot(const std::string& path);
  // The last rendered frame as RGBA8 rows top to bottom, w x h pixels (tools that compose
  // several frames); false when nothing was rendered.
  bool ReadFrame(std::vector<uint8_t>& rgba, int& w, int& h);

 private:
  int Run(int argc, char** argv, double mainStartMs);
  bool PrepareDataDir(std::string& err);
  bool OpenBackends(std::string& err);
  void InstallSystems();
  void HandleEvents();
  void SetBackground(bool background);
  // Opens the sound output while the mixer has a bus on and closes it when all are off.
  void SyncAudio(double frameSeconds);
  void RenderFrame();
  void PrintWidgets();

  AppInfo info_;
  AppBackends backends_;
  CommandLine cli_;
  AppOptions opt_;
  std::string dataDir_;
  PrefStore prefs_;
  Audio audio_;
  std::unique_ptr<AudioOutput> audioOut_;
  bool audioOpenFailed_ = false;  // not retried every frame; again once sound is wanted anew
  std::vector<std::pair<std::string, std::function<std::string()>>> probes_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<World> world_;
  std::unique_ptr<struct FrameData> frame_;
  Input* input_ = nullptr;
  UISystem* ui_ = nullptr;
  int viewW_ = 540, viewH_ = 960;
  bool quit_ = false;
  int quitCode_ = 0;
  bool background_ = false;
  bool rendered_ = false;  // a frame has been drawn since the GL state was (re)made
};

}  // namespace eng
