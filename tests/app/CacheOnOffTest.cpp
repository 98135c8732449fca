// The real scenes drawn with the renderer's cached pictures and without them look the same:
// the start menu, a trade in progress, the gift window over the office, and the home with
// everything owned (the measured scenes' own recipes, cut short).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/app/ProcessUtil.h"

using namespace tt::test;

namespace {

// The game's arguments for a scene of bench/scenes.sh.
std::string RecipeOf(const std::string& scene) {
  const std::string cmd = std::string(TT_SOURCE_DIR) + "/bench/scenes.sh --args " + scene;
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace

TEST(CacheOnOff, RealScenesLookTheSameCachedAndUncached) {
  const std::string dir = FreshDir("cache-on-off");
  struct Case {
    const char* scene;
    bool cacheUsed;  // the home's camera sways: nothing there ever stands still
  } cases[] = {{"menu", true}, {"trade", true}, {"gift", true}, {"home-full", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string recipe = RecipeOf(c.scene);
    ASSERT_NE(recipe.find("--bench-frames"), std::string::npos) << recipe;
    std::string shot[2];
    for (int on = 0; on < 2; ++on) {
      shot[on] = dir + "/" + c.scene + (on ? "-cached.png" : "-drawn.png");
      auto r = RunGame("--offscreen " + recipe + " --bench-frames 90 --data-dir " + dir + "/" + c.scene +
                           std::to_string(on) + " --screenshot " + shot[on],
                       std::string("SDL_AUDIODRIVER=dummy ENGINE_RENDER_CACHE=") + (on ? "1" : "0"));
      ASSERT_EQ(r.exitCode, 0) << r.output;
      EXPECT_NE(r.output.find(on ? "cached still pictures on" : "cached still pictures off"),
                std::string::npos);
      if (on && c.cacheUsed) {
        EXPECT_GT(FieldOf(r.output, "cached_frames"), 10) << r.output;
      }
      if (!on) {
        EXPECT_EQ(FieldOf(r.output, "cached_frames"), 0) << r.output;
      }
    }
    // The cached layer is drawn upside down and its blends round a little differently, so a
    // few edge pixels of moving parts and blended glass come out otherwise (up to about 110 in
    // a debug build, fewer in release); a stale or missing part differs by far more.
    const long differing = DifferingPixels(shot[0], shot[1], 3);
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, 200);
  }
}
