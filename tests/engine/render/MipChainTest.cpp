// The CPU-made mip levels: their sizes down to 1x1 for square, long and odd images, and what each
// pixel averages.
#include "engine/render/MipChain.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {

// Checks BuildMipChain on small images whose right answers can be worked out by hand. Grey makes
// the input as rows of opaque RGBA pixels, taking each grey value from a plain function pointer,
// so the lambdas passed to it cannot capture anything. The tests then look at the size of each
// level, the averaged pixels, and input that yields no levels.
std::vector<uint8_t> Grey(int w, int h, uint8_t (*value)(int x, int y)) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t v = value(x, y);
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    return rgba;
}

TEST(MipChainTest, EachLevelHalvesDownToOnePixel) {
    struct Case {
        int w, h;
        std::vector<std::pair<int, int>> sizes;
    };
    // The list leaves out the full-size image, so 1x1 gives nothing. Each side is halved rounding
    // down but never goes below 1: 5x3 becomes 2x1, then 1x1.
    const Case cases[] = {
        {2, 2, {{1, 1}}},
        {8, 4, {{4, 2}, {2, 1}, {1, 1}}},
        {1, 64, {{1, 32}, {1, 16}, {1, 8}, {1, 4}, {1, 2}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 1, {}},
    };
    for (const Case& c : cases) {
        const auto chain = BuildMipChain(c.w, c.h, Grey(c.w, c.h, [](int, int) -> uint8_t { return 9; }));
        ASSERT_EQ(chain.size(), c.sizes.size()) << c.w << "x" << c.h;
        for (size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].width, c.sizes[i].first) << c.w << "x" << c.h << " level " << i + 1;
            EXPECT_EQ(chain[i].height, c.sizes[i].second) << c.w << "x" << c.h << " level " << i + 1;
            ASSERT_EQ(chain[i].rgba.size(), static_cast<size_t>(chain[i].width * chain[i].height * 4));
            EXPECT_EQ(chain[i].rgba[0], 9) << "a flat image stays flat";
        }
    }
}

TEST(MipChainTest, PixelsAverageTheBlockTheyCover) {
    // 4x2: left half dark, right half light, and one bright corner.
    const auto image = Grey(4, 2, [](int x, int y) -> uint8_t { return x == 3 && y == 1 ? 255 : x < 2 ? 0 : 100; });
    const auto chain = BuildMipChain(4, 2, image);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].rgba[0], 0);
    // Byte 4 is the red of the second pixel, which covers columns 2 and 3 of both rows. The added
    // 2 rounds to nearest: 557 / 4 gives 139, where 555 / 4 would give 138.
    EXPECT_EQ(chain[0].rgba[4], (100 + 100 + 100 + 255 + 2) / 4);
    EXPECT_EQ(chain[0].rgba[7], 255) << "opaque stays opaque";
    // The level above is 2x1 and has no second row, so its only row counts twice: 280 / 4 = 70.
    EXPECT_EQ(chain[1].rgba[0], (0 + 0 + chain[0].rgba[4] + chain[0].rgba[4] + 2) / 4);
}

TEST(MipChainTest, TooFewBytesGiveNoLevels) {
    // A 4x4 image needs 64 bytes.
    EXPECT_TRUE(BuildMipChain(4, 4, std::vector<uint8_t>(10)).empty());
    EXPECT_TRUE(BuildMipChain(0, 4, {}).empty());
}

}  // namespace
}  // namespace eng
