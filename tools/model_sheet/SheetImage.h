#pragma once
// The contact sheet's pixels in memory: RGBA8 rows top to bottom, filled with a colour and
// pasted over with rendered tiles.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sheet {

class SheetImage {
 public:
  SheetImage(int w, int h, eng::Color background);

  // Copies a w x h RGBA8 picture with its top-left corner at (x, y); what falls outside is cut.
  void Paste(const std::vector<uint8_t>& rgba, int w, int h, int x, int y);
  // As a PNG file (its folder made when missing); false, with a log line, on failure.
  bool Write(const std::string& path) const;

  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<uint8_t>& pixels() const { return rgba_; }

 private:
  int w_, h_;
  std::vector<uint8_t> rgba_;
};

}  // namespace sheet
