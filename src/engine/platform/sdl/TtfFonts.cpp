/*
 * Loads a regular and, if present, a bold font file into memory and uses SDL_ttf to measure and
 * rasterize text from them. Open must succeed first; until then FaceFor returns null and both
 * Measure and Rasterize return false. Each of the two asks FaceFor for a face of the wanted size
 * and weight, which comes from a small cache or is opened over the file bytes. Those bytes must
 * therefore outlive the open faces. Measure also remembers wrapped sizes, because finding one
 * costs a full render.
 */
#include "engine/platform/sdl/TtfFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr size_t kMaxWrapSizes = 512;

// {regular, bold} file names looked for inside a font folder, best first.
const std::pair<const char*, const char*> kNames[] = {
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"Roboto-Regular.ttf", "Roboto-Bold.ttf"},
    {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
};
// System folders: Debian/Ubuntu, Arch, Fedora, other Linux layouts, Android.
const char* const kSystemDirs[] = {
    "/usr/share/fonts/truetype/dejavu",     "/usr/share/fonts/TTF",
    "/usr/share/fonts/dejavu-sans-fonts",   "/usr/share/fonts/dejavu",
    "/usr/share/fonts/truetype/noto",       "/usr/share/fonts/noto",
    "/usr/share/fonts/truetype/liberation", "/system/fonts",
};

// Gives the whole file or nothing: a short read clears out, and an empty file counts as a failure.
// Open relies on this when it tests regular_ and bold_ for content.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  if (path.empty()) return false;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");  // also reads Android assets
  if (!rw) return false;
  Sint64 size = SDL_RWsize(rw);
  if (size > 0) {
    out.resize(size_t(size));
    if (SDL_RWread(rw, out.data(), 1, out.size()) != out.size()) out.clear();
  }
  SDL_RWclose(rw);
  return !out.empty();
}

// Only s is lowercased, so tail must be given in lower case: "Sans.TTF" matches ".ttf".
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), s.rbegin(),
                                               [](char a, char b) { return std::tolower(a) == b; });
}

// A line break in the text needs the wrapped renderer even when no wrap width is set.
bool MultiLine(const TextKey& key) { return key.wrapWidth > 0 || key.text.find('\n') != std::string::npos; }

int WrapAlign(TextAlign a) {
  return a == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
         : a == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                 : TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

TtfFonts::TtfFonts(std::string fontDir) : dir_(std::move(fontDir)) {}

TtfFonts::~TtfFonts() {
  // The faces go before TTF_Quit, and before the members holding their file bytes are destroyed.
  CloseAll();
  if (ttfInit_) TTF_Quit();  // reference counted by SDL_ttf
}

std::vector<std::pair<std::string, std::string>> TtfFonts::Candidates(const std::string& dir) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!dir.empty() && EndsWith(dir, ".ttf")) {
    // A single file has no bold partner; the empty name makes ReadFile fail, so bold gets
    // synthesised.
    out.emplace_back(dir, "");
    return out;
  }
  auto addDir = [&](const std::string& d) {
    for (const auto& [regular, bold] : kNames) out.emplace_back(d + "/" + regular, d + "/" + bold);
  };
  if (!dir.empty()) {
    addDir(dir);
  } else {
    // Folders are the outer loop, so any listed font in an earlier folder beats a better name in a
    // later one. The 8 folders and 4 names give 32 pairs.
    for (const char* d : kSystemDirs) addDir(d);
  }
  return out;
}

bool TtfFonts::Open(std::string& err) {
  if (isOpen()) return true;
  std::string dir = dir_;
  std::string origin = "font folder";
  // The constructor's folder wins over the environment variable. If both are empty, dir stays
  // empty and Candidates uses the system list.
  if (dir.empty()) {
    const char* env = std::getenv("ENGINE_FONT_DIR");
    if (env && *env) {
      dir = env;
      origin = "ENGINE_FONT_DIR";
    }
  }
  for (const auto& [regular, bold] : Candidates(dir)) {
    if (!ReadFile(regular, regular_)) continue;
    regularPath_ = regular;
    // A missing bold file is no error: bold_ is left empty and FaceFor applies a bold style
    // instead.
    boldPath_ = ReadFile(bold, bold_) ? bold : "";
    break;
  }
  if (regular_.empty()) {
    err = dir.empty() ? "no font found: tried DejaVuSans.ttf, NotoSans, Roboto, LiberationSans in the system "
                        "font folders (install fonts-dejavu-core, or set ENGINE_FONT_DIR)"
                      : fmt::format(
                            "no font found in {} {}: expected a .ttf file or a folder with DejaVuSans.ttf, "
                            "NotoSans-Regular.ttf, Roboto-Regular.ttf or LiberationSans-Regular.ttf",
                            origin, dir);
    return false;
  }
  if (!ttfInit_ && TTF_Init() != 0) {
    err = fmt::format("font engine failed to start: {}", TTF_GetError());
    // isOpen looks only at regular_, so the loaded bytes must go, or a failed Open would pass for
    // a successful one.
    regular_.clear();
    bold_.clear();
    return false;
  }
  ttfInit_ = true;
  Log::Info("fonts: {}{}", regularPath_, boldPath_.empty() ? " (bold synthesised)" : ", " + boldPath_);
  return true;
}

