/*
 * Runs the program from command line to exit code. Run reads the options, opens the data folder,
 * the preferences and the backends, fills the world with its systems and then loops. A frame takes
 * events first, then the script, the world's step, the sound and the drawing, so input and script
 * commands act on the frame that follows them. Headless runs have a renderer but no platform,
 * which is why platform_ is tested before use. Shutdown goes through the destructor, whose order
 * matters.
 */
#include "engine/app/App.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/AppHost.h"
#include "engine/app/BenchStats.h"
#include "engine/app/ProfilerWindow.h"
#include "engine/app/Script.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/Showcase.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Screenshot.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace fs = std::filesystem;

// The frame data is allocated once and reused: RenderFrame fills it, and ReadFrame draws from it
// again.
App::App(AppInfo info, AppBackends backends)
    : info_(std::move(info)), backends_(std::move(backends)), frame_(std::make_unique<FrameData>()) {}

App::~App() {
  // Scene objects may reach systems and the store in OnDestroy: world first.
  world_.reset();
  // The output was opened on audio_, so it is closed while that member still exists.
  if (audioOut_) audioOut_->Close();
  // The renderer is released while the platform and its window are still open; the store closes
  // after both, since the world's objects may have written to it.
  renderer_.reset();
  if (platform_) platform_->Close();
  prefs_.Close();
  Log::SetFile("");
}

// Nothing thrown in Run gets past here. The 3 differs from the 1 and 2 that Run returns for its
// own failures.
int App::Main(int argc, char** argv, double mainStartMs) noexcept {
  try {
    return Run(argc, argv, mainStartMs);
  } catch (const std::exception& e) {
    Log::Error("fatal: {}", e.what());
  } catch (...) {
    Log::Error("fatal: unknown exception");
  }
  return 3;
}

bool App::PrepareDataDir(std::string& err) {
  dataDir_ = opt_.dataDir;
  // A folder given on the command line wins; the system is asked only when there is none.
  if (dataDir_.empty() && backends_.dataDir) dataDir_ = backends_.dataDir(info_.org, info_.name);
  if (dataDir_.empty()) {
    err = "no data folder: the system gives none, pass --data-dir DIR";
    return false;
  }
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  // A probe file tells a read-only or full folder apart from a usable one. Neither stops the
  // game: it plays on from whatever save it can read and keeps trying to write.
  const fs::path probe = fs::path(dataDir_) / ".write-test";
  {
    // The inner block closes the file before it is removed. The flush is part of the test, because
    // on a full disk the buffered write alone can appear to succeed.
    std::ofstream f(probe);
    if (ec || !f || !(f << "ok") || !f.flush()) {
      Log::Warn("cannot write to the data folder {}{}{}; progress may not be saved", dataDir_, ec ? ": " : "",
                ec ? ec.message() : "");
    }
  }
  fs::remove(probe, ec);
  return true;
}

// Opens sound, window and renderer, in that order, for the kind of run asked for. A headless run
// returns before a platform is made and keeps the view size from the options or the defaults.
bool App::OpenBackends(std::string& err) {
  if (opt_.windowWidth > 0) {
    viewW_ = opt_.windowWidth;
    viewH_ = opt_.windowHeight;
  }
  // Runs without a display have no sound device either: a null output stands in, opened and
  // closed by the same rules.
  if (opt_.headless || opt_.offscreen || !backends_.audio)
    audioOut_ = std::make_unique<NullAudioOutput>();
  else
    audioOut_ = backends_.audio();
  if (opt_.headless) {
    renderer_ = backends_.headlessRenderer ? backends_.headlessRenderer(err) : nullptr;
    return renderer_ != nullptr;
  }
  // Set before the platform is made, so that SDL finds it when it starts; the 1 replaces a value
  // already in the environment.
  if (opt_.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  platform_ = backends_.platform ? backends_.platform() : nullptr;
  if (!platform_) {
    err = "no platform backend";
    return false;
  }
  WindowOptions wo;
  wo.width = viewW_;
  wo.height = viewH_;
  wo.fullscreen = opt_.fullscreen;
  wo.offscreen = opt_.offscreen;
  // Measured and scripted runs go as fast as they can; a player's window follows the display.
  wo.vsync = !(opt_.offscreen || opt_.benchFrames > 0);
  wo.title = info_.title;
  if (!platform_->Open(wo, err)) return false;
  // Read back after opening, since the drawable size in pixels can differ from the window size
  // asked for, as on high-density displays.
  platform_->DrawableSize(viewW_, viewH_);
  renderer_ = backends_.renderer ? backends_.renderer(err) : nullptr;
  return renderer_ != nullptr;
}

// Needs the renderer from OpenBackends, whose text the UI system borrows, and the final view size.
void App::InstallSystems() {
  World& w = *world_;
  input_ = w.AddSystem<Input>();
  input_->SetViewport(viewW_, viewH_);
  ui_ = w.AddSystem<UISystem>();
  ui_->SetTextProvider(&renderer_->text());
  ui_->SetViewport(viewW_, viewH_);
  // World canvases are listed (and found by scripts) where the main camera shows them.
  ui_->SetWorldProjector([this](Vec3 p, Vec2& px) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vec3 s = cam->WorldToScreenPoint(p, viewW_, viewH_);
    px = Vec2(s.x, s.y);
    // A point behind the camera also projects to some pixel; the depth test keeps it from being
    // taken for visible.
    return s.z > 0;
  });
  w.AddSystem<Physics>();
  w.AddSystem<TweenManager>();
}

