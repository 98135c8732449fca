/*
 * Checks how SDL events become the engine's platform events, and how the platform opens. Most
 * tests hand made-up SDL_Event values straight to Translate, which fixes their order and content
 * without a real device. They run on an offscreen window, whose drawable size turns finger
 * positions into pixels. The resize test instead goes through SDL's own queue with PollEvents. The
 * last two tests do without the fixture: one needs opening to fail, the other only asks for a data
 * folder.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/input/Keys.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace eng {
namespace {

// Each test opens a platform of its own, so fingers left down in one test are not carried into the
// next.
class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    WindowOptions opt;
    opt.offscreen = true;
    opt.vsync = false;
    std::string err;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a window that
    // did not open.
    ASSERT_TRUE(platform.Open(opt, err)) << err;
  }
  // Collects the output of all events in one list. An event may add nothing, so positions in the
  // result need not match those in the input.
  std::vector<PlatformEvent> Feed(std::initializer_list<SDL_Event> events) {
    std::vector<PlatformEvent> out;
    for (const SDL_Event& e : events) platform.Translate(e, out);
    return out;
  }
  SdlPlatform platform;
};

// SDL_Event is a union, so only the member that the type selects is filled in. Passing
// SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a touch.
SDL_Event Mouse(uint32_t type, int x, int y, uint32_t which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Positions are fractions of the window from 0 to 1, unlike the pixels in Mouse. SDL_MOUSE_TOUCHID
// as the device marks a touch made from the mouse.
SDL_Event Finger(uint32_t type, int64_t finger, float x, float y, int64_t device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Simple(uint32_t type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// SDL sends all window changes under one type; the event field says which change it was.
SDL_Event Window(uint8_t event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

SDL_Event Key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// Flipping sets only the direction flag and leaves y as given, so turning the sign round is left
// to Translate.
SDL_Event Wheel(int y, bool flipped = false, uint32_t which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.which = which;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}

// A turn of two notches stays one event with the value -2, not two events.
TEST_F(SdlPlatformTest, WheelNotchesCountUpAwayFromThePlayer) {
  auto ev = Feed({Wheel(1), Wheel(-2), Wheel(1, true), Wheel(0), Wheel(3, false, SDL_TOUCH_MOUSEID)});
  std::vector<float> notches;
  for (const PlatformEvent& e : ev) {
    EXPECT_EQ(e.type, PlatformEvent::Wheel);
    notches.push_back(e.wheel);
  }
  // A flipped ("natural") wheel reports the other way round; no movement, and wheels made
  // from touches, are dropped.
  EXPECT_EQ(notches, (std::vector<float>{1, -2, -1}));
}

TEST_F(SdlPlatformTest, OpensAnOffscreenGlWindow) {
  int w, h;
  // SetUp leaves the size options alone, so these are the default window's dimensions.
  platform.DrawableSize(w, h);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  EXPECT_STREQ(platform.videoDriver(), "offscreen");
  EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
  const double t0 = platform.Now();
  EXPECT_GE(platform.Now(), t0);
}

// One finger is one pointer: the mouse copies SDL makes of touches (and touch copies of the
// mouse) are dropped; fingers get the lowest free id from 1, in drawable pixels.
TEST_F(SdlPlatformTest, MouseAndTouchMakeOnePointerModel) {
  // Finger 77 takes id 1 at (0.5 * 540, 0.25 * 960) = (270, 240), and 99 takes id 2. Lifting 77
  // frees id 1, which 55 then gets although 99 is still down. Ten events in, seven out.
  auto ev = Feed({
      Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
      Mouse(SDL_MOUSEMOTION, 12, 22),
      Mouse(SDL_MOUSEBUTTONUP, 12, 22),
      Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
      Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID),
      Finger(SDL_FINGERDOWN, 88, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
      Finger(SDL_FINGERDOWN, 99, 1.f, 1.f),
      Finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
      Finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f),  // never pressed
      Finger(SDL_FINGERDOWN, 55, 0.f, 0.f),
  });
  struct Want {
    PlatformEvent::Type type;
    int id;
    bool touch;
    float x, y;
  };
  const Want want[] = {
      {PlatformEvent::PointerDown, 0, false, 10, 20},  {PlatformEvent::PointerMove, 0, false, 12, 22},
      {PlatformEvent::PointerUp, 0, false, 12, 22},    {PlatformEvent::PointerDown, 1, true, 270, 240},
      {PlatformEvent::PointerDown, 2, true, 540, 960}, {PlatformEvent::PointerUp, 1, true, 270, 480},
      {PlatformEvent::PointerDown, 1, true, 0, 0},
  };
  // Has to be fatal: the loop below indexes both lists with one counter.
  ASSERT_EQ(ev.size(), std::size(want));
  for (size_t i = 0; i < ev.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ev[i].type, want[i].type);
    EXPECT_EQ(ev[i].pointerId, want[i].id);
    EXPECT_EQ(ev[i].touch, want[i].touch);
    EXPECT_FLOAT_EQ(ev[i].x, want[i].x);
    EXPECT_FLOAT_EQ(ev[i].y, want[i].y);
  }
}

TEST_F(SdlPlatformTest, AppAndWindowEvents) {
  // The first three events all mean going to the background but give one Background, and the
  // restore after the return to the foreground adds nothing; the later minimize and restore make a
  // second pair. The Android back key arrives as 27, like Escape, while the repeated 'a' and F1
  // give no event.
  auto ev = Feed(
      {Simple(SDL_APP_WILLENTERBACKGROUND), Simple(SDL_APP_DIDENTERBACKGROUND),
       Window(SDL_WINDOWEVENT_MINIMIZED), Simple(SDL_APP_DIDENTERFOREGROUND),
       Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
       Window(SDL_WINDOWEVENT_SIZE_CHANGED),  // size did not change: nothing
       Key(SDLK_ESCAPE), Key(SDLK_a), Key(SDLK_a, true), Key(SDLK_AC_BACK), Key(SDLK_F1), Key(SDLK_LEFT), Key(SDLK_RIGHT), Key(SDLK_SPACE),
       Key(SDLK_b), Simple(SDL_QUIT)});
  std::vector<std::pair<PlatformEvent::Type, int>> got;
  for (const PlatformEvent& e : ev) got.emplace_back(e.type, e.key);
  const std::vector<std::pair<PlatformEvent::Type, int>> want = {
      {PlatformEvent::Background, 0}, {PlatformEvent::Foreground, 0}, {PlatformEvent::Background, 0},
      {PlatformEvent::Foreground, 0}, {PlatformEvent::KeyDown, 27},   {PlatformEvent::KeyDown, 'a'},
      {PlatformEvent::KeyDown, 27},   {PlatformEvent::KeyDown, Keys::kLeft}, {PlatformEvent::KeyDown, Keys::kRight},
      {PlatformEvent::KeyDown, ' '},  {PlatformEvent::KeyDown, 'b'},  {PlatformEvent::Quit, 0}};
  EXPECT_EQ(got, want);
}

TEST_F(SdlPlatformTest, ResizeReportsTheNewDrawableSizeOnce) {
  std::vector<PlatformEvent> ev;
  // One resize can put more than one window event in SDL's queue, hence the check for exactly one
  // Resized.
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 800);
  platform.PollEvents(ev);
  // Fatal, because the iterator found next is dereferenced without a check against end().
  ASSERT_EQ(std::count_if(ev.begin(), ev.end(), [](auto& e) { return e.type == PlatformEvent::Resized; }), 1);
  auto it = std::find_if(ev.begin(), ev.end(), [](auto& e) { return e.type == PlatformEvent::Resized; });
  EXPECT_EQ(it->x, 600);
  EXPECT_EQ(it->y, 800);
}

// Runs in a fresh process: video started by another test would be reused by SDL.
TEST(SdlPlatformOpen, SaysWhyWhenThereIsNoDisplay) {
  // The default style only forks, and the child would inherit SDL's state; this one starts the
  // test binary again for this test alone.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code is 0 only if opening failed, the platform reports itself closed and the error
  // starts with the expected words. The error is also printed because EXPECT_EXIT matches its
  // pattern against stderr. The driver variable is set in the child, so other tests don't see it.
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        SdlPlatform platform;
        std::string err;
        const bool opened = platform.Open(WindowOptions{}, err);
        std::fprintf(stderr, "%s\n", err.c_str());
        std::exit(!opened && !platform.isOpen() && err.rfind("no display available: ", 0) == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "no display available: ");
}

TEST(SdlPlatformDataDir, IsAWritableFolderNamedAfterTheApp) {
  const std::string dir = DefaultDataDir("eng-test-org", "eng-test-app");
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.find("eng-test-app"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  // Deletes recursively, so the names passed above must stay ones that no real application uses.
  std::filesystem::remove_all(std::filesystem::path(dir).parent_path());
}

}  // namespace
}  // namespace eng
