/*
 * Caches rasterised text as one-channel textures. Get turns a key into an id through ids_, and
 * images_ holds the picture behind that id. Resolve turns the id into a GL name at draw time and
 * uploads again if the texture was released. Both stamp the image with the current frame, and
 * EndFrame uses the stamps to choose what to drop before it moves on to the next frame.
 */
#include "engine/render/gles3/GlesTextProvider.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/gles3/GlTally.h"

namespace eng {
namespace {
constexpr int kMaxTextureSide = 4096;
}  // namespace

size_t TextKeyHash::operator()(const TextKey& k) const {
  // The factors keep small fields from cancelling out: 16 px bold with no wrap and align 0 gives
  // 16 * 131 + 7 = 2103, not bold 2096.
  size_t h = std::hash<std::string>()(k.text);
  const size_t rest =
      size_t(k.pixelSize) * 131 + size_t(k.bold) * 7 + size_t(k.wrapWidth) * 8191 + size_t(k.align);
  return h ^ (rest + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

TextImage GlesTextProvider::Get(const TextKey& key) {
  if (key.text.empty()) return Measure(key);  // nothing to draw: no texture
  auto it = ids_.find(key);
  if (it != ids_.end()) {
    Image& img = images_[it->second];
    img.lastFrame = frame_;
    if (!img.texture && gpu_) Upload(img);
    return TextImage{it->second, img.w, img.h};
  }
  Image img;
  img.key = key;
  img.lastFrame = frame_;
  // A failure returns before anything is stored, so the next Get with this key tries again.
  if (gpu_) {
    if (!Upload(img)) return TextImage{};
  } else if (!fonts_.Measure(key, img.w, img.h)) {  // texture made once the GPU is back
    return TextImage{};
  }
  // Ids start at 1 and only grow, so 0 stays free for "no image" and the id of a dropped image is
  // not handed out again soon.
  const TextureId id = nextId_++;
  ids_.emplace(key, id);
  images_.emplace(id, std::move(img));
  return TextImage{id, images_[id].w, images_[id].h};
}

// Does not stamp lastFrame, so measuring alone does not keep an image alive.
TextImage GlesTextProvider::Measure(const TextKey& key) {
  auto it = ids_.find(key);
  if (it != ids_.end()) {
    const Image& img = images_[it->second];
    return TextImage{0, img.w, img.h};
  }
  TextImage out;
  fonts_.Measure(key, out.w, out.h);
  return out;
}

// Callers come here only while img.texture is 0; otherwise bytes_ would count the same image
// twice.
bool GlesTextProvider::Upload(Image& img) {
  int w = 0, h = 0;
  if (!fonts_.Rasterize(img.key, scratch_, w, h) || w <= 0 || h <= 0) return false;
  if (w > kMaxTextureSide || h > kMaxTextureSide) {
    Log::Warn("text \"{}\" is {}x{} px, too large for a texture", img.key.text.substr(0, 40), w, h);
    return false;
  }
  if (!img.texture) glGenTextures(1, &img.texture);
  glBindTexture(GL_TEXTURE_2D, img.texture);
  // Rows are packed: at a width of 5, GL's default alignment of 4 would step 8 bytes per row and
  // skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, scratch_.data());
  gltally::Upload(size_t(w) * size_t(h));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // One byte per pixel, sampled as white with that coverage.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  img.w = w;
  img.h = h;
  bytes_ += size_t(w) * size_t(h);
  return true;
}

unsigned GlesTextProvider::Resolve(TextureId id) {
  if (!gpu_) return 0;
  auto it = images_.find(id);
  if (it == images_.end()) return 0;
  Image& img = it->second;
  img.lastFrame = frame_;
  if (!img.texture) Upload(img);
  return img.texture;
}

void GlesTextProvider::Drop(TextureId id) {
  auto it = images_.find(id);
  if (it == images_.end()) return;
  if (it->second.texture) {
    glDeleteTextures(1, &it->second.texture);
    bytes_ -= size_t(it->second.w) * size_t(it->second.h);
  }
  // The key lives inside the image, so ids_ must be cleaned before the image is erased.
  ids_.erase(it->second.key);
  images_.erase(it);
}

void GlesTextProvider::EndFrame() {
  std::vector<std::pair<uint64_t, TextureId>>& byAge = byAge_;  // kept, so a frame allocates nothing
  byAge.clear();
  for (const auto& [id, img] : images_) {
    // An image last used in frame 80 counts as idle in frame 200. Real stamps start at 1, so 0 can
    // mark idle images and sorts them first.
    if (frame_ - img.lastFrame >= kIdleFrames)
      byAge.emplace_back(0, id);  // idle: dropped below whatever the memory
    else if (img.lastFrame < frame_)
      byAge.emplace_back(img.lastFrame, id);
  }
  std::sort(byAge.begin(), byAge.end());
  for (const auto& [lastFrame, id] : byAge) {
    // After the idle images the oldest go first, until the total fits. Images used in this frame
    // stay even when they alone exceed the limit.
    if (lastFrame != 0 && bytes_ <= kMaxBytes) break;
    Drop(id);  // images used this frame are never in the list
  }
  ++frame_;
}

// Needs the GL context still current. Sizes are kept, so Get can go on answering for known keys
// until RestoreGpu.
void GlesTextProvider::ReleaseGpu() {
  for (auto& [id, img] : images_) {
    if (img.texture) glDeleteTextures(1, &img.texture);
    img.texture = 0;
  }
  bytes_ = 0;
  gpu_ = false;
}

}  // namespace eng
