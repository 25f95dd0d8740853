// Axis-aligned boxes and rays shared by every module that asks "where is it": renderer bounds,
// visibility, collider bounds, picking rays. Header-only value types.
#pragma once

#include "engine/core/Math.h"

namespace eng {

/// An axis-aligned box by centre and half size.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  ///< half the size on each axis

    Bounds() = default;
    /// A box of full `size` around `c`.
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vec3& lo, const Vec3& hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool Contains(const Vec3& p) const {
        const Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool Intersects(const Bounds& o) const {
        const Vec3 d = glm::abs(o.center - center);
        const Vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    /// Grows the box to include `p`.
    void Encapsulate(const Vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) { *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
    /// The smallest box holding this box after `m` (rotation, scale, translation) is applied.
    Bounds Transformed(const Mat4& m) const {
        const Vec3 c = Vec3(m * Vec4(center, 1.0f));
        Vec3 e{0, 0, 0};
        for (int col = 0; col < 3; ++col) e += glm::abs(Vec3(m[col])) * extents[col];
        Bounds out;
        out.center = c;
        out.extents = e;
        return out;
    }
};

/// A half-line from `origin` along `direction` (kept unit length by the constructor).
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
    Ray() = default;
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(Normalized(d)) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
