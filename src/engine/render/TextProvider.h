#pragma once
// Text as images: the UI asks for a string at a pixel size and gets a texture and its size.
// Backends cache by key; a null backend measures only.
#include <string>

#include "engine/render/FrameData.h"

namespace eng {

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextKey {
  std::string text;
  int pixelSize = 16;
  bool bold = false;
  int wrapWidth = 0;  // pixels; 0 = one line (newlines still break)
  TextAlign align = TextAlign::Center;  // alignment of wrapped lines
  bool operator==(const TextKey&) const = default;
};

struct TextImage {
  TextureId texture = 0;
  int w = 0, h = 0;  // pixels
};

class TextProvider {
 public:
  virtual ~TextProvider() = default;
  // The image of the text (white glyphs; the UI tints it). Cached: the same key is cheap.
  virtual TextImage Get(const TextKey& key) = 0;
  // Size only, without creating a texture.
  virtual TextImage Measure(const TextKey& key) = 0;
  // Called once per frame: drops images not used for a while.
  virtual void EndFrame() {}
};

}  // namespace eng
