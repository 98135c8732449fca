#pragma once
// Text for headless runs: sizes only, never a texture. Measures with the real fonts when one
// is found (SDL_ttf needs no display), else estimates 0.55 x size per character and 1.2 x
// size per line, so layouts still come out plausible.
#include <memory>
#include <string>

#include "engine/render/TextProvider.h"

namespace eng {

class TtfFonts;

class NullTextProvider final : public TextProvider {
 public:
  // fontDir as for TtfFonts; useFonts = false always estimates.
  explicit NullTextProvider(std::string fontDir = "", bool useFonts = true);
  ~NullTextProvider() override;

  TextImage Get(const TextKey& key) override { return Measure(key); }
  TextImage Measure(const TextKey& key) override;
  bool measuresWithFont() const { return fonts_ != nullptr; }

  // The estimate used without a font.
  static TextImage Estimate(const TextKey& key);

 private:
  std::unique_ptr<TtfFonts> fonts_;
};

}  // namespace eng
