/*
 * Each pass of the loop averages 2x2 blocks of the previous level into one half its size, starting
 * from the caller's image and ending at 1x1, so a 1x1 image gives an empty chain.
 */
#include "engine/render/MipChain.h"

#include <algorithm>

namespace eng {

std::vector<MipLevel> BuildMipChain(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<MipLevel> chain;
    // An empty chain also answers a size below 1 or a buffer too short to read.
    if (width < 1 || height < 1 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return chain;
    const std::vector<uint8_t>* src = &rgba;
    int w = width, h = height;
    while (w > 1 || h > 1) {
        MipLevel next;
        next.width = std::max(1, w / 2);
        next.height = std::max(1, h / 2);
        next.rgba.resize(static_cast<size_t>(next.width) * static_cast<size_t>(next.height) * 4);
        for (int y = 0; y < next.height; ++y) {
            const int y0 = std::min(y * 2, h - 1), y1 = std::min(y * 2 + 1, h - 1);
            for (int x = 0; x < next.width; ++x) {
                const int x0 = std::min(x * 2, w - 1), x1 = std::min(x * 2 + 1, w - 1);
                const size_t a = (static_cast<size_t>(y0) * w + x0) * 4, b = (static_cast<size_t>(y0) * w + x1) * 4;
                const size_t c = (static_cast<size_t>(y1) * w + x0) * 4, d = (static_cast<size_t>(y1) * w + x1) * 4;
                uint8_t* out = &next.rgba[(static_cast<size_t>(y) * next.width + x) * 4];
                // Adding 2 rounds to nearest: 1+1+2+2 gives 8/4 = 2, not 1.
                for (int k = 0; k < 4; ++k)
                    out[k] = static_cast<uint8_t>(((*src)[a + k] + (*src)[b + k] + (*src)[c + k] + (*src)[d + k] + 2) / 4);
            }
        }
        chain.push_back(std::move(next));
        // Re-pointed after each push_back, because growing the chain moves its levels and leaves
        // the old pointer dangling.
        src = &chain.back().rgba;
        w = chain.back().width;
        h = chain.back().height;
    }
    return chain;
}

}  // namespace eng
