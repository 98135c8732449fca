#pragma once
// Fonts through SDL_ttf, shared by the text providers. Finds a regular and a bold face by a
// path list, keeps the font files in memory and opens a face per pixel size on demand.
// Needs no SDL video: headless runs measure with it too.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/TextProvider.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class TtfFonts {
 public:
  // Open faces kept at once; the least recently used is closed beyond this.
  static constexpr int kMaxOpenFaces = 24;
  static constexpr int kMinPixelSize = 1, kMaxPixelSize = 512;

  // fontDir: a folder (or one .ttf file) to take the fonts from. Empty: the folder in the
  // environment variable ENGINE_FONT_DIR, else the system path list.
  explicit TtfFonts(std::string fontDir = "");
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;
  ~TtfFonts();

  // Finds and loads the fonts. Without a usable font returns false with one line in err that
  // names what was tried.
  bool Open(std::string& err);
  bool isOpen() const { return !regular_.empty(); }
  const std::string& regularPath() const { return regularPath_; }
  const std::string& boldPath() const { return boldPath_; }  // empty: bold is synthesised

  // Size in pixels of the image Rasterize makes for the key, without making it.
  bool Measure(const TextKey& key, int& w, int& h);
  // White text as coverage, one byte per pixel, rows top to bottom. Empty text gives w = 0
  // and the line height.
  bool Rasterize(const TextKey& key, std::vector<uint8_t>& alpha, int& w, int& h);

  // Font files tried, in order: {regular, bold} pairs for a folder, or for the system list
  // when dir is empty.
  static std::vector<std::pair<std::string, std::string>> Candidates(const std::string& dir);

 private:
  struct Face {
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };
  struct WrapSize {
    int w = 0, h = 0;
  };

  TTF_Font* FaceFor(int pixelSize, bool bold);
  void CloseAll();

  std::string dir_;
  std::string regularPath_, boldPath_;
  std::vector<uint8_t> regular_, bold_;  // font files; faces read from these
  bool ttfInit_ = false;
  std::unordered_map<int, Face> faces_;  // key: pixelSize * 2 + bold
  uint64_t useCounter_ = 0;
  // Wrapped sizes are only known by laying the text out; keep the recent ones.
  std::unordered_map<std::string, WrapSize> wrapSizes_;
};

}  // namespace eng
