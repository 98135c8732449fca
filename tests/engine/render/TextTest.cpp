/*
 * Tests text from font lookup to cached GL images. TtfFonts must find its files and give the same
 * size whether it measures or rasterises; NullTextProvider must give sizes without textures,
 * estimated or measured with a font; GlesTextProvider must reuse images by key and drop idle ones.
 * Font lookup depends on the ENGINE_FONT_DIR environment variable, so the tests set or clear it
 * through ScopedEnv around Open, which puts the previous value back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/sdl/TtfFonts.h"
#include "engine/render/gles3/GlesTextProvider.h"
#include "engine/render/null/NullTextProvider.h"
#include "tests/engine/render/GlesTestUtil.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the lifetime of the object, or unsets it when value is null.
// The name is kept as a pointer, so it must outlive the object; the tests pass literals.
struct ScopedEnv {
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv or unsetenv, which may invalidate the pointer from
    // getenv. had_ tells a variable that was unset from one that was set but empty.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// A folder of this process's own, removed with whatever a test has put into it.
struct EmptyDir {
  EmptyDir() : path(fs::temp_directory_path() / ("text-test-" + std::to_string(getpid()))) {
    fs::create_directories(path);
  }
  ~EmptyDir() { fs::remove_all(path); }
  fs::path path;
};

class TextFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    // Lasts until SetUp returns, which covers Open; the tests themselves run with the caller's
    // environment restored.
    ScopedEnv noOverride("ENGINE_FONT_DIR", nullptr);
    std::string err;
    ASSERT_TRUE(fonts.Open(err)) << err;
  }
  TtfFonts fonts;
};

TEST_F(TextFonts, MeasureMatchesTheRasterisedImage) {
  struct Case {
    TextKey key;
    bool multiLine;
  };
  const Case cases[] = {
      {{"Day 12", 52}, false},
      {{"PLAY", 72, true}, false},
      {{"€1,234 ¥5 £6 ₩7 ₽8", 38}, false},
      {{"two\nlines", 40}, true},
      {{"a long sentence that has to wrap onto more lines", 40, false, 300, TextAlign::Left}, true},
  };
  // Height of a single line at 40 px, the yardstick for the cases below that use the same pixel
  // size.
  const int lineH = [&] {
    int w, h;
    fonts.Measure(TextKey{"x", 40}, w, h);
    return h;
  }();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.text);
    int mw, mh, rw, rh;
    std::vector<uint8_t> alpha;
    ASSERT_TRUE(fonts.Measure(c.key, mw, mh));
    ASSERT_TRUE(fonts.Rasterize(c.key, alpha, rw, rh));
    EXPECT_EQ(mw, rw);
    EXPECT_EQ(mh, rh);
    EXPECT_EQ(alpha.size(), size_t(rw) * size_t(rh));
    // Matching sizes alone would also pass for a blank image, so some pixel has to be nearly
    // opaque.
    EXPECT_GT(*std::max_element(alpha.begin(), alpha.end()), 200);
    if (c.key.wrapWidth > 0) {
      EXPECT_LE(rw, c.key.wrapWidth);
    }
    if (c.multiLine && c.key.pixelSize == 40) {
      EXPECT_GE(rh, 2 * lineH);
    }
  }
  // Starting at -1 shows that Rasterize really writes both sizes: empty text is 0 wide but still
  // one line high.
  int w = -1, h = -1;
  std::vector<uint8_t> alpha;
  EXPECT_TRUE(fonts.Rasterize(TextKey{"", 40}, alpha, w, h));
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, lineH);
}

TEST_F(TextFonts, CurrencySignsHaveRealGlyphs) {
  std::vector<uint8_t> missing;
  int mw, mh;
  ASSERT_TRUE(fonts.Rasterize(TextKey{"\xF4\x8F\xBF\xBD", 48}, missing, mw, mh));  // U+10FFFD: no font has it
  for (const char* sign : {"€", "¥", "£", "₩", "₽", "$"}) {
    SCOPED_TRACE(sign);
    std::vector<uint8_t> alpha;
    int w, h;
    ASSERT_TRUE(fonts.Rasterize(TextKey{sign, 48}, alpha, w, h));
    EXPECT_GT(std::count_if(alpha.begin(), alpha.end(), [](uint8_t a) { return a > 128; }), 30);
    // Both images are made at 48 px, so a sign without a glyph would give the same width and the
    // same pixels as the missing one.
    EXPECT_TRUE(w != mw || alpha != missing) << "drawn as the missing-glyph box";
  }
}

// Short first line, long second: left alignment starts both at the left edge, right alignment
// pushes the short one to the right edge.
TEST_F(TextFonts, WrappedLinesFollowTheAlignment) {
  auto inkColumns = [&](TextAlign align) {
    std::vector<uint8_t> alpha;
    int w, h;
    EXPECT_TRUE(fonts.Rasterize(TextKey{"ab\nmuch longer line", 40, false, 0, align}, alpha, w, h));
    // Start values for an empty search: without any ink, first stays at w and last at -1.
    int first = w, last = -1;
    // Scans the upper half alone, which holds the short line "ab"; the long line below would hide
    // where it starts and ends.
    for (int y = 0; y < h / 2; ++y)
      for (int x = 0; x < w; ++x)
        if (alpha[size_t(y) * w + x] > 128) first = std::min(first, x), last = std::max(last, x);
    return std::tuple{first, last, w};
  };
  auto [lFirst, lLast, w] = inkColumns(TextAlign::Left);
  auto [rFirst, rLast, w2] = inkColumns(TextAlign::Right);
  EXPECT_LT(lFirst, 6);
  EXPECT_LT(lLast, w / 2);
  EXPECT_GT(rFirst, w / 2);
  EXPECT_GT(rLast, w - 8);
}

TEST(TextFontSearch, OverrideFolderIsUsedOrReportedMissing) {
  Log::SetQuiet(true);
  EmptyDir empty;
  {
    // Ends with this block, so the folder passed to the constructor below is tried without the
    // variable pointing at the same place.
    ScopedEnv env("ENGINE_FONT_DIR", empty.path.c_str());
    TtfFonts fonts;
    std::string err;
    EXPECT_FALSE(fonts.Open(err));
    EXPECT_NE(err.find("ENGINE_FONT_DIR"), std::string::npos) << err;
    EXPECT_NE(err.find(empty.path.string()), std::string::npos) << err;
    // The message has to fit on one log line.
    EXPECT_EQ(err.find('\n'), std::string::npos);
  }
  TtfFonts fonts(empty.path.string());
  std::string err;
  EXPECT_FALSE(fonts.Open(err));

  const fs::path ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The checks above need no installed font and have already run; the skip drops just the rest.
  if (!fs::exists(ttf)) GTEST_SKIP() << "DejaVu is not installed";
  fs::copy_file(ttf, empty.path / "DejaVuSans.ttf");
  ScopedEnv env("ENGINE_FONT_DIR", empty.path.c_str());
  TtfFonts fromEnv;
  ASSERT_TRUE(fromEnv.Open(err)) << err;
  EXPECT_EQ(fromEnv.regularPath(), (empty.path / "DejaVuSans.ttf").string());
  EXPECT_TRUE(fromEnv.boldPath().empty()) << "no bold file: synthesised";
  int w, h;
  EXPECT_TRUE(fromEnv.Measure(TextKey{"Bold", 30, true}, w, h));
  EXPECT_GT(w, 0);

  // The variable still points at the folder with the copied font, so the path checked below tells
  // which source was used.
  TtfFonts oneFile(ttf.string());  // an explicit folder wins over the environment
  ASSERT_TRUE(oneFile.Open(err)) << err;
  EXPECT_EQ(oneFile.regularPath(), ttf.string());
}

TEST(TextNull, EstimatesWithoutAFontAndMeasuresWithOne) {
  struct Case {
    TextKey key;
    int w, h;
  };
  // The expected sizes follow 0.55 of the pixel size per character and 1.2 per line: "abcd" at 20
  // is 4 * 11 = 44 wide and 24 high, and two lines at 10 are 2 * 12 = 24 high. The widest line
  // sets the width.
  const Case cases[] = {
      {{"abcd", 20}, 44, 24},
      {{"€€", 20}, 22, 24},  // code points, not bytes
      {{"ab\nabcdef", 10}, 33, 24},
      {{"abcdefghij", 20, false, 50}, 50, 3 * 24},  // 110 px wrapped at 50: three lines
      {{"", 20}, 0, 24},
  };
  NullTextProvider estimating("", false);
  EXPECT_FALSE(estimating.measuresWithFont());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.text);
    TextImage img = estimating.Get(c.key);
    EXPECT_EQ(img.texture, 0u);
    EXPECT_EQ(img.w, c.w);
    EXPECT_EQ(img.h, c.h);
  }

  Log::SetQuiet(true);
  ScopedEnv noOverride("ENGINE_FONT_DIR", nullptr);
  // The default arguments turn font measuring on, so its sizes must equal those of a separately
  // opened TtfFonts.
  NullTextProvider measuring;
  TtfFonts fonts;
  std::string err;
  ASSERT_TRUE(fonts.Open(err)) << err;
  ASSERT_TRUE(measuring.measuresWithFont());
  const TextKey key{"Money $1.5M", 52, true};
  int w, h;
  fonts.Measure(key, w, h);
  const TextImage img = measuring.Measure(key);
  EXPECT_EQ(img.texture, 0u);
  EXPECT_EQ(img.w, w);
  EXPECT_EQ(img.h, h);
}

using TextGles = test::GlesTest;

TEST_F(TextGles, ImagesAreCachedByKeyAndDroppedWhenIdle) {
  GlesTextProvider& text = renderer().glesText();
  // The provider belongs to the shared renderer and may already hold images, so counts are taken
  // relative to this one.
  const size_t before = text.imageCount();
  const TextKey kept{"kept", 30}, idle{"idle", 30};
  const TextImage a = text.Get(kept);
  const TextImage b = text.Get(idle);
  EXPECT_EQ(text.Get(kept).texture, a.texture) << "same key, same image";
  EXPECT_NE(a.texture, b.texture);
  EXPECT_EQ(text.Measure(TextKey{"measured only", 30}).texture, 0u);
  // Two images for three keys: Measure alone adds none.
  EXPECT_EQ(text.imageCount(), before + 2);
  EXPECT_NE(text.Resolve(b.texture), 0u);

  // Runs kIdleFrames + 1 frames; "kept" is requested before each EndFrame and "idle" in none of
  // them.
  for (uint64_t i = 0; i <= GlesTextProvider::kIdleFrames; ++i) {
    text.Get(kept);
    text.EndFrame();
  }
  EXPECT_EQ(text.Resolve(b.texture), 0u) << "idle image dropped";
  EXPECT_NE(text.Resolve(a.texture), 0u);
  EXPECT_EQ(text.Get(kept).texture, a.texture);
  EXPECT_NE(text.Get(idle).texture, b.texture) << "made again with a fresh id";
}

}  // namespace
}  // namespace eng
