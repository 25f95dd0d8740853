// Sprite generation: shapes are drawn by coverage from a signed distance, one sample per pixel
// plus a one-pixel ramp, which is enough antialiasing for UI sizes.
#include "engine/ui/Sprites.h"

#include <cmath>
#include <map>
#include <string>

#include <fmt/format.h>

namespace eng::Sprites {

namespace {
std::map<std::string, Sprite>& Cache() {
    static std::map<std::string, Sprite> cache;
    return cache;
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

/// A white texture whose alpha is `coverage(x, y)` at each pixel centre.
template <class F>
TexturePtr WhiteMask(int w, int h, F coverage) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = ToByte(coverage(x + 0.5f, y + 0.5f));
        }
    }
    auto tex = std::make_shared<Texture>(w, h, std::move(px));
    tex->repeat = false;
    return tex;
}

template <class Make>
Sprite Cached(const std::string& key, Make make) {
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    return cache.emplace(key, make()).first->second;
}
}  // namespace

Sprite RoundedRect(float radius) {
    const int r = std::max(1, static_cast<int>(std::lround(radius)));
    return Cached(fmt::format("round{}", r), [r] {
        const int n = 2 * r + 2;  // two middle pixels stretch when sliced
        Sprite s;
        s.texture = WhiteMask(n, n, [r, n](float x, float y) {
            // Distance outside the rounded corner's circle; flat edges are fully covered.
            const float cx = std::clamp(x, float(r), float(n - r));
            const float cy = std::clamp(y, float(r), float(n - r));
            const float d = std::hypot(x - cx, y - cy) - float(r);
            return 0.5f - d;
        });
        s.border = {float(r), float(r), float(r), float(r)};
        return s;
    });
}

Sprite Circle() {
    return Cached("circle", [] {
        const int n = 128;
        Sprite s;
        s.texture = WhiteMask(n, n, [n](float x, float y) {
            const float c = n * 0.5f;
            return c - 1.0f - std::hypot(x - c, y - c) + 0.5f;
        });
        return s;
    });
}

Sprite Gradient(Color top, Color bottom) {
    const std::string key = fmt::format("grad{},{},{},{}|{},{},{},{}", top.r, top.g, top.b, top.a, bottom.r,
                                        bottom.g, bottom.b, bottom.a);
    return Cached(key, [top, bottom] {
        const int h = 64;
        std::vector<uint8_t> px(size_t(h) * 4);
        for (int y = 0; y < h; ++y) {
            const Color c = Color::Lerp(top, bottom, (y + 0.5f) / h);
            px[y * 4 + 0] = ToByte(c.r);
            px[y * 4 + 1] = ToByte(c.g);
            px[y * 4 + 2] = ToByte(c.b);
            px[y * 4 + 3] = ToByte(c.a);
        }
        Sprite s;
        s.texture = std::make_shared<Texture>(1, h, std::move(px));
        s.texture->repeat = false;
        s.texture->mipmaps = false;  // a 64-pixel strip is only ever stretched
        s.verticalGradient = true;
        s.gradientTop = top;
        s.gradientBottom = bottom;
        return s;
    });
}

Sprite Arrow(ArrowDirection direction) {
    return Cached(fmt::format("arrow{}", int(direction)), [direction] {
        const int n = 64;
        Sprite s;
        s.texture = WhiteMask(n, n, [n, direction](float x, float y) {
            // Rotate the pixel into the frame of a right-pointing arrow.
            float u = x, v = y;
            switch (direction) {
                case ArrowDirection::Right: break;
                case ArrowDirection::Left: u = n - x; break;
                case ArrowDirection::Up: u = n - y; v = x; break;
                case ArrowDirection::Down: u = y; v = x; break;
            }
            // Triangle with its tip at (n-6, n/2) and its back edge at x = 8, from y 6 to n-6.
            const float half = n * 0.5f - 6.0f;
            const float length = n - 14.0f;
            const float along = u - 8.0f;
            if (along < -0.5f || along > length + 0.5f) return 0.0f;
            const float allowed = half * (1.0f - along / length);
            const float side = allowed - std::fabs(v - n * 0.5f);
            return std::min(0.5f + side, 0.5f + along + 0.5f);
        });
        return s;
    });
}

Sprite White() {
    return Cached("white", [] {
        Sprite s;
        s.texture = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
        return s;
    });
}

void ClearCache() { Cache().clear(); }

}  // namespace eng::Sprites
