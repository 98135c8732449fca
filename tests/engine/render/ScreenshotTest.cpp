/*
 * Checks WritePng from both sides: a small image is written and decoded again with stb_image, an
 * independent reader, and bad requests must return false, log a line and leave no file. The
 * stb_image implementation is compiled into this file as static, so its symbols stay local to it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(Screenshot, WritesAPngThatReadsBackTheSamePixels) {
  // The process id keeps test processes running at the same time off each other's file.
  const fs::path path = fs::temp_directory_path() / ("shot-" + std::to_string(getpid()) + ".png");
  const int w = 3, h = 2;
  // Width and height differ and no two pixels are equal, so swapped sizes, flipped rows or
  // reordered channels show up. The alphas 128 and 0 over non-black colours would also expose
  // premultiplying.
  const std::vector<uint8_t> px = {255, 0,  0,  255, 0,  255, 0,  255, 0,   0,   255, 255,
                                   10,  20, 30, 255, 40, 50,  60, 128, 255, 255, 255, 0};
  ASSERT_TRUE(WritePng(path.string(), px, w, h));

  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // Both strings get an explicit length because magic has no terminating zero.
  EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  int rw = 0, rh = 0, channels = 0;
  // The final 4 asks for RGBA output whatever channel count the file has, to match px.
  unsigned char* back = stbi_load(path.string().c_str(), &rw, &rh, &channels, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(std::vector<uint8_t>(back, back + px.size()), px) << "row order and channels kept";
  stbi_image_free(back);
  fs::remove(path);
}

TEST(Screenshot, FailedWritesReturnFalseWithALogLine) {
  Log::SetQuiet(true);
  // 16 bytes, enough for 2x2 RGBA; the 3x2 case would need 24, and so does not match.
  const std::vector<uint8_t> px(4 * 4, 255);
  struct Case {
    const char* what;
    std::string path;
    int w, h;
  };
  const Case cases[] = {
      {"missing folder", "/nonexistent-folder/x/shot.png", 2, 2},
      {"size does not match the pixels", (fs::temp_directory_path() / "never.png").string(), 3, 2},
      {"empty image", (fs::temp_directory_path() / "never.png").string(), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(WritePng(c.path, px, c.w, c.h));
    EXPECT_NE(Log::Recent(1).find("not written"), std::string::npos) << Log::Recent(1);
  }
  EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "never.png"));
}

}  // namespace
}  // namespace eng
