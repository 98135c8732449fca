// Tiles screenshots into one contact sheet, each shrunk by a whole factor.
//   tt_screen_sheet OUT.png COLUMNS FACTOR IN.png...
// Pictures are placed left to right, top to bottom, in the order given, on a dark ground.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Pixels between neighbouring cells and also around the sheet's outer edge.
constexpr int kGap = 24;

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};

// The mean of each factor x factor block: a plain box filter, enough for a sheet.
Picture Shrink(const unsigned char* px, int w, int h, int factor) {
  Picture out;
  // Whole division drops the leftover right columns and bottom rows, so each block read below lies
  // inside the source: 1082 pixels at factor 4 give 270, and the last 2 are left out.
  out.w = w / factor;
  out.h = h / factor;
  out.rgba.resize(static_cast<size_t>(out.w) * out.h * 4);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx)
            sum += px[((static_cast<size_t>(y) * factor + dy) * w + x * factor + dx) * 4 + c];
        out.rgba[(static_cast<size_t>(y) * out.w + x) * 4 + c] = static_cast<unsigned char>(sum / (factor * factor));
      }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s OUT.png COLUMNS FACTOR IN.png...\n", argv[0]);
    return 2;
  }
  // atoi gives 0 for text that is no number; the floor of 1 keeps both values usable as divisors.
  const int columns = std::max(1, std::atoi(argv[2])), factor = std::max(1, std::atoi(argv[3]));
  std::vector<Picture> pictures;
  for (int i = 4; i < argc; ++i) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds, which Shrink's four-byte stride
    // relies on.
    unsigned char* px = stbi_load(argv[i], &w, &h, &n, 4);
    if (!px) {
      std::fprintf(stderr, "skipped %s: %s\n", argv[i], stbi_failure_reason());
      // A skipped file leaves no hole: later pictures move up one place.
      continue;
    }
    pictures.push_back(Shrink(px, w, h, factor));
    stbi_image_free(px);
  }
  if (pictures.empty()) return 1;
  int cellW = 0, cellH = 0;
  // All cells share the largest width and height; a smaller picture sits at its cell's top left.
  for (const Picture& p : pictures) cellW = std::max(cellW, p.w), cellH = std::max(cellH, p.h);
  // Rounds up so a part-filled last row counts: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  const int sheetW = columns * cellW + (columns + 1) * kGap, sheetH = rows * cellH + (rows + 1) * kGap;
  std::vector<unsigned char> sheet(static_cast<size_t>(sheetW) * sheetH * 4);
  for (size_t i = 0; i < sheet.size(); i += 4) sheet[i] = 0x1B, sheet[i + 1] = 0x22, sheet[i + 2] = 0x30, sheet[i + 3] = 255;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    // With 3 columns and cellW 270, picture 4 falls in column 1, at x0 = 24 + 294 = 318.
    const int x0 = kGap + static_cast<int>(i % columns) * (cellW + kGap);
    const int y0 = kGap + static_cast<int>(i / columns) * (cellH + kGap);
    for (int y = 0; y < p.h; ++y)
      std::copy_n(&p.rgba[static_cast<size_t>(y) * p.w * 4], p.w * 4,
                  &sheet[(static_cast<size_t>(y0 + y) * sheetW + x0) * 4]);
  }
  if (!stbi_write_png(argv[1], sheetW, sheetH, 4, sheet.data(), sheetW * 4)) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %zu screens\n", argv[1], pictures.size());
  return 0;
}