void App::SetBackground(bool background) {
  // A repeated event changes nothing, so pausing and releasing happen once per change.
  if (background == background_) return;
  background_ = background;
  Log::Info("app {}", background ? "went to the background" : "came back");
  if (background) {
    // Saved first, because the system may end an app in the background without further notice.
    prefs_.Save();
    if (audioOut_) audioOut_->Pause(true);
    world_->SetApplicationPaused(true);
    // Phones drop the GL context in the background: give everything back now.
    if (renderer_) renderer_->ReleaseGpu();
  } else {
    if (renderer_ && !renderer_->RestoreGpu()) Log::Error("could not restore the GL state");
    // Makes ReadFrame refuse until a new frame has been drawn with the restored state.
    rendered_ = false;
    if (audioOut_) audioOut_->Pause(false);
    world_->SetApplicationPaused(false);
  }
}

// Opens the device when some sound is wanted and closes it when none is, checked once per frame.
void App::SyncAudio(double frameSeconds) {
  if (!audioOut_) return;
  const bool wanted = audio_.WantsOutput();
  if (!wanted) {
    // Switching every sound off also clears a failed opening, so switching one on again gives the
    // device another try. Until then a failure is not retried each frame.
    audioOpenFailed_ = false;
    if (audioOut_->IsOpen()) {
      audioOut_->Close();
      audio_.Reset();  // nothing pulls it now: queued notes would play stale on reopening
      Log::Info("audio: every sound is off; device closed");
    }
    return;
  }
  if (!audioOut_->IsOpen() && !audioOpenFailed_) {
    // No sound device: the game goes on silently.
    audioOpenFailed_ = !audioOut_->Open(audio_);
    if (!audioOpenFailed_ && background_) audioOut_->Pause(true);
  }
  // Measured runs leave the mixing out of the frame: on a device it runs on the sound thread.
  if (opt_.benchFrames <= 0) audioOut_->Pump(frameSeconds);
}

// With a window the size is a request, and the drawable size read back is what counts; without one
// the numbers are taken as they are. Input and UI must both get the result, or touches would miss
// what is drawn.
void App::ResizeView(int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (platform_) {
    platform_->SetWindowSize(w, h);
    platform_->DrawableSize(viewW_, viewH_);
  } else {
    viewW_ = w;
    viewH_ = h;
  }
  input_->SetViewport(viewW_, viewH_);
  ui_->SetViewport(viewW_, viewH_);
}

// One entry per name: adding a known name replaces its reader, so the first match in ReadProbe is
// the only one.
void App::AddProbe(const std::string& name, std::function<std::string()> read) {
  for (auto& p : probes_)
    if (p.first == name) {
      p.second = std::move(read);
      return;
    }
  probes_.emplace_back(name, std::move(read));
}

bool App::ReadProbe(const std::string& name, std::string& value) const {
  for (const auto& p : probes_)
    if (p.first == name && p.second) {
      // The reader runs at the moment of asking, so the value is current and not the one from
      // registration.
      value = p.second();
      return true;
    }
  return false;
}

