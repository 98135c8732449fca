#pragma once
// Text images as GL textures, rasterised with SDL_ttf. Each distinct TextKey gets one texture
// and a TextureId that stays valid while the image is in use; images unused for
// kIdleFrames frames, or the oldest beyond kMaxBytes, are dropped at EndFrame.
//
// Textures are one coverage channel read as (1, 1, 1, coverage); texture coordinates (0, 0)
// are the image's top-left corner.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/TtfFonts.h"
#include "engine/render/TextProvider.h"

namespace eng {

struct TextKeyHash {
  size_t operator()(const TextKey& k) const;
};

class GlesTextProvider final : public TextProvider {
 public:
  static constexpr uint64_t kIdleFrames = 120;  // dropped after this many frames unused
  static constexpr size_t kMaxBytes = 24u << 20;

  // fontDir as for TtfFonts: empty = ENGINE_FONT_DIR, then the system fonts.
  explicit GlesTextProvider(std::string fontDir = "") : fonts_(std::move(fontDir)) {}
  GlesTextProvider(const GlesTextProvider&) = delete;
  GlesTextProvider& operator=(const GlesTextProvider&) = delete;
  ~GlesTextProvider() override = default;  // textures go with ReleaseGpu or the context

  // Finds the fonts; false with one line in err when there is none.
  bool Open(std::string& err) { return fonts_.Open(err); }

  TextImage Get(const TextKey& key) override;
  TextImage Measure(const TextKey& key) override;
  void EndFrame() override;

  // The GL texture of an image handed out by Get, re-rasterised if the GPU objects were
  // released since; marks the image used. 0 for an unknown id or while released.
  unsigned Resolve(TextureId id);
  // Deletes every texture but keeps the images' keys, so their ids stay valid.
  void ReleaseGpu();
  void RestoreGpu() { gpu_ = true; }

  size_t imageCount() const { return images_.size(); }
  size_t textureBytes() const { return bytes_; }

 private:
  struct Image {
    TextKey key;
    unsigned texture = 0;  // GL name; 0 while not uploaded
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
  };

  bool Upload(Image& img);
  void Drop(TextureId id);

  TtfFonts fonts_;
  std::unordered_map<TextKey, TextureId, TextKeyHash> ids_;
  std::unordered_map<TextureId, Image> images_;
  TextureId nextId_ = 1;
  uint64_t frame_ = 1;
  std::vector<std::pair<uint64_t, TextureId>> byAge_;  // EndFrame's scratch list
  size_t bytes_ = 0;
  bool gpu_ = true;
  std::vector<uint8_t> scratch_;
};

}  // namespace eng
