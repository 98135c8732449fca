#include "engine/render/Screenshot.h"

// The library's own code trips our warning flags; it is not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"

namespace eng {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
    Log::Error("screenshot {} not written: {}x{} does not match {} bytes of pixels", path, w, h, rgba.size());
    return false;
  }
  if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
    Log::Error("screenshot {} not written: cannot write the file", path);
    return false;
  }
  Log::Info("screenshot {} ({}x{})", path, w, h);
  return true;
}

}  // namespace eng
