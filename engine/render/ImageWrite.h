// PNG output for screenshots and render-target dumps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// Writes `rgba` (width*height*4 bytes, rows top to bottom) as a PNG; false with a log line on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace eng