void App::HandleEvents() {
  if (!platform_) return;
  std::vector<PlatformEvent> events;
  platform_->PollEvents(events);
  for (auto& e : events) {
    switch (e.type) {
      case PlatformEvent::Quit:
        quit_ = true;
        break;
      case PlatformEvent::Background:
        SetBackground(true);
        break;
      case PlatformEvent::Foreground:
        SetBackground(false);
        break;
      case PlatformEvent::Resized:
        // The size is asked from the platform and not taken from the event, so the view stays in
        // drawable pixels.
        platform_->DrawableSize(viewW_, viewH_);
        input_->SetViewport(viewW_, viewH_);
        ui_->SetViewport(viewW_, viewH_);
        break;
      case PlatformEvent::KeyDown:
        // Key 27 is Escape. It is still fed to the input afterwards, like other keys.
        if (e.key == 27 && info_.escapeQuits) quit_ = true;
        input_->Feed(e);
        break;
      default:
        input_->Feed(e);
        break;
    }
  }
}

void App::RenderFrame() {
  // Built even without a renderer; the drawing and the swap follow only when there is one.
  FrameBuilder::Build(*world_, *frame_, viewW_, viewH_);
  if (!renderer_) return;
  renderer_->Render(*frame_, viewW_, viewH_);
  renderer_->text().EndFrame();
  if (platform_) platform_->SwapBuffers();
  rendered_ = true;
}

// Fails until a frame has been drawn, and again after a return from the background until the next
// one.
bool App::ReadFrame(std::vector<uint8_t>& rgba, int& w, int& h) {
  if (!renderer_ || !rendered_) return false;
  // The back buffer is undefined after a swap on a real window: draw the last frame again
  // and read it before any swap.
  renderer_->Render(*frame_, viewW_, viewH_);
  return renderer_->ReadPixels(rgba, w, h);
}

bool App::Screenshot(const std::string& path) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadFrame(rgba, w, h)) {
    Log::Error("screenshot {}: nothing rendered{}", path,
               opt_.headless ? " (--headless draws nothing; use --offscreen)" : "");
    return false;
  }
  // An error in making the folder is not tested here; the result comes from WritePng.
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  return WritePng(path, rgba, w, h);
}

void App::PrintWidgets() {
  std::vector<WidgetInfo> list;
  ui_->ListWidgets(list);
  for (auto& wi : list) std::printf("%s\n", FormatWidgetLine(wi).c_str());
  std::fflush(stdout);
}

