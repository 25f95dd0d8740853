/*
 * Watches one text's quads from call to call and swaps them for a single textured quad once they
 * repeat. Use compares the new quads with the remembered ones, and on a match has Paint blend them
 * into a texture through Sample. The texture is kept for as long as the quads keep matching. The
 * remembered quads and the texture belong together, so whatever changes the first must drop the
 * second.
 */
#include "engine/ui/TextBake.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The clip is left out on purpose: Use puts the current clip on the baked quad, so a change of
// clip alone needs no new picture.
bool SameQuad(const Quad2D& a, const Quad2D& b) {
    return a.min == b.min && a.max == b.max && a.uvMin == b.uvMin && a.uvMax == b.uvMax && a.color == b.color &&
           a.texture == b.texture && a.rotation == b.rotation;
}

int Wrap(int i, int n, bool repeat) {
    // The remainder of a negative number is negative in C++, hence the second step: i = -1 with n
    // = 4 gives -1, then 3.
    if (repeat) return ((i % n) + n) % n;
    return std::clamp(i, 0, n - 1);
}

/// The texel at (u, v) as a linear (or nearest) sampler reads it, channels 0..1.
Vec4 Sample(const Texture& t, float u, float v) {
    const int w = t.width(), h = t.height();
    const std::vector<uint8_t>& px = t.pixels();
    auto at = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(Wrap(y, h, t.repeat)) * static_cast<size_t>(w) + static_cast<size_t>(Wrap(x, w, t.repeat))) * 4;
        return Vec4(px[i], px[i + 1], px[i + 2], px[i + 3]) * (1.0f / 255.0f);
    };
    if (!t.linearFilter) return at(static_cast<int>(std::floor(u * static_cast<float>(w))), static_cast<int>(std::floor(v * static_cast<float>(h))));
    // Texel centres lie at half coordinates. With w = 4 and u = 0.5, tx is 1.5, so texels 1 and 2
    // are mixed half and half.
    const float tx = u * static_cast<float>(w) - 0.5f, ty = v * static_cast<float>(h) - 0.5f;
    const int x0 = static_cast<int>(std::floor(tx)), y0 = static_cast<int>(std::floor(ty));
    const float fx = tx - static_cast<float>(x0), fy = ty - static_cast<float>(y0);
    const Vec4 top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const Vec4 bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

}  // namespace

TexturePtr TextBake::Paint(const std::vector<Quad2D>& quads, Vec2 origin, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Premultiplied colour and coverage, as the 2D pass's blending leaves them in a target.
    std::vector<Vec4> acc(static_cast<size_t>(width) * static_cast<size_t>(height), Vec4(0));
    for (const Quad2D& q : quads) {
        if (!q.texture || q.texture->pixels().empty()) continue;
        const Texture& atlas = *q.texture;
        const Vec2 lo = q.min - origin, hi = q.max - origin;
        const Vec2 span = hi - lo;
        if (span.x <= 0 || span.y <= 0) continue;
        // Pixels whose centres the quad covers, as the rasteriser picks them.
        const int x0 = std::max(0, static_cast<int>(std::ceil(lo.x - 0.5f)));
        // The end is exclusive. A quad from 1.2 to 3.7 gives x0 = 1 and x1 = 4, the pixels with
        // centres 1.5, 2.5 and 3.5.
        const int x1 = std::min(width, static_cast<int>(std::ceil(hi.x - 0.5f)));
        const int y0 = std::max(0, static_cast<int>(std::ceil(lo.y - 0.5f)));
        const int y1 = std::min(height, static_cast<int>(std::ceil(hi.y - 0.5f)));
        for (int y = y0; y < y1; ++y) {
            const float v = q.uvMin.y + (static_cast<float>(y) + 0.5f - lo.y) / span.y * (q.uvMax.y - q.uvMin.y);
            for (int x = x0; x < x1; ++x) {
                const float u = q.uvMin.x + (static_cast<float>(x) + 0.5f - lo.x) / span.x * (q.uvMax.x - q.uvMin.x);
                const Vec4 s = Sample(atlas, u, v) * Vec4(q.color.r, q.color.g, q.color.b, q.color.a);
                if (s.w <= 0.0f) continue;
                Vec4& d = acc[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                // The sample has straight alpha, while d is premultiplied. Red at alpha 0.5
                // painted twice leaves red 0.5 and alpha 0.5, then 0.75 and 0.75; the division
                // below turns that back into full red at alpha 0.75.
                d = Vec4(Vec3(s) * s.w + Vec3(d) * (1 - s.w), s.w + d.w * (1 - s.w));
            }
        }
    }
    std::vector<uint8_t> rgba(acc.size() * 4, 0);
    auto byte = [](float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < acc.size(); ++i) {
        const Vec4& d = acc[i];
        // Untouched pixels stay transparent black, and the division by zero is avoided.
        if (d.w <= 0.0f) continue;
        const Vec3 c = Vec3(d) / d.w;
        rgba[i * 4 + 0] = byte(c.r);
        rgba[i * 4 + 1] = byte(c.g);
        rgba[i * 4 + 2] = byte(c.b);
        rgba[i * 4 + 3] = byte(d.w);
    }
    auto t = std::make_shared<Texture>(width, height, std::move(rgba));
    // Drawn pixel for pixel where it was painted: no filtering, no smaller levels.
    t->linearFilter = false;
    t->mipmaps = false;
    t->repeat = false;
    return t;
}

void TextBake::Use(std::vector<Quad2D>& quads, size_t first) {
    if (first >= quads.size()) return;
    Vec2 lo(1e30f), hi(-1e30f);
    for (size_t i = first; i < quads.size(); ++i) {
        const Quad2D& q = quads[i];
        // One baked quad has a single clip and no rotation, so a mixed set stays as quads and the
        // memory is dropped.
        if (q.rotation != 0.0f || !q.texture || q.texture != quads[first].texture || !(q.clip == quads[first].clip)) {
            last_.clear();
            texture_.reset();
            return;
        }
        lo = glm::min(lo, q.min);
        hi = glm::max(hi, q.max);
    }
    // Rounding to whole pixels keeps the fraction in the comparison. Text moved from x = 10.25 to
    // 13.25 still starts at 0.25 and keeps its picture; moved to 13.5 it counts as changed.
    lo = glm::floor(lo);
    hi = glm::ceil(hi);
    const size_t n = quads.size() - first;
    bool same = last_.size() == n;
    for (size_t i = 0; i < n && same; ++i) {
        Quad2D q = quads[first + i];
        q.min -= lo;
        q.max -= lo;
        same = SameQuad(q, last_[i]);
    }
    if (!same) {
        // Changed (or new): drawn as quads this time; baked once it stands still.
        last_.assign(quads.begin() + static_cast<std::ptrdiff_t>(first), quads.end());
        for (Quad2D& q : last_) {
            q.min -= lo;
            q.max -= lo;
        }
        // The old picture must go too, or the next matching call would show the previous text.
        texture_.reset();
        return;
    }
    size_ = hi - lo;
    // Painted on the second matching call and reused after that. The remembered quads already
    // start at the origin, hence {0, 0}.
    if (!texture_) texture_ = Paint(last_, {0, 0}, static_cast<int>(size_.x), static_cast<int>(size_.y));
    Quad2D baked;
    baked.min = lo;
    baked.max = lo + size_;
    baked.color = Color::White();
    baked.texture = texture_;
    baked.clip = quads[first].clip;
    // Removes only this text's quads. The clip is read from the first of them, so this has to come
    // after.
    quads.resize(first);
    quads.push_back(std::move(baked));
}

}  // namespace eng
