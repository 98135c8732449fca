#pragma once
// Screenshots as PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Writes w x h RGBA8 pixels (rows top to bottom) as a PNG. False, with a log line, when the
// size does not match the pixels or the file cannot be written.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h);

}  // namespace eng