// Returns 2 for a bad command line, 1 when setting up, the script or the screenshot fails, and
// otherwise the code set for quitting.
int App::Run(int argc, char** argv, double mainStartMs) {
  std::string err;
  const std::string program = argc > 0 ? fs::path(argv[0]).filename().string() : "game";
  if (!cli_.Parse(argc, argv, opt_, err)) {
    std::fprintf(stderr, "%s\n%s\n", err.c_str(), cli_.Usage(program).c_str());
    return 2;
  }
  if (opt_.help) {
    std::printf("%s\n", cli_.Help(program).c_str());
    return 0;
  }
  // A broken script is reported before anything runs.
  std::unique_ptr<ScriptRunner> script;
  if (!opt_.script.empty()) {
    auto commands = Script::Load(opt_.script, err);
    if (!commands) {
      std::fprintf(stderr, "%s: %s\n", opt_.script.c_str(), err.c_str());
      return 1;
    }
    script = std::make_unique<ScriptRunner>(std::move(*commands));
  }
  if (!PrepareDataDir(err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }
  Log::SetFile((fs::path(dataDir_) / "log.txt").string());
  // Opening puts off the backup copy, which the loop makes after the first frame. A store that
  // does not open is reported, and the run goes on.
  if (!prefs_.Open(dataDir_, /*deferBackup=*/true))
    std::fprintf(stderr, "cannot open the preference store in %s: progress will not be saved\n", dataDir_.c_str());
  // Options overwrite stored values before beforeStart or the game reads them, and they are saved
  // with the rest at the end.
  for (auto& p : opt_.prefs) {
    if (p.isInt)
      prefs_.SetInt(p.key, p.intValue);
    else
      prefs_.SetString(p.key, p.text);
  }
  if (info_.beforeStart && !opt_.showcase) {
    // A code of 0 or more ends the run here, before a window or sound device is opened; a negative
    // one lets it go on.
    if (const int code = info_.beforeStart(*this); code >= 0) {
      prefs_.Save();
      return code;
    }
  }
  // A given seed starts the random numbers from the same point each run; without one the clock
  // makes runs differ.
  Random::Seed(opt_.hasSeed
                   ? opt_.seed
                   : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  if (!OpenBackends(err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }

  AddProbe("audio-device", [this] { return std::string(audioOut_ && audioOut_->IsOpen() ? "open" : "closed"); });
  AddProbe("audio-music", [this] { return std::to_string(audio_.NotesPlayed(Bus::Music)); });
  AddProbe("audio-effects", [this] { return std::to_string(audio_.NotesPlayed(Bus::Effects)); });
  world_ = std::make_unique<World>();
  InstallSystems();
  if (opt_.showcase) {
    Showcase::Register(*world_);
  } else if (info_.setup) {
    info_.setup(*this);
  }
  AppHost host(*this, *world_, *input_, *ui_, prefs_);

  BenchStats bench(mainStartMs);
  ProfilerWindow profiler;
  // These runs advance by exactly 1/60 s a frame however long it takes, so 60 frames make one
  // second of game time on a slow or a fast machine.
  const bool fixedStep = opt_.headless || opt_.offscreen || opt_.benchFrames > 0;
  double last = MonotonicSeconds();
  int64_t frames = 0;
  int exitCode = 0;
  while (!quit_) {
    HandleEvents();
    if (quit_) break;
    if (background_) {  // nothing advances or draws while the app is away
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Moved along while waiting, so the time away does not show up as one long step on return.
      last = MonotonicSeconds();
      continue;
    }
    double now = MonotonicSeconds();
    // A player's step is cut to a quarter of a second: after a 2 second stall the world moves on
    // by 0.25 s, not by 2.
    double dt = fixedStep ? 1.0 / 60.0 : std::clamp(now - last, 0.0, 0.25);
    last = now;
    if (script) {
      auto st = script->Tick(host, dt);
      if (st == ScriptRunner::Status::Failed) {
        std::fprintf(stderr, "%s\n", script->failure().c_str());
        exitCode = 1;
        break;
      }
      // The loop ends after this frame and not at once, so the script's last commands are still
      // stepped and drawn before a screenshot. A failed script breaks out without that frame.
      if (st == ScriptRunner::Status::Done) quit_ = true;
    }
    world_->Step(dt);
    SyncAudio(dt);
    RenderFrame();
    ++frames;
    if (opt_.benchFrames > 0) {
      if (frames == 1) {
        renderer_->Finish();
        bench.FirstFramePresented();
      } else if (world_->time.time < opt_.benchAfter) {
        bench.Restart();  // the frames that count start later
      } else {
        bench.FrameDone();
        if (bench.frames() == 1) profiler.Open();  // from the second measured frame on
        const RenderStats gpu = renderer_->lastFrameStats();
        bench.AddGpuFrame(double(gpu.drawCalls), double(gpu.triangles), double(gpu.uploadBytes),
                         gpu.cachedFrames > 0);
      }
      // Counts measured frames only: the first frame and those before benchAfter do not bring the
      // end closer. The limit on `frames` further down counts them all.
      if (bench.frames() >= opt_.benchFrames) quit_ = true;
    }
    if (frames == 1) prefs_.RefreshBackup();  // after the first frame: the copy syncs to disk
    if (opt_.frames > 0 && frames >= opt_.frames) quit_ = true;
    if (opt_.seconds > 0 && world_->time.time >= opt_.seconds) quit_ = true;
  }

  profiler.Close();
  // The code set for quitting applies only when the script has not failed.
  if (exitCode == 0) exitCode = quitCode_;
  // A measured run may end inside its script: the script only leads to the scene measured.
  const bool benchDone = opt_.benchFrames > 0 && bench.frames() >= opt_.benchFrames;
  // A script still running with commands left means the run was cut short, for instance by a frame
  // limit or a closed window, and that counts as a failure.
  if (script && exitCode == 0 && !benchDone && script->status() == ScriptRunner::Status::Running &&
      !script->AtEnd()) {
    std::fprintf(stderr, "script line %d: the run ended before the script did\n", script->currentLine());
    exitCode = 1;
  }
  // A failed screenshot turns a good result into 1 but does not replace an earlier code.
  if (!opt_.screenshot.empty() && !Screenshot(opt_.screenshot) && exitCode == 0) exitCode = 1;
  if (opt_.listUi) PrintWidgets();
  if (opt_.benchFrames > 0) std::printf("%s\n", bench.Summary().c_str());
  prefs_.Save();
  return exitCode;
}

}  // namespace eng
