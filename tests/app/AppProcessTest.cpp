// The program as a whole: command line, scripts, failures at start-up, screenshots, listing
// and benchmark output.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "tests/app/ProcessUtil.h"

using namespace tt::test;

// Counts the pixels in which two images differ by more than the tolerance, or gives -1 when one
// cannot be read or their sizes differ. Callers must tell -1 from 0, which means a match. Alpha is
// not compared.
long tt::test::DifferingPixels(const std::string& pngA, const std::string& pngB, int tolerance) {
  int wa = 0, ha = 0, wb = 0, hb = 0, n = 0;
  // The last argument forces four channels, which the i * 4 stepping relies on; n merely receives
  // the file's own count.
  unsigned char* a = stbi_load(pngA.c_str(), &wa, &ha, &n, 4);
  unsigned char* b = stbi_load(pngB.c_str(), &wb, &hb, &n, 4);
  long differing = -1;
  if (a && b && wa == wb && ha == hb) {
    differing = 0;
    for (long i = 0; i < long(wa) * ha; ++i)
      for (int c = 0; c < 3; ++c)
        if (std::abs(a[i * 4 + c] - b[i * 4 + c]) > tolerance) {
          // One channel is enough, and the break stops a pixel from counting twice. With tolerance
          // 3, a difference of 3 passes and 4 counts.
          ++differing;
          break;
        }
  }
  // Freeing null does nothing, so a failed load needs no check here.
  stbi_image_free(a);
  stbi_image_free(b);
  return differing;
}