void TtfFonts::CloseAll() {
  for (auto& [k, face] : faces_) TTF_CloseFont(face.font);
  faces_.clear();
}

// The returned face belongs to the cache and may be closed by a later call that needs room, so
// fetch it anew for each use.
TTF_Font* TtfFonts::FaceFor(int pixelSize, bool bold) {
  if (!isOpen()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  // Size and weight share one number: 16 px regular is 32, 16 px bold is 33.
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  auto it = faces_.find(key);
  if (it != faces_.end()) {
    it->second.lastUse = ++useCounter_;
    return it->second.font;
  }
  // With 24 faces open, the one with the smallest lastUse is closed before a 25th is opened.
  if (int(faces_.size()) >= kMaxOpenFaces) {
    auto oldest = std::min_element(faces_.begin(), faces_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    TTF_CloseFont(oldest->second.font);
    faces_.erase(oldest);
  }
  const std::vector<uint8_t>& file = (bold && !bold_.empty()) ? bold_ : regular_;
  // The stream reads straight from regular_ or bold_ without copying, so these vectors must not
  // change while a face is open.
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
  // The 1 hands the stream to SDL_ttf, which closes it together with the font.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    Log::Error("font {} at {} px failed to open: {}", regularPath_, pixelSize, TTF_GetError());
    return nullptr;
  }
  if (bold && bold_.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // Only a face that opened is stored, so a failed size is tried again on the next call.
  faces_[key] = Face{font, ++useCounter_};
  return font;
}

bool TtfFonts::Measure(const TextKey& key, int& w, int& h) {
  w = h = 0;
  TTF_Font* font = FaceFor(key.pixelSize, key.bold);
  if (!font) return false;
  if (key.text.empty()) {
    h = TTF_FontHeight(font);
    return true;
  }
  if (!MultiLine(key)) return TTF_SizeUTF8(font, key.text.c_str(), &w, &h) == 0;

  // The text comes last, after the fixed fields, so a '|' inside it cannot make two different keys
  // look alike.
  const std::string id =
      fmt::format("{}|{}|{}|{}|{}", key.pixelSize, key.bold, key.wrapWidth, int(key.align), key.text);
  auto it = wrapSizes_.find(id);
  if (it != wrapSizes_.end()) {
    w = it->second.w;
    h = it->second.h;
    return true;
  }
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  uint32_t(std::max(key.wrapWidth, 0)));
  if (!s) return false;
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  // A full cache is emptied as a whole; entries are cheap to lose, since the next Measure lays the
  // text out again.
  if (wrapSizes_.size() >= kMaxWrapSizes) wrapSizes_.clear();
  wrapSizes_[id] = WrapSize{w, h};
  return true;
}

bool TtfFonts::Rasterize(const TextKey& key, std::vector<uint8_t>& alpha, int& w, int& h) {
  alpha.clear();
  w = h = 0;
  TTF_Font* font = FaceFor(key.pixelSize, key.bold);
  if (!font) return false;
  if (key.text.empty()) {
    h = TTF_FontHeight(font);
    return true;
  }
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = nullptr;
  if (MultiLine(key)) {
    // Alignment is a setting of the shared face, which may still hold another key's choice, so it
    // is set before each wrapped render.
    TTF_SetFontWrappedAlign(font, WrapAlign(key.align));
    s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, uint32_t(std::max(key.wrapWidth, 0)));
  } else {
    s = TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
  }
  if (!s) {
    Log::Warn("text \"{}\" at {} px not rendered: {}", key.text, key.pixelSize, TTF_GetError());
    return false;
  }
  // The loop below reads each pixel as one 32-bit value.
  if (s->format->BytesPerPixel != 4) {
    SDL_FreeSurface(s);
    return false;
  }
  SDL_LockSurface(s);
  w = s->w;
  h = s->h;
  alpha.resize(size_t(w) * size_t(h));
  const SDL_PixelFormat* fmt = s->format;
  for (int y = 0; y < h; ++y) {
    // Rows are found through pitch, as a surface row may be padded beyond w * 4 bytes; the output
    // rows are packed without gaps.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    uint8_t* dst = alpha.data() + size_t(y) * size_t(w);
    // The colour is white throughout, so the coverage is in alpha alone. With Amask 0xFF000000 and
    // Ashift 24, pixel 0x80FFFFFF gives 128.
    for (int x = 0; x < w; ++x) dst[x] = uint8_t((row[x] & fmt->Amask) >> fmt->Ashift);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

}  // namespace eng
