/*
 * Sizes text through the fonts opened in the constructor, and falls back to arithmetic on the
 * character count when there are none or when they fail on a given key. fonts_ is set only after a
 * successful Open, so a null pointer means estimating for good.
 */
#include "engine/render/null/NullTextProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/sdl/TtfFonts.h"

namespace eng {

NullTextProvider::NullTextProvider(std::string fontDir, bool useFonts) {
  if (!useFonts) return;
  auto fonts = std::make_unique<TtfFonts>(std::move(fontDir));
  std::string err;
  if (fonts->Open(err))
    fonts_ = std::move(fonts);
  else
    Log::Info("headless text sizes are estimated: {}", err);
}

NullTextProvider::~NullTextProvider() = default;

TextImage NullTextProvider::Measure(const TextKey& key) {
  TextImage out;
  if (fonts_ && fonts_->Measure(key, out.w, out.h)) return out;
  return Estimate(key);
}

TextImage NullTextProvider::Estimate(const TextKey& key) {
  const float size = float(std::max(key.pixelSize, 1));
  const float charW = 0.55f * size, lineH = std::ceil(1.2f * size);
  int lines = 0;
  float widest = 0;
  auto endLine = [&](int chars) {
    float w = float(chars) * charW;
    if (key.wrapWidth > 0 && w > float(key.wrapWidth)) {
      // At size 20 a character is 11 wide, so 30 of them make 330; a wrap width of 100 turns that
      // into 4 lines, 100 wide.
      lines += int(std::ceil(w / float(key.wrapWidth)));
      w = float(key.wrapWidth);
    } else {
      ++lines;
    }
    widest = std::max(widest, w);
  };
  int chars = 0;
  for (unsigned char c : key.text) {
    if (c == '\n') {
      endLine(chars);
      chars = 0;
    } else if ((c & 0xC0) != 0x80) {  // count code points, not UTF-8 bytes
      ++chars;
    }
  }
  // The last line has no newline to close it, so empty text still measures one line high.
  endLine(chars);
  return TextImage{0, int(std::ceil(widest)), int(lineH) * lines};
}

}  // namespace eng
