/*
 * Keeps the sheet in one tightly packed buffer that Paste overwrites without blending and Write
 * saves.
 */
#include "tools/model_sheet/SheetImage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/render/Screenshot.h"

namespace sheet {

// Sizes are raised to at least 1, so the buffer is never empty.
SheetImage::SheetImage(int w, int h, eng::Color background)
    : w_(std::max(w, 1)), h_(std::max(h, 1)), rgba_(size_t(w_) * size_t(h_) * 4) {
  const uint32_t px = background.WithAlpha(1.f).PackRGBA8();
  for (size_t i = 0; i < rgba_.size(); i += 4) std::memcpy(&rgba_[i], &px, 4);
}

void SheetImage::Paste(const std::vector<uint8_t>& rgba, int w, int h, int x, int y) {
  if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) return;
  const int x0 = std::max(x, 0), x1 = std::min(x + w, w_);
  if (x1 <= x0) return;
  for (int row = std::max(y, 0); row < std::min(y + h, h_); ++row) {
    // Skips the source pixels cut off at the left and top: with x = -2 each row starts at its
    // third pixel.
    const uint8_t* src = rgba.data() + (size_t(row - y) * size_t(w) + size_t(x0 - x)) * 4;
    std::memcpy(rgba_.data() + (size_t(row) * size_t(w_) + size_t(x0)) * 4, src, size_t(x1 - x0) * 4);
  }
}

bool SheetImage::Write(const std::string& path) const {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // The error code is not read; a folder that could not be made shows up when the PNG is written.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return eng::WritePng(path, rgba_, w_, h_);
}

}  // namespace sheet
