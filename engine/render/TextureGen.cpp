// Pattern generators. All are deterministic for a given seed so screenshots repeat.
#include "engine/render/TextureGen.h"

#include <algorithm>

namespace eng::TextureGen {
namespace {

// Builds every pattern by handing Fill a function from pixel position to colour; Fill clamps the
// size, runs it for each pixel and packs the result as RGBA8. Randomness comes from a stateless
// integer hash of cell coordinates and seed, so the order of pixels doesn't matter. Channels are
// clamped and rounded to nearest, so 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

template <class F>
TexturePtr Fill(int w, int h, F&& colourAt) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The size is widened before multiplying, so large images don't overflow int.
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = colourAt(x, y);
            uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(c.a);
        }
    return std::make_shared<Texture>(w, h, std::move(px));
}

// Unsigned arithmetic wraps by definition, which keeps results the same on all platforms. The xor
// shifts carry high bits down into the low ones that Hash01 uses.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
// A float holds 24 bits exactly; the result covers 0 to 1 with both ends included.
float Hash01(uint32_t x, uint32_t y, uint32_t seed) { return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / 16777215.0f; }

}  // namespace

TexturePtr Grid(int size, int cells, const Color& line, const Color& fill, int lineWidth) {
    cells = std::max(cells, 1);
    const float cell = static_cast<float>(size) / static_cast<float>(cells);
    return Fill(size, size, [&](int x, int y) {
        const float fx = std::fmod(static_cast<float>(x), cell), fy = std::fmod(static_cast<float>(y), cell);
        const float half = static_cast<float>(lineWidth) * 0.5f;
        // Lines straddle cell borders: with cells of 16 pixels and lineWidth 2, pixels 15 and 16
        // are on the line. The outer edges get half a line each, which join up when the texture
        // repeats.
        const bool onLine = fx < half || fx >= cell - half || fy < half || fy >= cell - half;
        return onLine ? line : fill;
    });
}

TexturePtr Stripes(int size, int count, const Color& a, const Color& b, bool vertical) {
    count = std::max(count, 1);
    return Fill(size, size, [&](int x, int y) {
        const int t = vertical ? x : y;
        // Multiplying before dividing spreads the remainder when size isn't a multiple of count.
        // For size 64 and count 4, pixel 15 is in band 0 and pixel 16 in band 1.
        return (t * count / std::max(size, 1)) % 2 == 0 ? a : b;
    });
}

TexturePtr Checker(int size, int cells, const Color& a, const Color& b) {
    cells = std::max(cells, 1);
    return Fill(size, size, [&](int x, int y) {
        const int cx = x * cells / std::max(size, 1), cy = y * cells / std::max(size, 1);
        return (cx + cy) % 2 == 0 ? a : b;
    });
}

TexturePtr Noise(int size, uint32_t seed, int scale, const Color& a, const Color& b) {
    scale = std::max(scale, 1);
    auto value = [&](float x, float y, int period, uint32_t s) {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const float tx = x - static_cast<float>(x0), ty = y - static_cast<float>(y0);
        auto at = [&](int i, int j) {
            // Wrapping lattice points at the period makes the last column blend into the first, so
            // the texture tiles. The second modulo keeps negative indices in range.
            return Hash01(static_cast<uint32_t>(((i % period) + period) % period), static_cast<uint32_t>(((j % period) + period) % period), s);
        };
        // Smoothstep weights have zero slope at lattice points, which hides the grid.
        const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
        const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
        return top + (bottom - top) * sy;
    };
    return Fill(size, size, [&](int x, int y) {
        float v = 0, amp = 0.5f, total = 0;
        int period = scale;
        for (int octave = 0; octave < 4; ++octave) {
            const float f = static_cast<float>(period) / static_cast<float>(std::max(size, 1));
            // Each octave doubles the frequency, halves the weight and uses its own seed, so the
            // layers don't line up.
            v += value(static_cast<float>(x) * f, static_cast<float>(y) * f, period, seed + static_cast<uint32_t>(octave)) * amp;
            total += amp;
            amp *= 0.5f;
            period *= 2;
        }
        // The weights add up to 0.9375; dividing by that restores the full 0 to 1 range.
        return Color::Lerp(a, b, v / total);
    });
}

TexturePtr BuildingWindows(int width, int height, int columns, int rows, const Color& wall, const Color& litWindow,
                           const Color& darkWindow, uint32_t seed, float litShare) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const float cw = static_cast<float>(width) / static_cast<float>(columns);
    const float ch = static_cast<float>(height) / static_cast<float>(rows);
    return Fill(width, height, [&](int x, int y) {
        const int cx = static_cast<int>(static_cast<float>(x) / cw), cy = static_cast<int>(static_cast<float>(y) / ch);
        const float fx = (static_cast<float>(x) - static_cast<float>(cx) * cw) / cw;
        const float fy = (static_cast<float>(y) - static_cast<float>(cy) * ch) / ch;
        // fx and fy are positions within the cell, so panes scale with it. In a cell 32 pixels
        // wide, the pane covers columns 7 to 25.
        const bool window = fx > 0.2f && fx < 0.8f && fy > 0.25f && fy < 0.8f;
        if (!window) return wall;
        // Hashing the cell rather than the pixel gives a whole pane one state. A litShare of 0
        // lights none.
        const bool lit = Hash01(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy), seed) < litShare;
        // A little shading towards the top of each pane reads as glass.
        const float shade = 0.85f + 0.15f * fy;
        const Color c = lit ? litWindow : darkWindow;
        return Color(c.r * shade, c.g * shade, c.b * shade, c.a);
    });
}

TexturePtr Solid(const Color& color) {
    return Fill(4, 4, [&](int, int) { return color; });
}

}  // namespace eng::TextureGen
