// The smaller copies of a texture that trilinear filtering reads, made on the CPU. A software GL
// makes them by drawing with shaders it first has to compile, which cost a player the best part
// of a second on the first frame that showed a new texture; a box filter here costs microseconds
// for our small textures and a few milliseconds for the font atlas.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct MipLevel {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  ///< width*height*4 bytes, rows top to bottom
};

/// Levels 1.. of an RGBA8 image of `width` x `height` (level 0 is the image itself), each half the
/// one before (rounded down, at least 1) down to 1x1. Each pixel averages the 2x2 (or, on an odd
/// edge, 2x1 or 1x1) pixels it covers.
std::vector<MipLevel> BuildMipChain(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace eng