TEST(AppProcess, ScriptFailureNamesTheLineAndWhatWasFound) {
  std::string dir = FreshDir("fail");
  std::string script = WriteFile(dir, "s.tts", "# a comment\nexpect-scene Showcase\nexpect-text Title Wrong words\n");
  auto r = RunGame("--headless --showcase --data-dir " + dir + "/data --script " + script);
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("script line 3: expect-text Title Wrong words"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Engine showcase"), std::string::npos) << r.output;
}

// The first line is valid and the second misspelt, so this passes only if the whole script is
// parsed before its first step runs.
TEST(AppProcess, BadScriptLineIsReportedBeforeAnythingRuns) {
  std::string dir = FreshDir("badline");
  std::string script = WriteFile(dir, "s.tts", "wait 1\ntapp 10 10\n");
  auto r = RunGame("--headless --showcase --data-dir " + dir + "/data --script " + script);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("script line 2"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("loading"), std::string::npos) << "a scene was loaded: " << r.output;
  // The folder lies inside the fresh one and the test does not create it, so its existence would
  // show that the program got as far as its storage.
  EXPECT_FALSE(std::filesystem::exists(dir + "/data")) << "the data folder was touched";
}

// Each case gives arguments, an environment prefix for the command (empty for none) and a piece of
// text the output must contain. The cases that name a data folder get one of their own, so they
// share no save.
TEST(AppProcess, StartUpFailuresGiveOneClearLineAndANonZeroExit) {
  struct Case {
    const char* what;
    std::string args, env, needle;
  } cases[] = {
      {"unknown flag", "--frobnicate", "", "--frobnicate"},
      {"bad value", "--window 12xfoo", "", "--window"},
      {"no display", "--frames 1 --data-dir " + FreshDir("nodisplay"), "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11",
       "no display"},
      {"no display, no driver asked for", "--frames 1 --data-dir " + FreshDir("nodisplay2"),
       "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "no display available"},
      {"no font", "--offscreen --frames 1 --data-dir " + FreshDir("nofont"), "ENGINE_FONT_DIR=/nonexistent", "no font"},
  };
  for (auto& c : cases) {
    auto r = RunGame(c.args, c.env);
    EXPECT_NE(r.exitCode, 0) << c.what;
    // By shell convention a process killed by a signal reports 128 plus its number, for example
    // 139 for signal 11. A lower code means the program ended by itself.
    EXPECT_LT(r.exitCode, 128) << c.what << ": crashed\n" << r.output;
    EXPECT_NE(r.output.find(c.needle), std::string::npos) << c.what << ":\n" << r.output;
  }
}

// Storage that takes no writes does not stop the game: it starts (from the save it can read),
// plays, and tells the player once that progress is not being saved.
TEST(AppProcess, UnwritableStorageStillStartsAndSaysSo) {
  // /dev/null is not a directory, so nothing can be created below it, not even by root.
  const RunResult none = RunGame("--headless --frames 5 --data-dir /dev/null/sub");
  EXPECT_EQ(none.exitCode, 0) << none.output;
  EXPECT_NE(none.output.find("will not be saved"), std::string::npos) << none.output;

  const std::string dir = FreshDir("readonly");
  // This run stores the values while the folder is still writable. The later run does not pass
  // them, so it can show them only by reading the save.
  ASSERT_EQ(RunGame("--headless --frames 5 --data-dir " + dir + " --pref-int firstrun=1 --pref-int level=8 "
                    "--pref-str longmoney=22222").exitCode,
            0);
  // Binding the folder onto itself makes it a mount point, which can then be made read-only alone.
  // Permission bits would not do, as root writes past them. Where mounting fails, the skip leaves
  // the test here.
  if (std::system(("mount --bind " + dir + " " + dir + " 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "no bind mounts here (needs root)";
  ASSERT_EQ(std::system(("mount -o remount,ro,bind " + dir).c_str()), 0);
  // The script is written outside the folder, which takes no writes by now, and the process id
  // keeps parallel runs apart. The stored 22222 has to appear as $22.2K.
  const std::string script = WriteFile("/tmp", "tt-readonly-" + std::to_string(getpid()) + ".tts",
                                       "wait-until-visible saveWarning 4\nexpect-text levelText Day 8\n"
                                       "expect-text moneyText $22.2K\n");
  const RunResult r = RunGame("--headless --data-dir " + dir + " --script " + script);
  // No fatal assertion stands between the read-only remount and this line, so a failed run is
  // unmounted as well.
  std::system(("umount " + dir).c_str());
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(AppProcess, OffscreenScreenshotHasTheShowcaseContent) {
  std::string dir = FreshDir("shot");
  auto r = RunGame("--offscreen --showcase --frames 80 --data-dir " + dir + "/data --screenshot " + dir + "/s.png");
  // Fatal, because without a clean exit there may be no image to load.
  ASSERT_EQ(r.exitCode, 0) << r.output;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load((dir + "/s.png").c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  // The green of the first card, the white header and the sky gradient must all be there.
  auto near = [](const unsigned char* p, int r, int g, int b) {
    // Each channel may be off by up to 11, which allows for blending: a red of 0x2E (46) matches
    // from 35 to 57.
    return std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12;
  };
  int green = 0, white = 0, sky = 0;
  for (int i = 0; i < w * h; ++i) {
    const unsigned char* p = px + i * 4;
    green += near(p, 0x2E, 0xCC, 0x71);
    white += near(p, 0xFA, 0xFA, 0xFA);
    // The gradient is sampled at two of its tones; the "or" counts a pixel near both just once.
    sky += near(p, 0x7E, 0xC8, 0xF2) || near(p, 0x9A, 0xD5, 0xF7);
  }
  stbi_image_free(px);
  // The limits are low floors out of 540 * 960 = 518400 pixels, so small shifts in the layout pass
  // while a missing element does not.
  EXPECT_GT(green, 2000);
  EXPECT_GT(white, 5000);
  EXPECT_GT(sky, 500);
}

// Asking for a picture where nothing is drawn must fail with the reason, not end well without a
// file.
TEST(AppProcess, HeadlessScreenshotIsRefusedWithAReason) {
  std::string dir = FreshDir("hshot");
  auto r = RunGame("--headless --showcase --frames 2 --data-dir " + dir + "/data --screenshot " + dir + "/s.png");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("--headless draws nothing"), std::string::npos) << r.output;
}

// Names are searched with the bracket that opens their rectangle, so the same word elsewhere in
// the output does not match.
TEST(AppProcess, ListUiPrintsVisibleWidgetsWithRectsTextAndButtons) {
  std::string dir = FreshDir("list");
  auto r = RunGame("--headless --showcase --frames 5 --list-ui --data-dir " + dir + "/data");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("Title ["), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"Engine showcase\""), std::string::npos);
  EXPECT_NE(r.output.find("TapButton ["), std::string::npos);
  EXPECT_NE(r.output.find("interactable"), std::string::npos);
  EXPECT_NE(r.output.find("ScreenLabel"), std::string::npos) << "world canvas widgets are listed";
  // Five frames are too few for this text to appear, which makes it the example of a hidden
  // widget.
  EXPECT_EQ(r.output.find("DelayedText ["), std::string::npos) << "hidden widgets are not listed";
}

// Checks that each figure is printed but not its value, which depends on the machine.
TEST(AppProcess, BenchFramesPrintsTheFigures) {
  std::string dir = FreshDir("bench");
  auto r = RunGame("--offscreen --showcase --bench-frames 30 --data-dir " + dir + "/data");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* key : {"BENCH ", "startup_ms=", "cpu_ms_per_frame_median=", "cpu_ms_per_frame_p95=", "peak_rss_kB=",
                          "draws_per_frame_median=", "triangles_per_frame_median=", "upload_kB_per_frame_median=",
                          "cached_frames="})
    EXPECT_NE(r.output.find(key), std::string::npos) << key << "\n" << r.output;
}

TEST(AppProcess, ARunThatEndsBeforeItsScriptIsAFailure) {
  std::string dir = FreshDir("secs");
  std::string script = WriteFile(dir, "s.tts", "wait 5\nlog never\n");
  auto r = RunGame("--headless --showcase --seconds 0.5 --data-dir " + dir + "/data --script " + script);
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("script line 1"), std::string::npos) << r.output;

  // A measured run ends when its frames are counted: the script only led to the scene.
  auto bench = RunGame("--offscreen --showcase --bench-frames 10 --data-dir " + dir + "/data2 --script " + script);
  // The same script is just as unfinished here, yet the run counts as a success because its frame
  // count decides the end.
  EXPECT_EQ(bench.exitCode, 0) << bench.output;
  EXPECT_NE(bench.output.find("BENCH "), std::string::npos) << bench.output;
}
