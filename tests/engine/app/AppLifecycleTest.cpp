// The app loop with fake backends: background and foreground, and exceptions at start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/render/null/NullTextProvider.h"

using namespace eng;

namespace {

// Sends a scripted event on a given poll.
class FakePlatform : public Platform {
 public:
  // Pairs of poll number and event. The counter goes up before the comparison, so the first poll
  // is number 1 and an entry at 3 arrives with the third.
  std::vector<std::pair<int, PlatformEvent::Type>> plan;
  int polls = 0;
  bool Open(const WindowOptions&, std::string&) override { return true; }
  void Close() override {}
  void PollEvents(std::vector<PlatformEvent>& out) override {
    ++polls;
    for (auto& [at, type] : plan)
      if (at == polls) {
        PlatformEvent e;
        e.type = type;
        out.push_back(e);
      }
  }
  void SwapBuffers() override {}
  void DrawableSize(int& w, int& h) const override {
    w = 540;
    h = 960;
  }
  double Now() const override { return MonotonicSeconds(); }
  const char* videoDriver() const override { return "fake"; }
};

// Kept outside the renderer because the app owns that and is gone when RunApp returns; the test
// reads the figures afterwards.
struct Counts {
  int renders = 0, releases = 0, restores = 0, rendersWhileReleased = 0;
  bool released = false;
};

class FakeRenderer : public Renderer {
 public:
  explicit FakeRenderer(Counts* c) : c_(c), text_("", false) {}
  void Render(const FrameData&, int, int) override {
    ++c_->renders;
    // Counts a render made between ReleaseGpu and RestoreGpu, when a real renderer would have no
    // GPU objects to draw with.
    if (c_->released) ++c_->rendersWhileReleased;
  }
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
  TextProvider& text() override { return text_; }
  void ReleaseGpu() override {
    ++c_->releases;
    c_->released = true;
  }
  bool RestoreGpu() override {
    ++c_->restores;
    c_->released = false;
    return true;
  }
  const char* name() const override { return "fake"; }

 private:
  Counts* c_;
  NullTextProvider text_;
};

struct PauseLog : Component {
  std::vector<bool>* log;
  explicit PauseLog(std::vector<bool>* l) : log(l) {}
  void OnApplicationPause(bool paused) override { log->push_back(paused); }
};

// The process id keeps test processes running side by side apart. Leftovers are removed, but the
// folder itself is not created here.
std::string TempDir(const char* name) {
  auto d = std::filesystem::temp_directory_path() / (std::string("tt-app-") + name + std::to_string(getpid()));
  std::filesystem::remove_all(d);
  return d.string();
}

// The arguments are taken by value because argv needs writable strings that live until Main
// returns. The app is destroyed on return, so checks made afterwards see a finished run.
int RunApp(AppBackends b, std::function<void(App&)> setup, std::vector<std::string> args) {
  App app({.org = "Test", .name = "Test", .title = "Test", .setup = std::move(setup)}, std::move(b));
  std::vector<char*> argv{const_cast<char*>("app")};
  for (auto& a : args) argv.push_back(a.data());
  return app.Main(static_cast<int>(argv.size()), argv.data(), 0);
}

}  // namespace

TEST(AppLifecycle, BackgroundStopsRenderingFlushesAndReleasesTheGpuThenComesBack) {
  Log::SetQuiet(true);
  Counts counts;
  std::vector<bool> pauses;
  auto* platform = new FakePlatform;
  platform->plan = {{3, PlatformEvent::Background}, {8, PlatformEvent::Foreground}, {12, PlatformEvent::Quit}};
  AppBackends b;
  // The raw pointer lets the test set the plan before the app takes ownership. The factory must be
  // called just once, since a second call would give the same object to two owners.
  b.platform = [platform] { return std::unique_ptr<Platform>(platform); };
  b.renderer = [&](std::string&) { return std::make_unique<FakeRenderer>(&counts); };
  std::string dir = TempDir("bg");
  int rc = RunApp(std::move(b),
                  [&](App& app) {
                    app.world().RegisterScene(0, "S", [&](World& w) { w.Create("p")->AddComponent<PauseLog>(&pauses); });
                    app.world().LoadScene(0);
                    app.prefs().SetInt("k", 5);
                  },
                  {"--data-dir", dir});
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(counts.releases, 1);
  EXPECT_EQ(counts.restores, 1);
  EXPECT_EQ(counts.rendersWhileReleased, 0);
  // Polls 1, 2 render; 3..7 are in the background; 8..11 render again.
  EXPECT_EQ(counts.renders, 2 + 4);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  // The store was written through: a fresh store on the same folder sees the value.
  PrefStore again;
  ASSERT_TRUE(again.Open(dir));
  EXPECT_EQ(again.GetInt("k", 0), 5);
}

TEST(AppLifecycle, AnExceptionFromTheGameNeverLeavesMain) {
  Log::SetQuiet(true);
  // Static, so the renderer factory can use it without capturing anything.
  static Counts counts;
  AppBackends b;
  b.headlessRenderer = [](std::string&) -> std::unique_ptr<Renderer> { return std::make_unique<FakeRenderer>(&counts); };
  // The setup throws before any scene is registered, and Main has to turn that into a non-zero
  // code and a log line holding the message. The limit of 3 frames ends the run even if the
  // exception were swallowed.
  int rc = RunApp(std::move(b), [](App&) { throw std::runtime_error("scene data broken"); },
                  {"--headless", "--frames", "3", "--data-dir", TempDir("throw")});
  EXPECT_NE(rc, 0);
  EXPECT_NE(Log::Recent().find("scene data broken"), std::string::npos);
}
