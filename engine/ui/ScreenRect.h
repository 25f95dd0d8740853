// A rectangle in window pixels with y pointing down, the space taps arrive in and quads are
// drawn in. Layout values themselves live in RectTransform, in canvas units with y up.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace eng {

struct ScreenRect {
    Vec2 min{0, 0};  ///< top-left corner
    Vec2 max{0, 0};  ///< bottom-right corner

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// Edges included on the top-left, excluded on the bottom-right, so neighbours never share a pixel.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    /// The overlap of two rectangles; empty (min == max) when they do not meet.
    ScreenRect Intersect(const ScreenRect& o) const {
        ScreenRect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
};

}  // namespace eng
