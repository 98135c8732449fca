// The game in a real X11 window (an Xvfb server of the test's own): the renderer's cached
// still picture is in use there as offscreen, through EGL and through GLX, whose window depth
// buffer has no format the picture can be copied to, and the window shows what offscreen does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/app/ProcessUtil.h"

using namespace tt::test;

namespace {

// An X server on a display number it picks itself; stopped with the fixture.
class XvfbServer {
 public:
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      dup2(devnull, 2);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char buf[32] = {};
    const ssize_t n = pid_ > 0 ? read(fds[0], buf, sizeof buf - 1) : -1;
    close(fds[0]);
    if (n <= 0) return false;
    const std::string number(buf, buf + n - (buf[n - 1] == '\n' ? 1 : 0));
    display_ = ":" + number;
    // Its socket, before a client may connect (a loaded machine can be slow to show it).
    const std::string socket = "/tmp/.X11-unix/X" + number;
    for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) usleep(50000);
    return true;
  }
  ~XvfbServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }
  // The server still runs (it may have gone down on a loaded machine).
  bool Alive() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

bool HaveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

}  // namespace

TEST(WindowCache, TheStillPictureIsUsedInAnX11WindowAsOffscreen) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
  XvfbServer x;
  ASSERT_TRUE(x.Start()) << "Xvfb did not start";
  const std::string dir = FreshDir("window-cache");
  const std::string run = "--pref-int firstrun=1 --bench-after 1 --bench-frames 90 --data-dir ";
  auto off = RunGame("--offscreen " + run + dir + "/off --screenshot " + dir + "/off.png",
                     "SDL_AUDIODRIVER=dummy ENGINE_RENDER_CACHE=1");
  ASSERT_EQ(off.exitCode, 0) << off.output;
  EXPECT_GT(FieldOf(off.output, "cached_frames"), 80) << off.output;
  struct Case {
    const char* name;
    const char* env;
  } cases[] = {{"egl", ""}, {"glx", "SDL_VIDEO_X11_FORCE_EGL=0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shot = dir + "/" + c.name + ".png";
    const std::string env = "SDL_AUDIODRIVER=dummy ENGINE_RENDER_CACHE=1 DISPLAY=" + x.display() + " " + c.env;
    auto r = RunGame(run + dir + "/" + c.name + " --screenshot " + shot, env);
    // A server under load (a sanitizer build beside a full test run) may refuse connections for
    // a while; again, waiting a little longer each time.
    bool alive = true;
    for (int retry = 1; retry <= 8 && r.output.find("no display available") != std::string::npos; ++retry) {
      if (!(alive = x.Alive())) break;
      usleep(static_cast<useconds_t>(retry) * 1000000);
      r = RunGame(run + dir + "/" + c.name + std::to_string(retry) + " --screenshot " + shot, env);
    }
    // An X server that never took a client (or went down) says nothing about the game's window.
    if (r.output.find("no display available") != std::string::npos)
      GTEST_SKIP() << "the X server " << (alive ? "took no connection" : "went down") << ": " << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("video driver x11"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("still layer off"), std::string::npos) << r.output;
    EXPECT_GT(FieldOf(r.output, "cached_frames"), 80) << r.output;
    // A depth buffer of other precision (GLX's 32 bits) may settle a rare depth tie the other way,
    // and a window hears the server's pointer and focus events at frames that depend on the
    // machine's load: a few hundred pixels of 518,400 may differ, a missing or misplaced widget
    // differs in thousands.
    const long differing = DifferingPixels(dir + "/off.png", shot, 2);
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, 400);
  }
}
