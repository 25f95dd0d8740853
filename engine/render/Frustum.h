// The six planes of a view volume, for culling boxes against a camera or the sun's shadow box.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace eng {

struct Frustum {
    Vec4 planes[6];  ///< (normal, d) with normals pointing inwards

    /// Planes of a view-projection matrix with GL's -1..1 depth range.
    static Frustum FromMatrix(const Mat4& viewProjection);
    /// False only when the box lies wholly outside one plane (a cheap, conservative test).
    bool Intersects(const Bounds& b) const;
    bool Contains(const Vec3& p) const;
};

}  // namespace eng
